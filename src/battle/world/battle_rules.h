#pragma once

#include <optional>

#include "platform/engine/random.h"

namespace dawnforge {

class DataTableManager;

// The formulas the battle needs from the rules singleton. They live here, under their
// rule names, until the rules component offers them; then these forward to it.
namespace battle_rules {

// Defence and the +-10 % spread; every hit does at least 1.
int Get_Damage_By_Defense(Random& random, int getdam, int def);
// A float in 0..100 at most NowCri.
bool Check_Critical_Attack(Random& random, int NowCri);
int Get_Damage_by_Critical(int default_dam, int cri_dam);

// The numbers a map is built from, for one mode and stage; empty for a mode without
// stages or a stage without a row.
struct StageLayout {
    int Map_Lv = 0;
    int Map_MapSize = 0;
    int Map_MapTile = 0;
    int Map_MapBg = 0;
};
std::optional<StageLayout> StageLayoutFor(const DataTableManager& tables, int mode, int stage);

}  // namespace battle_rules

// A monster's template values after the spawner's level scaling.
struct EnemyScaling {
    int HP = 0;
    int DAMAGE = 0;
    int Gold_Num = 0;
    int Pupple_Num = 0;
    // The level the monster shows; empty when the mode or difficulty is unknown (the
    // label keeps its text).
    std::optional<int> shown_level;
};
// Scales template values by level, mode and difficulty. `stage` is the boss raid's stage
// number (its purple coins).
EnemyScaling ScaleEnemyByLevel(int HP, int DAMAGE, int Gold_Num, int Pupple_Num, int LV, int mode,
                               int difficult, int stage);

// The most gold one monster drops, by difficulty.
int EnemyGoldCap(int difficult);

// How a monster's gold is split into coins.
struct CoinSplit {
    int coins = 0;
    int value = 0;  // per coin, before the coin doubles it
};
// Gold below 30 gives one coin per gold; more gives 30 to 49 coins. No gold, no coins.
CoinSplit SplitGold(Random& random, int Gold_Num);

}  // namespace dawnforge
