#pragma once

#include <cstdint>

namespace dawnforge {

class GameRules;
struct GameData;

// The skin panel's rules on a bare record: a skin is worn, levelled with spare copies of
// itself and its spare copies are broken. A loaded record may carry shorter arrays than the
// game writes: reads past their end see nothing owned, and every write first grows them.
namespace skin_bag {

struct Figures {
    int32_t rare = 1;
    int32_t level = 0;
    int32_t have = 0;  // spare copies
    int32_t cap = 10;
    int32_t price = 1;  // spare copies for the next level
    int32_t damage_percent = 0;
    int32_t speed_percent = 0;
    int32_t critical_damage = 0;
    int32_t passive = 0;        // flat damage at level 0
    int32_t passive_bonus = 0;  // what the levels add to it
    bool owned = false;
};

bool InRange(const GameRules& rules, int32_t i);
Figures Read(const GameData& record, const GameRules& rules, int32_t i);

enum class Outcome { kDone, kOutOfRange, kNotOwned, kTooFewCopies, kAtCap, kNoSpare };

Outcome Equip(GameData& record, const GameRules& rules, int32_t i);
// Spends `price` spare copies for one level.
Outcome Upgrade(GameData& record, const GameRules& rules, int32_t i);
// One spare copy, or every one when `all`; nothing is granted for them.
Outcome Break(GameData& record, const GameRules& rules, int32_t i, bool all);

}  // namespace skin_bag
}  // namespace dawnforge
