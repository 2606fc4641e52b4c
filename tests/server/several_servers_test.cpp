// Three servers on one PostgreSQL database behind the shipped nginx configuration, round
// robin: 200 players spread over them meet one set of accounts, coupons, leaderboards and
// sign-in counts, and killing one server loses no write it acknowledged.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "backends.h"
#include "coupon_service.h"
#include "lobby/coupons/coupon_manager.h"
#include "platform/http/http_client.h"

namespace dawnforge::test {
namespace {

// The servers read this from the file SetUp writes and the race passes it to BuildRequest, so both
// sides must use this one constant.
constexpr const char* kSecret = "secret-of-several-servers";
constexpr const char* kApp = "com.example.dawnforge";
// The second test kills index 1 and then asks indexes 0 and 2, so a change here means changing
// those too.
constexpr int kServers = 3;
// The leaderboard check needs at least 100 players to fill a top 100.
constexpr int kPlayers = 200;

// Members are destroyed in reverse order, so nginx goes before the servers behind it, and the
// temporary folder with the certificate and secret goes last. cert_ is built from dir_ and must
// stay declared after it.
class SeveralServers : public testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, and gtest then leaves the test body out, so the bodies
        // may rely on front_ and all servers being there.
        if (auto why = PostgresCluster::Unavailable(); !why.empty()) GTEST_SKIP() << why;
        if (auto why = NginxFront::Unavailable(); !why.empty()) GTEST_SKIP() << why;
        // The cluster is shared by the whole program but the database is new for each test, so
        // names, scores and coupons never meet those of another test.
        db_ = SharedPostgres().CreateDatabase();
        secret_ = dir_.path() / "coupon.secret";
        // The unnamed stream closes at the end of this statement, so the secret is on disk before
        // the first server starts.
        std::ofstream(secret_) << kSecret << "\n";
        std::vector<int> ports;
        for (int i = 0; i < kServers; ++i) {
            servers_.push_back(std::make_unique<ServerProcess>(db_, cert_, ServerArgs()));
            ports.push_back(servers_.back()->port());
        }
        // The front comes last because each server picks its own port, known only once it has been
        // constructed.
        front_ = std::make_unique<NginxFront>(ports, cert_);
    }

    std::vector<std::string> ServerArgs() const {
        return {"--trusted-proxy",      "127.0.0.1",     "--db-connections", "12",
                "--coupon-secret-file", secret_.string()};
    }

    // Each call gives a separate client with no session yet: it gets one from SignUp, or takes
    // over another client's through set_session.
    std::unique_ptr<GamesServerClient> Client(const std::string& url) const {
        GamesServerOptions o;
        o.url = url;
        o.ca_file = cert_.cert.string();
        o.total_timeout_ms = 30'000;
        // Two hundred handshakes at once through the front take a while on two busy cores.
        o.connect_timeout_ms = 30'000;
        return std::make_unique<GamesServerClient>(o);
    }

    // Runs the server binary's coupon command through the shell, on the database the servers use.
    // The address is quoted to keep the shell off its special characters, while `args` is left
    // bare so that it splits into words. Returns the exit status, or -1 when the command did not
    // exit normally.
    int Coupon(const std::string& args) const {
        const std::string cmd = std::string(DAWNFORGE_SERVER_BIN) + " coupon " + args + " --db '" +
                                db_ + "' >/dev/null 2>&1";
        const int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }

    TempDir dir_;
    TestCertificate cert_{dir_.path()};
    std::string db_;
    std::filesystem::path secret_;
    std::vector<std::unique_ptr<ServerProcess>> servers_;
    std::unique_ptr<NginxFront> front_;
};

