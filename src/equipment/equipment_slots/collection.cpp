/*
 * Runs the collection actions straight on a GameData record, reaching its arrays through the
 * member pointers of a Kind. The const tables describe skins, totems and charms, and Gear builds
 * one around the caller's last index. An action tests the range first, then ownership and cost,
 * and writes to the record after its last test, so a refusal leaves the record as it was. Upgrade
 * and Merge work from the snapshot Read returns, and Merge hands its results to Grant. Saving and
 * redrawing are left to the caller.
 */
#include "equipment/equipment_slots/collection.h"

#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge::collection {

using record_read::At;

namespace {

// Grows the array just far enough and fills the gap with zero or false: writing index 5 into 3
// entries resizes to 6. A negative i would turn into a huge size_t, so callers make sure that i is
// at least 1.
template <class T>
void Put(std::vector<T>& v, int32_t i, T value) {
    if (v.size() <= static_cast<size_t>(i)) v.resize(static_cast<size_t>(i) + 1);
    v[static_cast<size_t>(i)] = value;
}

// Charms and gear have no spares array, and a null member pointer must not be applied to the
// record, so they count as 0.
int32_t Spares(const Kind& kind, const GameData& record, int32_t i) {
    return kind.spares != nullptr ? At(record.*kind.spares, i) : 0;
}

// The rules' item types (skins 2, charms 13, totems 18, gear 19).
constexpr int32_t kSkinType = 2;
constexpr int32_t kCharmType = 13;
constexpr int32_t kTotemType = 18;
constexpr int32_t kGearType = 19;

}  // namespace

// The grade sets a skin's cap but not its price, which follows the level alone and is paid in
// copies of that skin.
const Kind kSkins{
    .equipment_type = kSkinType,
    .last = [](const GameRules& r) { return r.max_skin_index; },
    .owned = &GameData::Skin_Bool,
    .level = &GameData::Skin_Lv,
    .spares = &GameData::Skin_Have,
    .worn = &GameData::Equiped_Skin,
    .cost = Cost::kSpareCopies,
    .cap = [](const GameRules& r, int32_t rare) { return r.Get_Max_Lv_EQ(rare); },
    .price = [](const GameRules& r, int32_t level,
                int32_t) { return r.Get_Price_Upgrade_EQ(level); },
};

// The one table with merges set; its price depends on both level and grade.
const Kind kTotems{
    .equipment_type = kTotemType,
    .last = [](const GameRules& r) { return r.max_totem_index; },
    .owned = &GameData::Eq_13_Tb_Bool,
    .level = &GameData::Eq_13_Tb_Plus,
    .spares = &GameData::Eq_13_Tb_Have,
    .worn = &GameData::Equiped_13_Tb,
    .cost = Cost::kGold,
    .cap = [](const GameRules& r, int32_t rare) { return r.TotemLevelCap(rare); },
    .price = [](const GameRules& r, int32_t level,
                int32_t rare) { return r.TotemUpgradePrice(level, rare); },
    .merges = true,
};

// With no level, spares or worn array, Upgrade, Break and Wear all answer kOutOfRange for a charm,
// and owning it is enough for Read to call it worn.
const Kind kCharms{
    .equipment_type = kCharmType,
    .last = [](const GameRules& r) { return r.max_charm_index; },
    .owned = &GameData::EQ_Charm_Bool,
};

// `last` stays null, so InRange falls back to last_index; with 0 no index is in range.
Kind Gear(int32_t last) {
    return {.equipment_type = kGearType,
            .last_index = last,
            .owned = &GameData::Bool_Advanturer,
            .worn = &GameData::Now_Advanturer};
}

// The interface texts' ids; the tables carry them in every language.
Reason Why(Outcome outcome) {
    // A text id of 0 means there is nothing to tell. The last two cases leave the switch and share
    // the "not owned" text below.
    switch (outcome) {
        case Outcome::kDone:
        case Outcome::kAlreadyWorn:
            return {};
        case Outcome::kNoGold:
            return {2600, "Not enough gold."};
        case Outcome::kAtCap:
            return {2602, "This is already the highest level."};
        case Outcome::kTooFewCopies:
            return {3101, "Not enough spare copies."};
        case Outcome::kNoSpare:
            return {3102, "No spare copy to break."};
        case Outcome::kTooFewToMerge:
            return {3103, "Five spare copies are needed to merge."};
        case Outcome::kLastIndex:
            return {3104, "This is the last totem: there is nothing to merge it into."};
        case Outcome::kOutOfRange:
        case Outcome::kNotOwned:
            break;
    }
    return {3100, "You do not own this item yet."};
}

bool InRange(const Kind& kind, const GameRules& rules, int32_t i) {
    const int32_t last = kind.last != nullptr ? kind.last(rules) : kind.last_index;
    return i >= 1 && i <= last;
}

