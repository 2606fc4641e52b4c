// Kills a process in the middle of saving, many times, and checks that the store always
// opens and holds a whole, readable record.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "persistence/data_manager.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

DataManagerContext Context(PreferenceStore* store) {
    DataManagerContext ctx;
    ctx.store = store;
    ctx.passphrase = "KOVRADUNET";
    return ctx;
}

// The child: saves forever, each record internally consistent (gold == gem == the
// number of weapons in the bag), with every array full so a save takes a while.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int start) {
    std::string error;
    auto store = PreferenceStore::Open(dir, error);
    if (!store) _exit(3);
    DataManager m(Context(store.get()));
    m.Awake();
    m.StartUp("0_Logo");
    GameData& d = m.gameData;
    std::fill(d.KILL_MONSTER.begin(), d.KILL_MONSTER.end(), 1.25);
    for (int i = start;; ++i) {
        d.gold = d.gem = i;
        std::fill(d.Sword_Index.begin(), d.Sword_Index.end(), i);
        if (!m.SaveData()) _exit(4);
    }
}

TEST(CrashSafety, KilledWhileSavingTheStoreAlwaysHoldsAWholeRecord) {
    test::TempDir dir;
    std::mt19937 rng(20261222);
    std::uniform_int_distribution<int> delay_us(5'000, 250'000);
    int last_seen = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) SaveForever(dir.path(), last_seen + 1);
        usleep(static_cast<useconds_t>(delay_us(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;

        std::string error;
        auto store = PreferenceStore::Open(dir.path(), error);
        ASSERT_TRUE(store) << "round " << round << ": " << error;
        DataManager m(Context(store.get()));
        m.Awake();
        m.StartUp("not the start-up scene");  // load only, never create
        const auto& load = m.LastLoad();
        ASSERT_FALSE(load.recovered) << "round " << round << ": the record was damaged";
        const GameData& d = m.gameData;
        if (d.gold == 0) continue;  // killed before the first save finished
        EXPECT_EQ(d.gold, d.gem) << "round " << round;
        EXPECT_EQ(d.Sword_Index.size(), 60u);
        EXPECT_EQ(d.Sword_Index.back(), d.gold) << "round " << round;
        EXPECT_EQ(d.KILL_MONSTER.size(), 500u);
        EXPECT_GE(d.gold, last_seen) << "a committed save was lost";
        last_seen = d.gold;
    }
    EXPECT_GT(last_seen, 0) << "no save ever completed; the test proved nothing";
}

}  // namespace
}  // namespace dawnforge
