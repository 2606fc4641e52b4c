#pragma once

#include "battle/world/battle_sprite.h"
#include "platform/engine/object_ref.h"
#include "platform/ui/sprite_renderer.h"

namespace dawnforge {

class BattleAnimator;
class BattleHero;

// The hero's figure, on his mirrored sprite object: walking, swinging, flashing red when hit
// and tipping over when he dies.
class HeroFigureView : public WorldDrawable {
  public:
    ComponentRef<BattleHero> hero;
    ComponentRef<BattleAnimator> animator;  // the hero's "skill" trigger starts the cast pose
    FigureSpec figure;
    float height = 0.3f;

    HeroFigureView() { sortingOrder = 6; }
    void Update() override;
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override;

  private:
    FigurePose pose_;
    int last_hp_ = -1;
    float hit_ = 0.0f;
    float swing_ = 0.0f;
    float cast_ = 0.0f;
    int casts_seen_ = 0;
};

}  // namespace dawnforge
