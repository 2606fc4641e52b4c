/*
 * Presents the general item bag as a weapon inventory. The description binds the model to the
 * record's sword arrays and the weapon rules; the functions forward to that one constant bag,
 * which holds no state because the record is passed in. Figures and DamageText serve the display.
 */
#include "equipment/weapon_screen/weapon_bag.h"

#include <cstdio>

#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/rules_math.h"

namespace dawnforge::weapon_bag {

using rules_math::Trunc;

namespace {

// The three arrays are parallel: one slot number addresses index, level and lock together.
constexpr BagDescription kDescription{
    .bag = {&GameData::Sword_Index, &GameData::Sword_Plus, &GameData::Sword_Lock, kSlots},
    .first_bag_slot = 1,
    .worn = {},
    .grade = &GameRules::WeaponGrade,
    .sell_price = &GameRules::WeaponSellPrice,
    .level_cap = &GameRules::WeaponLevelCap,
};
constexpr ItemBag kBag{kDescription};

// The bag's level is the weapon's plus; Write maps it back in the same field order.
Slot From(const BagSlot& s) {
    return {s.index, s.level, s.lock};
}

}  // namespace

const ItemBag& Model() {
    return kBag;
}

bool InRange(int slot) {
    return kBag.InRange(slot);
}

Slot Read(const GameData& record, int slot) {
    return From(kBag.Read(record, slot));
}

void Fit(GameData& record) {
    kBag.Fit(record);
}

void Write(GameData& record, int slot, const Slot& s) {
    kBag.Write(record, slot, {s.index, s.plus, s.lock});
}

void Equip(GameData& record, int s) {
    kBag.Equip(record, 0, s);
}

void Remove(GameData& record, int k) {
    kBag.Remove(record, k);
}

bool InBulk(const GameData& record, const GameRules& rules, int k, int grade) {
    return kBag.InBulk(record, rules, k, grade);
}

int RemoveAllOfGrade(GameData& record, const GameRules& rules, int grade) {
    return kBag.RemoveAllOfGrade(record, rules, grade);
}

BulkPreview Preview(const GameData& record, const GameRules& rules, int grade, bool draw_keys) {
    return kBag.PreviewAllOfGrade(record, rules, grade, draw_keys);
}

WeaponFigures Figures(const GameRules& rules, int32_t index, int32_t level) {
    WeaponFigures f;
    f.grade = rules.WeaponGrade(index);
    f.cap = rules.WeaponLevelCap(f.grade);
    const auto now = rules.Tables().WeaponDamageAndInterval(level, index);
    f.damage = now[0];
    f.interval = now[1];
    // With a cap of 10, level 9 looks up level 10, while level 10 leaves the value unset.
    if (level < f.cap) f.next_damage = rules.Tables().WeaponDamageAndInterval(level + 1, index)[0];
    f.speed = rules.AttacksPerMinute(f.interval);
    // A zero interval gives 0 instead of a division by zero.
    f.dps = f.interval > 0.0f ? Trunc(f.damage / f.interval) : 0;
    f.price_upgrade = rules.WeaponUpgradePrice(index, level);
    f.price_sell = rules.WeaponSellPrice(index, level);
    return f;
}

std::string DamageText(float damage) {
    char buf[32];
    // The longest result, such as "-1.234567e+38", fits the buffer easily.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(damage));
    return buf;
}

}  // namespace dawnforge::weapon_bag
