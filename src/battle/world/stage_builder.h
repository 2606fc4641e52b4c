#pragma once

#include <functional>

namespace dawnforge {

class BattleTemplates;
class Engine;
class GameObject;
class StageMapBuilder;
class BattleHero;
struct BattleWorld;
struct HeroStats;

// The pieces of one stage the callers go on wiring.
struct BattleStage {
    BattleHero* hero = nullptr;
    StageMapBuilder* map = nullptr;
};

// Dresses the hero's picture object ("PlayerOb") and adds his other pictures; only the
// window has them.
using HeroPictures = std::function<void(BattleHero& hero, GameObject& picture)>;

// The stage's world: the item manager, the hero, the map and the monster builder, in the
// order their frames run. The headless runner and the battle scene both build it here, so
// a simulated stage plays as the shown one does. `world` and `templates` must outlive it.
BattleStage BuildBattleStage(Engine& engine, BattleWorld& world, const BattleTemplates& templates,
                             const HeroStats& stats, const HeroPictures& pictures = {});

}  // namespace dawnforge
