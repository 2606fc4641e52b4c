#pragma once

#include <cstdint>

namespace dawnforge {

class GameRules;
struct GameData;

// The TB panel's rules on a bare record: a TB item is worn, levelled for gold, five spare
// copies merge into one copy of the next index, and spare copies are broken. Reads past the
// end of a short stored array see nothing owned; every write first grows the array.
namespace totem_bag {

struct Figures {
    int32_t rare = 1;
    int32_t level = 0;
    int32_t have = 0;  // spare copies
    int32_t cap = 25;
    int32_t price = 0;  // gold for the next level
    int32_t merge = 5;  // spare copies per merge
    int32_t damage_percent = 0;
    int32_t attack = 0;        // the flat bonus at level 0
    int32_t attack_bonus = 0;  // what the levels add to it
    bool owned = false;
    bool mergeable = false;  // a next index exists
};

bool InRange(const GameRules& rules, int32_t i);
Figures Read(const GameData& record, const GameRules& rules, int32_t i);

// One copy of item i: owned from now on, or one spare copy more when it already was.
void Grant(GameData& record, int32_t i);

enum class Outcome {
    kDone,
    kOutOfRange,
    kNotOwned,
    kNoGold,
    kAtCap,
    kTooFewCopies,
    kLastIndex,
    kNoSpare
};

Outcome Equip(GameData& record, const GameRules& rules, int32_t i);
Outcome Upgrade(GameData& record, const GameRules& rules, int32_t i);
// As many merges as the spare copies allow, counted before the first; `made` gets their
// number.
Outcome Merge(GameData& record, const GameRules& rules, int32_t i, int32_t* made = nullptr);
// One spare copy; nothing is granted for it.
Outcome Break(GameData& record, const GameRules& rules, int32_t i);

}  // namespace totem_bag
}  // namespace dawnforge
