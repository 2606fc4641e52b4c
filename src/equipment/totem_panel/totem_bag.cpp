/*
 * Adds the totem-specific figures to the shared collection state: Read takes the ownership fields
 * from collection and fills the rest from the totem's table row.
 */
#include "equipment/totem_panel/totem_bag.h"

#include "content/tables/data_table_manager.h"
#include "equipment/equipment_slots/collection.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge::totem_bag {

bool InRange(const GameRules& rules, int32_t i) {
    return collection::InRange(collection::kTotems, rules, i);
}

Figures Read(const GameData& record, const GameRules& rules, int32_t i) {
    Figures f;
    static_cast<collection::Item&>(f) = collection::Read(collection::kTotems, record, rules, i);
    // An index outside the table keeps the zero bonuses and never reaches the row lookup.
    if (!InRange(rules, i)) return f;
    const RefTotem& t = record_read::Row(rules.Tables().totem_rows, i);
    f.damage_percent = t.ITME_DAM_UP;
    f.attack = t.ITME_ATK;
    // Attack 5 at level 3 gives a bonus of 15.
    f.attack_bonus = rules_math::Mul(t.ITME_ATK, f.level);
    return f;
}

}  // namespace dawnforge::totem_bag
