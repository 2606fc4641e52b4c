/*
 * Turns a look name into a drawing style, and that style into a draw command. StyleOfLook picks
 * kind, size, order and glow from the name, with the scale affecting only monsters.
 * BattleSpriteView holds one such style: Update moves the timers of figures on from the trigger
 * counts and flags of the BattleAnimator, and MakeCommand, which is const, combines those timers
 * with the current tint and converts world units to pixels. The style is assigned from outside
 * once the view exists, so Awake can't rely on it.
 */
#include "battle/world/battle_sprite_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"

namespace dawnforge {

namespace {

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// atoi stops at the first non-digit, so a name with no digits after its prefix gives 0.
int NumberAfter(const std::string& s, size_t at) {
    return at < s.size() ? std::atoi(s.c_str() + at) : 0;
}

}  // namespace

// The first match wins, so the order of the tests matters: the named families come before the
// SpriteFactory look-up, and a name that nothing claims ends as a glow.
LookStyle StyleOfLook(const std::string& look, float scale) {
    LookStyle s;
    if (look.empty() || StartsWith(look, "bg_")) {
        // Backdrops are drawn by the sky and hills layers, not as pictures.
        s.kind = LookStyle::Kind::kNone;
    } else if (StartsWith(look, "tile_")) {
        // A hair wider than the step, so no seam shows between blocks.
        s.size = {0.245f, 0.245f};
        s.order = 0;
    } else if (StartsWith(look, "monster_") || StartsWith(look, "boss_")) {
        const bool boss = StartsWith(look, "boss_");
        s.kind = LookStyle::Kind::kFigure;
        s.figure.kind = FigureKind::kMonster;
        // The offsets are the lengths of "boss_" and "monster_", so "monster_12" gives index 12
        // and "boss_3" gives 3.
        s.figure.index = NumberAfter(look, boss ? 5 : 8);
        s.figure.rank = boss ? 2 : (scale >= 1.3f ? 1 : 0);
        // The monster template stores its scale in the sprite and not in the transform, so it has
        // to be applied here: scale 1.5 gives 0.45 units.
        const float h = 0.3f * scale;
        s.size = {h, h};
        s.order = 5;
    } else if (look == "flag") {
        s.size = {0.3f, 0.3f};
        s.order = 1;
    } else if (look == "lantern" || StartsWith(look, "lantern")) {
        s.size = {0.14f, 0.22f};
        s.order = -2;
    } else if (look == "pot" || StartsWith(look, "pot")) {
        s.size = {0.16f, 0.16f};
        s.order = 2;
    } else if (StartsWith(look, "pickup_")) {
        s.size = {0.07f, 0.07f};
        s.order = 8;
    } else if (look == "potion" || StartsWith(look, "cs_") || StartsWith(look, "eq_")) {
        s.size = {0.1f, 0.1f};
        s.order = 8;
    } else if (StartsWith(look, "pet_")) {
        // A pet floats at the hero's shoulder, a little smaller than he is, in front of him.
        s.size = {0.18f, 0.18f};
        s.order = 7;
    } else if (look == "hp_bar_enemy") {
        s.kind = LookStyle::Kind::kBar;
        s.size = {0.2f, 0.022f};
        s.glow = ui_palette::kDanger;
        s.order = 9;
    } else if (SpriteFactory::Knows(look)) {
        // An attack or skill whose name the factory knows stops here and is drawn as a picture
        // instead of a glow.
        s.size = {0.2f, 0.2f};
        s.order = 7;
    } else {
        // Swings, missiles and skills: a soft glow the size of their hit box.
        s.kind = LookStyle::Kind::kGlow;
        s.order = 7;
        const bool hostile = look == "claw" || look == "smash" || look == "arrow" ||
                             look == "dark_bolt" || look == "fireball";
        if (look == "swing_arc") {
            // A thin bright arc in front of the blade rather than the whole hit box.
            s.glow = UiColor::Hex(0xfff2b0, 0.45f);
            s.size = {0.07f, 0.2f};
        } else if (look == "claw" || look == "smash") {
            // Melee blows: a thin red slash, not the whole hit box.
            s.glow = UiColor::Hex(0xff4d6a, 0.5f);
            s.size = {0.06f, 0.18f};
        } else if (hostile) {
            // Only arrow, dark_bolt and fireball get this far, since claw and smash were taken
            // above.
            s.glow =
                look == "fireball" ? UiColor::Hex(0xff7a2e, 0.8f) : UiColor::Hex(0xb06bff, 0.7f);
        } else if (look == "heal_glow") {
            s.glow = UiColor::Hex(0x99ff66, 0.45f);
        } else {
            s.glow = UiColor::Hex(0x6fd8ff, 0.6f);
        }
    }
    return s;
}

// Both references are looked up once, so the sprite and the animator must be on the object before
// this view is added. Without an animator a figure never walks, leans or fades.
void BattleSpriteView::Awake() {
    WorldDrawable::Awake();
    if (auto* s = object().GetComponent<BattleSprite>()) sprite_ = {object().ref(), s};
    if (auto* a = object().GetComponent<BattleAnimator>()) animator_ = {object().ref(), a};
}

void BattleSpriteView::Update() {
    if (style.kind != LookStyle::Kind::kFigure) return;
    const float dt = engine().deltaTime();
    BattleAnimator* a = animator_.get();
    if (!a) return;
    const int attacks = a->Triggered("attack");
    // Compares counts, so several triggers between two updates start one lean, and a trigger
    // during a lean restarts it at 0.4 seconds.
    if (attacks != attacks_seen_) {
        attacks_seen_ = attacks;
        attack_ = 0.4f;
    }
    attack_ = std::max(0.0f, attack_ - dt);
    // Death latches: once death_ has left -1 it only grows, and nothing here sets it back.
    if (death_ < 0.0f && a->Triggered("death") > 0) death_ = 0.0f;
    if (death_ >= 0.0f) death_ += dt;
    // Two cycles a second, wrapped to stay below 1. The phase is held while the flag is off, so
    // walking resumes where it stopped.
    if (a->GetBool("walk")) walk_ = std::fmod(walk_ + dt * 2.0f, 1.0f);
}

bool BattleSpriteView::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    const BattleSprite* s = sprite_.get();
    if (!s || style.kind == LookStyle::Kind::kNone) return false;
    Vec2 size = style.size;
    const bool fixed = s->look == "swing_arc" || s->look == "claw" || s->look == "smash";
    // Other glows take the size of the object's box, with a floor for tiny ones: 0.05 by 0.05
    // becomes 0.08 by 0.06. The fixed looks keep the size from StyleOfLook.
    if (style.kind == LookStyle::Kind::kGlow && !fixed) {
        if (const auto* box = object().GetComponent<BoxCollider2D>()) size = box->size();
        size.x = std::max(size.x, 0.08f);
        size.y = std::max(size.y, 0.06f);
    }
    // A mirrored object has a negative scale. The size needs the magnitude; the sign matters only
    // for flip_x below.
    const float w = size.x * std::fabs(where.sx) * where.pixels_per_unit;
    const float h = size.y * std::fabs(where.sy) * where.pixels_per_unit;
    cmd.rect = {where.at.x - w * 0.5f, where.at.y - h * 0.5f, w, h};
    if (style.kind == LookStyle::Kind::kFigure) {
        // Larger than the body, standing where the body stands.
        const float big_w = w * kFigureDrawScale, big_h = h * kFigureDrawScale;
        // Screen y grows downward, and both rectangles share the bottom edge. With at.y 100 and h
        // 40 the body spans 80 to 120 and the figure, 60 high, spans 60 to 120.
        cmd.rect = {where.at.x - big_w * 0.5f, where.at.y + h * 0.5f - big_h, big_w, big_h};
    }
    cmd.rotation = where.rotation;
    // The flash has no flag of its own; it is the tint being exactly kRed.
    const bool flashing = s->color == BattleSprite::kRed;
    switch (style.kind) {
        case LookStyle::Kind::kFigure:
            cmd.kind = DrawKind::kFigure;
            cmd.figure = style.figure;
            // Monsters face the hero, who comes from the left.
            cmd.flip_x = where.sx >= 0.0f;
            cmd.pose.walk = walk_;
            // Rises from 0 towards 1 as the lean runs out: with 0.1 seconds left it is 0.75.
            cmd.pose.attack = attack_ > 0.0f ? 1.0f - attack_ / 0.4f : 0.0f;
            cmd.pose.hit = flashing ? 1.0f : 0.0f;
            // Reaches 1 after 0.6 seconds and stays there; 0.3 seconds gives 0.5.
            cmd.pose.death = death_ >= 0.0f ? std::min(1.0f, death_ / 0.6f) : 0.0f;
            // The sprite's own tint is not applied to a figure; red reaches it only through
            // pose.hit.
            cmd.color = UiColor{};
            return true;
        case LookStyle::Kind::kBar:
            cmd.kind = DrawKind::kRect;
            cmd.color = style.glow;
            cmd.border = ui_palette::kOutline;
            cmd.border_width = 1.5f;
            cmd.radius = h * 0.5f;
            return true;
        case LookStyle::Kind::kGlow:
            cmd.kind = DrawKind::kRect;
            cmd.color = style.glow;
            cmd.gradient = true;
            cmd.gradient_bottom = style.glow.WithAlpha(style.glow.a * 0.3f);
            cmd.radius = std::min(w, h) * 0.5f;
            return true;
        default:
            break;
    }
    cmd.kind = DrawKind::kSprite;
    cmd.sprite = s->look;
    cmd.preserve_aspect = false;
    cmd.flip_x = where.sx < 0.0f;
    cmd.color = flashing ? ui_palette::kDanger : UiColor::Hex(s->color);
    return true;
}

}  // namespace dawnforge
