#pragma once

namespace dawnforge {

class Engine;
class GameScript;
class Map_Generate;
class Option_InGame;
class PlayerMoveScript;
struct BattleWorld;
struct GameContent;

// What the battle's screen is wired to.
struct BattleHudParts {
    GameScript& controller;
    PlayerMoveScript& hero;
    BattleWorld& world;
    Option_InGame& options;
    Map_Generate& map;
};

// The battle's screen: the playing panel (health, counters, stage, progress, the stick, the
// skill, speed and automatic-play buttons) and the pause, lost and cleared panels. Every
// widget shows a display slot of the controller or the options; buttons call their
// handlers and are named after them. Only the playing panel is shown at first.
void BuildBattleHud(Engine& engine, const GameContent* content, const BattleHudParts& parts);

}  // namespace dawnforge
