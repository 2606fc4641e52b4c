#include "equipment/weapon_screen/weapon_bag.h"

#include <gtest/gtest.h>

#include <vector>

#include "../rules/rules_fixture.h"

namespace dawnforge {
namespace {

namespace inv = weapon_bag;
using rules_test::RulesFixture;

void Fill(GameData& r, const std::vector<inv::Slot>& slots) {
    for (int k = 0; k < inv::kSlots; ++k) {
        const size_t i = static_cast<size_t>(k);
        inv::Write(r, k, i < slots.size() ? slots[i] : inv::Slot{});
    }
}

std::vector<int> Indexes(const GameData& r) {
    std::vector<int> out;
    for (int k = 0; k < inv::kSlots && !inv::Read(r, k).empty(); ++k) {
        out.push_back(inv::Read(r, k).index);
    }
    return out;
}

// The small tables: 1 stick (grade 1, 10, 1.0 s), 2 blade (2, 20, 1.5), 3 spear (3, 20, 1.0),
// 4 axe (4, 30, 0.5), 5 hammer (5, 50, 2.0).
TEST(WeaponFigures, WorkedNumbers) {
    RulesFixture f;
    struct Case {
        int index, level;
        const char* damage;
        const char* next;  // "" at the cap
        int speed, dps, cap, upgrade, sell;
    };
    const std::vector<Case> cases = {
        // 10 x 0 x 0.1 x 1 + 10; next 10 x 1 x 0.1 x 1 + 10.
        {1, 0, "10", "11", 60, 10, 10, 20, 30},
        // At the cap: no next level; the price is still the formula's (10 x 81 + 20 at 9).
        {1, 9, "19", "20", 60, 19, 10, 830, 30},
        {1, 10, "20", "", 60, 20, 10, 1020, 30},
        // 20 x 1 x 0.1 x 2 + 20 = 24; 60 / 1.5 = 40; 24 / 1.5 = 16; 30 x 1 + 30.
        {2, 1, "24", "28", 40, 16, 12, 60, 230},
        // 20 x 5 x 0.1 x 3 + 20 = 50; 60 x 25 + 60.
        {3, 5, "50", "56", 60, 50, 15, 1560, 830},
        // Grade 4 changes formula after level 6: 180 x 36 + 180, then 30 x 49 x 7.
        {4, 6, "102", "114", 120, 204, 20, 6660, 1830},
        {4, 7, "114", "126", 120, 228, 20, 10290, 1830},
        {4, 11, "162", "174", 120, 324, 20, 50 * 121 * 11, 1830},
        // 50 x 1 x 0.1 x 5 + 50 = 75 at level 1; 500 x 1 + 500.
        {5, 1, "75", "100", 30, 37, 25, 1000, 3230},
        // The dearest step: grade 5 from 24 to 25.
        {5, 24, "650", "675", 30, 325, 25, 34560000, 3230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.index << " +" << c.level);
        const inv::WeaponFigures w = inv::Figures(f.rules, c.index, c.level);
        EXPECT_EQ(inv::DamageText(w.damage), c.damage);
        EXPECT_EQ(w.next_damage ? inv::DamageText(*w.next_damage) : "", c.next);
        EXPECT_EQ(w.speed, c.speed);
        EXPECT_EQ(w.dps, c.dps);
        EXPECT_EQ(w.cap, c.cap);
        EXPECT_EQ(w.price_upgrade, c.upgrade);
        EXPECT_EQ(w.price_sell, c.sell);
    }
}

TEST(WeaponFigures, DamageTextKeepsSevenDigitsAndNoTrailingZeros) {
    const std::vector<std::pair<float, const char*>> cases = {
        {0.0f, "0"},       {50.0f, "50"},     {52.5f, "52.5"},        {33.8f, "33.8"},
        {1456.0f, "1456"}, {0.125f, "0.125"}, {1234567.0f, "1234567"}};
    for (const auto& [x, text] : cases) EXPECT_EQ(inv::DamageText(x), text) << x;
}

TEST(WeaponFigures, AWeaponWithoutARowShowsNoRate) {
    RulesFixture f;
    const inv::WeaponFigures w = inv::Figures(f.rules, 99, 0);
    EXPECT_EQ(w.speed, 0);
    EXPECT_EQ(w.dps, 0);  // not a division by the missing interval
}

TEST(WeaponBag, EquipMovesTheWeaponToSlotZeroAndShiftsTheOnesBefore) {
    RulesFixture f;
    std::vector<inv::Slot> full;
    for (int k = 0; k < inv::kSlots; ++k) full.push_back({100 + k, k % 7, k % 3 == 0});
    Fill(f.record, full);
    inv::Equip(f.record, 7);
    EXPECT_EQ(inv::Read(f.record, 0).index, 107);
    EXPECT_EQ(inv::Read(f.record, 0).plus, 0);  // level and lock travel with it
    EXPECT_FALSE(inv::Read(f.record, 0).lock);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(inv::Read(f.record, k).index, 100 + k - 1) << k;
    EXPECT_TRUE(inv::Read(f.record, 1).lock);  // the old slot 0, locked, now in slot 1
    for (int k = 8; k < inv::kSlots; ++k) EXPECT_EQ(inv::Read(f.record, k).index, 100 + k) << k;

    const GameData before = f.record;
    inv::Equip(f.record, 0);
    EXPECT_EQ(f.record.Sword_Index, before.Sword_Index);
    inv::Equip(f.record, 60);  // no such slot
    inv::Equip(f.record, -1);
    EXPECT_EQ(f.record.Sword_Index, before.Sword_Index);
}

TEST(WeaponBag, RemovingASlotClosesTheGap) {
    RulesFixture f;
    Fill(f.record, {{1, 0, false}, {2, 1, false}, {3, 2, true}, {4, 3, false}, {5, 4, true}});
    inv::Remove(f.record, 3);
    EXPECT_EQ(Indexes(f.record), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(inv::Read(f.record, 3).plus, 4);
    EXPECT_TRUE(inv::Read(f.record, 3).lock);
    const inv::Slot gone = inv::Read(f.record, 4);
    EXPECT_TRUE(gone.empty());
    EXPECT_EQ(gone.plus, 0);
    EXPECT_FALSE(gone.lock);

    // The last slot: the full inventory loses it and slot 59 is cleared.
    std::vector<inv::Slot> full(inv::kSlots, inv::Slot{2, 5, true});
    Fill(f.record, full);
    inv::Remove(f.record, 59);
    EXPECT_TRUE(inv::Read(f.record, 59).empty());
    EXPECT_FALSE(inv::Read(f.record, 59).lock);
    EXPECT_EQ(inv::Read(f.record, 58).index, 2);
}

// Ten blades (grade 2): the equipped one, two locked, seven others, among weapons of other
// grades. Selling all of grade 2 takes the seven; what stays keeps its order.
TEST(WeaponBag, AllOfAGradeSkipsTheEquippedAndTheLocked) {
    RulesFixture f;
    Fill(f.record, {{2, 3, false},  // equipped
                    {2, 0, false},
                    {1, 0, false},
                    {2, 1, true},
                    {2, 0, false},
                    {6, 0, false},  // the dirk is grade 2 as well
                    {3, 0, false},
                    {2, 0, false},
                    {2, 2, true},
                    {2, 0, false},
                    {4, 0, true},
                    {2, 0, false},
                    {2, 4, false}});
    const inv::BulkPreview p = inv::Preview(f.record, f.rules, 2, false);
    EXPECT_EQ(p.count, 7);
    EXPECT_EQ(p.gold, 7 * 230);
    EXPECT_EQ(p.keys, (std::array<int32_t, 2>{0, 0}));  // drawn only when asked
    EXPECT_EQ(inv::RemoveAllOfGrade(f.record, f.rules, 2), 7);
    EXPECT_EQ(Indexes(f.record), (std::vector<int>{2, 1, 2, 3, 2, 4}));
    EXPECT_EQ(inv::Read(f.record, 0).plus, 3);
    EXPECT_TRUE(inv::Read(f.record, 2).lock);
    EXPECT_EQ(inv::Read(f.record, 4).plus, 2);
    EXPECT_EQ(inv::RemoveAllOfGrade(f.record, f.rules, 2), 0);
    EXPECT_EQ(inv::Preview(f.record, f.rules, 2, false).count, 0);
}

TEST(WeaponBag, BreakPreviewDrawsTwicePerWeaponWithinTheGradesRange) {
    RulesFixture f;
    // Grade 5: 10 to 29 silver and 3 to 9 gold keys a weapon; three weapons in slots 1 to 3.
    Fill(f.record, {{1, 0, false}, {5, 0, false}, {5, 0, false}, {5, 0, false}, {5, 0, true}});
    for (int round = 0; round < 50; ++round) {
        const inv::BulkPreview p = inv::Preview(f.record, f.rules, 5, true);
        EXPECT_EQ(p.count, 3);
        EXPECT_GE(p.keys[0], 30);
        EXPECT_LE(p.keys[0], 87);
        EXPECT_GE(p.keys[1], 9);
        EXPECT_LE(p.keys[1], 27);
    }
    // Grade 1 weapons give no gold keys.
    Fill(f.record, {{2, 0, false}, {1, 0, false}, {1, 0, false}});
    const inv::BulkPreview p = inv::Preview(f.record, f.rules, 1, true);
    EXPECT_EQ(p.keys[1], 0);
    EXPECT_GE(p.keys[0], 4);
    EXPECT_LE(p.keys[0], 10);
}

TEST(WeaponBag, ShortArraysReadAsEmptyAndGrowOnWrite) {
    RulesFixture f;
    f.record.Sword_Index = {1, 2, 3};
    f.record.Sword_Plus = {0, 4};
    f.record.Sword_Lock = {};
    EXPECT_EQ(inv::Read(f.record, 1).plus, 4);
    EXPECT_EQ(inv::Read(f.record, 2).plus, 0);
    EXPECT_FALSE(inv::Read(f.record, 2).lock);
    EXPECT_TRUE(inv::Read(f.record, 5).empty());
    EXPECT_EQ(inv::Preview(f.record, f.rules, 2, false).count, 1);
    inv::Equip(f.record, 2);
    EXPECT_EQ(f.record.Sword_Index.size(), 60u);
    EXPECT_EQ(f.record.Sword_Lock.size(), 60u);
    EXPECT_EQ(Indexes(f.record), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(inv::Read(f.record, 2).plus, 4);
}

}  // namespace
}  // namespace dawnforge
