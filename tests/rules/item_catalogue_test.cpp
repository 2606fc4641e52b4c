/*
 * Pins the rules for weapons, artifacts, armour and the upgrade tracks against literal tables,
 * many of them placed on the levels where a formula changes. Draws are checked in two ways: the
 * static threshold functions get exact rolls, while the methods that use the generator are
 * repeated and checked for range or grade. Their frequencies are left to the odds tests. Tests
 * that fill the bag, set a flag or change MaxWeaponNumber do so on their own fixture, but within
 * one test the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules_fixture.h"

namespace dawnforge::rules_test {
namespace {

TEST(ItemCatalogue, GradeColoursAndNames) {
    RulesFixture f;
    struct Case {
        int32_t star;
        ColorRgba colour;
        const char* name;
    };
    // Colours reach further than names: 7 and 11 have a colour but an empty name. Other values
    // outside 1 to 6, on either side, give white and an empty name.
    const std::vector<Case> cases = {
        {1, {1, 1, 1, 1}, "T420"},
        {2, {0, 1, 0, 1}, "T421"},
        {3, {0, 0.627451f, 1, 1}, "T422"},
        {4, {1, 0, 0, 1}, "T423"},
        {5, {1, 0, 1, 1}, "T424"},
        {6, {1, 0.92156863f, 0.015686275f, 1}, "T710"},
        {7, {0.78039217f, 0.46666667f, 0, 1}, ""},
        {11, {1, 0.6431373f, 0, 1}, ""},
        {0, {1, 1, 1, 1}, ""},
        {9, {1, 1, 1, 1}, ""},
        {-3, {1, 1, 1, 1}, ""},
        {12, {1, 1, 1, 1}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        EXPECT_EQ(f.rules.GradeLabelColor(c.star), c.colour);
        // Two entry points give the same colour, so a change to one must be made to the other.
        EXPECT_EQ(f.rules.Get_Color_Star(c.star), c.colour);
        EXPECT_EQ(f.rules.GradeName(c.star), c.name);
    }
}

TEST(ItemCatalogue, LevelCaps) {
    RulesFixture f;
    // Grades 0 and 6 get the caps of grade 1, not those of the nearest grade.
    const std::vector<std::array<int32_t, 3>> cases = {
        // star, weapon cap, artifact cap
        {1, 10, 5}, {2, 12, 7}, {3, 15, 10}, {4, 20, 20}, {5, 25, 25}, {0, 10, 5}, {6, 10, 5},
    };
    for (const auto& [star, weapon, artifact] : cases) {
        SCOPED_TRACE(star);
        EXPECT_EQ(f.rules.WeaponLevelCap(star), weapon);
        EXPECT_EQ(f.rules.ArtifactLevelCap(star), artifact);
    }
}

TEST(ItemCatalogue, WeaponUpgradePrices) {
    RulesFixture f;
    struct Case {
        int32_t weapon, level, price;
    };
    // Weapons 1..5 have grades 1..5.
    const std::vector<Case> cases = {
        {0, 7, 100},                     // no weapon: no catalogue lookup
        {1, 0, 20},        {1, 9, 830},  // 10 A + 20
        {2, 3, 300},                     // 30 A + 30
        {3, 4, 1020},                    // 60 A + 60
        {4, 6, 6660},      {4, 7, 10290},     {4, 10, 30000}, {4, 11, 66550},  {4, 15, 168750},
        {4, 16, 409600},   {5, 4, 8500},      {5, 5, 37500},  {5, 10, 300000}, {5, 11, 1331000},
        {5, 16, 10240000}, {5, 24, 34560000},  // the highest price reachable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.weapon) + " at " + std::to_string(c.level));
        EXPECT_EQ(f.rules.WeaponUpgradePrice(c.weapon, c.level), c.price);
    }
}

TEST(ItemCatalogue, SellPricesIgnoreTheLevel) {
    RulesFixture f;
    // The prices fit 30 + 200 x (grade - 1) squared for weapons and 30 + 100 x (grade - 1) squared
    // for artifacts. Artifact 3 has grade 5, so 30 + 100 x 16 = 1,630. Index 0 has a fixed 100 in
    // both.
    const std::vector<std::array<int32_t, 3>> cases = {
        // index, weapon price, artifact price (weapons 1..5 have grades 1..5, artifacts
        // 1..5 grades 1, 2, 5, 3, 4)
        {0, 100, 100}, {1, 30, 30}, {2, 230, 130}, {3, 830, 1630}, {4, 1830, 430}, {5, 3230, 930},
    };
    for (const auto& [index, weapon, artifact] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(f.rules.WeaponSellPrice(index, 0), weapon);
        EXPECT_EQ(f.rules.WeaponSellPrice(index, 20), weapon);
        EXPECT_EQ(f.rules.ArtifactSellPrice(index, 9), artifact);
    }
}

TEST(ItemCatalogue, WeaponNamesSpritesAndSkills) {
    RulesFixture f;
    const GameRules& r = f.rules;
    EXPECT_EQ(r.WeaponDisplayName(3), "(no.3) N3");
    EXPECT_EQ(r.ArtifactName(2), "(no.2) N202");
    EXPECT_EQ(r.WeaponGrade(4), 4);
    EXPECT_EQ(r.WeaponGrade(0), 1);  // below 2 reads weapon 1
    EXPECT_EQ(r.ArtifactGrade(3), 5);
    EXPECT_EQ(r.ArtifactGrade(-1), 1);

    // Weapon numbers are padded to three digits, and 1000, which no longer fits, gives an empty
    // name. Artifact and hero sprites below carry the plain number.
    const std::vector<std::pair<int32_t, const char*>> sprites = {
        {0, "WS000"},   {7, "WS007"},   {10, "WS010"}, {99, "WS099"},
        {100, "WS100"}, {999, "WS999"}, {1000, ""},
    };
    for (const auto& [index, name] : sprites) {
        EXPECT_EQ(r.WeaponIconSprite(index), name);
        EXPECT_EQ(r.WeaponSprite(index), name);
    }
    EXPECT_EQ(r.ArtifactSprite(12), "AR12");
    EXPECT_EQ(r.HeroSprite(3), "C3");

    // The 15 in the text is the middle one of the three values checked below. A weapon without a
    // skill gives T49 and three zeros, so callers get something to show in either case.
    EXPECT_EQ(r.WeaponSkillText(2), "T237 T600 T238 15%");
    EXPECT_EQ(r.WeaponSkillText(1), "T49");
    EXPECT_EQ(r.WeaponSkillText(0), "T49");
    EXPECT_EQ(r.WeaponSkillValues(2), (std::array<int32_t, 3>{7, 15, 30}));
    EXPECT_EQ(r.WeaponSkillValues(1), (std::array<int32_t, 3>{0, 0, 0}));
}

TEST(ItemCatalogue, DrawOddsAdvertised) {
    RulesFixture f;
    // The figures are hundredths of a percent: the four grades add up to 10,000, so 300 means 3 %.
    // Grade 1 is not in this draw and reads 0.
    EXPECT_EQ(f.rules.WeaponDrawPercent(2), 6040);
    EXPECT_EQ(f.rules.WeaponDrawPercent(3), 3650);
    EXPECT_EQ(f.rules.WeaponDrawPercent(4), 300);
    EXPECT_EQ(f.rules.WeaponDrawPercent(5), 10);
    EXPECT_EQ(f.rules.WeaponDrawPercent(1), 0);
}

TEST(ItemCatalogue, DrawBoundaries) {
    // Rolls run from 1 to 10,000, and each pair of rows holds the last roll of one grade and the
    // first of the next.
    const std::vector<std::pair<int32_t, int32_t>> gem = {
        {1, 2}, {6039, 2}, {6040, 3}, {9689, 3}, {9690, 4}, {9989, 4}, {9990, 5}, {10000, 5},
    };
    for (const auto& [n, grade] : gem) EXPECT_EQ(GameRules::GemDrawGrade(n), grade) << n;
    // Both keys map a roll from 0 to 99, but with different cuts. Silver changes at 70 and 95,
    // which gives 70, 25 and 5 rolls; gold changes at 72 and 97, which gives 72, 25 and 3. Roll 71
    // against 72 and 96 against 97 move only the gold result.
    const std::vector<std::array<int32_t, 3>> keys = {
        // n, silver-key grade, gold-key grade
        {0, 1, 3},  {69, 1, 3}, {70, 2, 3}, {71, 2, 3}, {72, 2, 4},
        {94, 2, 4}, {95, 3, 4}, {96, 3, 4}, {97, 3, 5}, {99, 3, 5},
    };
    for (const auto& [n, silver, gold] : keys) {
        EXPECT_EQ(GameRules::SilverKeyGrade(n), silver) << n;
        EXPECT_EQ(GameRules::GoldKeyGrade(n), gold) << n;
    }
}

TEST(ItemCatalogue, FirstGemDrawIsGradeFour) {
    RulesFixture f;
    // The guaranteed grade depends on this flag being unset. The first call returns 4 and sets it,
    // and the calls after that roll normally, so the order of these checks must stay.
    ASSERT_FALSE(f.record.First_Draw_Wp_Rare);
    EXPECT_EQ(f.rules.DrawGemWeaponGrade(), 4);
    EXPECT_TRUE(f.record.First_Draw_Wp_Rare);
    for (int i = 0; i < 200; ++i) {
        const int32_t g = f.rules.DrawGemWeaponGrade();
        ASSERT_GE(g, 2);
        ASSERT_LE(g, 5);
    }
}

TEST(ItemCatalogue, PicksOnlyTheAskedGrade) {
    RulesFixture f;
    for (int i = 0; i < 200; ++i) {
        const int32_t w = f.rules.PickWeaponOfGrade(2);  // weapons 2 and 6
        ASSERT_TRUE(w == 2 || w == 6) << w;
        const int32_t a = f.rules.PickArtifactOfGrade(1);  // artifacts 1, 7, 9, 10
        ASSERT_TRUE(a == 1 || a == 7 || a == 9 || a == 10) << a;
    }
    // No item of the grade: the pick gives up and returns index 1.
    EXPECT_EQ(f.rules.PickWeaponOfGrade(6), 1);
    // Grade 2 does have weapons, so here the fallback comes from the emptied index range. The 1
    // returned is a grade 1 weapon, so a caller cannot take the result as proof of the grade it
    // asked for.
    f.rules.MaxWeaponNumber = 0;
    EXPECT_EQ(f.rules.PickWeaponOfGrade(2), 1);
    // Key draws pick from their grades.
    for (int i = 0; i < 200; ++i) {
        // MaxWeaponNumber is still 0 at this point; the key draws choose among artifacts and do
        // not depend on it.
        const int32_t g = f.rules.ArtifactGrade(f.rules.DrawArtifactForGoldKey());
        ASSERT_GE(g, 3);
        const int32_t s = f.rules.ArtifactGrade(f.rules.DrawArtifactForSilverKey());
        ASSERT_LE(s, 3);
    }
}

TEST(ItemCatalogue, ArtifactValues) {
    RulesFixture f;
    struct Case {
        int32_t index, level, value;
    };
    // The value is a base plus the level times a step, and the fraction is cut off, not rounded:
    // artifact 2 at 7 adds 8.4 and counts 8. A level can therefore change nothing, as artifact 5
    // shows with 3 + 0.5 at level 1.
    const std::vector<Case> cases = {
        {0, 5, 0},               // no artifact
        {-2, 5, 0}, {2, 7, 20},  // percent type: 12 + trunc(7 x 1.2)
        {2, 0, 12}, {1, 3, 6},   // 5 + trunc(3 x 0.5)
        {4, 9, 11},              // critical chance: 2 + 9
        {5, 5, 5},               // life steal: 3 + trunc(2.5)
        {5, 1, 3},  {10, 4, 0},  // a type outside 1 to 8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.level));
        EXPECT_EQ(f.rules.ArtifactEffectValue(c.index, c.level), c.value);
    }
    std::array<float, 10> want{};
    // The array is indexed by effect type, and artifact 2 has type 3; the other entries must stay
    // 0.
    want[3] = 20;
    EXPECT_EQ(f.rules.ArtifactEffects(2, 7), want);
    EXPECT_EQ(f.rules.ArtifactEffects(0, 7), (std::array<float, 10>{}));

    // Two of one type add up; an empty slot adds nothing.
    f.record.Artifact_Inven = {2, 0, 3};
    // The level 9 in the middle slot belongs to no artifact and must not count. Artifact 3 has
    // type 3 as well and gives 11 at level 1, so a single entry changes.
    f.record.Artifact_Inven_Lv = {7, 9, 1};
    want[3] = 20 + 11;
    EXPECT_EQ(f.rules.EquippedArtifactEffects(), want);
}

TEST(ItemCatalogue, ArtifactUpgradePrices) {
    RulesFixture f;
    struct Case {
        int32_t index, level, price;
    };
    // The base is 5 x grade x (level + 1) squared: artifact 3 at 10 has 25 x 121 = 3,025. The
    // factor on top is 1 up to level 9 in these rows, 10 at level 10, 2 at 11 and 15, and 10 again
    // at 16, where 25 x 289 x 10 = 72,250.
    const std::vector<Case> cases = {
        {1, 0, 5},                                    // 5 x 1 x 1
        {1, 9, 500},                                  // last level at base price
        {3, 10, 30250},                               // grade 5: 3,025 x 10
        {3, 11, 7200},                                // 3,600 x 2: cheaper than the level before
        {3, 15, 12800}, {3, 16, 72250}, {2, 4, 250},  // grade 2: 10 x 25
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.level));
        EXPECT_EQ(f.rules.ArtifactUpgradePrice(c.index, c.level), c.price);
    }
}

TEST(ItemCatalogue, ArtifactLabels) {
    RulesFixture f;
    // The tested names run on from T49 by index, so 8 gives T57 and 10 gives T59. Outside 0 to 10
    // the name is empty.
    EXPECT_EQ(f.rules.ArtifactEffectName(0), "T49");
    EXPECT_EQ(f.rules.ArtifactEffectName(8), "T57");
    EXPECT_EQ(f.rules.ArtifactEffectName(10), "T59");
    EXPECT_EQ(f.rules.ArtifactEffectName(11), "");
    EXPECT_EQ(f.rules.ArtifactEffectName(-1), "");
}

TEST(ItemCatalogue, ArtifactBagRoom) {
    RulesFixture f;
    auto& bag = f.record.Artifact_Index;
    EXPECT_EQ(f.rules.FirstFreeArtifactSlot(), 0);
    EXPECT_TRUE(f.rules.HasRoomForArtifacts(false));
    EXPECT_TRUE(f.rules.HasRoomForArtifacts(true));
    // The stricter check passes with 50 of the 60 slots filled and ten free, and fails once slot
    // 50 is taken and nine are left. The plain check still passes then.
    for (int i = 0; i < 50; ++i) bag[i] = 1;
    EXPECT_EQ(f.rules.FirstFreeArtifactSlot(), 50);
    EXPECT_TRUE(f.rules.HasRoomForArtifacts(true));
    bag[50] = 1;
    EXPECT_FALSE(f.rules.HasRoomForArtifacts(true));
    EXPECT_TRUE(f.rules.HasRoomForArtifacts(false));
    for (int i = 0; i < 60; ++i) bag[i] = 1;
    EXPECT_FALSE(f.rules.HasRoomForArtifacts(false));
    // A full bag gives 0, the same answer as an empty one. The index alone does not tell whether
    // there is room, so HasRoomForArtifacts must be asked before storing at it.
    EXPECT_EQ(f.rules.FirstFreeArtifactSlot(), 0);
    // A bag stored shorter than 60 slots: the slots it lacks are no room.
    bag.assign(20, 0);
    EXPECT_FALSE(f.rules.HasRoomForArtifacts(false));
    bag.assign(20, 1);
    // The search covers a shorter bag too, right up to its last stored slot.
    bag[19] = 0;
    EXPECT_EQ(f.rules.FirstFreeArtifactSlot(), 19);
}

TEST(ItemCatalogue, ArmorTrack) {
    RulesFixture f;
    struct Case {
        int32_t piece, level;
        std::array<float, 4> values;
    };
    // Piece 1 shows the growth: the first two values are 8 and 3 times (level + 1), and the last
    // is 130 + 35 x level squared, so level 2 gives 24, 9 and 270. From level 60 the last value is
    // also multiplied, by 2, then 3, 5, 10 and 20 at 70, 80, 90 and 100, while the others go on
    // evenly. The largest, 7,002,600, is still a whole number that a float holds exactly, so
    // comparing with EXPECT_EQ works. Pieces outside 0 to 7 give four zeros.
    const std::vector<Case> cases = {
        {0, 0, {0, 0, 3, 100}},
        {1, 2, {24, 9, 0, 270}},
        {2, 1, {0, 0, 10, 165}},
        {3, 3, {24, 4, 0, 445}},
        {4, 1, {20, 20, 0, 280}},
        {5, 0, {10, 4, 0, 130}},
        {6, 0, {8, 3, 0, 130}},
        {7, 0, {8, 2, 0, 130}},
        {8, 5, {0, 0, 0, 0}},
        {-1, 5, {0, 0, 0, 0}},
        {1, 59, {480, 180, 0, 130 + 35 * 3481}},
        {1, 60, {488, 183, 0, (130 + 35 * 3600) * 2}},
        {1, 70, {568, 213, 0, (130 + 35 * 4900) * 3}},
        {1, 80, {648, 243, 0, (130 + 35 * 6400) * 5}},
        {1, 90, {728, 273, 0, (130 + 35 * 8100) * 10}},
        {1, 100, {808, 303, 0, (130 + 35 * 10000) * 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.piece) + " at " + std::to_string(c.level));
        EXPECT_EQ(f.rules.ArmorValues(c.piece, c.level), c.values);
    }
    EXPECT_EQ(f.rules.ArmorName(0), "T179");
    EXPECT_EQ(f.rules.ArmorName(7), "T186");
    EXPECT_EQ(f.rules.ArmorName(8), "");
}

TEST(ItemCatalogue, BreakRewardsStayInTheirRanges) {
    RulesFixture f;
    struct Case {
        int32_t grade, silver_lo, silver_hi, gold_lo, gold_hi;
    };
    const std::vector<Case> cases = {
        {0, 1, 2, 0, 0},  {1, 2, 5, 0, 0},   {2, 3, 11, 0, 0}, {3, 5, 15, 0, 0},
        {4, 7, 19, 0, 3}, {5, 10, 29, 3, 9}, {6, 0, 0, 0, 0},  {-1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        // Thirty entries cover 0 to 29, the highest silver count in the table. A larger range
        // needs a larger array.
        std::array<bool, 30> seen_silver{};
        for (int i = 0; i < 2000; ++i) {
            const auto [silver, gold] = f.rules.KeysFromBreaking(c.grade);
            // These bounds must come before the write to seen_silver: a failed ASSERT leaves the
            // test, so a count outside the range is never used as an index.
            ASSERT_GE(silver, c.silver_lo);
            ASSERT_LE(silver, c.silver_hi);
            ASSERT_GE(gold, c.gold_lo);
            ASSERT_LE(gold, c.gold_hi);
            seen_silver[static_cast<size_t>(silver)] = true;
        }
        // Both ends are drawn.
        EXPECT_TRUE(seen_silver[static_cast<size_t>(c.silver_lo)]);
        // Seeing both ends is a matter of chance, but 2,000 rolls make a miss negligible: for the
        // widest range, 10 to 29, one end is missed with odds of 0.95 to the power of 2,000.
        EXPECT_TRUE(seen_silver[static_cast<size_t>(c.silver_hi)]);
    }
}

TEST(ItemCatalogue, CharacterUpgradePricesAndPotions) {
    RulesFixture f;
    // Expected prices are written as base plus level squared times a step, so 2 at level 4 is 100
    // + 16 x 150 = 2,500. Index 4 is past the last track and costs 0.
    EXPECT_EQ(f.rules.UpgradePrice(0, 0), 500);
    EXPECT_EQ(f.rules.UpgradePrice(1, 3), 500 + 9 * 250);
    EXPECT_EQ(f.rules.UpgradePrice(2, 4), 100 + 16 * 150);
    EXPECT_EQ(f.rules.UpgradePrice(3, 1), 250);
    EXPECT_EQ(f.rules.UpgradePrice(4, 1), 0);
    EXPECT_EQ(f.rules.MaxPotions(), 20);
    f.record.UpgradeLv[0] = 5;
    EXPECT_EQ(f.rules.MaxPotions(), 40);
    // A record without any upgrade levels counts as level 0, so the base of 20 potions remains and
    // no missing entry is read.
    f.record.UpgradeLv.clear();
    EXPECT_EQ(f.rules.MaxPotions(), 20);
}

TEST(ItemCatalogue, GemAndBossCoinTracks) {
    RulesFixture f;
    const GameRules& r = f.rules;
    struct Gem {
        int32_t index, level;
        float value;
        const char *prefix, *suffix;
        int32_t price, cap;
    };
    // Indexes 0 to 2 give 5 per level and cost 50 + 75 x level: level 99 gives 495 for 7,475.
    // Index 3 gives 1 per level without a percent sign, and index 4 shows its value as a
    // reduction. Index 20 belongs to the boss coin track below, so the gem lookups must answer it
    // with zeros and empty texts.
    const std::vector<Gem> gems = {
        {0, 4, 20, "+", "%", 350, 100},    {1, 0, 0, "+", "%", 50, 100},
        {2, 99, 495, "+", "%", 7475, 100}, {3, 1, 1, "+", "", 2000, 2},
        {4, 3, 15, "-", "%", 1000, 10},    {5, 3, 0, "", "", 0, 0},
        {-1, 3, 0, "", "", 0, 0},          {20, 3, 0, "", "", 0, 0},
    };
    for (const auto& g : gems) {
        SCOPED_TRACE(g.index);
        EXPECT_EQ(r.GemUpgradeValue(g.index, g.level), g.value);
        EXPECT_EQ(r.GemUpgradeTextParts(g.index), (std::array<std::string, 2>{g.prefix, g.suffix}));
        EXPECT_EQ(r.GemUpgradePrice(g.index, g.level), g.price);
        EXPECT_EQ(r.GemUpgradeLevelCap(g.index), g.cap);
    }
    for (int32_t index : {20, 21, 22}) {
        EXPECT_EQ(r.BossCoinUpgradeValue(index, 7), 21.0f);
        EXPECT_EQ(r.BossCoinUpgradeTextParts(index), (std::array<std::string, 2>{"+", "%"}));
        EXPECT_EQ(r.BossCoinUpgradeLevelCap(index), 100);
    }
    // 19 and 23 lie right next to the valid 20 to 22, and 0 is a gem index; the boss coin lookups
    // must refuse all three.
    for (int32_t index : {0, 19, 23}) {
        EXPECT_EQ(r.BossCoinUpgradeValue(index, 7), 0.0f);
        EXPECT_EQ(r.BossCoinUpgradeTextParts(index), (std::array<std::string, 2>{"", ""}));
        EXPECT_EQ(r.BossCoinUpgradePrice(index, 7), 0);
        EXPECT_EQ(r.BossCoinUpgradeLevelCap(index), 0);
    }
    // Each pair is the first and last level of a ten-level tier, so a tier bound that is off by
    // one shows up. In the first tier the price goes from 1 to 19, which fits 1 + 2 x level; in
    // the second it goes from 20 to 56, 4 for each level above 10.
    const std::vector<std::pair<int32_t, int32_t>> tiers = {
        {0, 1},      {9, 19},     {10, 20},   {19, 56},   {20, 60},    {29, 150},   {30, 160},
        {39, 340},   {40, 360},   {49, 720},  {50, 760},  {59, 1480},  {60, 1560},  {69, 2460},
        {70, 16000}, {79, 18700}, {80, 7000}, {89, 8350}, {90, 22000}, {99, 24700},
    };
    for (const auto& [level, price] : tiers) {
        EXPECT_EQ(r.BossCoinUpgradePrice(21, level), price) << level;
    }
}

}  // namespace
}  // namespace dawnforge::rules_test
