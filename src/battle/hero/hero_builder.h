#pragma once

#include "battle/hero/battle_hero.h"

namespace dawnforge {

class Engine;
class BattleTemplates;
struct BattleWorld;

// The hero is built in two halves around its pictures, which only the window has: the
// object "Player" with its body, collider and controller, then, after the caller's picture
// children, its sensors, collection box and attack templates. The stage builder puts the
// two halves together for the headless runner and the battle scene alike.
BattleHero& CreateHero(Engine& engine, BattleWorld& world, const HeroStats& stats);
void AttachHeroParts(BattleHero& hero, BattleWorld& world, const BattleTemplates& templates);

}  // namespace dawnforge
