#pragma once

#include <functional>

#include "battle/battle_context.h"
#include "battle/effect_sink.h"

namespace dawnforge {

class Enemy_Normal;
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
    std::function<void(Enemy_Normal&)> on_boss_appears;

    bool CamShakeOn() const { return settings.cam_shake == 0; }
    bool EffectsOn() const { return settings.effectoff == 0; }
};

}  // namespace dawnforge
