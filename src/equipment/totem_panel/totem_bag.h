#pragma once

#include <cstdint>

#include "equipment/equipment_slots/collection.h"

namespace dawnforge {

class GameRules;
struct GameData;

// What the totem panel shows of one totem: its state in the collection (see
// equipment_slots/collection.h, whose kTotems the panel's actions use) and the values it adds.
namespace totem_bag {

struct Figures : collection::Item {
    int32_t damage_percent = 0;
    int32_t attack = 0;        // the flat bonus at level 0
    int32_t attack_bonus = 0;  // what the levels add to it
};

bool InRange(const GameRules& rules, int32_t i);
Figures Read(const GameData& record, const GameRules& rules, int32_t i);

}  // namespace totem_bag
}  // namespace dawnforge
