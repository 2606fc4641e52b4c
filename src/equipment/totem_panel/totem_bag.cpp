#include "equipment/totem_panel/totem_bag.h"

#include <vector>

#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge::totem_bag {

using record_read::At;
using record_read::Row;
using rules_math::Add;
using rules_math::Mul;

namespace {

template <class T>
void Put(std::vector<T>& v, int32_t i, T value) {
    if (v.size() <= static_cast<size_t>(i)) v.resize(static_cast<size_t>(i) + 1);
    v[static_cast<size_t>(i)] = value;
}

}  // namespace

bool InRange(const GameRules& rules, int32_t i) {
    return i >= 1 && i <= rules.max_totem_index;
}

Figures Read(const GameData& record, const GameRules& rules, int32_t i) {
    Figures f;
    if (!InRange(rules, i)) return f;
    const RefTotem& t = Row(rules.Tables().totem_rows, i);
    f.owned = At(record.Eq_13_Tb_Bool, i);
    f.rare = rules.EquipmentGrade(18, i);
    f.level = At(record.Eq_13_Tb_Plus, i);
    f.have = At(record.Eq_13_Tb_Have, i);
    f.cap = rules.TotemLevelCap(f.rare);
    f.price = rules.TotemUpgradePrice(f.level, f.rare);
    f.merge = rules.TotemsPerMerge();
    f.damage_percent = t.ITME_DAM_UP;
    f.attack = t.ITME_ATK;
    f.attack_bonus = Mul(t.ITME_ATK, f.level);
    f.mergeable = i < rules.max_totem_index;
    return f;
}

void Grant(GameData& record, int32_t i) {
    if (i < 1) return;
    if (At(record.Eq_13_Tb_Bool, i)) {
        Put(record.Eq_13_Tb_Have, i, Add(At(record.Eq_13_Tb_Have, i), 1));
    } else {
        Put(record.Eq_13_Tb_Bool, i, true);
    }
}

Outcome Equip(GameData& record, const GameRules& rules, int32_t i) {
    if (!InRange(rules, i)) return Outcome::kOutOfRange;
    if (!At(record.Eq_13_Tb_Bool, i)) return Outcome::kNotOwned;
    record.Equiped_13_Tb = i;
    return Outcome::kDone;
}

Outcome Upgrade(GameData& record, const GameRules& rules, int32_t i) {
    if (!InRange(rules, i)) return Outcome::kOutOfRange;
    const Figures f = Read(record, rules, i);
    if (!f.owned) return Outcome::kNotOwned;
    if (f.level >= f.cap) return Outcome::kAtCap;
    if (record.gold < f.price) return Outcome::kNoGold;
    record.gold = rules_math::Sub(record.gold, f.price);
    Put(record.Eq_13_Tb_Plus, i, f.level + 1);
    return Outcome::kDone;
}

Outcome Merge(GameData& record, const GameRules& rules, int32_t i, int32_t* made) {
    if (made != nullptr) *made = 0;
    if (!InRange(rules, i)) return Outcome::kOutOfRange;
    const Figures f = Read(record, rules, i);
    if (!f.owned) return Outcome::kNotOwned;
    // The last index has nothing to merge into: its copies stay where they are.
    if (!f.mergeable) return Outcome::kLastIndex;
    if (f.merge <= 0 || f.have < f.merge) return Outcome::kTooFewCopies;
    const int32_t times = f.have / f.merge;
    for (int32_t k = 0; k < times; ++k) Grant(record, i + 1);
    Put(record.Eq_13_Tb_Have, i, f.have - times * f.merge);
    if (made != nullptr) *made = times;
    return Outcome::kDone;
}

Outcome Break(GameData& record, const GameRules& rules, int32_t i) {
    if (!InRange(rules, i)) return Outcome::kOutOfRange;
    if (!At(record.Eq_13_Tb_Bool, i)) return Outcome::kNotOwned;
    const int32_t have = At(record.Eq_13_Tb_Have, i);
    if (have <= 0) return Outcome::kNoSpare;
    Put(record.Eq_13_Tb_Have, i, have - 1);
    return Outcome::kDone;
}

}  // namespace dawnforge::totem_bag
