// Failed sign-ins are held back per name and per address, with waits that grow, in the
// database: guesses spread over several servers on one database meet one count.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>

#include "backends.h"

namespace dawnforge::test {
namespace {

// The servers trust 127.0.0.1 as their front, so each request names its client address
// in X-Real-IP, as nginx does.
RawResponse SignInFrom(int port, const std::string& ca, const std::string& address,
                       const std::string& name, const std::string& password) {
    RawConnection c(port, ca);
    return c.Request("POST", "/v1/sessions",
                     nlohmann::json{{"name", name}, {"password", password}}.dump(),
                     {{"X-Real-IP", address}});
}

// Seconds, from the header; -1 when the answer has none or disagrees with its body.
int RetryAfter(const RawResponse& r) {
    const std::string header = r.Header("retry-after");
    auto body = nlohmann::json::parse(r.body, nullptr, false);
    if (header.empty() || !body.is_object() || !body["retry_after"].is_number_integer()) return -1;
    const int seconds = std::stoi(header);
    return body["retry_after"].get<int>() == seconds ? seconds : -1;
}

using ThrottleTest = BackendTest;

TEST_P(ThrottleTest, GuessesMeetGrowingWaitsWhileThePlayerSignsIn) {
    // Waits of 3 s and 6 s: long enough that a loaded machine's slow requests do not
    // outlast one by accident.
    StartServer({"--trusted-proxy", "127.0.0.1", "--sign-in-wait", "3000"});
    const std::string ca = cert_.cert.string();
    const int port = server_->port();
    Player("vic", "the right one");
    // Vic signs in from home once, so that address is known to the account.
    ASSERT_EQ(SignInFrom(port, ca, "10.0.0.1", "vic", "the right one").status, 200);

    // From elsewhere: five wrong guesses are only wrong, then the name must wait.
    const std::string attacker = "10.6.6.6";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(SignInFrom(port, ca, attacker, "vic", "guess" + std::to_string(i)).status, 401);
    }
    RawResponse held = SignInFrom(port, ca, attacker, "vic", "guess5");
    ASSERT_EQ(held.status, 429) << held.body;
    EXPECT_EQ(RetryAfter(held), 3);
    // The right password does not get through the wait either: waiting tells nothing.
    EXPECT_EQ(SignInFrom(port, ca, attacker, "vic", "the right one").status, 429);
    // Vic at home is not held up by the attacker's guesses.
    EXPECT_EQ(SignInFrom(port, ca, "10.0.0.1", "vic", "the right one").status, 200);
    // A new address for vic meets the name's wait too, but never a long one.
    RawResponse away = SignInFrom(port, ca, "10.0.0.2", "vic", "the right one");
    EXPECT_EQ(away.status, 429);
    EXPECT_LE(RetryAfter(away), 60);

    // After the wait one more guess goes, and the next wait is longer.
    std::this_thread::sleep_for(std::chrono::milliseconds(3'100));
    EXPECT_EQ(SignInFrom(port, ca, attacker, "vic", "guess6").status, 401);
    RawResponse longer = SignInFrom(port, ca, attacker, "vic", "guess7");
    ASSERT_EQ(longer.status, 429);
    EXPECT_EQ(RetryAfter(longer), 6);

    // One address guessing many names meets the address's own count: twenty go, then it
    // waits, whatever name it tries next.
    const std::string sprayer = "10.7.7.7";
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(SignInFrom(port, ca, sprayer, "nobody" + std::to_string(i), "password1").status,
                  401)
            << i;
    }
    RawResponse sprayed = SignInFrom(port, ca, sprayer, "somebody", "password1");
    EXPECT_EQ(sprayed.status, 429);
    EXPECT_EQ(RetryAfter(sprayed), 3);
    // Through the game's client a wait reads as the server's words.
    auto client = NewClient();
    auto r = client->SignIn("vic", "guess8");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().status, 429) << r.error().message;
    EXPECT_NE(r.error().message.find("try again in"), std::string::npos) << r.error().message;
}

TEST_P(ThrottleTest, ASuccessClearsTheNamesCount) {
    StartServer({"--trusted-proxy", "127.0.0.1"});
    const std::string ca = cert_.cert.string();
    Player("wes", "the right one");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string from = "10.1.0." + std::to_string(round + 1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(SignInFrom(server_->port(), ca, from, "wes", "typo").status, 401);
        }
        // The fifth try is the right one, from an address new to the account; the typos
        // before it are forgotten, so the next round has its free tries again.
        EXPECT_EQ(SignInFrom(server_->port(), ca, from, "wes", "the right one").status, 200);
    }
}

// Guesses spread over two servers on one database, all at once: the first five are
// answered (wrong), every other one waits. On PostgreSQL only, the store for several
// processes.
TEST(SharedThrottle, ParallelGuessesOverTwoServersMeetOneCount) {
    if (auto why = PostgresCluster::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    TempDir dir;
    TestCertificate cert(dir.path());
    const std::string db = SharedPostgres().CreateDatabase();
    // A first wait no burst on a loaded machine outlasts.
    const std::vector<std::string> options = {"--trusted-proxy", "127.0.0.1", "--sign-in-wait",
                                              "30000"};
    ServerProcess a(db, cert, options);
    ServerProcess b(db, cert, options);
    {
        RawConnection c(a.port(), cert.cert.string());
        ASSERT_EQ(c.Request("POST", "/v1/accounts", R"({"name":"xena","password":"the right one"})")
                      .status,
                  201);
    }
    constexpr int kGuesses = 64;
    std::atomic<int> wrong{0}, held{0}, other{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kGuesses; ++i) {
        threads.emplace_back([&, i] {
            const int port = i % 2 == 0 ? a.port() : b.port();
            RawConnection c(port, cert.cert.string(), 30'000);
            while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Each from its own address: only the name's count stands in the way.
            RawResponse r = c.Request(
                "POST", "/v1/sessions", R"({"name":"xena","password":"guess"})",
                {{"X-Real-IP", "10.9." + std::to_string(i / 200) + "." + std::to_string(i % 200)}});
            (r.status == 401 ? wrong : r.status == 429 ? held : other)++;
        });
    }
    const auto start = std::chrono::steady_clock::now();
    go = true;
    for (auto& t : threads) t.join();
    // Five go at once; a slow machine that took past the first wait lets one more through
    // for each doubling of the wait.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int allowed = 5 + (seconds < 1 ? 0 : 1 + static_cast<int>(std::log2(seconds)));
    EXPECT_GE(wrong, 5);
    EXPECT_LE(wrong, allowed) << "in " << seconds << " s";
    EXPECT_EQ(held, kGuesses - wrong);
    EXPECT_EQ(other, 0);
    std::cout << kGuesses << " parallel guesses over two servers: " << wrong << " answered, "
              << held << " held back\n";
    // Either server now holds the name back.
    for (const ServerProcess* s : {&a, &b}) {
        EXPECT_EQ(SignInFrom(s->port(), cert.cert.string(), "10.9.9.9", "xena", "guess").status,
                  429);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ThrottleTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace dawnforge::test
