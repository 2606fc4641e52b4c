#pragma once

#include "platform/engine/object_ref.h"
#include "platform/ui/sprite_renderer.h"

namespace dawnforge {

class BattleHero;

// The small bar over the hero's head.
class HeroHpBar : public WorldDrawable {
  public:
    ComponentRef<BattleHero> hero;
    HeroHpBar() { sortingOrder = 9; }
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override;
};

}  // namespace dawnforge
