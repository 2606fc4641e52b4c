/*
 * Draws the hero's health as a rounded bar that shrinks towards its left end, and draws nothing
 * when he is gone, dead or has the bar switched off.
 */
#include "battle/hero/hero_hp_bar.h"

#include <algorithm>

#include "battle/hero/battle_hero.h"

namespace dawnforge {

bool HeroHpBar::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    const BattleHero* p = hero.get();
    if (!p || !p->ALIVE || !p->Hpbar_Shown) return false;
    const float w = 0.22f * where.pixels_per_unit;
    const float h = 0.024f * where.pixels_per_unit;
    const float fill = std::clamp(p->value_hp, 0.0f, 1.0f);
    cmd.kind = DrawKind::kRect;
    // The width never drops below the height, which leaves room for the rounded ends: at 100
    // pixels per unit, 5% health gives 2.4 pixels, not 1.1.
    cmd.rect = {where.at.x - w * 0.5f, where.at.y - h * 0.5f, std::max(h, w * fill), h};
    cmd.color = fill > 0.3f ? ui_palette::kPositive : ui_palette::kDanger;
    cmd.border = ui_palette::kOutline;
    cmd.border_width = 1.5f;
    cmd.radius = h * 0.5f;
    return true;
}

}  // namespace dawnforge
