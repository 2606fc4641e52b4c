#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/engine.h"

namespace dawnforge {

class PreferenceStore;
class Settings;
class DeviceInfo;
struct GameContent;
struct NumberCulture;
struct EventSwitches;

// What scene builders and boot components need from the running game. The wiring fills it
// in before the first scene is built; a scene builder reads it through
// engine.GetSystem<GameServices>().
struct GameServices : EngineSystem {
    explicit GameServices(Engine& /*engine*/) {}

    PreferenceStore* store = nullptr;
    const Settings* settings = nullptr;
    const DeviceInfo* device = nullptr;
    GameContent* content = nullptr;  // loaded by the table manager in the start-up scene
    bool content_loaded = false;
    EventSwitches* events = nullptr;   // the lobby event's switches
    NumberCulture* culture = nullptr;  // grouped numbers' separator (the Russian switch)
    std::filesystem::path content_dir;
    // A start-up step that cannot go on (bad content): one line for the player; the game
    // stops at the end of the frame.
    std::function<void(const std::string&)> fail;
};

}  // namespace dawnforge
