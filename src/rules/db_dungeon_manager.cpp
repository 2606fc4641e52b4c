/*
 * Turns a level into gold, level 20 giving 11 * 3 + 33 = 66, and a stage into as many coins.
 */
#include "rules/db_dungeon_manager.h"

#include "rules/rules_math.h"

namespace dawnforge {

using namespace rules_math;

int32_t DB_Dungeon_Manager::Get_Gold_Boss_by_Level(int32_t lv_) const {
    return Add(Mul(Trunc(static_cast<float>(lv_) * 0.55f), 3), 33);
}

int32_t DB_Dungeon_Manager::Get_BCoin_By_Stage(int32_t stage_) const {
    return stage_;
}

}  // namespace dawnforge
