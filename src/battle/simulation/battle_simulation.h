#pragma once

#include <cstdint>

#include "battle/hero/battle_hero.h"
#include "battle/world/battle_context.h"

namespace dawnforge {

class RecordService;
struct GameContent;
struct StageRunLoot;

// One stage played headless by a bot: automatic walking, potions on, skills cast as soon
// as they are ready.
struct SimulationSetup {
    BattleSettings settings;  // Mode, Stage, difficult and the play options
    HeroStats hero;
    uint64_t seed = 1;
    double max_game_seconds = 900.0;  // a stage that never ends counts as lost
};

struct SimulationResult {
    bool cleared = false;
    float Time_Clear = 0.0f;  // game seconds spent playing (battle state 0)
    int GETGOLD = 0, GETGEM = 0, GETPUPPLE = 0;
    std::array<int, 5> GET_SCROLL{};
    int KILL_ENEMY_NORMAL = 0, KILL_ENEMY_BOSS = 0;
    int WEAPON_SKILL = 0;
    int POTION = 0;  // potions the hero carries at the end
    double game_seconds = 0.0;
    uint64_t frames = 0;
};

SimulationResult SimulateStage(const GameContent& content, const SimulationSetup& setup);

// Settles a simulated run into the record in memory the way the battle does when it ends:
// the defeat or clear settlement, on a clear the reward video's view count and the triple
// reward it pays at once, then the potions carried written back as the battle's exits do.
// The record in `data` must be the stored one as loaded, or as earlier settlements left it:
// the battle reloads before each step and saves after it, and a save changes nothing in
// memory, so the steps run on it in turn and a save afterwards (RecordService::SaveData)
// stores what the battle's last save stores.
void SettleSimulatedRun(RecordService& data, const StageRunLoot& loot, bool cleared, int potion,
                        int max_gold);

}  // namespace dawnforge