TEST_F(SeveralServers, PlayersSpreadOverThemShareEverything) {
    // Everyone signs up through the front, so the accounts are made on all three.
    std::vector<std::unique_ptr<GamesServerClient>> players(kPlayers);
    {
        std::vector<std::thread> threads;
        // Thread t takes players t, t+20, t+40 and so on, ten each. The vector already has its
        // full size and each thread writes only its own elements, so no lock is needed.
        for (int t = 0; t < 20; ++t) {
            threads.emplace_back([&, t] {
                for (int i = t; i < kPlayers; i += 20) {
                    players[i] = Client(front_->Url());
                    auto s = players[i]->SignUp("many" + std::to_string(i), "password1");
                    EXPECT_TRUE(s.ok()) << i << ": " << (s.ok() ? "" : s.error().message);
                }
            });
        }
        for (auto& t : threads) t.join();
    }
    // A failed EXPECT in a thread does not stop the test, and everything below needs the sessions
    // made here.
    if (HasFailure()) return;

    // A session made on one works on every other.
    for (int i = 0; i < kPlayers; i += 10) {
        for (const auto& s : servers_) {
            auto direct = Client(s->Url());
            direct->set_session(players[i]->session());
            // Nobody has saved in this test, so a player without a save must still get a
            // successful answer.
            auto slot = direct->LoadSlot();
            EXPECT_TRUE(slot.ok()) << i << " on " << s->port() << ": " << slot.error().message;
        }
    }

    // Scores through the front; every server ranks them alike.
    for (int i = 0; i < kPlayers; ++i) {
        // 37 and 101 share no factor, so players 0 to 100 get each score from 0 to 100 once and
        // the other 99 repeat some. The ties are useful: servers must also agree on the order
        // within them.
        ASSERT_TRUE(players[i]->SubmitScore("shared", (i * 37) % 101).ok()) << i;
    }
    std::vector<std::vector<BoardEntry>> tops;
    std::vector<int64_t> own_ranks;
    for (const auto& s : servers_) {
        auto direct = Client(s->Url());
        direct->set_session(players[5]->session());
        auto top = direct->Top("shared", 100);
        ASSERT_TRUE(top.ok()) << top.error().message;
        tops.push_back(top.value());
        own_ranks.push_back(direct->OwnRank("shared").value().rank);
    }
    for (int s = 1; s < kServers; ++s) {
        // Sizes are asserted first so that the loop below cannot index past a shorter list.
        ASSERT_EQ(tops[s].size(), tops[0].size());
        for (size_t k = 0; k < tops[0].size(); ++k) {
            EXPECT_EQ(tops[s][k].name, tops[0][k].name) << k;
            EXPECT_EQ(tops[s][k].rank, tops[0][k].rank) << k;
        }
        EXPECT_EQ(own_ranks[s], own_ranks[0]);
    }
    EXPECT_EQ(tops[0].size(), 100u);
    // Players 30 and 131 both score 100: 30 * 37 = 1110, which leaves 100 after 1010.
    EXPECT_EQ(tops[0][0].score, 100);

    // A 7-use coupon raced by all 200, through the front and straight to each server.
    ASSERT_EQ(Coupon("add RACE7 --reward 50 --uses 7 --expires 2099-12-31"), 0);
    std::atomic<int> paid{0}, sold_out{0}, other{0};
    {
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 40; ++t) {
            threads.emplace_back([&, t] {
                HttpOptions o;
                o.ca_file = cert_.cert.string();
                o.total_timeout_ms = 30'000;
                // Two hundred handshakes at once through the front take a while on two busy cores.
                o.connect_timeout_ms = 30'000;
                HttpClient http(o);
                while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // Five players per thread, one after another, so at most 40 requests are in flight
                // at once.
                for (int i = t; i < kPlayers; i += 40) {
                    // A quarter of the players skip nginx. Players 3, 7 and 11 go to servers 0, 1
                    // and 2, and the pattern repeats every 12, so all three get direct requests.
                    const std::string base =
                        i % 4 == 3 ? servers_[i % kServers]->Url() : front_->Url();
                    const HttpResponse r =
                        http.PostJson(base + server::kCouponPath,
                                      CouponManager::BuildRequest("player" + std::to_string(i),
                                                                  "RACE7", kApp, kSecret));
                    auto answer = CouponManager::ParseResponse(r.body);
                    if (!r.ok || !answer) {
                        ++other;
                    } else if (answer->result == "success") {
                        ++paid;
                    } else if (answer->result == "sold_out") {
                        ++sold_out;
                    } else {
                        ++other;
                    }
                }
            });
        }
        go = true;
        for (auto& t : threads) t.join();
    }
    // Each request carries a different player id, so only the seven uses limit the payouts, and
    // the three counts must add up to 200.
    EXPECT_EQ(paid, 7);
    EXPECT_EQ(sold_out, kPlayers - 7);
    EXPECT_EQ(other, 0);

    // Guesses through the front go round the three servers and meet one count: five are
    // answered, then the name waits on every server.
    int wrong = 0, held = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 12; ++i) {
        // Twelve guesses over three servers are about four each, so servers counting separately
        // would never reach five and would answer all twelve with 401.
        auto guess = Client(front_->Url())->SignIn("many0", "guess" + std::to_string(i));
        ASSERT_FALSE(guess.ok());
        if (guess.error().status == 401) ++wrong;
        if (guess.error().status == 429) ++held;
    }
    // A slow machine that took past the first wait lets one more through per doubling.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(wrong, 5);
    // Under one second no extra guess is allowed. At 5 seconds log2 is 2.3, cut to 2, so up to 5 +
    // 1 + 2 = 8 may be answered.
    EXPECT_LE(wrong, 5 + (seconds < 1 ? 0 : 1 + static_cast<int>(std::log2(seconds))));
    // Fails too if a guess got any status other than 401 or 429.
    EXPECT_EQ(held, 12 - wrong);
    std::cout << kPlayers << " players over " << kServers << " servers: coupon paid " << paid
              << " of 7 to " << kPlayers << " racing; guesses answered " << wrong << ", held "
              << held << "\n";
}

