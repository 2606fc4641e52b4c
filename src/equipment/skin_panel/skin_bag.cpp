/*
 * Joins a skin's state in the collection with the bonuses in its table row.
 */
#include "equipment/skin_panel/skin_bag.h"

#include "content/tables/data_table_manager.h"
#include "equipment/equipment_slots/collection.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge::skin_bag {

bool InRange(const GameRules& rules, int32_t i) {
    return collection::InRange(collection::kSkins, rules, i);
}

Figures Read(const GameData& record, const GameRules& rules, int32_t i) {
    Figures f;
    static_cast<collection::Item&>(f) = collection::Read(collection::kSkins, record, rules, i);
    // Out of range the table row is not read, and the bonus fields stay 0.
    if (!InRange(rules, i)) return f;
    const RefSkin& s = record_read::Row(rules.Tables().skin_rows, i);
    f.damage_percent = s.S_DAMUP;
    f.speed_percent = s.S_ATTACK_SPEED;
    f.critical_damage = s.S_TP_UP;
    f.passive = s.S_PASSIVE_DAMUP;
    // Needs the level filled in above: a passive of 5 at level 3 adds 15, at level 0 nothing.
    f.passive_bonus = rules_math::Mul(s.S_PASSIVE_DAMUP, f.level);
    return f;
}

}  // namespace dawnforge::skin_bag
