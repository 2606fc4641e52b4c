/*
 * Turns the hero's state into a figure pose and a draw command. Update watches the hero, runs its
 * own timers for flash, swing, cast and fall, and writes them into pose_; MakeCommand only reads
 * that pose and places it on the screen.
 */
#include "battle/hero/hero_figure_view.h"

#include <algorithm>
#include <cmath>

#include "battle/hero/battle_hero.h"
#include "battle/world/battle_sprite.h"
#include "battle/world/battle_sprite_view.h"
#include "platform/engine/engine.h"

namespace dawnforge {

void HeroFigureView::Update() {
    const BattleHero* p = hero.get();
    if (!p) return;
    const float dt = engine().deltaTime();
    // last_hp_ starts at -1, so the first frame only records the HP and cannot flash; healing does
    // not flash either.
    if (last_hp_ >= 0 && p->HP < last_hp_) hit_ = 0.18f;
    last_hp_ = p->HP;
    hit_ = std::max(0.0f, hit_ - dt);
    if (p->Attacking) {
        // The swing lasts half of AT_SPEED but at least 0.2 seconds: 1.0 gives 0.5 seconds, 0.3
        // gives 0.2.
        swing_ = std::min(1.0f, swing_ + dt / std::max(0.2f, p->AT_SPEED * 0.5f));
    } else {
        swing_ = 0.0f;
    }
    if (p->MOVE_ != 0.0f && p->ALIVE) pose_.walk = std::fmod(pose_.walk + dt * 2.2f, 1.0f);
    pose_.attack = swing_;
    if (const BattleAnimator* a = animator.get()) {
        const int casts = a->Triggered("skill");
        if (casts != casts_seen_) {
            casts_seen_ = casts;
            // Zero means no cast is running, so a tiny value starts the 0.45 second pose.
            cast_ = 0.001f;
        }
    }
    if (cast_ > 0.0f) {
        cast_ += dt / 0.45f;
        if (cast_ >= 1.0f) cast_ = 0.0f;
    }
    pose_.cast = cast_;
    // The fallen hero stays on the ground, dimmed, until the defeat panel comes.
    pose_.death_fade = 0.45f;
    pose_.hit = hit_ > 0.0f ? 1.0f : 0.0f;
    if (!p->ALIVE) pose_.death = std::min(1.0f, pose_.death + dt / 0.8f);
}

bool HeroFigureView::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    const float px = height * where.pixels_per_unit;
    const float big = px * kFigureDrawScale;
    cmd.kind = DrawKind::kFigure;
    // The bottom edge lies half the height below the centre whatever the draw scale, so scaling
    // does not move the feet.
    cmd.rect = {where.at.x - big * 0.5f, where.at.y + px * 0.5f - big, big, big};
    cmd.figure = figure;
    cmd.pose = pose_;
    cmd.flip_x = where.sx < 0.0f;
    // Invulnerable: a pale shimmer.
    const BattleHero* p = hero.get();
    cmd.color = p && p->UNDEAD ? UiColor::Hex(0xd8f4ff, 0.8f) : UiColor{};
    return true;
}

}  // namespace dawnforge
