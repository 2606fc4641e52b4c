#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

extern char** environ;

namespace dawnforge {
namespace {

struct RunLine {
    std::string result;
    int gold = 0, gems = 0, bcoin = 0, kills = 0, bosses = 0;
};

// The run lines of simulate's output; fails the test on a line of another form.
std::vector<RunLine> RunLines(const std::string& out) {
    static const std::regex kRun(
        R"(run: \d+ result: (cleared|lost) time: \d+\.\d\d gold: (\d+) gems: (\d+) )"
        R"(bcoin: (\d+) kills: (\d+) bosses: (\d+))");
    static const std::regex kTotal(R"(total: runs: \d+ cleared: \d+ lost: \d+)");
    std::vector<RunLine> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, kRun)) {
            lines.push_back({m[1], std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]),
                             std::stoi(m[5]), std::stoi(m[6])});
        } else {
            EXPECT_TRUE(std::regex_match(line, kTotal)) << "unexpected line: " << line;
        }
    }
    return lines;
}

class SimulateCommand : public testing::Test {
  protected:
    test::RunResult Run(std::vector<std::string> args, const test::TempDir& dir) {
        args.push_back("--data-dir");
        args.push_back(dir.str());
        return test::RunDawnforge(args, {}, {"XDG_CONFIG_HOME=" + config.str()});
    }
    // The data directory goes first, so the case's own words end the command line.
    test::RunResult Sim(std::vector<std::string> args, const test::TempDir& dir) {
        args.insert(args.begin(), {"simulate", "--data-dir", dir.str()});
        return test::RunDawnforge(args, {}, {"XDG_CONFIG_HOME=" + config.str()});
    }
    nlohmann::json Record(const test::TempDir& dir) {
        const auto r = Run({"save", "show"}, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out);
    }
    void Import(const std::string& json, const test::TempDir& dir) {
        const auto file = dir.path() / "record.json";
        std::ofstream(file) << json;
        const auto r = Run({"save", "import", file.string()}, dir);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    int GoldGain(const test::TempDir& dir) {
        const auto r = Run({"stats"}, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        std::smatch m;
        static const std::regex kGain(R"(gold_gain: (\d+))");
        EXPECT_TRUE(std::regex_search(r.out, m, kGain)) << r.out;
        return m.empty() ? 0 : std::stoi(m[1]);
    }

    test::TempDir data, config;
};

TEST_F(SimulateCommand, NewGameClearsTheFirstStageAndTheClearIsSettled) {
    const auto r = Sim({"--mode", "0", "--stage", "1", "--difficulty", "0"}, data);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = RunLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].result, "cleared");
    EXPECT_GT(lines[0].gold, 0);
    EXPECT_NE(r.out.find("total: runs: 1 cleared: 1 lost: 0\n"), std::string::npos);

    // The new game was made and stored as the game's start-up does, then settled: the
    // gold three times over (the triple reward is paid at once) plus the hero's bonus.
    const auto record = Record(data);
    const int g = lines[0].gold;
    EXPECT_EQ(record["gold"], 3 * g + g * GoldGain(data) / 100);
    EXPECT_EQ(record["gem"], 3 * lines[0].gems);
    EXPECT_EQ(record["coin_boss"], 3 * lines[0].bcoin);
    EXPECT_EQ(record["ClearStage"], 1);
    EXPECT_EQ(record["TOTAL_VIEW_ADS"], 1);  // the triple reward's video
    EXPECT_EQ(record["Quest_Daily_Value"][1], lines[0].kills);
    EXPECT_EQ(record["Quest_Daily_Value"][2], lines[0].bosses);
    EXPECT_EQ(record["Quest_Daily_Value"][3], 1);
}

TEST_F(SimulateCommand, DefeatKeepsOnlyGoldAndGemsAndNoClear) {
    // A new hero on the hardest track falls; what he picked up before is kept once.
    const auto r = Sim({"--mode", "0", "--stage", "1", "--difficulty", "2"}, data);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = RunLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].result, "lost");
    const auto record = Record(data);
    EXPECT_EQ(record["gold"], lines[0].gold);
    EXPECT_EQ(record["gem"], lines[0].gems);
    EXPECT_EQ(record["coin_boss"], 0);
    EXPECT_EQ(record["eventClear"][2], 0);
    EXPECT_EQ(record["TOTAL_VIEW_ADS"], 0);
}

