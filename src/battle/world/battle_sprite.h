#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace dawnforge {

class BattleSprite;

// How a front end learns of each world picture as it appears, to give it a view that draws
// it. Headless runs leave it empty and pay nothing but the look-up.
struct BattleSpriteHook : EngineSystem {
    explicit BattleSpriteHook(Engine& /*engine*/) {}
    std::function<void(BattleSprite&)> on_awake;
};

// What the renderer draws for a world object: a sprite-factory name and a tint.
class BattleSprite : public Component {
  public:
    static constexpr uint32_t kWhite = 0xFFFFFF;
    static constexpr uint32_t kRed = 0xFF0000;

    std::string look;
    uint32_t color = kWhite;  // tint; white shows the sprite as drawn
    uint32_t base_color = kWhite;
    float scale = 1.0f;

    void Awake() override {
        auto& hook = engine().GetSystem<BattleSpriteHook>();
        if (hook.on_awake) hook.on_awake(*this);
    }
};

// A small animator: named triggers fire once, flags stay. The figure drawing reads them;
// the game only sets them.
class BattleAnimator : public Component {
  public:
    void SetTrigger(const std::string& name) {
        last_trigger = name;
        ++trigger_count[name];
    }
    void SetBool(const std::string& name, bool value) { flags[name] = value; }
    bool GetBool(const std::string& name) const {
        auto it = flags.find(name);
        return it != flags.end() && it->second;
    }
    int Triggered(const std::string& name) const {
        auto it = trigger_count.find(name);
        return it == trigger_count.end() ? 0 : it->second;
    }

    std::string last_trigger;
    std::unordered_map<std::string, int> trigger_count;
    std::unordered_map<std::string, bool> flags;
};

// A text shown in the world (a monster's level).
class BattleLabel : public Component {
  public:
    std::string text;
};

}  // namespace dawnforge