TEST_F(SeveralServers, KillingOneLosesNoAcknowledgedWrite) {
    const auto duration = std::chrono::seconds(6);
    struct Player {
        std::unique_ptr<GamesServerClient> client;
        // The acked fields hold the number of the last write the server confirmed, 0 for none.
        // Each Player is touched only by its own thread until the join.
        int64_t acked_score = 0, acked_save = 0, requests = 0, failed = 0;
        std::string failure;
    };
    std::vector<Player> players(kPlayers);
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kPlayers; ++i) {
        threads.emplace_back([&, i] {
            Player& p = players[i];
            p.client = Client(front_->Url());
            auto s = p.client->SignUp("killed" + std::to_string(i), "password1");
            if (!s.ok()) p.failure = "sign-up: " + s.error().message;
            // Counted even after a failed sign-up, or the main thread would wait for ever.
            ++ready;
            while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto end = std::chrono::steady_clock::now() + duration;
            while (p.failure.empty() && std::chrono::steady_clock::now() < end) {
                // The request number is also the value written: 1 is a score, 2 a save, 3 a score.
                // Values only rise, so a later write can't be mistaken for an earlier one.
                const int64_t n = ++p.requests;
                // A write in flight on the killed server fails (nginx answers 502): it was
                // not acknowledged, so it may or may not be there.
                if (n % 2 == 1) {
                    auto r = p.client->SubmitScore("survive", n);
                    if (r.ok()) {
                        p.acked_score = n;
                    } else if (r.error().status == 502 || r.error().status == 504 ||
                               r.error().status == 0) {
                        ++p.failed;
                    } else {
                        // Any other status ends this player's loop and fails the test after the
                        // join.
                        p.failure = "score: " + std::to_string(r.error().status);
                    }
                } else {
                    // The number goes into both the text and the play time, so that the final
                    // check can tell whether they come from the same write.
                    auto r = p.client->SaveSlot("save " + std::to_string(n), n);
                    if (r.ok() && r.value().saved) {
                        p.acked_save = n;
                    } else if (!r.ok() && (r.error().status == 502 || r.error().status == 504 ||
                                           r.error().status == 0)) {
                        ++p.failed;
                    } else {
                        p.failure = "save: " + (r.ok() ? "refused" : r.error().message);
                    }
                }
            }
        });
    }
    while (ready < kPlayers) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    go = true;
    std::this_thread::sleep_for(duration / 3);
    // Two seconds in, with writes in flight, which leaves about four seconds of load on the other
    // two.
    servers_[1]->Kill();
    for (auto& t : threads) t.join();

    int64_t total = 0, failed = 0;
    for (int i = 0; i < kPlayers; ++i) {
        Player& p = players[i];
        ASSERT_EQ(p.failure, "") << "player " << i;
        total += p.requests;
        failed += p.failed;
        // Asked straight from a server that lived.
        auto direct = Client(servers_[i % 2 == 0 ? 0 : 2]->Url());
        direct->set_session(p.client->session());
        if (p.acked_score > 0) {
            auto own = direct->OwnRank("survive");
            ASSERT_TRUE(own.ok()) << own.error().message;
            // At least, not equal: if 41 was acknowledged and 43 failed with a 502, 43 may still
            // have been stored.
            EXPECT_GE(own.value().score, p.acked_score) << i;
        }
        if (p.acked_save > 0) {
            auto slot = direct->LoadSlot();
            ASSERT_TRUE(slot.ok()) << slot.error().message;
            EXPECT_GE(slot.value().play_time, p.acked_save) << i;
            EXPECT_EQ(slot.value().data, "save " + std::to_string(slot.value().play_time)) << i;
        }
    }
    // Two requests or more means each player tried both a score and a save.
    for (const auto& p : players) EXPECT_GT(p.requests, 1);
    // With every failure string empty, each request was either acknowledged or counted as failed,
    // so the subtraction gives the acknowledged ones.
    std::cout << total << " requests from " << kPlayers << " players through nginx to " << kServers
              << " servers in " << duration.count() << " s, one killed after "
              << duration.count() / 3 << " s: " << failed << " failed, " << total - failed
              << " acknowledged, none lost\n";
}

}  // namespace
}  // namespace dawnforge::test
