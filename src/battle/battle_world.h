#pragma once

#include "battle/battle_context.h"
#include "battle/effect_sink.h"

namespace dawnforge {

struct GameContent;

// The services every piece of one battle scene reaches: content, the settings read at
// set-up, the battle controller and the effects. Owned by whoever builds the scene and
// handed to each component by its template, so nothing needs a global.
struct BattleWorld {
    const GameContent* content = nullptr;
    BattleSettings settings;
    BattleContext* context = nullptr;
    EffectSink* effects = nullptr;

    bool CamShakeOn() const { return settings.cam_shake == 0; }
    bool EffectsOn() const { return settings.effectoff == 0; }
};

}  // namespace dawnforge
