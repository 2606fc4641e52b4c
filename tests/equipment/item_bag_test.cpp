#include "equipment/bag/item_bag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../rules/rules_fixture.h"
#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/weapon_screen/weapon_bag.h"

namespace dawnforge {
namespace {

using rules_test::RulesFixture;

// The two bags the game has. In the small tables weapons 2 and 6 and artifacts 2 and 8 are
// grade 2; weapon 1 and artifact 1 are grade 1.
struct Kind {
    const char* name;
    const ItemBag& bag;
    int first;          // the first slot a sale may take
    int32_t grade_two;  // one item of grade 2
    int32_t other_two;  // another of grade 2
    int32_t grade_one;
};
std::vector<Kind> Kinds() {
    return {{"weapons", weapon_bag::Model(), 1, 2, 6, 1},
            {"artifacts", artifact_bag::Model(), 0, 2, 8, 1}};
}

void Fill(const ItemBag& bag, GameData& r, const std::vector<BagSlot>& slots) {
    for (int k = 0; k < bag.Slots(); ++k) {
        const size_t i = static_cast<size_t>(k);
        bag.Write(r, k, i < slots.size() ? slots[i] : BagSlot{});
    }
}

std::vector<int> Indexes(const ItemBag& bag, const GameData& r) {
    std::vector<int> out;
    for (int k = 0; k < bag.Slots() && !bag.Read(r, k).empty(); ++k) {
        out.push_back(bag.Read(r, k).index);
    }
    return out;
}

// A sale of one and a sale of all of a grade take the same slots: never a worn one, a locked
// one or an empty one, and what stays keeps its order.
TEST(ItemBag, SalesTakeOnlyUnlockedBagSlotsInBothBags) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        RulesFixture f;
        const ItemBag& bag = kind.bag;
        Fill(bag, f.record,
             {{kind.grade_two, 1, false},
              {kind.grade_one, 0, false},
              {kind.other_two, 2, true},
              {kind.grade_two, 0, false},
              {kind.other_two, 3, false}});
        struct Case {
            int slot;
            PartRefusal why;
        };
        const std::vector<Case> cases = {
            {0, kind.first == 1 ? PartRefusal::kWorn : PartRefusal::kNone},
            {1, PartRefusal::kNone},
            {2, PartRefusal::kLocked},
            {5, PartRefusal::kEmpty},
            {-1, PartRefusal::kEmpty},
            {bag.Slots(), PartRefusal::kEmpty},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(bag.CanPart(f.record, c.slot), c.why) << "slot " << c.slot;
            EXPECT_EQ(bag.InBulk(f.record, f.rules, c.slot, bag.Grade(f.rules, kind.grade_two)),
                      c.why == PartRefusal::kNone && c.slot != 1)
                << "slot " << c.slot;
        }

        const PartingPreview one = bag.PreviewOne(f.record, f.rules, 4, true);
        EXPECT_EQ(one.count, 1);
        EXPECT_EQ(one.gold, bag.SellPrice(f.rules, {kind.other_two, 3, false}));
        EXPECT_GE(one.keys[0], 3);  // grade 2 breaks for 3 to 11 silver keys, no gold ones
        EXPECT_LE(one.keys[0], 11);
        EXPECT_EQ(one.keys[1], 0);
        EXPECT_EQ(bag.PreviewOne(f.record, f.rules, 7, true).count, 0);

        const int taken = kind.first == 1 ? 2 : 3;
        const PartingPreview all = bag.PreviewAllOfGrade(f.record, f.rules, 2, false);
        EXPECT_EQ(all.count, taken);
        EXPECT_EQ(all.keys, (std::array<int32_t, 2>{0, 0}));  // drawn only when asked
        EXPECT_EQ(bag.RemoveAllOfGrade(f.record, f.rules, 2), taken);
        const std::vector<int> left =
            kind.first == 1 ? std::vector<int>{kind.grade_two, kind.grade_one, kind.other_two}
                            : std::vector<int>{kind.grade_one, kind.other_two};
        EXPECT_EQ(Indexes(bag, f.record), left);
        EXPECT_TRUE(bag.Read(f.record, static_cast<int>(left.size()) - 1).lock);
        EXPECT_EQ(bag.Read(f.record, static_cast<int>(left.size()) - 1).level, 2);
    }
}

// Putting an item on: the weapons' worn slot leads the bag, the artifacts' worn slots are
// their own; either way nothing is lost and an empty or worn slot is not put on.
TEST(ItemBag, EquipKeepsEveryItemInBothBags) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        RulesFixture f;
        const ItemBag& bag = kind.bag;
        Fill(bag, f.record, {{1, 0, false}, {2, 1, true}, {3, 2, false}, {4, 3, false}});
        const GameData before = f.record;
        EXPECT_FALSE(bag.Equip(f.record, 0, 4));  // empty
        EXPECT_FALSE(bag.Equip(f.record, 0, bag.Slots()));
        EXPECT_FALSE(bag.Equip(f.record, 7, 1));                // no such worn slot
        EXPECT_EQ(bag.Equip(f.record, 0, 0), kind.first == 0);  // a weapon worn already
        if (kind.first == 0) f.record = before;
        EXPECT_EQ(Indexes(bag, f.record), Indexes(bag, before));

        ASSERT_TRUE(bag.Equip(f.record, 0, 2));
        EXPECT_EQ(bag.ReadWorn(f.record, 0).index, 3);
        EXPECT_EQ(bag.ReadWorn(f.record, 0).level, 2);
        if (kind.first == 1) {
            EXPECT_EQ(Indexes(bag, f.record), (std::vector<int>{3, 1, 2, 4}));
            EXPECT_TRUE(bag.Read(f.record, 2).lock);  // the lock travels with its weapon
        } else {
            // Into an empty worn slot: the bag closes up; into a full one: the two trade.
            EXPECT_EQ(Indexes(bag, f.record), (std::vector<int>{1, 2, 4}));
            ASSERT_TRUE(bag.Equip(f.record, 0, 1));
            EXPECT_EQ(bag.ReadWorn(f.record, 0).index, 2);
            EXPECT_TRUE(bag.ReadWorn(f.record, 0).lock);
            EXPECT_EQ(Indexes(bag, f.record), (std::vector<int>{1, 3, 4}));
            EXPECT_EQ(bag.ReadWorn(f.record, 1).index, 0);  // the other worn slots stay
        }
    }
}

}  // namespace
}  // namespace dawnforge