TEST_F(SimulateCommand, SameStartingRecordSameLines) {
    // A first series makes and settles the record; a copy of it is the shared start.
    ASSERT_EQ(Sim({"--mode", "0", "--stage", "1", "--difficulty", "0"}, data).status, 0);
    test::TempDir copy;
    std::filesystem::copy(data.path(), copy.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    const std::vector<std::string> args = {"--mode", "0",      "--stage", "2",      "--difficulty",
                                           "0",      "--runs", "3",       "--seed", "77"};
    const auto a = Sim(args, data);
    const auto b = Sim(args, copy);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(RunLines(a.out).size(), 3u);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(Record(data)["gold"], Record(copy)["gold"]);
}

// Runs played ahead in worker processes must come out as one after another: on the first
// stage the hero picks up potions, so the next run's hero differs from the one played ahead
// and that run is played again; on stage 150 he falls with nothing changed.
TEST_F(SimulateCommand, RunsPlayedAtOnceGiveTheSeriesPlayedOneAfterAnother) {
    for (const char* stage : {"1", "150"}) {
        test::TempDir alone, together;
        const std::vector<std::string> args = {"--mode",       "0", "--stage", stage,
                                               "--difficulty", "0", "--runs",  "6"};
        auto with_jobs = [&](const char* jobs) {
            auto a = args;
            a.insert(a.end(), {"--jobs", jobs});
            return a;
        };
        const auto a = Sim(with_jobs("1"), alone);
        const auto b = Sim(with_jobs("4"), together);
        ASSERT_EQ(a.status, 0) << a.err;
        ASSERT_EQ(b.status, 0) << b.err;
        EXPECT_EQ(RunLines(a.out).size(), 6u) << a.out;
        EXPECT_EQ(a.out, b.out) << "stage " << stage;
        const auto ra = Record(alone), rb = Record(together);
        for (const char* member : {"gold", "player_potion", "stageClear", "Quest_Daily_Value"}) {
            EXPECT_EQ(ra[member], rb[member]) << "stage " << stage << ": " << member;
        }
    }
}

TEST_F(SimulateCommand, BossRaidNeedsATicketAndAClearSpendsIt) {
    const auto refused = Sim({"--mode", "1", "--stage", "1", "--difficulty", "0"}, data);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.empty()) << refused.out;
    EXPECT_NE(refused.err.find("ticket"), std::string::npos) << refused.err;
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;

    // A strong hero with one ticket clears once; the series stops when it is spent.
    test::TempDir strong;
    Import(R"({"Ticket_BossRaid":1,"Sword_Index":[40],"Sword_Plus":[10],"player_potion":20,)"
           R"("UpgradeLv":[60,60,60,60,60,60,60,60,60,60]})",
           strong);
    const auto r = Sim({"--mode", "1", "--stage", "1", "--difficulty", "0", "--runs", "3"}, strong);
    const auto lines = RunLines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    ASSERT_EQ(lines[0].result, "cleared");
    EXPECT_NE(r.out.find("total: runs: 1 cleared: 1 lost: 0\n"), std::string::npos);
    EXPECT_EQ(r.status, 1);  // fewer runs than asked
    EXPECT_NE(r.err.find("no boss-raid ticket left"), std::string::npos) << r.err;
    const auto record = Record(strong);
    EXPECT_EQ(record["Ticket_BossRaid"], 0);
    EXPECT_EQ(record["eventClear"][3], 1);
}

// A run's line is printed only once the save that holds it has returned, so a series killed
// outright, mid-run, keeps at least every run it printed.
TEST_F(SimulateCommand, AKilledSeriesKeepsEveryRunItPrinted) {
    std::vector<std::string> args = {DAWNFORGE_BIN,  "simulate", "--data-dir", data.str(),
                                     "--mode",       "0",        "--stage",    "1",
                                     "--difficulty", "0",        "--runs",     "1000"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string config_entry = "XDG_CONFIG_HOME=" + config.str();
    std::vector<char*> envp = {config_entry.data()};  // the first of a name is the one seen
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(nullptr);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, DAWNFORGE_BIN, &fa, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);

    // Two lines or more (they come a save at a time), then the kill, in the middle of a run.
    std::string printed;
    char buf[4096];
    while (std::count(printed.begin(), printed.end(), '\n') < 2) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        printed.append(buf, static_cast<size_t>(n));
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the series ended before the kill:\n" << printed;

    // Only whole lines count as printed; every run clears the first stage from a new game
    // and each clear counts one reward video.
    printed.erase(printed.rfind('\n') + 1);
    const auto lines = RunLines(printed);
    ASSERT_GE(lines.size(), 2u) << printed;
    EXPECT_GE(Record(data)["TOTAL_VIEW_ADS"].get<int>(), static_cast<int>(lines.size()));
}

