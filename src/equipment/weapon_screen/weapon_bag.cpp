#include "equipment/weapon_screen/weapon_bag.h"

#include <cstdio>

#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge::weapon_bag {

using record_read::At;
using rules_math::Trunc;

bool InRange(int slot) {
    return slot >= 0 && slot < kSlots;
}

Slot Read(const GameData& record, int slot) {
    if (!InRange(slot)) return {};
    Slot s;
    s.index = At(record.Sword_Index, slot);
    s.plus = At(record.Sword_Plus, slot);
    s.lock = At(record.Sword_Lock, slot);
    return s;
}

void Fit(GameData& record) {
    const auto grow = [](auto& v) {
        if (v.size() < static_cast<size_t>(kSlots)) v.resize(kSlots);
    };
    grow(record.Sword_Index);
    grow(record.Sword_Plus);
    grow(record.Sword_Lock);
}

void Write(GameData& record, int slot, const Slot& s) {
    if (!InRange(slot)) return;
    Fit(record);
    const auto i = static_cast<size_t>(slot);
    record.Sword_Index[i] = s.index;
    record.Sword_Plus[i] = s.plus;
    record.Sword_Lock[i] = s.lock;
}

void Equip(GameData& record, int s) {
    if (!InRange(s) || s == 0) return;
    const Slot chosen = Read(record, s);
    for (int k = s; k > 0; --k) Write(record, k, Read(record, k - 1));
    Write(record, 0, chosen);
}

void Remove(GameData& record, int k) {
    if (!InRange(k)) return;
    for (int i = k; i < kSlots - 1; ++i) Write(record, i, Read(record, i + 1));
    Write(record, kSlots - 1, Slot{});
}

bool InBulk(const GameData& record, const GameRules& rules, int k, int grade) {
    if (k < 1 || k >= kSlots) return false;
    const Slot s = Read(record, k);
    return !s.empty() && !s.lock && rules.WeaponGrade(s.index) == grade;
}

int RemoveAllOfGrade(GameData& record, const GameRules& rules, int grade) {
    int removed = 0;
    // From the back, so a removal never moves a slot that is still to be looked at.
    for (int k = kSlots - 1; k >= 1; --k) {
        if (!InBulk(record, rules, k, grade)) continue;
        Remove(record, k);
        ++removed;
    }
    return removed;
}

BulkPreview Preview(const GameData& record, const GameRules& rules, int grade, bool draw_keys) {
    BulkPreview p;
    for (int k = 1; k < kSlots; ++k) {
        if (!InBulk(record, rules, k, grade)) continue;
        const Slot s = Read(record, k);
        p.gold = rules_math::Add(p.gold, rules.WeaponSellPrice(s.index, s.plus));
        if (draw_keys) {
            // Two separate draws, the silver part of one and the gold part of the other.
            p.keys[0] = rules_math::Add(p.keys[0], rules.KeysFromBreaking(grade)[0]);
            p.keys[1] = rules_math::Add(p.keys[1], rules.KeysFromBreaking(grade)[1]);
        }
        ++p.count;
    }
    return p;
}

WeaponFigures Figures(const GameRules& rules, int32_t index, int32_t level) {
    WeaponFigures f;
    f.grade = rules.WeaponGrade(index);
    f.cap = rules.WeaponLevelCap(f.grade);
    const auto now = rules.Tables().WeaponDamageAndInterval(level, index);
    f.damage = now[0];
    f.interval = now[1];
    if (level < f.cap) f.next_damage = rules.Tables().WeaponDamageAndInterval(level + 1, index)[0];
    f.speed = rules.AttacksPerMinute(f.interval);
    f.dps = f.interval > 0.0f ? Trunc(f.damage / f.interval) : 0;
    f.price_upgrade = rules.WeaponUpgradePrice(index, level);
    f.price_sell = rules.WeaponSellPrice(index, level);
    return f;
}

std::string DamageText(float damage) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(damage));
    return buf;
}

}  // namespace dawnforge::weapon_bag
