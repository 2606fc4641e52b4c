/*
 * Starts the built game as a separate process with --headless and judges it from outside: by exit
 * status, by the text on its two output streams and by what it leaves in the data folder. Each run
 * gets a fresh temporary folder. Where a test opens that folder's store itself, the order matters,
 * because a store still open in the test makes the game refuse to start. The signal test forks and
 * execs the binary by hand, since it has to read the output while the game is still running.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/record_service.h"
#include "platform/prefs/preference_store.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

namespace fs = std::filesystem;
using test::RunDawnforge;
using test::TempDir;

// The scene lines of a run, checked line by line; times must be within a frame.
struct SceneLine {
    std::string scene;
    double time;
};

// A line that does not match is reported but does not stop the run; it is left out of the result,
// so later indexes count matching lines only. The time must have exactly two decimals, as in
// "scene 0_Logo t=0.00".
std::vector<SceneLine> SceneLines(const std::string& out) {
    std::vector<SceneLine> lines;
    const std::regex line(R"(scene (\S+) t=(\d+\.\d\d))");
    std::istringstream in(out);
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(text, m, line)) << "unexpected output line: " << text;
        if (!m.empty()) lines.push_back({m[1], std::stod(m[2])});
    }
    return lines;
}

TEST(Headless, StartUpGoesToConsentOrToTheSplash) {
    struct Case {
        bool agreed;
        const char* next;
    } cases[] = {{false, "GDPR_DAWNFORGE"}, {true, "1_AD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        TempDir data;
        if (c.agreed) {
            // The store lives only in this block, so the folder is free again before the game
            // opens it.
            std::string error;
            auto store = PreferenceStore::Open(data.path(), error);
            ASSERT_TRUE(store) << error;
            store->SetInt("GDPR_COUNTY_AGREE", 1);
        }
        const auto r = RunDawnforge(
            {"--headless", "--seconds", "6", "--log-scenes", "--data-dir", data.str()});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto lines = SceneLines(r.out);
        ASSERT_GE(lines.size(), 2u) << r.out;
        EXPECT_EQ(lines[0].scene, "0_Logo");
        // The 20 characters are the whole first line with its newline, so nothing may be printed
        // before it and the time must be exactly 0.00.
        EXPECT_EQ(r.out.substr(0, 20), "scene 0_Logo t=0.00\n");
        EXPECT_EQ(lines[1].scene, c.next);
        EXPECT_NEAR(lines[1].time, 4.0, 0.02);
    }
}

TEST(Headless, SecondRunKeepsTheRecordAndTheIdentifier) {
    TempDir data;
    ASSERT_EQ(RunDawnforge({"--headless", "--seconds", "1", "--data-dir", data.str()}).status, 0);
    std::string first_id;
    {
        // This block ends before the second run for the same reason: the store must be closed by
        // then.
        std::string error;
        auto store = PreferenceStore::Open(data.path(), error);
        ASSERT_TRUE(store) << error;
        first_id = store->GetString("USERID");
        EXPECT_FALSE(first_id.empty());
        RecordService manager(RecordServiceContext{store.get(), "KOVRADUNET"});
        manager.Awake();
        EXPECT_TRUE(manager.Vault().HasRecord());  // the new game was saved
    }
    const auto r =
        RunDawnforge({"--headless", "--seconds", "1", "--seed", "99", "--data-dir", data.str()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");  // no --log-scenes, nothing on stdout
    std::string error;
    auto store = PreferenceStore::Open(data.path(), error);
    ASSERT_TRUE(store) << error;
    // The second run was given a seed of its own, yet it must keep the identifier it finds.
    EXPECT_EQ(store->GetString("USERID"), first_id);
}

TEST(Headless, StartUpErrorsAreOneLineAndNonZero) {
    TempDir data;
    TempDir content;
    fs::copy(DAWNFORGE_SOURCE_CONTENT_DIR, content.path(), fs::copy_options::recursive);
    {
        // The bad row goes into a copy of the content, and the block closes the stream so that the
        // row is on disk before the game reads it.
        std::ofstream broken(content.path() / "tables" / "csv_Name.csv", std::ios::app);
        broken << "seven,oops\n";
    }
    std::string error;
    // Held until the test ends, which is what makes the first case fail. The bad content case
    // therefore names a different data folder, or it would meet the lock as well.
    auto locked = PreferenceStore::Open(data.path(), error);
    ASSERT_TRUE(locked) << error;

    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* in_message;
    } cases[] = {
        {"store in use", {"--headless", "--seconds", "1", "--data-dir", data.str()}, "dawnforge: "},
        {"bad content",
         {"--headless", "--seconds", "1", "--content-dir", content.str(), "--data-dir",
          (data.path() / "other").string()},
         "csv_Name.csv:"},
        {"bad seconds", {"--headless", "--seconds", "soon"}, "--seconds"},
        {"unknown option", {"--headless", "--fast"}, "--fast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = RunDawnforge(c.args);
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(r.out, "");
        // Must come before the newline check: for empty text, find gives npos and size() - 1 wraps
        // to the same value, so that check would pass.
        ASSERT_FALSE(r.err.empty());
        // The first newline is also the last character, so the message is one complete line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find(c.in_message), std::string::npos) << r.err;
    }
}

// SIGTERM (or Ctrl-C) ends a headless game cleanly, as it ends a window: the game
// is saved, and the process exits on its own with status 0.
TEST(Headless, SigtermSavesAndEnds) {
    for (int signal_number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal_number);
        TempDir data;
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Standard output becomes the pipe, and both original descriptors are closed so that
            // the child holds no spare end of it.
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            execl(DAWNFORGE_BIN, DAWNFORGE_BIN, "--headless", "--log-scenes", "--data-dir",
                  data.str().c_str(), static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit leaves without running the test program's own
            // exit handlers in the child.
            _exit(127);
        }
        // While the parent kept a write end open, its reads would never see the end of the output.
        close(out[1]);
        // Past the first scene change the game has played for seconds of game time.
        std::string seen;
        char buf[256];
        // Two newlines mean two complete scene lines, however the reads cut the text. If the game
        // dies early, read gives 0 and the loop ends; the child is not yet waited for, so pid
        // still names it.
        while (std::count(seen.begin(), seen.end(), '\n') < 2) {
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            seen.append(buf, static_cast<size_t>(n));
        }
        kill(pid, signal_number);
        // Reads on to the end of the output, so the game cannot block on a full pipe while it
        // shuts down.
        while (read(out[0], buf, sizeof buf) > 0) {
        }
        close(out[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const auto shown = RunDawnforge({"save", "show", "--data-dir", data.str()});
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_GT(nlohmann::json::parse(shown.out)["Infor_Total_Playtime"].get<double>(), 0.0)
            << "the play time since the new game's first save was saved";
    }
}

}  // namespace
}  // namespace dawnforge