TEST_F(SimulateCommand, TheDefaultFolderIsPlayedOnACopyUnlessApplied) {
    // The player's own game: no --data-dir, the folder under XDG_DATA_HOME.
    test::TempDir home;
    const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + config.str(),
                                          "XDG_DATA_HOME=" + home.str()};
    const auto own = home.path() / "dawnforge";
    const auto show = [&] {
        const auto r = test::RunDawnforge({"save", "show", "--data-dir", own.string()}, {}, env);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json{};
    };
    const std::vector<std::string> stage1 = {"simulate", "--mode",       "0", "--stage",
                                             "1",        "--difficulty", "0"};
    // With no game yet, the runs play and nothing is stored.
    auto r = test::RunDawnforge(stage1, {}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(RunLines(r.out).size(), 1u);
    EXPECT_NE(test::RunDawnforge({"save", "show", "--data-dir", own.string()}, {}, env).status, 0);
    // --apply keeps the result.
    auto with_apply = stage1;
    with_apply.push_back("--apply");
    r = test::RunDawnforge(with_apply, {}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto kept = show();
    EXPECT_EQ(kept["ClearStage"], 1);
    ASSERT_GT(kept["gold"].get<int>(), 0);
    // Without it again: the runs settle on the copy (the same lines as a kept series) and
    // the stored game stays as it was, to the byte.
    auto three = stage1;
    three.insert(three.end(), {"--runs", "3"});
    r = test::RunDawnforge(three, {}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(RunLines(r.out).size(), 3u);
    EXPECT_EQ(show().dump(), kept.dump());
    // And --help says so.
    r = test::RunDawnforge({"simulate", "--help"}, {}, env);
    EXPECT_NE(r.out.find("--apply"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("in memory"), std::string::npos) << r.out;
}

TEST_F(SimulateCommand, BadArgumentsAreRefusedWithOneLine) {
    const std::map<std::string, std::vector<std::string>> cases = {
        {"--mode must be 0, 1 or 2, not '3'", {"--mode", "3", "--stage", "1", "--difficulty", "0"}},
        {"--difficulty must be 0, 1 or 2", {"--mode", "0", "--stage", "1", "--difficulty", "5"}},
        {"--stage is required (at least 1)", {"--mode", "0", "--difficulty", "0"}},
        {"--stage must be at least 1, not '-1'",
         {"--mode", "0", "--stage", "-1", "--difficulty", "0"}},
        {"--stage must be at least 1, not '0'", {"--mode=0", "--stage=0", "--difficulty=0"}},
        {"--stage wants a whole number (at least 1), not 'x1'",
         {"--mode", "0", "--stage", "x1", "--difficulty", "0"}},
        {"--runs must be 1 to 100000",
         {"--mode", "0", "--stage", "1", "--difficulty", "0", "--runs", "0"}},
        {"--jobs must be 0 to 256",
         {"--mode", "0", "--stage", "1", "--difficulty", "0", "--jobs", "300"}},
        {"--seed must be 0 or more",
         {"--mode", "0", "--stage", "1", "--difficulty", "0", "--seed", "-3"}},
        {"--difficulty needs a value (0, 1 or 2)", {"--mode", "0", "--stage", "1", "--difficulty"}},
        {"unknown option '--fast'", {"--mode", "0", "--stage", "1", "--difficulty", "0", "--fast"}},
        {"has no stage", {"--mode", "0", "--stage", "100000", "--difficulty", "0"}},
    };
    for (const auto& [what, args] : cases) {
        const auto r = Sim(args, data);
        EXPECT_EQ(r.status, 1) << what;
        EXPECT_TRUE(r.out.empty()) << what << ": " << r.out;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(what), std::string::npos) << r.err;
    }
    // Refused before the start-up: no new game was stored.
    EXPECT_NE(Run({"save", "show"}, data).status, 0);
}

}  // namespace
}  // namespace dawnforge
