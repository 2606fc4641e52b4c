#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/game_content.h"
#include "persistence/game_data.h"
#include "rules/data_base_script.h"
#include "rules/number_format.h"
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
              "damage_reduction: Damage Reduction 50%\n");
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST_F(StatsCommand, EquippedHeroMatchesTheRulesAndLeavesTheRecord) {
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

    // The same record through the rules in this process.
    GameContent content;
    ASSERT_TRUE(LoadGameContent(DAWNFORGE_SOURCE_CONTENT_DIR, content).empty());
    GameData record;
    ASSERT_TRUE(FromJsonText(json, record));
    Random random;
    DataBaseScript rules(record, content.tables, random);
    std::ostringstream want;
    want << "power: " << rules.Get_Total_Power() << '\n'
         << "damage: " << rules.Get_Total_Damage_End() << '\n'
         << "damage_default: " << rules.Get_Total_Damage_Default() << '\n'
         << "damage_percent: " << rules.Get_Total_Damage_Persent() << '\n'
         << "damage_plus: " << rules.Get_Total_Damage_Plus() << '\n'
         << "hp: " << rules.Get_Total_Hp_End() << '\n'
         << "hp_default: " << rules.Get_Total_Hp_Default() << '\n'
         << "hp_percent: " << rules.Get_Total_Hp_Persent() << '\n'
         << "hp_plus: " << rules.Get_Total_Hp_Plus() << '\n'
         << "defence: " << rules.Get_Total_Def_End() << '\n'
         << "defence_default: " << rules.Get_Total_Def_Default() << '\n'
         << "defence_percent: " << rules.Get_Total_Def_Persent() << '\n'
         << "defence_plus: " << rules.Get_Total_Def_Plus() << '\n'
         << "attack_interval: " << FloatText(rules.Get_Default_Attack_Speed()) << '\n'
         << "attacks_per_minute: " << rules.Get_As_Change(rules.Get_Default_Attack_Speed()) << '\n'
         << "critical_chance: " << FloatText(rules.Get_Total_Cri_Persent_End()) << '\n'
         << "critical_damage: " << FloatText(rules.Get_Total_Cri_Damage_End()) << '\n'
         << "item_gain: " << rules.Get_Total_Magic_Chance_End() << '\n'
         << "gold_gain: " << rules.Get_Total_Get_Gold_End() << '\n'
         << "life_steal: " << rules.Get_Total_LifeSteal_End() << '\n'
         << "potion_heal: " << rules.Get_Total_Potion_Ability_End() << '\n'
         << "potion_capacity: " << rules.Get_Max_Potion() << '\n'
         << "damage_reduction: " << rules.Get_String_DamDown_Total() << '\n';
    EXPECT_EQ(r.out, want.str());
    // The axe at level 5 in the shipped tables has an interval of 1.3.
    EXPECT_NE(r.out.find("attack_interval: 1.3\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("potion_capacity: 36\n"), std::string::npos) << r.out;

    const auto after = Run({"save", "show"});
    EXPECT_EQ(after.out, before.out);
}

TEST_F(StatsCommand, TextsInThePlayersLanguage) {
    Import(R"({"Sword_Index":[1]})");
    ASSERT_EQ(Run({"prefs", "set", "Language", "int", "1"}).status, 0);
    const auto r = Run({"stats"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("damage_reduction: 피해 감소 50%\n"), std::string::npos) << r.out;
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
