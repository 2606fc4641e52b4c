/*
 * Gives artifact code a small set of functions over one shared ItemBag, set up here with the
 * record arrays and rules that belong to artifacts. The bag and worn-slot calls pass straight
 * through to that model, which keeps no record of its own: the caller hands one in each time. The
 * remaining functions work out display figures and texts from the rules and tables.
 */
#include "equipment/artifact_screen/artifact_bag.h"

#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"

namespace dawnforge::artifact_bag {

using record_read::Row;

namespace {

// Holds pointers to members, not to data, so the same constant description serves whichever record
// and rules object a call supplies.
constexpr BagDescription kDescription{
    .bag = {&GameData::Artifact_Index, &GameData::Artifact_Lv, &GameData::Artipact_Bag_Lock,
            kSlots},
    .first_bag_slot = 0,
    .worn = {&GameData::Artifact_Inven, &GameData::Artifact_Inven_Lv,
             &GameData::Artipact_Equip_Lock, kWorn},
    .grade = &GameRules::ArtifactGrade,
    .sell_price = &GameRules::ArtifactSellPrice,
    .level_cap = &GameRules::ArtifactLevelCap,
};
constexpr ItemBag kBag{kDescription};

}  // namespace

const ItemBag& Model() {
    return kBag;
}

bool InBag(int k) {
    return kBag.InRange(k);
}

bool InWorn(int j) {
    return kBag.InWorn(j);
}

Slot Bag(const GameData& record, int k) {
    return kBag.Read(record, k);
}

Slot Worn(const GameData& record, int j) {
    return kBag.ReadWorn(record, j);
}

void SetBag(GameData& record, int k, const Slot& s) {
    kBag.Write(record, k, s);
}

void SetWorn(GameData& record, int j, const Slot& s) {
    kBag.WriteWorn(record, j, s);
}

void Remove(GameData& record, int k) {
    kBag.Remove(record, k);
}

bool Wear(GameData& record, int j, int k) {
    return kBag.Equip(record, j, k);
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

ArtifactFigures Figures(const GameRules& rules, int32_t index, int32_t level) {
    ArtifactFigures f;
    f.grade = rules.ArtifactGrade(index);
    // The cap depends on the grade, so the grade must be looked up first.
    f.cap = rules.ArtifactLevelCap(f.grade);
    f.type = Row(rules.Tables().artifact_rows, index).ITME_TYPE;
    f.value = rules.ArtifactEffectValue(index, level);
    // With a cap of 5, level 4 gets the value of level 5 here, while level 5 leaves next_value
    // empty.
    if (level < f.cap) f.next_value = rules.ArtifactEffectValue(index, level + 1);
    f.price_upgrade = rules.ArtifactUpgradePrice(index, level);
    f.price_sell = rules.ArtifactSellPrice(index, level);
    return f;
}

std::string EffectText(int32_t value, int32_t type) {
    return "+" + std::to_string(value) + (type == 8 ? "" : "%");
}

std::string Name(const GameRules& rules, int32_t index) {
    // An empty slot has no table row to name, so it yields an empty string before the lookup.
    if (index <= 0) return {};
    return rules.Tables().ContentName(Row(rules.Tables().artifact_rows, index).ITEM_NAME_int);
}

}  // namespace dawnforge::artifact_bag
