// The storage on its own: ranks from the bucket counts against a plain count, on both
// back ends.
#include "server_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>

#include "backends.h"

namespace dawnforge::test {
namespace {

using server::OpenServerStore;
using ServerStoreTest = BackendTest;

// Three rounds of submissions are fed to the store and to a plain map of best scores, and after
// each round the two must agree on ranks.
TEST_P(ServerStoreTest, RanksMatchAPlainCount) {
    auto store = OpenServerStore(db_, 4);
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Scores near bucket edges and both ends of the range, where shifting goes wrong.
    std::vector<int64_t> pool = {
        kMin, kMin + 1, -65537, -65536,           -256,     -255, -1, 0, 1, 255, 256,
        257,  65535,    65536,  int64_t{1} << 40, kMax - 1, kMax};
    // The fixed seed gives the same pool and the same submissions on every run, so a failure can
    // be repeated.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 40; ++i) pool.push_back(static_cast<int64_t>(rng() % 2000) - 1000);
    for (int i = 0; i < 10; ++i) pool.push_back(static_cast<int64_t>(rng()));

    std::vector<int64_t> accounts;
    for (int i = 0; i < 60; ++i) {
        accounts.push_back(*store->CreateAccount("p" + std::to_string(i), "x", 0));
    }
    std::map<int64_t, int64_t> best;  // account -> best score
    // A rank is one more than the number of strictly better scores, so equal scores share it: with
    // bests 5, 5 and 3, probe 5 ranks 1 and probe 3 ranks 3. Probes need not be held by anyone. A
    // failed ASSERT leaves only this lambda, and the test goes on to the next round.
    auto check = [&] {
        for (int64_t probe : pool) {
            const int64_t better = std::count_if(best.begin(), best.end(),
                                                 [&](const auto& b) { return b.second > probe; });
            ASSERT_EQ(store->RankOf("b", probe), better + 1) << probe;
        }
        for (const auto& [account, score] : best) {
            auto own = store->Own("b", account);
            ASSERT_TRUE(own);
            ASSERT_EQ(own->score, score);
            ASSERT_EQ(own->rank, store->RankOf("b", score));
        }
    };
    for (int round = 0; round < 3; ++round) {
        for (int64_t account : accounts) {
            const int64_t score = pool[rng() % pool.size()];
            auto w = store->SubmitScore("b", account, score, round);
            auto it = best.find(account);
            // An equal score is not an improvement, while an account's first score is one even at
            // the lowest value.
            const bool improves = it == best.end() || score > it->second;
            ASSERT_EQ(w.improved, improves);
            if (improves) best[account] = score;
            ASSERT_EQ(w.best, best[account]);
        }
        check();
    }
    // Another board is counted on its own.
    EXPECT_EQ(store->RankOf("other", 0), 1);
    EXPECT_TRUE(store->Top("other", 10).empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerStoreTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace dawnforge::test
