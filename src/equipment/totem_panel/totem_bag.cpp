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
    if (!InRange(rules, i)) return f;
    const collection::Item item = collection::Read(collection::kTotems, record, rules, i);
    const RefTotem& t = record_read::Row(rules.Tables().totem_rows, i);
    f.owned = item.owned;
    f.rare = item.rare;
    f.level = item.level;
    f.have = item.spares;
    f.cap = item.cap;
    f.price = item.price;
    f.merge = item.merge;
    f.mergeable = item.mergeable;
    f.damage_percent = t.ITME_DAM_UP;
    f.attack = t.ITME_ATK;
    f.attack_bonus = rules_math::Mul(t.ITME_ATK, f.level);
    return f;
}

}  // namespace dawnforge::totem_bag
