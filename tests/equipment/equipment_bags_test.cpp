/*
 * Checks the collection functions, and the figures read for a totem, against a game record held in
 * memory. The kind passed in decides which arrays of the record a call uses, and the Outcome
 * returned is checked together with what the record holds afterwards. The merge and upgrade tables
 * start each row from a fresh RulesFixture. Elsewhere the steps share one record and build on each
 * other, so their order counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../rules/rules_fixture.h"
#include "equipment/equipment_slots/collection.h"
#include "equipment/skin_panel/skin_bag.h"
#include "equipment/totem_panel/totem_bag.h"

namespace dawnforge {
namespace {

using collection::kSkins;
using collection::kTotems;
using collection::Outcome;
using rules_test::RulesFixture;

// Spare copies of one totem merged, with what item i + 1 held before and after.
TEST(TotemBag, MergeCounts) {
    struct Case {
        int index, have, next_owned, next_have;
        Outcome outcome;
        int have_after, next_have_after, made;
    };
    // Five copies go into one merge and the remainder stays: 14 copies merge twice and leave 4. A
    // next totem already owned takes both as spare copies, 0 to 2. One not owned uses the first to
    // become owned, so 5 copies of 29 leave 30 with no spare.
    const std::vector<Case> cases = {
        // Eleven copies of 4 merge twice and leave one: the first makes 5 owned, the second
        // is its first spare copy.
        {4, 11, false, 0, Outcome::kDone, 1, 1, 2},
        {4, 5, true, 3, Outcome::kDone, 0, 4, 1},
        {4, 14, true, 0, Outcome::kDone, 4, 2, 2},
        {4, 4, false, 0, Outcome::kTooFewToMerge, 4, 0, 0},
        {29, 5, false, 0, Outcome::kDone, 0, 0, 1},
        // The last index has nothing to merge into: its copies stay.
        {30, 10, false, 0, Outcome::kLastIndex, 10, 0, 0},
    };
    for (const Case& c : cases) {
        RulesFixture f;
        f.record.Eq_13_Tb_Bool[static_cast<size_t>(c.index)] = true;
        f.record.Eq_13_Tb_Have[static_cast<size_t>(c.index)] = c.have;
        // Index 30 writes position 31 here, so the arrays need a place beyond the last totem.
        f.record.Eq_13_Tb_Bool[static_cast<size_t>(c.index + 1)] = c.next_owned;
        f.record.Eq_13_Tb_Have[static_cast<size_t>(c.index + 1)] = c.next_have;
        // Starts at -1 so that the 0 expected from a refused merge shows that Merge sets the count
        // even then.
        int made = -1;
        EXPECT_EQ(collection::Merge(kTotems, f.record, f.rules, c.index, &made), c.outcome)
            << c.index;
        EXPECT_EQ(made, c.made) << c.index << " " << c.have;
        EXPECT_EQ(f.record.Eq_13_Tb_Have[static_cast<size_t>(c.index)], c.have_after);
        EXPECT_EQ(f.record.Eq_13_Tb_Have[static_cast<size_t>(c.index + 1)], c.next_have_after);
        EXPECT_EQ(f.record.Eq_13_Tb_Bool[static_cast<size_t>(c.index + 1)],
                  c.made > 0 || c.next_owned);
    }
}

// The price follows the level before the step up: level 2 of rarity 3 costs 4 x 3 x 1500 + 1000 =
// 19,000, so 20,000 gold leaves 1,000. Level 24 of rarity 1 costs 865,000, and one gold less is
// refused with nothing taken. The two rows at the cap hold more gold than the formula asks, so
// only the cap can stop them.
TEST(TotemBag, UpgradePaysTheLevelPriceUpToTheCap) {
    struct Case {
        int index, level, gold;
        Outcome outcome;
        int gold_after, level_after;
    };
    // Level L of rarity R costs L^2 x R x 1500 + 1000; rarity 1 stops at 25, 3 at 50.
    const std::vector<Case> cases = {
        {1, 0, 1000, Outcome::kDone, 0, 1},
        {3, 2, 20000, Outcome::kDone, 1000, 3},
        {1, 24, 865000, Outcome::kDone, 0, 25},
        {1, 24, 864999, Outcome::kNoGold, 864999, 24},
        {1, 25, 10'000'000, Outcome::kAtCap, 10'000'000, 25},
        {3, 50, 100'000'000, Outcome::kAtCap, 100'000'000, 50},
    };
    for (const Case& c : cases) {
        RulesFixture f;
        f.record.Eq_13_Tb_Bool[static_cast<size_t>(c.index)] = true;
        f.record.Eq_13_Tb_Plus[static_cast<size_t>(c.index)] = c.level;
        f.record.gold = c.gold;
        EXPECT_EQ(collection::Upgrade(kTotems, f.record, f.rules, c.index), c.outcome)
            << c.index << c.level;
        EXPECT_EQ(f.record.gold, c.gold_after);
        EXPECT_EQ(f.record.Eq_13_Tb_Plus[static_cast<size_t>(c.index)], c.level_after);
    }
}

TEST(TotemBag, UnownedOutOfRangeAndShortStoredArrays) {
    RulesFixture f;
    GameData& g = f.record;
    g.gold = 1'000'000;
    // Totems run from 1 to 30, so 0 and 31 are the nearest misses on either side.
    for (int i : {0, 31, -1}) {
        EXPECT_EQ(collection::Wear(kTotems, g, f.rules, i), Outcome::kOutOfRange) << i;
        EXPECT_EQ(collection::Upgrade(kTotems, g, f.rules, i), Outcome::kOutOfRange) << i;
        EXPECT_EQ(collection::Merge(kTotems, g, f.rules, i), Outcome::kOutOfRange) << i;
    }
    EXPECT_EQ(collection::Wear(kTotems, g, f.rules, 2), Outcome::kNotOwned);
    EXPECT_EQ(collection::Break(kTotems, g, f.rules, 2, false), Outcome::kNotOwned);
    EXPECT_EQ(g.gold, 1'000'000);
    // A record stored with short arrays: reads see nothing, writes grow them.
    g.Eq_13_Tb_Bool.assign(4, false);
    // The ownership array now ends at 3, so totem 4 lies past its end and Merge has to lengthen
    // it. The at() below throws if it did not. Of the 6 copies set here, 5 are used and 1 stays.
    g.Eq_13_Tb_Have.assign(2, 0);
    g.Eq_13_Tb_Bool[3] = true;
    g.Eq_13_Tb_Have.resize(4);
    g.Eq_13_Tb_Have[3] = 6;
    EXPECT_EQ(collection::Merge(kTotems, g, f.rules, 3), Outcome::kDone);
    EXPECT_TRUE(g.Eq_13_Tb_Bool.at(4));
    EXPECT_EQ(g.Eq_13_Tb_Have.at(3), 1);
    // With false, Break takes a single copy, 1 to 0. The repeat gives kNoSpare and not kNotOwned,
    // since the totem itself stays owned.
    EXPECT_EQ(collection::Break(kTotems, g, f.rules, 3, false), Outcome::kDone);
    EXPECT_EQ(g.Eq_13_Tb_Have.at(3), 0);
    EXPECT_EQ(collection::Break(kTotems, g, f.rules, 3, false), Outcome::kNoSpare);
    EXPECT_EQ(collection::Wear(kTotems, g, f.rules, 4), Outcome::kDone);
    EXPECT_EQ(g.Equiped_13_Tb, 4);
}

TEST(TotemBag, FiguresOfTheDetail) {
    RulesFixture f;
    f.record.Eq_13_Tb_Bool[2] = true;
    // Level 3 enters the price as 3 x 3 = 9, giving 28,000, and the attack bonus as 3 x 8 = 24.
    // The 7 copies cover the five a merge needs.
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
        Outcome outcome;
        int level_after, have_after;
    };
    // From level 3 the cost is 10 copies, so 12 leave 2 and 9 fall one short. Both rows at level
    // 10 could pay the 101 copies: skin 1 is refused at its cap, while skin 2 goes on to 11.
    const std::vector<Case> cases = {
        {1, 0, 1, Outcome::kDone, 1, 0},         {1, 3, 12, Outcome::kDone, 4, 2},
        {1, 3, 9, Outcome::kTooFewCopies, 3, 9}, {1, 10, 500, Outcome::kAtCap, 10, 500},
        {2, 10, 101, Outcome::kDone, 11, 0},
    };
    for (const Case& c : cases) {
        RulesFixture f;
        f.record.Skin_Bool[static_cast<size_t>(c.index)] = true;
        f.record.Skin_Lv[static_cast<size_t>(c.index)] = c.level;
        f.record.Skin_Have[static_cast<size_t>(c.index)] = c.have;
        EXPECT_EQ(collection::Upgrade(kSkins, f.record, f.rules, c.index), c.outcome) << c.level;
        EXPECT_EQ(f.record.Skin_Lv[static_cast<size_t>(c.index)], c.level_after);
        EXPECT_EQ(f.record.Skin_Have[static_cast<size_t>(c.index)], c.have_after);
    }

    RulesFixture f;
    GameData& g = f.record;
    EXPECT_EQ(collection::Wear(kSkins, g, f.rules, 2), Outcome::kNotOwned);
    EXPECT_EQ(collection::Upgrade(kSkins, g, f.rules, 2), Outcome::kNotOwned);
    EXPECT_EQ(collection::Wear(kSkins, g, f.rules, 11), Outcome::kOutOfRange);
    g.Skin_Bool[2] = true;
    g.Skin_Have[2] = 4;
    const int32_t gold = g.gold, gem = g.gem;
    // The last argument picks one copy or all of them: false takes 4 to 3, true takes the other 3.
    // The skin stays owned, so it can still be worn at the end.
    EXPECT_EQ(collection::Break(kSkins, g, f.rules, 2, false), Outcome::kDone);
    EXPECT_EQ(g.Skin_Have[2], 3);
    EXPECT_EQ(collection::Break(kSkins, g, f.rules, 2, true), Outcome::kDone);
    EXPECT_EQ(g.Skin_Have[2], 0);
    EXPECT_EQ(collection::Break(kSkins, g, f.rules, 2, true), Outcome::kNoSpare);
    // Breaking grants nothing.
    EXPECT_EQ(g.gold, gold);
    EXPECT_EQ(g.gem, gem);
    EXPECT_EQ(g.Skin_Material, GameData{}.Skin_Material);
    EXPECT_EQ(collection::Wear(kSkins, g, f.rules, 2), Outcome::kDone);
    EXPECT_EQ(g.Equiped_Skin, 2);
}

// Each kind has only the actions it has in the game; the others are refused and change
// nothing, and wearing what is worn is its own outcome (the panels keep quiet about it).
TEST(Collection, ActionsEachKindHas) {
    RulesFixture f;
    GameData& g = f.record;
    // The argument is the size of the gear catalogue: with 5, piece 6 is out of range below.
    const collection::Kind gear = collection::Gear(5);
    // Charm 7, gear 2 and skin 3 are owned, with gold and copies in plenty, so when they are
    // refused below it is because their kind lacks the action.
    g.Bool_Advanturer[2] = true;
    g.EQ_Charm_Bool[7] = true;
    g.Skin_Bool[3] = true;
    g.Skin_Have[3] = 9;
    g.gold = 1'000'000;
    const GameData before = g;
    struct Case {
        const char* what;
        std::function<Outcome()> act;
        Outcome outcome;
    };
    // A missing action gives the same kOutOfRange as a bad index. The lambdas hold g by reference
    // and run in the loop, after the copy in before was taken.
    const std::vector<Case> cases = {
        {"charm wear", [&] { return collection::Wear(collection::kCharms, g, f.rules, 7); },
         Outcome::kOutOfRange},
        {"charm upgrade", [&] { return collection::Upgrade(collection::kCharms, g, f.rules, 7); },
         Outcome::kOutOfRange},
        {"charm break", [&] { return collection::Break(collection::kCharms, g, f.rules, 7, true); },
         Outcome::kOutOfRange},
        {"skin merge", [&] { return collection::Merge(kSkins, g, f.rules, 3); },
         Outcome::kOutOfRange},
        {"gear upgrade", [&] { return collection::Upgrade(gear, g, f.rules, 2); },
         Outcome::kOutOfRange},
        {"gear past the catalogue", [&] { return collection::Wear(gear, g, f.rules, 6); },
         Outcome::kOutOfRange},
        {"gear not owned", [&] { return collection::Wear(gear, g, f.rules, 3); },
         Outcome::kNotOwned},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.act(), c.outcome) << c.what;
        EXPECT_EQ(g.gold, before.gold) << c.what;
        EXPECT_EQ(g.Skin_Have, before.Skin_Have) << c.what;
        EXPECT_EQ(g.Now_Advanturer, before.Now_Advanturer) << c.what;
    }
    EXPECT_EQ(collection::Wear(gear, g, f.rules, 2), Outcome::kDone);
    EXPECT_EQ(g.Now_Advanturer, 2);
    EXPECT_EQ(collection::Wear(gear, g, f.rules, 2), Outcome::kAlreadyWorn);
    // Every owned charm is at work; a charm has no level or spare copies.
    const collection::Item charm = collection::Read(collection::kCharms, g, f.rules, 7);
    EXPECT_TRUE(charm.owned && charm.worn);
    EXPECT_EQ(charm.level + charm.have, 0);
    // Refusals tell the player why; merging needs its own words, not the upgrade's.
    EXPECT_NE(collection::Why(Outcome::kTooFewToMerge).text,
              collection::Why(Outcome::kTooFewCopies).text);
    EXPECT_EQ(collection::Why(Outcome::kAlreadyWorn).text, 0);
}

// A skin levels with its own spare copies and leaves the gold alone; a totem levels with gold
// and leaves its spare copies alone.
TEST(Collection, UpgradeSpendsOnlyTheKindsCost) {
    RulesFixture f;
    GameData& g = f.record;
    // Both items start at level 0 with 5 copies and there is gold to spare, so paying with the
    // wrong thing would show. The skin costs 0 x 0 + 1 = 1 copy, the totem 1,000 gold.
    g.gold = 50'000;
    g.Skin_Bool[1] = true;
    g.Skin_Have[1] = 5;
    g.Eq_13_Tb_Bool[1] = true;
    g.Eq_13_Tb_Have[1] = 5;
    EXPECT_EQ(collection::Upgrade(kSkins, g, f.rules, 1), Outcome::kDone);
    EXPECT_EQ(g.gold, 50'000);
    EXPECT_EQ(g.Skin_Have[1], 4);
    EXPECT_EQ(collection::Upgrade(kTotems, g, f.rules, 1), Outcome::kDone);
    EXPECT_EQ(g.gold, 49'000);
    EXPECT_EQ(g.Eq_13_Tb_Have[1], 5);
    EXPECT_EQ(g.Skin_Lv[1], 1);
    EXPECT_EQ(g.Eq_13_Tb_Plus[1], 1);
}

}  // namespace
}  // namespace dawnforge
