#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

class StatsCommand : public testing::Test {
  protected:
    test::RunResult Run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back(data.str());
        return test::RunDawnforge(args, {}, {"XDG_CONFIG_HOME=" + config.str()});
    }
    void Import(const std::string& json) {
        const auto file = data.path() / "record.json";
        std::ofstream(file) << json;
        const auto r = Run({"save", "import", file.string()});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    test::TempDir data, config;
};

TEST_F(StatsCommand, NewHeroOnTheShippedContent) {
    // The wooden sword (damage 10, interval 1), every armor piece at level 0, nothing
    // else: power 123 / 10 + 10 + 50 / 10 + 0.
    Import(R"({"Sword_Index":[1,0,0],"UpgradeLv":[0,0,0,0,0,0,0,0,0,0]})");
    const auto r = Run({"stats"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "power: 27\n"
              "damage: 10\n"
              "damage_default: 10\n"
              "damage_percent: 0\n"
              "damage_plus: 0\n"
              "hp: 123\n"
              "hp_default: 123\n"
              "hp_percent: 0\n"
              "hp_plus: 0\n"
              "defence: 50\n"
              "defence_default: 50\n"
              "defence_percent: 0\n"
              "defence_plus: 0\n"
              "attack_interval: 1\n"
              "attacks_per_minute: 60\n"
              "critical_chance: 5\n"
              "critical_damage: 50\n"
              "item_gain: 0\n"
              "gold_gain: 0\n"
              "life_steal: 0\n"
              "potion_heal: 30\n"
              "potion_capacity: 20\n"
              "damage_reduction: 50\n");
    EXPECT_TRUE(r.err.empty()) << r.err;
}

// Skin 3 of the shipped table (+10 % damage, +4 % attack speed, +6 critical damage, 4 flat
// damage a level) owned, worn and at level 2: damage 10 + 4 x 3 + 10 x 10 / 100 = 23; the
// interval 1 x 100 / 104, 62 attacks a minute; power 12 + trunc(23 x 1.04) + 5 + 0 = 40.
TEST_F(StatsCommand, TheWornSkinCounts) {
    Import(R"({"Sword_Index":[1,0,0],"UpgradeLv":[0,0,0,0,0,0,0,0,0,0],"Equiped_Skin":3,)"
           R"("Skin_Bool":[false,false,false,true],"Skin_Lv":[0,0,0,2]})");
    const auto r = Run({"stats"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line :
         {"power: 40\n", "damage: 23\n", "damage_percent: 10\n", "damage_plus: 12\n",
          "attacks_per_minute: 62\n", "critical_damage: 56\n", "hp: 123\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
}

TEST_F(StatsCommand, EquippedHeroOnTheShippedContent) {
    // The figures are worked out from the shipped tables:
    // - wooden axe (weapon 2: damage 13, grade 1, interval 1.3) at +5: 65 x 0.1 x 1 + 13 = 19.5;
    // - armor levels 3,1,4,1,5,9,2,6: defence 16 + 12 + 60 + 100 + 24 + 56 = 268, hit points
    //   100 + 6 + 2 + 60 + 40 + 9 + 14 = 231;
    // - charms 1 to 8: +3 damage, +15 hit points, +2 defence, +1 % each, +2 % gold and items;
    // - artifact 3 (damage, 5 at level 4: 5 + 2 = 7 %), artifact 1 (hit points, 5 + 1 = 6 %);
    // - pet 1 +20 % damage; gem tracks 0 to 2 at 2, 1, 3: +10 % damage, +5 % hit points,
    //   +15 % defence; totem 1 worn (+2 % damage), totems 1 (+3) and 2 (+1) owned:
    //   4 x 4 + 8 x 2 = 32 hit points; kit 2: +6 % damage, +6 % hit points, +10 critical damage.
    // Damage 19 + 3 + 19 x 46 / 100 = 30; hit points 231 + 47 + 231 x 18 / 100 = 319;
    // defence 268 + 2 + 268 x 16 / 100 = 312. Power: R = trunc(30 / 1.3) = 23,
    // X = trunc(60 x 1.15 x 0.01) = 0; 31 + 23 + 31 + 0. Reduction 1 - 100 / 724 = 86 %.
    // Potions: strength 3 x 7 + 30, capacity 4 x 4 + 20.
    const std::string json =
        R"({"Sword_Index":[2],"Sword_Plus":[5],"AmmoLv":[3,1,4,1,5,9,2,6],)"
        R"("Artifact_Inven":[3,1,0],"Artifact_Inven_Lv":[4,2,0],"Selected_Pet":1,)"
        R"("Upgrade_Ability_Lv":[2,1,3,0,0],"UpgradeLv":[4,7],"Now_Advanturer":2,)"
        R"("Equiped_13_Tb":1,"Eq_13_Tb_Bool":[false,true,true],"Eq_13_Tb_Plus":[0,3,1],)"
        R"("EQ_Charm_Bool":[false,true,true,true,true,true,true,true,true]})";
    Import(json);
    const auto before = Run({"save", "show"});
    ASSERT_EQ(before.status, 0) << before.err;

    const auto r = Run({"stats"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "power: 85\n"
              "damage: 30\n"
              "damage_default: 19\n"
              "damage_percent: 46\n"
              "damage_plus: 3\n"
              "hp: 319\n"
              "hp_default: 231\n"
              "hp_percent: 18\n"
              "hp_plus: 47\n"
              "defence: 312\n"
              "defence_default: 268\n"
              "defence_percent: 16\n"
              "defence_plus: 2\n"
              "attack_interval: 1.3\n"
              "attacks_per_minute: 46\n"
              "critical_chance: 5\n"
              "critical_damage: 60\n"
              "item_gain: 2\n"
              "gold_gain: 2\n"
              "life_steal: 0\n"
              "potion_heal: 51\n"
              "potion_capacity: 36\n"
              "damage_reduction: 86\n");

    const auto after = Run({"save", "show"});
    EXPECT_EQ(after.out, before.out);
}

// The values are numbers whatever the player's language: a script reads them.
TEST_F(StatsCommand, ValuesNotTextsInAnyLanguage) {
    Import(R"({"Sword_Index":[1]})");
    const auto english = Run({"stats"});
    ASSERT_EQ(Run({"prefs", "set", "Language", "int", "1"}).status, 0);
    const auto r = Run({"stats"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, english.out);
    EXPECT_NE(r.out.find("damage_reduction: 50\n"), std::string::npos) << r.out;
}

TEST_F(StatsCommand, Refusals) {
    const auto none = Run({"stats"});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.out.empty());
    EXPECT_NE(none.err.find("no save record"), std::string::npos) << none.err;

    Import(R"({"Sword_Index":[1]})");
    const auto extra = Run({"stats", "now"});
    EXPECT_EQ(extra.status, 1);
    EXPECT_NE(extra.err.find("unexpected argument 'now'"), std::string::npos) << extra.err;

    const auto bad_content = Run({"stats", "--content-dir", (data.path() / "nowhere").string()});
    EXPECT_EQ(bad_content.status, 1);
    EXPECT_TRUE(bad_content.out.empty());
    EXPECT_EQ(std::count(bad_content.err.begin(), bad_content.err.end(), '\n'), 1)
        << bad_content.err;
}

}  // namespace
}  // namespace dawnforge
