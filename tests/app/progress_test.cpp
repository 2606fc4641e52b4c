#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

// One short run is shared by the checks: the bot is slow in the sanitizer build.
class ProgressRun : public ProgressCommand {
  protected:
    static void SetUpTestSuite() {
        out_ = new test::TempDir();
        cfg_ = new test::TempDir();
        result_ = new test::RunResult(
            test::RunDawnforge({"progress", "--hours", "0.4", "--seed", "2", "--out", out_->str()},
                               {}, {"XDG_CONFIG_HOME=" + cfg_->str()}));
    }
    static void TearDownTestSuite() {
        delete result_;
        delete out_;
        delete cfg_;
    }
    static test::TempDir* out_;
    static test::TempDir* cfg_;
    static test::RunResult* result_;
};
test::TempDir* ProgressRun::out_ = nullptr;
test::TempDir* ProgressRun::cfg_ = nullptr;
test::RunResult* ProgressRun::result_ = nullptr;

TEST_F(ProgressRun, ClearsStagesAndSpendsInEverySystemItReached) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    const auto summary = KeyValues(result_->out);
    EXPECT_GE(std::stoi(summary.at("normal")), 20) << result_->out;
    EXPECT_GE(std::stoi(summary.at("boss")), 1) << result_->out;
    // Everything a player meets in the first 24 minutes: the weapon and armor, draws with
    // scrolls and with keys, artifacts, potions, the gem and boss-coin tracks, the shop's
    // free offers, quests and the check-in, the mine, boss raids and adventures.
    for (const char* system :
         {"weapon_upgrade",     "armor_upgrade",  "weapon_equip",   "weapon_break",
          "weapon_draw_scroll", "artifact_draw",  "artifact_equip", "artifact_upgrade",
          "potion_buy",         "potion_upgrade", "gem_upgrade",    "boss_coin_upgrade",
          "free_gems",          "shop_offer",     "quest_claim",    "quick_quest_claim",
          "check_in",           "mine_start",     "mine_collect",   "boss_clear",
          "adventure_clear"}) {
        EXPECT_GT(Times(summary, system), 0) << system << "\n" << result_->out;
    }
}

TEST_F(ProgressRun, WritesTheLogAndLeavesARecordTheGameOpens) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    const auto summary = KeyValues(result_->out);
    const auto csv = Lines(out_->path() / "progress.csv");
    ASSERT_GE(csv.size(), 10u);
    EXPECT_EQ(csv.front().rfind("play_minutes,clock_hours,session,run,normal,", 0), 0u);
    // The summary file holds the summary the command printed.
    const auto printed = KeyValues(result_->out);
    const auto filed = KeyValues([&] {
        std::ifstream in(out_->path() / "summary.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }());
    ASSERT_FALSE(filed.empty());
    for (const auto& [key, value] : filed) EXPECT_EQ(printed.at(key), value) << key;

    const auto shown =
        test::RunDawnforge({"save", "show", "--data-dir", (out_->path() / "record").string()}, {},
                           {"XDG_CONFIG_HOME=" + cfg_->str()});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const auto record = nlohmann::json::parse(shown.out);
    EXPECT_EQ(record.at("ClearStage").get<int>(), std::stoi(summary.at("normal")));
    EXPECT_GT(record.at("AmmoLv").at(0).get<int>(), 0);
}

// Same seed, same play: a shorter run is the first part of the longer one, line for line.
TEST_F(ProgressRun, IsDeterministicForASeed) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    test::TempDir out;
    const auto r = Run({"--hours", "0.15", "--seed", "2", "--out", out.str()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto longer = Lines(out_->path() / "progress.csv");
    const auto shorter = Lines(out.path() / "progress.csv");
    ASSERT_GE(shorter.size(), 5u);
    ASSERT_LT(shorter.size(), longer.size());
    // The last line of the shorter run ends its session early, so it may differ.
    for (size_t i = 0; i + 1 < shorter.size(); ++i) EXPECT_EQ(shorter[i], longer[i]) << i;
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
    EXPECT_NE(r.out.find("--hours"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace dawnforge
