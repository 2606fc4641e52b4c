#pragma once

#include <string>

#include "battle/battle_sprite.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/ui/sprite_renderer.h"

namespace dawnforge {

class PlayerMoveScript;

// How a look is drawn in the world: a named picture, a monster figure, a bar, or a glow for
// attacks the sprite list has no picture for. Sizes are world units.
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

// The hero's figure, on his mirrored sprite object: walking, swinging, flashing red when hit
// and tipping over when he dies.
class HeroFigureView : public WorldDrawable {
  public:
    ComponentRef<PlayerMoveScript> hero;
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
};

// The sky behind everything and the earth under the floor line, so the strip of tiles is
// not floating in the canvas colour. Drawn in screen space from the camera's height.
class BattleBackdrop : public WorldDrawable {
  public:
    int index = 0;
    bool earth = false;  // the part under the floor line (placed at the floor's top edge)

    BattleBackdrop() { sortingOrder = -100; }
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override;
};

// Far and near hills scrolling slower than the floor (a parallax layer of one backdrop).
class BattleHills : public WorldDrawable {
  public:
    int index = 0;
    float parallax = 0.5f;  // how much of the camera's movement the layer follows
    Vec2 size{1.2f, 0.6f};
    UiColor colour;
    float floor_top = -0.53f;
    int hill = 0;   // which hill of the row this one is
    int hills = 8;  // hills in the row
    float spacing = 0.9f;

    void Update() override;
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override;
};

// A number that rises 0.25 units and fades out over 0.8 s, then goes.
class FloatingNumber : public Component {
  public:
    static constexpr float kLife = 0.8f;
    static constexpr float kRise = 0.25f;
    float age = 0.0f;
    Vec3 start;
    UiColor colour;

    void Start() override;
    void Update() override;
};

// A short effect picture that swells a little and fades, then goes.
class FadingEffect : public Component {
  public:
    float life = 0.35f;
    float grow = 0.5f;
    float age = 0.0f;

    void Update() override;
};

// Damage and heal numbers as the battle shows them: kind 0 normal, 1 critical, 2 skill,
// 3 critical skill, 9 a hit on the hero, -1 a heal. The last hit of a monster pops larger.
GameObject& SpawnBattleNumber(Engine& engine, int amount, int kind, Vec3 at, bool last);

// An effect template drawing `sprite` at `size` for `life` seconds.
Template FadingEffectTemplate(std::string sprite, float size, float life, int order = 20);

// The world text colour of a number kind.
UiColor NumberColour(int kind);

}  // namespace dawnforge
