// Kills a playing process at random moments, many times, and checks that the store always
// opens, holds a whole, readable record, and never one older than the last save the game
// was told had succeeded.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <random>
#include <utility>

#include "persistence/record_service.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

RecordServiceContext Context(PreferenceStore* store) {
    RecordServiceContext ctx;
    ctx.store = store;
    ctx.passphrase = "KOVRADUNET";
    return ctx;
}

// The child plays forever, with the store's writer thread as the game has it: preference
// writes and saves, each record internally consistent (gold == gem == the number of weapons
// in the bag), every array full so a save takes a while. It never waits for a save; as soon
// as it sees one on the disk it reports that save's number on `report`, so the parent knows
// the newest record the game was told is safe while newer ones are still being written.
[[noreturn]] void PlayForever(const std::filesystem::path& dir, int start, int report,
                              unsigned seed) {
    std::string error;
    auto store = PreferenceStore::Open(dir, error);
    if (!store || !store->StartWriter()) _exit(3);
    RecordService m(Context(store.get()));
    m.Awake();
    m.StartUp("0_Logo");
    GameData& d = m.gameData;
    std::fill(d.KILL_MONSTER.begin(), d.KILL_MONSTER.end(), 1.25);
    std::mt19937 rng(seed);
    std::deque<std::pair<uint64_t, int>> in_flight;  // the vault's number of each save, and i
    for (int i = start;; ++i) {
        for (int k = static_cast<int>(rng() % 4); k > 0; --k) {
            store->SetInt("Stage", static_cast<int32_t>(rng() % 100));
        }
        d.gold = d.gem = i;
        std::fill(d.Sword_Index.begin(), d.Sword_Index.end(), i);
        if (!m.SaveData()) _exit(4);
        in_flight.emplace_back(m.Vault().SavesQueued(), i);
        if (m.Vault().TakeFailure()) _exit(6);
        const uint64_t written = m.Vault().SavesWritten();
        while (!in_flight.empty() && in_flight.front().first <= written) {
            if (write(report, &in_flight.front().second, sizeof(int)) != sizeof(int)) _exit(5);
            in_flight.pop_front();
        }
    }
}

TEST(CrashSafety, KilledAtRandomMomentsOfPlayNothingReportedSavedIsLost) {
    test::TempDir dir;
    std::mt19937 rng(20261222);
    std::uniform_int_distribution<int> delay_us(5'000, 250'000);
    int reported = 0;  // the newest save any child was told had succeeded
    int lost_rounds = 0;
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            PlayForever(dir.path(), reported + 1, fds[1], static_cast<unsigned>(round));
        }
        close(fds[1]);
        usleep(static_cast<useconds_t>(delay_us(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player stopped by itself, status " << status;
        int n = 0;
        while (read(fds[0], &n, sizeof n) == sizeof n) reported = std::max(reported, n);
        close(fds[0]);

        std::string error;
        auto store = PreferenceStore::Open(dir.path(), error);
        ASSERT_TRUE(store) << "round " << round << ": " << error;
        ASSERT_FALSE(store->Rebuilt()) << "round " << round << ": a kill damaged the store";
        RecordService m(Context(store.get()));
        m.Awake();
        m.StartUp("not the start-up scene");  // load only, never create
        const auto& load = m.LastLoad();
        ASSERT_FALSE(load.recovered) << "round " << round << ": the record was damaged";
        const GameData& d = m.gameData;
        EXPECT_EQ(d.gold, d.gem) << "round " << round;
        EXPECT_EQ(d.Sword_Index.size(), 60u);
        if (d.gold != 0) {
            EXPECT_EQ(d.Sword_Index.back(), d.gold) << "round " << round;
        }
        EXPECT_EQ(d.KILL_MONSTER.size(), 500u);
        if (d.gold < reported) ++lost_rounds;
        EXPECT_GE(d.gold, reported) << "round " << round << ": a save reported done was lost";
        reported = std::max(reported, d.gold);
    }
    std::cout << kRounds << " kills, newest save reported " << reported << ", rounds that lost one "
              << lost_rounds << '\n';
    EXPECT_EQ(lost_rounds, 0);
    EXPECT_GT(reported, 0) << "no save ever completed; the test proved nothing";

    // The next save clears what the kills left half-written in the backup folder.
    std::string error;
    auto store = PreferenceStore::Open(dir.path(), error);
    ASSERT_TRUE(store) << error;
    RecordService m(Context(store.get()));
    m.Awake();
    m.StartUp("not the start-up scene");
    m.gameData.gold = m.gameData.gem = reported + 1;
    ASSERT_TRUE(m.SaveData());
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "backups")) {
        left.push_back(e.path().filename().string());
    }
    EXPECT_EQ(left.size(), static_cast<size_t>(RecordVault::kBackups + 1)) << left.back();
    for (const auto& name : left) EXPECT_TRUE(name.starts_with("record.")) << name;
}

}  // namespace
}  // namespace dawnforge
