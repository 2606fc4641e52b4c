#include "equipment/artifact_screen/artifact_bag.h"

#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge::artifact_bag {

using record_read::At;
using record_read::Row;

namespace {

template <class V>
void Grow(V& v, int n) {
    if (v.size() < static_cast<size_t>(n)) v.resize(static_cast<size_t>(n));
}

}  // namespace

bool InBag(int k) {
    return k >= 0 && k < kSlots;
}

bool InWorn(int j) {
    return j >= 0 && j < kWorn;
}

Slot Bag(const GameData& record, int k) {
    if (!InBag(k)) return {};
    return {At(record.Artifact_Index, k), At(record.Artifact_Lv, k),
            At(record.Artipact_Bag_Lock, k)};
}

Slot Worn(const GameData& record, int j) {
    if (!InWorn(j)) return {};
    return {At(record.Artifact_Inven, j), At(record.Artifact_Inven_Lv, j),
            At(record.Artipact_Equip_Lock, j)};
}

void SetBag(GameData& record, int k, const Slot& s) {
    if (!InBag(k)) return;
    Grow(record.Artifact_Index, kSlots);
    Grow(record.Artifact_Lv, kSlots);
    Grow(record.Artipact_Bag_Lock, kSlots);
    const auto i = static_cast<size_t>(k);
    record.Artifact_Index[i] = s.index;
    record.Artifact_Lv[i] = s.level;
    record.Artipact_Bag_Lock[i] = s.lock;
}

void SetWorn(GameData& record, int j, const Slot& s) {
    if (!InWorn(j)) return;
    Grow(record.Artifact_Inven, kWorn);
    Grow(record.Artifact_Inven_Lv, kWorn);
    Grow(record.Artipact_Equip_Lock, kWorn);
    const auto i = static_cast<size_t>(j);
    record.Artifact_Inven[i] = s.index;
    record.Artifact_Inven_Lv[i] = s.level;
    record.Artipact_Equip_Lock[i] = s.lock;
}

void Remove(GameData& record, int k) {
    if (!InBag(k)) return;
    for (int i = k; i < kSlots - 1; ++i) SetBag(record, i, Bag(record, i + 1));
    SetBag(record, kSlots - 1, Slot{});
}

bool Wear(GameData& record, int j, int k) {
    if (!InWorn(j) || !InBag(k)) return false;
    const Slot bag = Bag(record, k);
    if (bag.empty()) return false;
    const Slot worn = Worn(record, j);
    SetWorn(record, j, bag);
    SetBag(record, k, worn);
    if (worn.empty()) Remove(record, k);
    return true;
}

bool InBulk(const GameData& record, const GameRules& rules, int k, int grade) {
    const Slot s = Bag(record, k);
    return !s.empty() && !s.lock && rules.ArtifactGrade(s.index) == grade;
}

int RemoveAllOfGrade(GameData& record, const GameRules& rules, int grade) {
    int removed = 0;
    // From the back, so a removal never moves a slot that is still to be looked at.
    for (int k = kSlots - 1; k >= 0; --k) {
        if (!InBulk(record, rules, k, grade)) continue;
        Remove(record, k);
        ++removed;
    }
    return removed;
}

BulkPreview Preview(const GameData& record, const GameRules& rules, int grade, bool draw_keys) {
    BulkPreview p;
    for (int k = 0; k < kSlots; ++k) {
        if (!InBulk(record, rules, k, grade)) continue;
        const Slot s = Bag(record, k);
        p.gold = rules_math::Add(p.gold, rules.ArtifactSellPrice(s.index, s.level));
        if (draw_keys) {
            // Two separate draws, the silver part of one and the gold part of the other.
            p.keys[0] = rules_math::Add(p.keys[0], rules.KeysFromBreaking(grade)[0]);
            p.keys[1] = rules_math::Add(p.keys[1], rules.KeysFromBreaking(grade)[1]);
        }
        ++p.count;
    }
    return p;
}

ArtifactFigures Figures(const GameRules& rules, int32_t index, int32_t level) {
    ArtifactFigures f;
    f.grade = rules.ArtifactGrade(index);
    f.cap = rules.ArtifactLevelCap(f.grade);
    f.type = Row(rules.Tables().artifact_rows, index).ITME_TYPE;
    f.value = rules.ArtifactEffectValue(index, level);
    if (level < f.cap) f.next_value = rules.ArtifactEffectValue(index, level + 1);
    f.price_upgrade = rules.ArtifactUpgradePrice(index, level);
    f.price_sell = rules.ArtifactSellPrice(index, level);
    return f;
}

std::string EffectText(int32_t value, int32_t type) {
    return "+" + std::to_string(value) + (type == 8 ? "" : "%");
}

std::string Name(const GameRules& rules, int32_t index) {
    if (index <= 0) return {};
    return rules.Tables().ContentName(Row(rules.Tables().artifact_rows, index).ITEM_NAME_int);
}

}  // namespace dawnforge::artifact_bag
