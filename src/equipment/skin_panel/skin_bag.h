#pragma once

#include <cstdint>

#include "equipment/equipment_slots/collection.h"

namespace dawnforge {

class GameRules;
struct GameData;

// What the skin panel shows of one skin: its state in the collection (see
// equipment_slots/collection.h, whose kSkins the panel's actions use) and the values it adds.
namespace skin_bag {

struct Figures : collection::Item {
    int32_t damage_percent = 0;
    int32_t speed_percent = 0;
    int32_t critical_damage = 0;
    int32_t passive = 0;        // flat damage at level 0
    int32_t passive_bonus = 0;  // what the levels add to it
};

bool InRange(const GameRules& rules, int32_t i);
Figures Read(const GameData& record, const GameRules& rules, int32_t i);

}  // namespace skin_bag
}  // namespace dawnforge