// An index out of range comes back with its defaults: not owned, grade 1, everything else zero.
// Grade and level are filled before cap and price, which are computed from them.
Item Read(const Kind& kind, const GameData& record, const GameRules& rules, int32_t i) {
    Item item;
    item.index = i;
    if (!InRange(kind, rules, i)) return item;
    item.owned = At(record.*kind.owned, i);
    item.worn = kind.worn != nullptr ? record.*kind.worn == i : item.owned;
    item.rare = rules.EquipmentGrade(kind.equipment_type, i);
    item.level = kind.level != nullptr ? At(record.*kind.level, i) : 0;
    item.have = Spares(kind, record, i);
    item.cap = kind.cap != nullptr ? kind.cap(rules, item.rare) : 0;
    item.price = kind.price != nullptr ? kind.price(rules, item.level, item.rare) : 0;
    if (kind.merges) {
        item.merge = rules.TotemsPerMerge();
        // With a last index of 30, item 29 can merge and item 30 cannot.
        item.mergeable = InRange(kind, rules, i + 1);
    }
    return item;
}

// The first copy sets the owned flag and is not counted as a spare: three grants of a new totem
// leave it owned with 2 spares. The upper end is not tested here; Merge passes i + 1 after
// checking `mergeable`.
void Grant(const Kind& kind, GameData& record, int32_t i) {
    if (i < 1) return;
    if (!At(record.*kind.owned, i)) {
        Put(record.*kind.owned, i, true);
    } else if (kind.spares != nullptr) {
        Put(record.*kind.spares, i, rules_math::Add(At(record.*kind.spares, i), 1));
    }
}

Outcome Wear(const Kind& kind, GameData& record, const GameRules& rules, int32_t i) {
    if (kind.worn == nullptr || !InRange(kind, rules, i)) return Outcome::kOutOfRange;
    // Tested before ownership, so an item worn without being owned answers kAlreadyWorn and not
    // kNotOwned.
    if (record.*kind.worn == i) return Outcome::kAlreadyWorn;
    if (!At(record.*kind.owned, i)) return Outcome::kNotOwned;
    record.*kind.worn = i;
    return Outcome::kDone;
}

Outcome Upgrade(const Kind& kind, GameData& record, const GameRules& rules, int32_t i) {
    if (kind.level == nullptr || !InRange(kind, rules, i)) return Outcome::kOutOfRange;
    const Item item = Read(kind, record, rules, i);
    if (!item.owned) return Outcome::kNotOwned;
    // The cap comes before the price, so a player at the top level hears that and not that gold or
    // copies are short.
    if (item.level >= item.cap) return Outcome::kAtCap;
    switch (kind.cost) {
        case Cost::kSpareCopies:
            if (item.have < item.price) return Outcome::kTooFewCopies;
            // The owned copy itself is never spent: 5 spares at a price of 3 leave 2, and the item
            // stays owned.
            Put(record.*kind.spares, i, item.have - item.price);
            break;
        case Cost::kGold:
            if (record.gold < item.price) return Outcome::kNoGold;
            record.gold = rules_math::Sub(record.gold, item.price);
            break;
        case Cost::kNone:
            break;
    }
    Put(record.*kind.level, i, item.level + 1);
    return Outcome::kDone;
}

Outcome Merge(const Kind& kind, GameData& record, const GameRules& rules, int32_t i,
              int32_t* made) {
    // Cleared before any refusal, so the caller reads 0 merges unless the call ends in kDone.
    if (made != nullptr) *made = 0;
    if (!kind.merges || !InRange(kind, rules, i)) return Outcome::kOutOfRange;
    const Item item = Read(kind, record, rules, i);
    if (!item.owned) return Outcome::kNotOwned;
    if (!item.mergeable) return Outcome::kLastIndex;
    // The test for zero or less also guards the division below.
    if (item.merge <= 0 || item.have < item.merge) return Outcome::kTooFewToMerge;
    // With 12 spares at 5 per merge this is 2 merges and 2 spares stay. If the next item was not
    // owned, the first grant unlocks it and the second becomes its spare.
    const int32_t times = item.have / item.merge;
    for (int32_t k = 0; k < times; ++k) Grant(kind, record, i + 1);
    Put(record.*kind.spares, i, item.have - times * item.merge);
    if (made != nullptr) *made = times;
    return Outcome::kDone;
}

Outcome Break(const Kind& kind, GameData& record, const GameRules& rules, int32_t i, bool all) {
    if (kind.spares == nullptr || !InRange(kind, rules, i)) return Outcome::kOutOfRange;
    if (!At(record.*kind.owned, i)) return Outcome::kNotOwned;
    const int32_t spares = At(record.*kind.spares, i);
    if (spares <= 0) return Outcome::kNoSpare;
    // Takes from the spares alone; the owned flag and the level stay.
    Put(record.*kind.spares, i, all ? 0 : spares - 1);
    return Outcome::kDone;
}

}  // namespace dawnforge::collection
