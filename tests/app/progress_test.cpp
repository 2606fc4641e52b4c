#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/progress_bot/progress_bot.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

// "key: value" lines.
std::map<std::string, std::string> KeyValues(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(": ");
        if (colon != std::string::npos) out[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return out;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int Times(const std::map<std::string, std::string>& summary, const std::string& system) {
    const auto it = summary.find("used_" + system);
    return it == summary.end() ? -1 : std::stoi(it->second);
}

class ProgressCommand : public testing::Test {
  protected:
    test::RunResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), "progress");
        return test::RunDawnforge(args, {}, {"XDG_CONFIG_HOME=" + config.str()});
    }
    test::TempDir config;
};

// An hour of play from a new record, and a quarter of an hour with the same seed beside it.
// The bot is slow in the sanitizer build and ctest runs every test in a process of its own,
// so one test makes both runs, at the same time, and holds every check of them.
TEST_F(ProgressCommand, AnHourClearsStagesSpendsInEverySystemItReachedAndIsDeterministic) {
    test::TempDir hour_out, hour_cfg, quarter_out, quarter_cfg;
    test::RunResult hour, quarter;
    std::thread beside([&] {
        quarter = test::RunDawnforge(
            {"progress", "--hours", "0.25", "--seed", "2", "--out", quarter_out.str()}, {},
            {"XDG_CONFIG_HOME=" + quarter_cfg.str()});
    });
    hour = test::RunDawnforge({"progress", "--hours", "1", "--seed", "2", "--out", hour_out.str()},
                              {}, {"XDG_CONFIG_HOME=" + hour_cfg.str()});
    beside.join();
    ASSERT_EQ(hour.status, 0) << hour.err;
    ASSERT_EQ(quarter.status, 0) << quarter.err;
    const auto summary = KeyValues(hour.out);

    // Stages of every mode it meets in an hour: normal well past the first walls, boss
    // raids and adventures.
    EXPECT_GE(std::stoi(summary.at("normal")), 40) << hour.out;
    EXPECT_GE(std::stoi(summary.at("boss")), 3) << hour.out;
    EXPECT_GE(std::stoi(summary.at("adventure")), 3) << hour.out;
    // Everything a player meets in the first hour: the weapon and armor, draws with scrolls
    // and the first gem draw (a spender takes it at once; with its grade 4 weapon it never
    // needs a gold draw), keys and totems, artifacts, potions, the gem and boss-coin tracks,
    // the shop's free offers, quests and the check-in, the mine, charms, gear and totems,
    // heroes' pets.
    for (const char* system : {"weapon_upgrade",
                               "armor_upgrade",
                               "weapon_equip",
                               "weapon_break",
                               "weapon_draw_scroll",
                               "weapon_draw_gem",
                               "artifact_draw",
                               "artifact_equip",
                               "artifact_upgrade",
                               "potion_buy",
                               "potion_upgrade",
                               "boss_coin_upgrade",
                               "free_gems",
                               "shop_offer",
                               "quest_claim",
                               "quick_quest_claim",
                               "check_in",
                               "mine_start",
                               "mine_collect",
                               "mine_upgrade",
                               "boss_clear",
                               "adventure_clear",
                               "pet_buy",
                               "pet_choose",
                               "charm_won",
                               "gear_equip",
                               "tb_equip",
                               "tb_upgrade",
                               "tb_merge"}) {
        EXPECT_GT(Times(summary, system), 0) << system << "\n" << hour.out;
    }
    // Skins have no source in the game: they are named apart, never as unused.
    EXPECT_EQ(summary.at("without_source"), "skin_equip skin_upgrade skin_break");
    EXPECT_EQ(summary.at("unused").find("skin"), std::string::npos) << summary.at("unused");

    // The log and the summary file.
    const auto csv = Lines(hour_out.path() / "progress.csv");
    ASSERT_GE(csv.size(), 40u);
    EXPECT_EQ(csv.front().rfind("play_minutes,clock_hours,session,run,normal,", 0), 0u);
    // The summary file holds what the command printed.
    const auto filed = KeyValues([&] {
        std::ifstream in(hour_out.path() / "summary.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }());
    ASSERT_FALSE(filed.empty());
    for (const auto& [key, value] : filed) EXPECT_EQ(summary.at(key), value) << key;

    // The record it leaves opens in the game and holds the progress the summary gives.
    const auto shown =
        test::RunDawnforge({"save", "show", "--data-dir", (hour_out.path() / "record").string()},
                           {}, {"XDG_CONFIG_HOME=" + hour_cfg.str()});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const auto record = nlohmann::json::parse(shown.out);
    EXPECT_EQ(record.at("ClearStage").get<int>(), std::stoi(summary.at("normal")));
    EXPECT_GT(record.at("AmmoLv").at(0).get<int>(), 0);

    // Same seed, same play: the shorter run is the first part of the longer one, line for line.
    const auto shorter = Lines(quarter_out.path() / "progress.csv");
    ASSERT_GE(shorter.size(), 10u);
    ASSERT_LT(shorter.size(), csv.size());
    // The last line of the shorter run ends its session early, so it may differ.
    for (size_t i = 0; i + 1 < shorter.size(); ++i) EXPECT_EQ(shorter[i], csv[i]) << i;
}

TEST_F(ProgressCommand, RefusesBadArgumentsInOneLine) {
    test::TempDir out;
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--hours", "0"}, "--hours"},
        {{"--hours", "-1"}, "--hours"},
        {{"--hours", "1001"}, "--hours"},
        {{"--hours", "x"}, "--hours"},
        {{"--hours", "1", "--policy", "hoarder"}, "--policy"},
        {{"--hours", "1", "--seed", "-3"}, "--seed"},
        {{"--seed", "3"}, "--hours"},
    };
    for (const Case& c : cases) {
        auto args = c.args;
        args.insert(args.end(), {"--out", out.str()});
        const auto r = Run(args);
        EXPECT_NE(r.status, 0) << c.args[0];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(ProgressCommand, StartsOnlyFromANewGame) {
    test::TempDir data, out;
    // A record made by the game itself: one headless start-up.
    const auto made = test::RunDawnforge({"--headless", "--seconds", "8", "--data-dir", data.str()},
                                         {}, {"XDG_CONFIG_HOME=" + config.str()});
    ASSERT_EQ(made.status, 0) << made.err;
    const auto r = Run({"--hours", "0.1", "--data-dir", data.str(), "--out", out.str()});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("already holds a save record"), std::string::npos) << r.err;
}

TEST_F(ProgressCommand, HelpNamesThePolicies) {
    const auto r = Run({"--help"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("spender"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("saver"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("gold-only"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--hours"), std::string::npos) << r.out;
}

// The longest stretch without a new best: any mode's new best ends it, a stretch still open
// at the end of the log counts, and one before the first clear counts from the start.
TEST(LongestGapWithoutNewBest, CountsEveryModeAndTheWholeLog) {
    // minutes, normal, hard, boss, power
    using Row = std::tuple<double, int, int, int, int64_t>;
    auto log = [](std::vector<Row> rows) {
        std::vector<ProgressSample> samples;
        for (const auto& [minutes, normal, hard, boss, power] : rows) {
            ProgressSample s;
            s.play_seconds = minutes * 60.0;
            s.normal = normal;
            s.hard = hard;
            s.boss = boss;
            s.power = power;
            samples.push_back(s);
        }
        return samples;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        double minutes, from;
        int normal_during;
        int64_t power_at_end;
    };
    const Case cases[] = {
        {"a long wait for the first clear", {{9, 1, 0, 0, 5}, {10, 2, 0, 0, 6}}, 9, 0, 0, 5},
        {"a wall in the middle",
         {{1, 1, 0, 0, 5}, {2, 1, 0, 0, 6}, {30, 2, 0, 0, 9}, {31, 3, 0, 0, 9}},
         29,
         1,
         1,
         9},
        {"a harder mode's best breaks the normal wall",
         {{1, 5, 0, 0, 5}, {20, 5, 1, 0, 6}, {40, 5, 1, 1, 7}, {42, 6, 1, 1, 8}},
         20,
         20,
         5,
         7},
        {"the wall the log ends on",
         {{1, 1, 0, 0, 5}, {2, 2, 0, 0, 5}, {3, 2, 0, 0, 6}, {90, 2, 0, 0, 8}},
         88,
         2,
         2,
         8},
        {"no new best after the first sample", {{5, 1, 0, 0, 5}}, 5, 0, 0, 5},
    };
    for (const Case& c : cases) {
        const BestGap gap = LongestGapWithoutNewBest(log(c.rows));
        EXPECT_DOUBLE_EQ(gap.seconds, c.minutes * 60.0) << c.what;
        EXPECT_DOUBLE_EQ(gap.from, c.from * 60.0) << c.what;
        EXPECT_EQ(gap.at.normal, c.normal_during) << c.what;
        EXPECT_EQ(gap.power_at_end, c.power_at_end) << c.what;
    }
    EXPECT_EQ(LongestGapWithoutNewBest({}).seconds, 0.0);
    // Normal alone: the hard clear does not end the stretch.
    const BestGap normal = LongestGapWithoutNewBest(
        log({{1, 5, 0, 0, 5}, {20, 5, 1, 0, 6}, {42, 6, 1, 1, 8}}),
        [](const ProgressSample& best, const ProgressSample& s) { return s.normal > best.normal; });
    EXPECT_DOUBLE_EQ(normal.seconds, 41 * 60.0);
}

}  // namespace
}  // namespace dawnforge
