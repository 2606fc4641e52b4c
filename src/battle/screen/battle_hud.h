#pragma once

namespace dawnforge {

class Engine;
class BattleScreen;
class StageMapBuilder;
class BattleOptionsPanel;
class BattleHero;
struct BattleWorld;
struct GameContent;

// What the battle's screen is wired to.
struct BattleHudParts {
    BattleScreen& controller;
    BattleHero& hero;
    BattleWorld& world;
    BattleOptionsPanel& options;
    StageMapBuilder& map;
};

// The battle's screen: the playing panel (health, counters, stage, progress, the stick, the
// skill, speed and automatic-play buttons) and the pause, lost and cleared panels. Every
// widget shows a display slot of the controller or the options; buttons call their
// handlers and are named after them. Only the playing panel is shown at first.
void BuildBattleHud(Engine& engine, const GameContent* content, const BattleHudParts& parts);

}  // namespace dawnforge
