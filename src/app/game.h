#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/cli.h"
#include "content/game_content.h"
#include "platform/config/settings.h"
#include "platform/device/device_info.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "rules/event_switches.h"
#include "rules/number_format.h"
#include "services/clock/local_date_time.h"
#include "services/social/games_setup.h"

namespace dawnforge {

// Builds one scene; its services come from engine.GetSystem<GameServices>().
using SceneBuildFn = void (*)(Engine& engine);

struct SceneEntry {
    const char* name;
    SceneBuildFn build;
};

// Every scene the game has so far (see game.cpp to add one).
std::span<const SceneEntry> GameScenes();

struct GameOptions {
    CommonOptions common;
    uint64_t seed = 0x5EEDF00DCAFEULL;
    // Every scene load request, registered or not (the headless runner's --log-scenes).
    std::function<void(std::string_view scene, double game_time)> on_scene_request;
};

// A running game without its front end: the engine, the data directory's store, the
// settings, the content and the scene list, wired together. The front end (headless or
// windowed) opens it, calls Begin and then steps the engine's frames itself.
class Game {
  public:
    // Opens the data directory (refusing one another process has open) and the settings.
    // On failure returns nullptr with `error` set to one line.
    static std::unique_ptr<Game> Open(const GameOptions& options, std::string& error);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Asks for the start-up scene; the first frame brings the managers up in it.
    void Begin();

    // The clock every timer, stamp and daily rule of the game reads: the device clock, or
    // once fixed, `now` at this moment advanced by the frames since (replays and
    // recordings, which must meet the same time of day). A fixed clock never asks the
    // network for the time either.
    void FixClock(const LocalInstant& now);
    LocalInstant Now() const;
    bool clockFixed() const { return clock_base_.has_value(); }

    Engine& engine() { return *engine_; }
    PreferenceStore& store() { return *store_; }
    const Settings& settings() const { return settings_; }
    GameContent& content() { return *content_; }

    // Set when a start-up step could not go on (bad content); the engine then quits at the
    // end of the frame. One line, for stderr.
    const std::string& failure() const { return failure_; }

  private:
    Game() = default;

    // Declared in this order so the engine (and every component holding a pointer into
    // the rest) goes first.
    std::unique_ptr<PreferenceStore> store_;
    Settings settings_;
    std::unique_ptr<DesktopDeviceInfo> device_;
    std::unique_ptr<GameContent> content_;
    EventSwitches events_;
    NumberCulture culture_;
    DesktopUrlOpener url_opener_;
    std::unique_ptr<GamesService> games_;  // none: the setting "off"
    GamesIdentity games_identity_;
    std::string failure_;
    // The fixed clock at engine time 0, when fixed.
    std::optional<LocalInstant> clock_base_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace dawnforge
