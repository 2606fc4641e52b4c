// 200 players at once on loopback, for a bounded time: every acknowledged write is there
// afterwards and the server never fails a request.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "backends.h"

namespace dawnforge::test {
namespace {

using LoadTest = BackendTest;

// Each player runs on a thread of its own and remembers the number of its last acknowledged score
// and save. Once the threads are joined, the main thread asks the server for both and compares.
TEST_P(LoadTest, TwoHundredPlayersLoseNoWrite) {
    constexpr int kPlayers = 200;
    const auto duration = std::chrono::seconds(8);
    StartServer();

    struct Player {
        std::unique_ptr<GamesServerClient> client;
        int64_t acked_score = 0, acked_save = 0, requests = 0;
        std::string failure;
    };
    // The vector gets its full size here and never grows, so the references the threads take stay
    // valid. Each thread writes to its own element and the main thread reads them after the joins,
    // so no lock is needed.
    std::vector<Player> players(kPlayers);
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kPlayers; ++i) {
        threads.emplace_back([&, i] {
            Player& p = players[i];
            p.client = NewClient();
            auto s = p.client->SignUp("load" + std::to_string(i), "password1");
            if (!s.ok()) p.failure = "sign-up: " + s.error().message;
            // Counted even when the sign-up failed, since the main thread waits for all 200 and
            // would otherwise never set go.
            ++ready;
            while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto end = std::chrono::steady_clock::now() + duration;
            while (p.failure.empty() && std::chrono::steady_clock::now() < end) {
                // Numbers start at 1 and climb: 1 is a score, 2 a save, 3 a score of 3. As each
                // score beats the player's last, the best one on the board must equal the last
                // acknowledged.
                const int64_t n = ++p.requests;
                if (n % 2 == 1) {
                    auto r = p.client->SubmitScore("load", n);
                    if (!r.ok()) {
                        p.failure =
                            "score: " + std::to_string(r.error().status) + " " + r.error().message;
                    } else {
                        p.acked_score = n;
                    }
                } else {
                    auto r = p.client->SaveSlot("save " + std::to_string(n), n);
                    // A save can be answered without error and still not be kept, so saved is
                    // checked as well.
                    if (!r.ok() || !r.value().saved) {
                        p.failure = "save: " + (r.ok() ? "refused" : r.error().message);
                    } else {
                        p.acked_save = n;
                    }
                }
            }
        });
    }
    while (ready < kPlayers) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    go = true;
    for (auto& t : threads) t.join();

    int64_t total = 0;
    for (int i = 0; i < kPlayers; ++i) {
        Player& p = players[i];
        ASSERT_EQ(p.failure, "") << "player " << i;
        total += p.requests;
        // Zero means no score was ever acknowledged, so there is nothing to look up.
        if (p.acked_score > 0) {
            auto own = p.client->OwnRank("load");
            ASSERT_TRUE(own.ok()) << own.error().message;
            EXPECT_EQ(own.value().score, p.acked_score) << i;
        }
        if (p.acked_save > 0) {
            auto slot = p.client->LoadSlot();
            ASSERT_TRUE(slot.ok()) << slot.error().message;
            EXPECT_EQ(slot.value().data, "save " + std::to_string(p.acked_save)) << i;
        }
    }
    // Everyone got through, not only a few fast threads.
    for (const auto& p : players) EXPECT_GT(p.requests, 1);
    RecordProperty("requests", std::to_string(total));
    std::cout << total << " requests from " << kPlayers << " players in " << duration.count()
              << " s\n";
    const std::string log = server_->Log();
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Backends, LoadTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace dawnforge::test
