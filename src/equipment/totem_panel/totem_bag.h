#pragma once

#include <cstdint>

namespace dawnforge {

class GameRules;
struct GameData;

// What the totem panel shows of one totem: its state in the collection (see
// equipment_slots/collection.h, whose kTotems the panel's actions use) and the values it adds.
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

}  // namespace totem_bag
}  // namespace dawnforge
