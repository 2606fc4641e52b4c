/*
 * Applies a bag's rules to a record whose slots are spread over three parallel arrays, reached
 * through member pointers so that one class can serve bags with different arrays and rule
 * functions. Equip and Remove are built from whole-slot reads and writes, which keeps index, level
 * and lock together as items move. The object holds only its description; changes land in the
 * record passed in. Preview and removal of a grade share the InBulk test, so they pick the same
 * slots as long as the record does not change between them.
 */
#include "equipment/bag/item_bag.h"

#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge {

using record_read::At;

namespace {

BagSlot ReadAt(const GameData& record, const BagArrays& a, int k) {
    if (k < 0 || k >= a.slots) return {};
    return {At(record.*a.index, k), At(record.*a.level, k), At(record.*a.lock, k)};
}

void Grow(GameData& record, const BagArrays& a) {
    const auto n = static_cast<size_t>(a.slots);
    // Each array is checked by itself, since their lengths may differ. Added entries are 0 or
    // false, which reads as an empty, unlocked slot.
    if ((record.*a.index).size() < n) (record.*a.index).resize(n);
    if ((record.*a.level).size() < n) (record.*a.level).resize(n);
    if ((record.*a.lock).size() < n) (record.*a.lock).resize(n);
}

void WriteAt(GameData& record, const BagArrays& a, int k, const BagSlot& s) {
    if (k < 0 || k >= a.slots) return;
    // Has to come before the indexing below, which does no bounds check of its own.
    Grow(record, a);
    const auto i = static_cast<size_t>(k);
    (record.*a.index)[i] = s.index;
    (record.*a.level)[i] = s.level;
    (record.*a.lock)[i] = s.lock;
}

}  // namespace

bool ItemBag::InWorn(int j) const {
    return j >= 0 && j < (WornLead() ? d_.first_bag_slot : d_.worn.slots);
}

BagSlot ItemBag::Read(const GameData& record, int k) const {
    return ReadAt(record, d_.bag, k);
}

void ItemBag::Write(GameData& record, int k, const BagSlot& s) const {
    WriteAt(record, d_.bag, k, s);
}

void ItemBag::Fit(GameData& record) const {
    Grow(record, d_.bag);
}

BagSlot ItemBag::ReadWorn(const GameData& record, int j) const {
    if (!InWorn(j)) return {};
    return WornLead() ? Read(record, j) : ReadAt(record, d_.worn, j);
}

void ItemBag::WriteWorn(GameData& record, int j, const BagSlot& s) const {
    if (!InWorn(j)) return;
    if (WornLead()) {
        Write(record, j, s);
    } else {
        WriteAt(record, d_.worn, j, s);
    }
}

int32_t ItemBag::Grade(const GameRules& rules, int32_t index) const {
    return (rules.*d_.grade)(index);
}

int32_t ItemBag::LevelCap(const GameRules& rules, int32_t index) const {
    // The cap rule takes a grade, so the index is turned into its grade first.
    return (rules.*d_.level_cap)(Grade(rules, index));
}

int32_t ItemBag::SellPrice(const GameRules& rules, const BagSlot& s) const {
    return (rules.*d_.sell_price)(s.index, s.level);
}

bool ItemBag::Equip(GameData& record, int j, int k) const {
    if (!InWorn(j) || !InRange(k) || k < d_.first_bag_slot) return false;
    const BagSlot chosen = Read(record, k);
    if (chosen.empty()) return false;
    if (WornLead()) {
        // Runs downward so each slot is read before it is overwritten. With j = 0 and k = 3, A B C
        // D becomes D A B C, and the item worn before ends up in slot 1.
        for (int i = k; i > j; --i) Write(record, i, Read(record, i - 1));
        Write(record, j, chosen);
        return true;
    }
    const BagSlot worn = ReadWorn(record, j);
    WriteWorn(record, j, chosen);
    Write(record, k, worn);
    // Trading with an empty worn slot leaves a hole at k; Remove closes it to keep the bag packed.
    if (worn.empty()) Remove(record, k);
    return true;
}

void ItemBag::Remove(GameData& record, int k) const {
    if (!InRange(k)) return;
    const int last = d_.bag.slots - 1;
    for (int i = k; i < last; ++i) Write(record, i, Read(record, i + 1));
    // Without this the last item would stand twice: removing slot 1 from A B C D first gives A C D
    // D, then A C D and an empty slot.
    Write(record, last, BagSlot{});
}

PartRefusal ItemBag::CanPart(const GameData& record, int k) const {
    const BagSlot s = Read(record, k);
    if (!InRange(k) || s.empty()) return PartRefusal::kEmpty;
    // Tested before the lock, so an item that is both worn and locked is reported as worn.
    if (k < d_.first_bag_slot) return PartRefusal::kWorn;
    if (s.lock) return PartRefusal::kLocked;
    return PartRefusal::kNone;
}

PartingPreview ItemBag::PreviewOne(const GameData& record, const GameRules& rules, int k,
                                   bool draw_keys) const {
    PartingPreview p;
    const BagSlot s = Read(record, k);
    if (s.empty()) return p;
    p.count = 1;
    p.gold = SellPrice(rules, s);
    // Keys depend on the grade alone, while the gold above also depends on the level.
    if (draw_keys) p.keys = rules.KeysFromBreaking(Grade(rules, s.index));
    return p;
}

bool ItemBag::InBulk(const GameData& record, const GameRules& rules, int k, int grade) const {
    if (k < d_.first_bag_slot || !InRange(k)) return false;
    const BagSlot s = Read(record, k);
    return !s.empty() && !s.lock && Grade(rules, s.index) == grade;
}

PartingPreview ItemBag::PreviewAllOfGrade(const GameData& record, const GameRules& rules, int grade,
                                          bool draw_keys) const {
    PartingPreview p;
    for (int k = d_.first_bag_slot; k < d_.bag.slots; ++k) {
        // Locked items and other grades add nothing: unlocked matches priced 100 and 150 beside a
        // locked one give gold 250 and count 2.
        if (!InBulk(record, rules, k, grade)) continue;
        p.gold = rules_math::Add(p.gold, SellPrice(rules, Read(record, k)));
        if (draw_keys) {
            // Two separate draws, the silver part of one and the gold part of the other.
            p.keys[0] = rules_math::Add(p.keys[0], rules.KeysFromBreaking(grade)[0]);
            p.keys[1] = rules_math::Add(p.keys[1], rules.KeysFromBreaking(grade)[1]);
        }
        ++p.count;
    }
    return p;
}

int ItemBag::RemoveAllOfGrade(GameData& record, const GameRules& rules, int grade) const {
    int removed = 0;
    // From the back, so a removal never moves a slot that is still to be looked at.
    for (int k = d_.bag.slots - 1; k >= d_.first_bag_slot; --k) {
        // With matches in slots 2 and 3, slot 3 goes first and slot 2 stays put. Going upward,
        // removing 2 would pull the other match into slot 2 and the loop would step past it.
        if (!InBulk(record, rules, k, grade)) continue;
        Remove(record, k);
        ++removed;
    }
    return removed;
}

}  // namespace dawnforge
