/*
 * Pins the equipment side of the rules, from names, sprites and colours to caps, prices and
 * totals, against literal tables of inputs and expected results. Each test builds its own
 * RulesFixture; the rules take item data from its tables and progress from its record. A test that
 * needs another state writes f.record and then calls the same rules object, which sees the change
 * at once. The fallbacks for out-of-range indexes are part of the expectations, so changing a
 * range check in the rules can fail rows here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules_fixture.h"

namespace dawnforge::rules_test {
namespace {

constexpr ColorRgba kWhite{1, 1, 1, 1};
// Colours go through EXPECT_EQ with no tolerance, so keep all the digits. The fractions are n/255:
// 0.92156863 is 235/255 and 0.015686275 is 4/255.
constexpr ColorRgba kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr ColorRgba kRed{1, 0, 0, 1};
constexpr ColorRgba kGreen{0, 1, 0, 1};
constexpr ColorRgba kMagenta{1, 0, 1, 1};
constexpr ColorRgba kGear1{0.8509804f, 0.5647059f, 0.49803922f, 1};

TEST(EquipmentData, RarityNamesSpritesColours) {
    RulesFixture f;
    struct Case {
        int32_t kind, index, rarity;
        const char* name;
        const char* sprite;
        ColorRgba colour;
    };
    // The four lookups treat the same kind and index differently. Kind 13 index 1 has rarity 2,
    // and its sprite ends in that rarity (eq_13_2) while its name keeps the index (no.1). Kind 97
    // index 4 stays at rarity 1 but is red. A pair without a sprite of its own gets eq_ plus kind
    // and index, as 50/7 does.
    const std::vector<Case> cases = {
        {2, 2, 4, "N302", "C2", kRed},
        {2, 0, 1, "", "C0", kWhite},  // below 2 reads skin 1 for the rarity only
        {13, 5, 4, "(no.5) T876", "eq_13_4", kRed},
        {13, 1, 2, "(no.1) T876", "eq_13_2", kGreen},
        {18, 3, 3, "(no.3) T857", "tb_3", {0, 0.627451f, 1, 1}},
        {19, 1, 1, "T1020", "eq_17_1", kGear1},
        {19, 0, 1, "T41", "eq_17_0", kGear1},  // colour of index 1 below 1
        {97, 4, 1, "", "cs_4", kRed},          // scrolls take their grade's colour
        {98, 1, 1, "", "Icon_Gold", kYellow},
        {98, 2, 1, "", "Icon_Gem", {0, 1, 1, 1}},
        {98, 3, 1, "", "Icon_Ruby", kRed},
        {98, 4, 1, "", "Icon_Bosscoin", kMagenta},
        {98, 5, 1, "", "eq_98_5", kWhite},
        {99, 1, 1, "", "Key_Sliver", kGreen},
        {99, 2, 1, "", "Key_Gold", kMagenta},
        {99, 0, 1, "", "eq_99_0", kGreen},
        {99, 3, 1, "", "eq_99_3", kWhite},
        {50, 7, 1, "", "eq_50_7", kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.index));
        EXPECT_EQ(f.rules.EquipmentGrade(c.kind, c.index), c.rarity);
        EXPECT_EQ(f.rules.EquipmentName(c.kind, c.index), c.name);
        EXPECT_EQ(f.rules.EquipmentSprite(c.kind, c.index), c.sprite);
        EXPECT_EQ(f.rules.EquipmentLabelColor(c.kind, c.index), c.colour);
    }
}

TEST(EquipmentData, AdventurerGradesNameTheStages) {
    RulesFixture f;
    struct Case {
        int32_t index;
        const char* name;
        ColorRgba colour;
    };
    // Eleven grades repeat in each difficulty: the rows fit grade (index - 1) % 11 + 1 and
    // difficulty (index - 1) / 11. Index 22 gives grade 11 at difficulty 1, and 23 gives grade 1
    // at difficulty 2. Below 1 the colour is white, unlike kind 19 index 0 above, which takes the
    // colour of index 1.
    const std::vector<Case> cases = {
        {-2, "T41", kWhite},
        {0, "T41", kWhite},
        {1, "T1020", kGear1},
        {8, "T1027", {0.4745098f, 0.6039216f, 0.70980394f, 1}},
        {9, "T424", kMagenta},
        {10, "T710", kYellow},
        {11, "T709", {0.78039217f, 0.46666667f, 0, 1}},
        {12, "T1020(T46)", kGear1},  // stage 12 is grade 1 at difficulty 1
        {22, "T709(T46)", {0.78039217f, 0.46666667f, 0, 1}},
        {23, "T1020(T47)", kGear1},
        {33, "T709(T47)", {0.78039217f, 0.46666667f, 0, 1}},
        {34, "T1020", kGear1},  // past the last difficulty: no suffix
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(f.rules.AdventurerGradeName(c.index), c.name);
        EXPECT_EQ(f.rules.AdventurerGradeLabelColor(c.index), c.colour);
    }
}

TEST(EquipmentData, ModesAndDifficulties) {
    RulesFixture f;
    const GameRules& r = f.rules;
    EXPECT_EQ(r.DifficultyName(0), "T45");
    EXPECT_EQ(r.DifficultyName(2), "T47");
    EXPECT_EQ(r.DifficultyName(3), "");
    EXPECT_EQ(r.DifficultyLabelColor(0), kWhite);
    EXPECT_EQ(r.DifficultyLabelColor(1), kYellow);
    EXPECT_EQ(r.DifficultyLabelColor(2), kRed);
    EXPECT_EQ(r.DifficultyLabelColor(-1), kWhite);

    // The flag adds the stage, and each mode writes it its own way: mode 0 with an F, mode 1 as a
    // bare number, mode 2 as the adventurer grade name, which brings its own difficulty suffix.
    // Mode 3 stays empty even with the flag set.
    EXPECT_EQ(r.StageDisplayName(0, 12, true), "T58 12F");
    EXPECT_EQ(r.StageDisplayName(0, 12, false), "T58");
    EXPECT_EQ(r.StageDisplayName(1, 4, true), "T345 4");
    EXPECT_EQ(r.StageDisplayName(1, 4, false), "T345");
    EXPECT_EQ(r.StageDisplayName(2, 12, true), "T1019 (T1020(T46))");
    EXPECT_EQ(r.StageDisplayName(2, 12, false), "T1019");
    EXPECT_EQ(r.StageDisplayName(3, 1, true), "");
}

TEST(EquipmentData, TotemLadder) {
    // Neighbouring rows bracket each threshold, whose lower bound is inclusive: 3.0 already
    // belongs to step 5. The bands are 3, 6, 9, 15, 27 and 40 wide, the same percentages expected
    // below for steps 6 down to 1.
    const std::vector<std::pair<float, int32_t>> steps = {
        {0.0f, 6},  {2.999f, 6}, {3.0f, 5},  {8.99f, 5},  {9.0f, 4},  {17.99f, 4},
        {18.0f, 3}, {32.99f, 3}, {33.0f, 2}, {59.99f, 2}, {60.0f, 1}, {100.0f, 1},
    };
    for (const auto& [r, step] : steps) EXPECT_EQ(GameRules::TotemDrawStep(r), step) << r;

    RulesFixture f;
    const GameRules& r = f.rules;
    EXPECT_EQ(r.MaxTotemDrawLevel(), 8);
    // The need grows as 50 x (level + 1) squared: level 3 needs 50 x 16 = 800.
    const std::vector<int32_t> exp = {50, 200, 450, 800, 1250, 1800, 2450, 3200};
    for (int32_t lv = 0; lv < 8; ++lv) EXPECT_EQ(r.TotemDrawExpNeeded(lv), exp[lv]);
    // Steps 0 and 7 lie outside the ladder and read the same 40 as step 1.
    const std::vector<float> odds = {40, 40, 27, 15, 9, 6, 3, 40};  // steps 0 to 7
    for (int32_t step = 0; step < 8; ++step) EXPECT_EQ(r.TotemDrawPercent(step), odds[step]);
    EXPECT_EQ(r.TotemOfGrade(3, 8), 11);

    // The maximum level does not clip the result: at level 8 a draw gives 9 to 14. r is a const
    // reference, yet it follows the write because the rules read the level from the record.
    for (int32_t level : {0, 8}) {
        f.record.TB_DRAW_LV = level;
        for (int i = 0; i < 500; ++i) {
            const int32_t index = r.RollTotemDraw();
            ASSERT_GE(index, level + 1);
            ASSERT_LE(index, level + 6);
        }
    }
}

TEST(EquipmentData, CapsAndPrices) {
    RulesFixture f;
    const GameRules& r = f.rules;
    // Rarities 0 and 7 show the fallback, which is a set of its own (50, 5, 2) and not that of
    // rarity 1. The break value follows the rarity but stops at 5.
    const std::vector<std::array<int32_t, 4>> rarities = {
        // rarity, TB cap, skin cap, skin-break first value
        {1, 25, 10, 1}, {2, 35, 20, 2},  {3, 50, 30, 3}, {4, 65, 40, 4},
        {5, 80, 50, 5}, {6, 100, 60, 5}, {0, 50, 5, 2},  {7, 50, 5, 2},
    };
    for (const auto& [rare, tb, skin, material] : rarities) {
        SCOPED_TRACE(rare);
        EXPECT_EQ(r.TotemLevelCap(rare), tb);
        EXPECT_EQ(r.Get_Max_Lv_EQ(rare), skin);
        EXPECT_EQ(r.SkinBreakMaterials(rare)[0], material);
    }
    EXPECT_EQ(r.SkinBreakMaterials(6), (std::array<int32_t, 2>{5, 5}));
    EXPECT_EQ(r.SkinBreakMaterials(3), (std::array<int32_t, 2>{3, 1}));
    // The three prices fit 1,000 + 1,500 x second argument x level squared: level 24 gives 1,500 x
    // 576 + 1,000 = 865,000, and level 10 with 3 gives 4,500 x 100 + 1,000.
    EXPECT_EQ(r.TotemUpgradePrice(0, 1), 1000);
    EXPECT_EQ(r.TotemUpgradePrice(24, 1), 865000);
    EXPECT_EQ(r.TotemUpgradePrice(10, 3), 451000);
    EXPECT_EQ(r.TotemsPerMerge(), 5);
    EXPECT_EQ(r.Get_Price_Upgrade_EQ(0), 1);
    EXPECT_EQ(r.Get_Price_Upgrade_EQ(4), 17);
}

TEST(EquipmentData, SpecialAbilityTexts) {
    RulesFixture f;
    struct Case {
        int32_t index;
        std::array<std::string, 3> parts;
    };
    // Sign and unit are separate parts because the number goes between them. Indexes 0 and 27 fall
    // back to T1 with neither, which is why index 40 below shows a bare 3.
    const std::vector<Case> cases = {
        {1, {"T829", "+", ""}},   {2, {"T829", "+", "%"}}, {9, {"T718", "+", ""}},
        {10, {"T55", "+", "%"}},  {17, {"T16", "+", "%"}}, {18, {"T529", "+", "%"}},
        {25, {"T344", "+", "%"}}, {26, {"T931", "+", ""}}, {0, {"T1", "", ""}},
        {27, {"T1", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(f.rules.AbilityTextParts(c.index), c.parts) << c.index;
    EXPECT_EQ(f.rules.AbilityText(18, 7), "T529 [99FF66]+7%[-]");
    EXPECT_EQ(f.rules.AbilityText(1, 12), "T829 [99FF66]+12[-]");
    EXPECT_EQ(f.rules.AbilityText(40, 3), "T1 [99FF66]3[-]");
}

TEST(EquipmentData, CharmTotals) {
    RulesFixture f;
    const GameRules& r = f.rules;
    // With no charm flag set the total is 0, so the 9 expected below comes from the two flags
    // alone: 2 from charm 1 and 3 + 4 from charm 2.
    EXPECT_EQ(r.CharmAbilityTotal(18), 0);
    f.record.EQ_Charm_Bool[1] = true;
    f.record.EQ_Charm_Bool[2] = true;  // critical chance in both slots: 3 + 4
    EXPECT_EQ(r.CharmAbilityTotal(18), 2 + 3 + 4);
    EXPECT_EQ(r.CharmAbilityTotal(1), 10);
    EXPECT_EQ(r.CharmAbilityTotal(5), 0);
}

TEST(EquipmentData, BetterItemOwned) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        int32_t worn;
        bool not_best;
    };
    // The answer is true when an index above the worn one is owned; owning the worn item itself or
    // a lower one does not count.
    const std::vector<Case> cases = {
        {"none owned", {}, 0, false},    {"none owned, odd worn index", {}, -1, false},
        {"best worn", {1, 3}, 3, false}, {"better owned", {1, 3}, 1, true},
        {"nothing worn", {2}, 0, true},  {"index 99 counts", {99}, 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop below only sets flags, so a fixture shared between rows would carry owned items
        // into the next one.
        RulesFixture f;
        // One table serves both rules: adventurer gear and totems get the same owned indexes and
        // the same worn index, and must answer alike.
        for (int i : c.owned) f.record.Bool_Advanturer[i] = f.record.Eq_13_Tb_Bool[i] = true;
        f.record.Now_Advanturer = f.record.Equiped_13_Tb = c.worn;
        EXPECT_EQ(f.rules.BetterAdventurerGearOwned(), c.not_best);
        EXPECT_EQ(f.rules.BetterTotemOwned(), c.not_best);
    }
}

}  // namespace
}  // namespace dawnforge::rules_test
