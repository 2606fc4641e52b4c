#pragma once

#include <string>

#include "battle/world/battle_sprite.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/ui/sprite_renderer.h"

namespace dawnforge {

// How a look is drawn in the world: a named picture, a monster figure, a bar, or a glow for
// attacks the sprite list has no picture for. Sizes are world units.
// Figures are drawn this much larger than their bodies, feet on the same ground, so a
// player reads them at a glance on a portrait screen; their hit boxes stay as they are.
inline constexpr float kFigureDrawScale = 1.5f;

struct LookStyle {
    enum class Kind { kNone, kSprite, kFigure, kBar, kGlow };
    Kind kind = Kind::kSprite;
    Vec2 size{0.24f, 0.24f};
    int order = 0;
    UiColor glow;  // kGlow, kBar
    FigureSpec figure;
};
LookStyle StyleOfLook(const std::string& look, float scale);

// Draws the BattleSprite of its object: tint, red hit flash, and for figures the walk, the
// attack lean and the death fade read from the object's BattleAnimator.
class BattleSpriteView : public WorldDrawable {
  public:
    LookStyle style;

    void Awake() override;
    void Update() override;
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override;

  private:
    ComponentRef<BattleSprite> sprite_;
    ComponentRef<BattleAnimator> animator_;
    int attacks_seen_ = 0;
    float attack_ = 0.0f;  // seconds left of the swing lean
    float death_ = -1.0f;  // seconds since the death trigger, -1 alive
    float walk_ = 0.0f;
};

}  // namespace dawnforge
