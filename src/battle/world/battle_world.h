#pragma once

#include <functional>

#include "battle/world/battle_context.h"
#include "battle/world/effect_sink.h"

namespace dawnforge {

class Enemy;
struct GameContent;

// The services every piece of one battle scene reaches: content, the settings read at
// set-up, the battle controller and the effects. Owned by whoever builds the scene and
// handed to each component by its template, so nothing needs a global.
struct BattleWorld {
    const GameContent* content = nullptr;
    BattleSettings settings;
    BattleContext* context = nullptr;
    EffectSink* effects = nullptr;
    // A boss has seen the hero and comes on: the screen names it and shows its health.
    std::function<void(Enemy&)> on_boss_appears;

    bool CamShakeOn() const { return settings.cam_shake == 0; }
    bool EffectsOn() const { return settings.effectoff == 0; }
};

}  // namespace dawnforge
