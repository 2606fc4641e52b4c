/*
 * Runs the game binary's check-content command on content folders and compares its exit status and
 * output with what is expected. Broken content is made by copying the shipped folder, then
 * overlaying fixture files, replacing a piece of text or removing a file. One test instead loads
 * the shipped content in this process to check table sizes and a few values. The replaced texts
 * and the expected positions are literal, so an edit to the shipped files can call for a change
 * here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

namespace fs = std::filesystem;
using test::RunDawnforge;
using test::TempDir;

// To be read only; a test that needs different content changes a ContentCopy.
const fs::path kShipped = DAWNFORGE_SOURCE_CONTENT_DIR;
const fs::path kFixtures = fs::path(DAWNFORGE_TEST_DATA) / "content";

// Binary mode keeps "\r" and "\n" as they are on every platform, which the cases about line ends
// rely on. A file that cannot be opened reads as an empty string, so Replace then reports its text
// as not found.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The old contents are cut off first, so a shorter text leaves no tail behind.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A copy of the shipped content to break in one place.
struct ContentCopy {
    // Members are built before the constructor body runs, so the folder is there when the copy
    // starts.
    TempDir dir;
    ContentCopy() { fs::copy(kShipped, dir.path(), fs::copy_options::recursive); }
    // Files of the same name are overwritten and the others stay, so a fixture folder holds just
    // the files it changes.
    void Overlay(const fs::path& fixture) {
        fs::copy(fixture, dir.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Changes the first match only, so `from` must be long enough to pick out the right place. A
    // failed ASSERT leaves just this function: the test is marked as failed, but the caller goes
    // on with the file unchanged.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = ReadFile(dir.path() / file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " has no '" << from << "'";
        text.replace(at, from.size(), to);
        WriteFile(dir.path() / file, text);
    }
};

TEST(CheckContent, ShippedContentIsOk) {
    auto r = RunDawnforge({"check-content", "--content-dir", kShipped.string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "content ok\n");
    // Without the option the binary finds the content by itself.
    auto found = RunDawnforge({"check-content"});
    EXPECT_EQ(found.status, 0) << found.out << found.err;
}

TEST(CheckContent, ShippedContentLoadsWithEverythingTheGameNeeds) {
    int32_t language = 0;
    // The language is asked for at lookup, so changing `language` below switches the texts without
    // loading again.
    GameContent c([&] { return language; });
    ASSERT_TRUE(LoadGameContent(kShipped, c).empty());
    const DataTableManager& t = c.tables;
    // Weapons, artifacts and stages are checked from below and may grow; the other counts are
    // exact, so a new row there means a new number here.
    EXPECT_GE(t.weapon_rows.size(), 100u);
    EXPECT_GE(t.artifact_rows.size(), 40u);
    EXPECT_EQ(t.skin_rows.size(), 10u);
    EXPECT_EQ(t.totem_rows.size(), 30u);
    EXPECT_EQ(t.adventurer_gear_rows.size(), 33u);
    EXPECT_GE(t.stage_rows.size(), 250u);
    EXPECT_EQ(t.boss_raid_stage_rows.size(), 30u);
    EXPECT_EQ(t.adventure_stage_rows.size(), 33u);
    // Every language really is a different text, not English copied.
    std::set<std::string> grade_names;
    // The set keeps a repeated text once. Ten copies of the English would leave one entry; asking
    // for 8 lets a few languages share a word.
    for (language = 0; language < 10; ++language) grade_names.insert(t.InterfaceText(424));
    EXPECT_GE(grade_names.size(), 8u);
    language = 1;
    EXPECT_EQ(t.ContentName(1), "나무 검");
    // The starting weapon, the wooden sword, at level 0: damage 10, one swing a second.
    EXPECT_EQ(t.WeaponDamageAndInterval(0, 1), (std::array<float, 2>{10.0f, 1.0f}));
}

// A case uses either `fixture` or the three fields `file`, `from` and `to`. Those it does not use
// are null, and the loop skips them.
struct BrokenCase {
    const char* what;
    const char* fixture;  // folder under tests/data/content, overlaid on the copy
    const char* file;     // or: a file of the copy in which to replace one text
    const char* from;
    const char* to;
    const char* expected;  // a line of the output, with the copy's path left out
};

TEST(CheckContent, BrokenContentIsReportedAtFileLineAndColumn) {
    // Columns count from 1, and a bad setting is reported where its value starts: in
    // "MineUpgradeMaxLv = 30" the name takes 16 characters and " = " three, so the 30 is at column
    // 20. A misspelt key is reported at column 1, where the key itself starts. Several cases share
    // the bad_monster folder, each looking for its own line in the output.
    const BrokenCase cases[] = {
        {"short row", "short_row", nullptr, nullptr, nullptr,
         "tables/csv_Stage_1.csv:4:22: short row: 5 cells, but cell 5 (MAP_TILE_INDEX, int32) is "
         "missing"},
        {"comma inside a text", "comma_in_text", nullptr, nullptr, nullptr,
         "tables/csv_Name.csv:3:113: row has 12 cells, the header 11 (a comma inside a text?)"},
        {"duplicate id", "duplicate_id", nullptr, nullptr, nullptr,
         "tables/csv_Fastquest.csv:4:1: duplicate id 1 (first on line 2)"},
        {"monster without HP", "bad_monster", nullptr, nullptr, nullptr,
         "monsters.ini:3:1: [monster slime]: 'HP' is missing"},
        {"monster colour", "bad_monster", nullptr, nullptr, nullptr,
         "monsters.ini:18:9: color: 'green' is not six hexadecimal digits (RRGGBB)"},
        {"monster attack unknown", "bad_monster", nullptr, nullptr, nullptr,
         "monsters.ini:3:1: monster 'slime': attack 'enemy_kick' is not a [bimob] of attacks.ini"},
        {"line-up names an unknown monster", "bad_monster", nullptr, nullptr, nullptr,
         "lineups.ini:5:1: [normal 1]: monster 'mushroom' is not in monsters.ini"},
        {"mine cap at 30", nullptr, "settings.ini", "MineUpgradeMaxLv = 25",
         "MineUpgradeMaxLv = 30",
         "settings.ini:25:20: MineUpgradeMaxLv: '30' is not a whole "
         "number from 1 to 29"},
        {"misspelt setting", nullptr, "settings.ini", "PotPersent = 8", "PotPercent = 8",
         "settings.ini:28:1: unknown key 'PotPercent' in [map]"},
        {"too few stages", nullptr, "settings.ini", "MaxStage = 300", "MaxStage = 200",
         "settings.ini:1:1: MaxStage must be at least 220 so that hard mode can open"},
        {"weapon draws beyond the table", nullptr, "settings.ini", "MaxWeaponNumber = 110",
         "MaxWeaponNumber = 111",
         "tables/csv_Weapon.csv:1:1: weapon 111 is missing (draws pick from 1 to 111)"},
        {"invulnerability too short", nullptr, "attacks.ini",
         "This_Skill_type = UNDEAD\nDesTime = 3", "This_Skill_type = UNDEAD\nDesTime = 2",
         "attacks.ini:238:1: [skill 22]: its description promises 3 seconds of invulnerability"},
        {"heal does not match its text", nullptr, "attacks.ini", "Skill_Value = 35",
         "Skill_Value = 30", "attacks.ini:211:1: [skill 19]: its description heals 35 HP"},
        {"missing line-up", nullptr, "lineups.ini", "[bossraid 7]", "[bossraid 77]",
         "lineups.ini:1:1: no line-up [bossraid 7]"},
        {"boss raid without a boss", nullptr, "lineups.ini", "monsters = goblin_chief dire_wolf",
         "monsters = goblin_chief goblin",
         "lineups.ini:1510:1: [bossraid 2]: the last monster must be a boss"},
        {"monster drawn with an unknown picture", nullptr, "monsters.ini", "look = monster_0 ",
         "look = slime_picture ",
         "monsters.ini:5:1: monster 'slime': look 'slime_picture' is not a sprite name"},
        {"pot chain broken", nullptr, "pickups.ini", "NextPot = urn_cracked",
         "NextPot = urn_broken",
         "pickups.ini:46:11: pot 'urn': NextPot 'urn_broken' is not defined"},
        {"charm of a difficulty missing", nullptr, "tables/csv_13_charm.csv", "\n203,Charm 203,",
         "\n403,Charm 403,",
         "tables/csv_Stage_0.csv:10:23: charm 203 (difficulty 2) is not in csv_13_charm.csv"},
        {"weapon skill without a text", nullptr, "tables/csv_Weapon_Skill.csv",
         "Frost Nova,2,12,180,1102", "Frost Nova,2,12,180,1199",
         "tables/csv_Weapon_Skill.csv:3:23: text 1199 is not in csv_Language.csv"},
        {"carriage return", nullptr, "tables/csv_Artifact.csv",
         "Amulet of the Novice,201,1,1,5,0,\n", "Amulet of the Novice,201,1,1,5,0,\r\n",
         "tables/csv_Artifact.csv:2:36: carriage return (the tables use LF line ends only)"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one break from adding its lines to the next.
        ContentCopy copy;
        if (c.fixture) copy.Overlay(kFixtures / c.fixture);
        if (c.file) copy.Replace(c.file, c.from, c.to);
        auto r = RunDawnforge({"check-content", "--content-dir", copy.dir.str()});
        EXPECT_EQ(r.status, 1) << c.what;
        // Reported paths begin with the folder given on the command line.
        const std::string expected = copy.dir.str() + "/" + c.expected;
        // The line is searched for, not compared with the whole output, because one break can
        // bring several lines, as bad_monster does.
        EXPECT_NE(r.out.find(expected), std::string::npos)
            << c.what << ": expected\n  " << expected << "\nin\n"
            << r.out.substr(0, 2000);
        EXPECT_EQ(r.out.find("content ok"), std::string::npos);
    }
}

TEST(CheckContent, EmptyTextInOneLanguageIsNamed) {
    ContentCopy copy;
    // The commas on both sides stay, so the row keeps its number of cells and the empty text is
    // the only fault.
    copy.Replace("tables/csv_Language.csv", "345,Boss Raid,보스 레이드,", "345,Boss Raid,,");
    auto r = RunDawnforge({"check-content", "--content-dir", copy.dir.str()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("text 345 has no KO text"), std::string::npos) << r.out;
}

// What is missing is one line each, and nothing that follows from it is listed.
TEST(CheckContent, AMissingFolderOrFileIsOneLine) {
    // This folder exists but holds nothing, while `nowhere` below it is never made; the checker
    // must tell the two apart.
    TempDir empty;
    ContentCopy no_name;
    fs::remove(no_name.dir.path() / "tables" / "csv_Name.csv");
    ContentCopy no_settings;
    fs::remove(no_settings.dir.path() / "settings.ini");
    const std::string nowhere = (empty.path() / "nowhere").string();
    // A missing file or folder has no position and is reported at 0:0. The whole output is
    // compared, so the lines must also come in this order.
    struct Case {
        std::string dir;
        std::vector<std::string> lines;
    } cases[] = {
        {nowhere, {nowhere + ":0:0: the content folder does not exist"}},
        {empty.str(),
         {empty.str() + "/tables:0:0: the tables folder does not exist",
          empty.str() + "/settings.ini:0:0: cannot read the file",
          empty.str() + "/monsters.ini:0:0: cannot read the file",
          empty.str() + "/lineups.ini:0:0: cannot read the file",
          empty.str() + "/attacks.ini:0:0: cannot read the file",
          empty.str() + "/pickups.ini:0:0: cannot read the file"}},
        {no_name.dir.str(),
         {no_name.dir.str() + "/tables/csv_Name.csv:0:0: cannot read the table file"}},
        {no_settings.dir.str(),
         {no_settings.dir.str() + "/settings.ini:0:0: cannot read the file"}},
    };
    for (const Case& c : cases) {
        auto r = RunDawnforge({"check-content", "--content-dir", c.dir});
        EXPECT_EQ(r.status, 1);
        std::string expected;
        for (const auto& line : c.lines) expected += line + "\n";
        EXPECT_EQ(r.out, expected);
        // Problems go to standard output and their count to standard error, as "1 problem" for one
        // line and "6 problems" for the empty folder.
        EXPECT_EQ(r.err, "dawnforge: check-content: " + std::to_string(c.lines.size()) +
                             (c.lines.size() == 1 ? " problem" : " problems") + " in " + c.dir +
                             "\n");
    }
}

// A bad cell is reported once: the row it keeps out of the table is not also reported
// missing. One kind of problem repeated shows a few lines and how many more there are.
TEST(CheckContent, WhatFollowsFromAReportedProblemIsNotRepeated) {
    ContentCopy copy;
    // "ten" is not a byte, so row 1 stays out of the table, yet no line below may call weapon 1
    // missing.
    copy.Replace("tables/csv_Weapon.csv", "\n1,Wooden Sword,1,1,0,10,",
                 "\n1,Wooden Sword,1,1,0,ten,");
    // With draws up to 999 and weapons up to 110, the numbers 111 to 999 are missing. That makes
    // 889: three are listed and 886 are summed up.
    copy.Replace("settings.ini", "MaxWeaponNumber = 110 ", "MaxWeaponNumber = 999 ");
    // A bad value here does not stop the other settings from being used: the range up to 999 is
    // still checked.
    copy.Replace("settings.ini", "MineUpgradeMaxLv = 25 ", "MineUpgradeMaxLv = 40 ");
    auto r = RunDawnforge({"check-content", "--content-dir", copy.dir.str()});
    EXPECT_EQ(r.status, 1);
    const std::string weapons = copy.dir.str() + "/tables/csv_Weapon.csv:";
    // Comparing the whole output means that any extra line fails, and so does another order.
    EXPECT_EQ(r.out,
              weapons +
                  "2:22: cell 5 (ITEM_DAMAGE): \"ten\" is not a byte (a whole number "
                  "from 0 to 255)\n" +
                  copy.dir.str() +
                  "/settings.ini:25:20: MineUpgradeMaxLv: '40' is not a whole number from 1 "
                  "to 29\n" +
                  weapons + "1:1: weapon 111 is missing (draws pick from 1 to 999)\n" + weapons +
                  "1:1: weapon 112 is missing (draws pick from 1 to 999)\n" + weapons +
                  "1:1: weapon 113 is missing (draws pick from 1 to 999)\n" + weapons +
                  "1:1: and 886 more of the kind: weapon # is missing (draws pick from # to #)\n");
}

}  // namespace
}  // namespace dawnforge
