#include "equipment/skin_panel/skin_bag.h"

#include <vector>

#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge::skin_bag {

using record_read::At;
using record_read::Row;

namespace {

template <class T>
void Put(std::vector<T>& v, int32_t i, T value) {
    if (v.size() <= static_cast<size_t>(i)) v.resize(static_cast<size_t>(i) + 1);
    v[static_cast<size_t>(i)] = value;
}

}  // namespace

bool InRange(const GameRules& rules, int32_t i) {
    return i >= 1 && i <= rules.max_skin_index;
}

Figures Read(const GameData& record, const GameRules& rules, int32_t i) {
    Figures f;
    if (!InRange(rules, i)) return f;
    const RefSkin& s = Row(rules.Tables().skin_rows, i);
    f.owned = At(record.Skin_Bool, i);
    f.rare = rules.EquipmentGrade(2, i);
    f.level = At(record.Skin_Lv, i);
    f.have = At(record.Skin_Have, i);
    f.cap = rules.Get_Max_Lv_EQ(f.rare);
    f.price = rules.Get_Price_Upgrade_EQ(f.level);
    f.damage_percent = s.S_DAMUP;
    f.speed_percent = s.S_ATTACK_SPEED;
    f.critical_damage = s.S_TP_UP;
    f.passive = s.S_PASSIVE_DAMUP;
    f.passive_bonus = rules_math::Mul(s.S_PASSIVE_DAMUP, f.level);
    return f;
}

Outcome Equip(GameData& record, const GameRules& rules, int32_t i) {
    if (!InRange(rules, i)) return Outcome::kOutOfRange;
    if (!At(record.Skin_Bool, i)) return Outcome::kNotOwned;
    record.Equiped_Skin = i;
    return Outcome::kDone;
}

Outcome Upgrade(GameData& record, const GameRules& rules, int32_t i) {
    if (!InRange(rules, i)) return Outcome::kOutOfRange;
    const Figures f = Read(record, rules, i);
    if (!f.owned) return Outcome::kNotOwned;
    if (f.level >= f.cap) return Outcome::kAtCap;
    if (f.have < f.price) return Outcome::kTooFewCopies;
    Put(record.Skin_Have, i, f.have - f.price);
    Put(record.Skin_Lv, i, f.level + 1);
    return Outcome::kDone;
}

Outcome Break(GameData& record, const GameRules& rules, int32_t i, bool all) {
    if (!InRange(rules, i)) return Outcome::kOutOfRange;
    if (!At(record.Skin_Bool, i)) return Outcome::kNotOwned;
    const int32_t have = At(record.Skin_Have, i);
    if (have <= 0) return Outcome::kNoSpare;
    Put(record.Skin_Have, i, all ? 0 : have - 1);
    return Outcome::kDone;
}

}  // namespace dawnforge::skin_bag
