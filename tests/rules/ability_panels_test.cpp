/*
 * Checks the finished strings of the ability panels, from the power sum and colour tags to signs
 * and digit grouping. A test fills the fixture's record, calls one panel function on the rules and
 * compares its text. The compact and the detail panel are fed the same hero, so their totals must
 * agree.
 */
#include "rules/ability_panels.h"

#include <gtest/gtest.h>

#include "rules_fixture.h"

namespace dawnforge::rules_test {
namespace {

// A hero with the small charms, two artifacts and the axe.
struct PanelFixture : RulesFixture {
    PanelFixture() {
        for (int i = 1; i <= 7; ++i) record.EQ_Charm_Bool[i] = true;
        // The two arrays run in parallel, one entry for each slot: artifact 2 at level 7, artifact
        // 4 at level 1, and 0 for an empty slot.
        record.Artifact_Inven = {2, 4, 0};  // damage 20 %, critical chance 3
        record.Artifact_Inven_Lv = {7, 1, 0};
        record.Sword_Index[0] = 4;  // the axe: damage 30, interval 0.5
    }
};

TEST(AbilityPanels, CompactPanel) {
    PanelFixture f;
    // Damage: 30 + 10 + (30 x 35) / 100 = 50. Hit points 175, defence 67 (57 %
    // reduction: 1 - 100 / 234 = 0.5726). Critical 9 + 3 + 5 = 17, damage 75.
    // Power: R = 100, X = trunc(75 x (17 x 100 x 0.01) x 0.01) = 12; 17 + 100 + 6 + 12.
    const auto c = PlayerAbility_Set(f.rules);
    EXPECT_EQ(c.power, "135");
    EXPECT_EQ(c.damage, "50");
    EXPECT_EQ(c.attack_speed, "120");
    EXPECT_EQ(c.hp, "175");
    EXPECT_EQ(c.defence, "67 ([99ff00]T919 57%[-])");
    EXPECT_EQ(c.luck, "+6%");
    EXPECT_EQ(c.critical_damage, "75%");
    EXPECT_EQ(c.critical_chance, "17%");
    EXPECT_EQ(c.gold_gain, "+5%");
    EXPECT_EQ(c.potion, "+39");

    // The optional text is put in brackets after the power and does not change the number.
    EXPECT_EQ(PlayerAbility_Set(f.rules, std::string("12")).power, "135 (12)");
    // 120 x 90 x 0.1 + 120 = 1,200 damage, + 10 + 35 %: the number is grouped.
    f.record.Sword_Index[0] = 9;
    f.record.Sword_Plus[0] = 90;
    // The 35 % is taken from the weapon's damage alone: 1,200 + 10 + 420 = 1,630.
    EXPECT_EQ(PlayerAbility_Set(f.rules).damage, "1,630");
}

TEST(AbilityPanels, LobbyDetailPage) {
    PanelFixture f;
    const auto lines = PlayerAbility_Detail(f.rules, std::string("3"));
    EXPECT_EQ(lines[0], "T714 : 135 (3)");
    // The brackets split the total into base, percentage and flat bonus, with the percentage part
    // cut to a whole number: 30 + 10 + 10 = 50. For hit points below, 123 + 12 + 40 = 175.
    EXPECT_EQ(lines[1], "T526 : 50 [[99ff00]30(+35%) + 10[-]]");
    EXPECT_EQ(lines[2], "T527 : 67 ([99ff00]T919 57%[-])");
    EXPECT_EQ(lines[3], "T528 : 175 [[99ff00]123(+10%) + 40[-]]");
    EXPECT_EQ(lines[4], "T529 : [99FF66]17%");
    EXPECT_EQ(lines[5], "T530 : [99FF66]75%");
    EXPECT_EQ(lines[6], "T207 : [99FF66]120");
    EXPECT_EQ(lines[7], "T56 : [99FF66]+6%");
    EXPECT_EQ(lines[8], "T55 : [99FF66]+5%");
    EXPECT_EQ(lines[9], "T719 : [99FF66]39");
}

TEST(AbilityPanels, ArtifactSummaryAndStrip) {
    PanelFixture f;
    EXPECT_EQ(PlayerAbil_Etc(f.rules), (std::array<std::string, 3>{"30%", "53%", "+0"}));
    const auto strip = PlayerArtifact(f.rules);
    EXPECT_EQ(strip[0].sprite, "AR2");
    EXPECT_EQ(strip[0].label, "+7");
    EXPECT_EQ(strip[1].sprite, "AR4");
    EXPECT_EQ(strip[1].label, "+1");
    // An empty slot still names a sprite, but has no level text.
    EXPECT_EQ(strip[2].sprite, "AR0");
    EXPECT_EQ(strip[2].label, "");
    f.record.Artifact_Inven.resize(1);  // a short stored array
    // Slot 2 is now past the end of the array and must read as empty.
    EXPECT_EQ(PlayerArtifact(f.rules)[2].label, "");
}

TEST(AbilityPanels, LegacyPanel) {
    RulesFixture f;
    f.record.playerLevel = 3;
    f.record.player_Hp = 120;
    f.record.player_Damage = 15;
    f.record.player_Defense = 4;
    f.record.player_Atspeed = 1.25f;
    EXPECT_EQ(Lobby_Ability(f.rules), (std::array<std::string, 5>{"3", "120", "15", "4", "1.25"}));
}

}  // namespace
}  // namespace dawnforge::rules_test
