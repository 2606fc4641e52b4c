#include <gtest/gtest.h>

#include <vector>

#include "../rules/rules_fixture.h"
#include "equipment/skin_panel/skin_bag.h"
#include "equipment/totem_panel/totem_bag.h"

namespace dawnforge {
namespace {

using rules_test::RulesFixture;

// Spare copies of one TB item merged, with what item i + 1 held before and after.
TEST(TotemBag, MergeCounts) {
    struct Case {
        int index, have, next_owned, next_have;
        totem_bag::Outcome outcome;
        int have_after, next_have_after, made;
    };
    const std::vector<Case> cases = {
        // Eleven copies of 4 merge twice and leave one: the first makes 5 owned, the second
        // is its first spare copy.
        {4, 11, false, 0, totem_bag::Outcome::kDone, 1, 1, 2},
        {4, 5, true, 3, totem_bag::Outcome::kDone, 0, 4, 1},
        {4, 14, true, 0, totem_bag::Outcome::kDone, 4, 2, 2},
        {4, 4, false, 0, totem_bag::Outcome::kTooFewCopies, 4, 0, 0},
        {29, 5, false, 0, totem_bag::Outcome::kDone, 0, 0, 1},
        // The last index has nothing to merge into: its copies stay.
        {30, 10, false, 0, totem_bag::Outcome::kLastIndex, 10, 0, 0},
    };
    for (const Case& c : cases) {
        RulesFixture f;
        f.record.Eq_13_Tb_Bool[static_cast<size_t>(c.index)] = true;
        f.record.Eq_13_Tb_Have[static_cast<size_t>(c.index)] = c.have;
        f.record.Eq_13_Tb_Bool[static_cast<size_t>(c.index + 1)] = c.next_owned;
        f.record.Eq_13_Tb_Have[static_cast<size_t>(c.index + 1)] = c.next_have;
        int made = -1;
        EXPECT_EQ(totem_bag::Merge(f.record, f.rules, c.index, &made), c.outcome) << c.index;
        EXPECT_EQ(made, c.made) << c.index << " " << c.have;
        EXPECT_EQ(f.record.Eq_13_Tb_Have[static_cast<size_t>(c.index)], c.have_after);
        EXPECT_EQ(f.record.Eq_13_Tb_Have[static_cast<size_t>(c.index + 1)], c.next_have_after);
        EXPECT_EQ(f.record.Eq_13_Tb_Bool[static_cast<size_t>(c.index + 1)],
                  c.made > 0 || c.next_owned);
    }
}

TEST(TotemBag, UpgradePaysTheLevelPriceUpToTheCap) {
    struct Case {
        int index, level, gold;
        totem_bag::Outcome outcome;
        int gold_after, level_after;
    };
    // Level L of rarity R costs L^2 x R x 1500 + 1000; rarity 1 stops at 25, 3 at 50.
    const std::vector<Case> cases = {
        {1, 0, 1000, totem_bag::Outcome::kDone, 0, 1},
        {3, 2, 20000, totem_bag::Outcome::kDone, 1000, 3},
        {1, 24, 865000, totem_bag::Outcome::kDone, 0, 25},
        {1, 24, 864999, totem_bag::Outcome::kNoGold, 864999, 24},
        {1, 25, 10'000'000, totem_bag::Outcome::kAtCap, 10'000'000, 25},
        {3, 50, 100'000'000, totem_bag::Outcome::kAtCap, 100'000'000, 50},
    };
    for (const Case& c : cases) {
        RulesFixture f;
        f.record.Eq_13_Tb_Bool[static_cast<size_t>(c.index)] = true;
        f.record.Eq_13_Tb_Plus[static_cast<size_t>(c.index)] = c.level;
        f.record.gold = c.gold;
        EXPECT_EQ(totem_bag::Upgrade(f.record, f.rules, c.index), c.outcome) << c.index << c.level;
        EXPECT_EQ(f.record.gold, c.gold_after);
        EXPECT_EQ(f.record.Eq_13_Tb_Plus[static_cast<size_t>(c.index)], c.level_after);
    }
}

TEST(TotemBag, UnownedOutOfRangeAndShortStoredArrays) {
    RulesFixture f;
    GameData& g = f.record;
    g.gold = 1'000'000;
    for (int i : {0, 31, -1}) {
        EXPECT_EQ(totem_bag::Equip(g, f.rules, i), totem_bag::Outcome::kOutOfRange) << i;
        EXPECT_EQ(totem_bag::Upgrade(g, f.rules, i), totem_bag::Outcome::kOutOfRange) << i;
        EXPECT_EQ(totem_bag::Merge(g, f.rules, i), totem_bag::Outcome::kOutOfRange) << i;
    }
    EXPECT_EQ(totem_bag::Equip(g, f.rules, 2), totem_bag::Outcome::kNotOwned);
    EXPECT_EQ(totem_bag::Break(g, f.rules, 2), totem_bag::Outcome::kNotOwned);
    EXPECT_EQ(g.gold, 1'000'000);
    // A record stored with short arrays: reads see nothing, writes grow them.
    g.Eq_13_Tb_Bool.assign(4, false);
    g.Eq_13_Tb_Have.assign(2, 0);
    g.Eq_13_Tb_Bool[3] = true;
    g.Eq_13_Tb_Have.resize(4);
    g.Eq_13_Tb_Have[3] = 6;
    EXPECT_EQ(totem_bag::Merge(g, f.rules, 3), totem_bag::Outcome::kDone);
    EXPECT_TRUE(g.Eq_13_Tb_Bool.at(4));
    EXPECT_EQ(g.Eq_13_Tb_Have.at(3), 1);
    EXPECT_EQ(totem_bag::Break(g, f.rules, 3), totem_bag::Outcome::kDone);
    EXPECT_EQ(g.Eq_13_Tb_Have.at(3), 0);
    EXPECT_EQ(totem_bag::Break(g, f.rules, 3), totem_bag::Outcome::kNoSpare);
    EXPECT_EQ(totem_bag::Equip(g, f.rules, 4), totem_bag::Outcome::kDone);
    EXPECT_EQ(g.Equiped_13_Tb, 4);
}

TEST(TotemBag, FiguresOfTheDetail) {
    RulesFixture f;
    f.record.Eq_13_Tb_Bool[2] = true;
    f.record.Eq_13_Tb_Plus[2] = 3;
    f.record.Eq_13_Tb_Have[2] = 7;
    const totem_bag::Figures t = totem_bag::Read(f.record, f.rules, 2);
    EXPECT_EQ(t.rare, 2);
    EXPECT_EQ(t.cap, 35);
    EXPECT_EQ(t.price, 9 * 2 * 1500 + 1000);
    EXPECT_EQ(t.damage_percent, 4);
    EXPECT_EQ(t.attack, 8);
    EXPECT_EQ(t.attack_bonus, 24);
    EXPECT_EQ(t.have, 7);
    EXPECT_TRUE(t.mergeable);
    EXPECT_FALSE(totem_bag::Read(f.record, f.rules, 30).mergeable);
}

// Skin 1 is rarity 1 (cap 10), skin 2 rarity 4 (cap 40); level L costs L^2 + 1 copies.
TEST(SkinBag, UpgradeBreakAndEquip) {
    struct Case {
        int index, level, have;
        skin_bag::Outcome outcome;
        int level_after, have_after;
    };
    const std::vector<Case> cases = {
        {1, 0, 1, skin_bag::Outcome::kDone, 1, 0},
        {1, 3, 12, skin_bag::Outcome::kDone, 4, 2},
        {1, 3, 9, skin_bag::Outcome::kTooFewCopies, 3, 9},
        {1, 10, 500, skin_bag::Outcome::kAtCap, 10, 500},
        {2, 10, 101, skin_bag::Outcome::kDone, 11, 0},
    };
    for (const Case& c : cases) {
        RulesFixture f;
        f.record.Skin_Bool[static_cast<size_t>(c.index)] = true;
        f.record.Skin_Lv[static_cast<size_t>(c.index)] = c.level;
        f.record.Skin_Have[static_cast<size_t>(c.index)] = c.have;
        EXPECT_EQ(skin_bag::Upgrade(f.record, f.rules, c.index), c.outcome) << c.level;
        EXPECT_EQ(f.record.Skin_Lv[static_cast<size_t>(c.index)], c.level_after);
        EXPECT_EQ(f.record.Skin_Have[static_cast<size_t>(c.index)], c.have_after);
    }

    RulesFixture f;
    GameData& g = f.record;
    EXPECT_EQ(skin_bag::Equip(g, f.rules, 2), skin_bag::Outcome::kNotOwned);
    EXPECT_EQ(skin_bag::Upgrade(g, f.rules, 2), skin_bag::Outcome::kNotOwned);
    EXPECT_EQ(skin_bag::Equip(g, f.rules, 11), skin_bag::Outcome::kOutOfRange);
    g.Skin_Bool[2] = true;
    g.Skin_Have[2] = 4;
    const int32_t gold = g.gold, gem = g.gem;
    EXPECT_EQ(skin_bag::Break(g, f.rules, 2, false), skin_bag::Outcome::kDone);
    EXPECT_EQ(g.Skin_Have[2], 3);
    EXPECT_EQ(skin_bag::Break(g, f.rules, 2, true), skin_bag::Outcome::kDone);
    EXPECT_EQ(g.Skin_Have[2], 0);
    EXPECT_EQ(skin_bag::Break(g, f.rules, 2, true), skin_bag::Outcome::kNoSpare);
    // Breaking grants nothing.
    EXPECT_EQ(g.gold, gold);
    EXPECT_EQ(g.gem, gem);
    EXPECT_EQ(g.Skin_Material, GameData{}.Skin_Material);
    EXPECT_EQ(skin_bag::Equip(g, f.rules, 2), skin_bag::Outcome::kDone);
    EXPECT_EQ(g.Equiped_Skin, 2);
}

}  // namespace
}  // namespace dawnforge
