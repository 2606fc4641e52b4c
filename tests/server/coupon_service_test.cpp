// Coupons end to end: the game's request through the game's HTTP client to the real server
// over HTTPS, on both storage back ends.
#include "coupon_service.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "backends.h"
#include "lobby/coupons/coupon_manager.h"
#include "platform/http/http_client.h"

namespace dawnforge::test {
namespace {

// Sets up coupons with the server binary's own command line, redeems them over HTTPS with the
// game's request code, and compares the answers with the stored counts. The fixture writes the
// secret file before it starts the server, because the server is told its path at launch. Coupon()
// then changes the database while that server runs, and Redeem() signs, posts and parses one
// request. One test walks single outcomes in a fixed order, another races threads for limited
// uses; the date test needs no server.
constexpr const char* kSecret = "s3cret-for-the-run";
constexpr const char* kApp = "com.example.dawnforge";

class CouponServer : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        // A skip in the base SetUp() returns from that function alone, so without this check a
        // skipped back end would still start a server.
        if (IsSkipped()) return;
        secret_file_ = dir_.path() / "coupon.secret";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the server starts. The newline is not part of kSecret, so the server must leave it out
        // of the key.
        std::ofstream(secret_file_) << kSecret << "\n";
        StartServer({"--coupon-secret-file", secret_file_.string()});
    }

    // `dawnforge-server coupon ...` against the test's database; its exit status.
    int Coupon(const std::string& args) const {
        // The database name is quoted so that the shell passes it as one word; args stays unquoted
        // because it holds several.
        const std::string cmd = std::string(DAWNFORGE_SERVER_BIN) + " coupon " + args + " --db '" +
                                db_ + "' >/dev/null 2>&1";
        // std::system() returns a wait status, not an exit code, so it has to be unpacked; -1
        // means the shell did not exit normally.
        const int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }

    HttpOptions Http() const {
        HttpOptions o;
        o.ca_file = cert_.cert.string();
        o.total_timeout_ms = 30'000;
        return o;
    }

    std::string Endpoint() const { return server_->Url() + server::kCouponPath; }

    // The game's request for `user` and `code`; the answer as the game reads it.
    std::optional<CouponResponse> Redeem(HttpClient& http, const std::string& user,
                                         const std::string& code,
                                         const std::string& secret = kSecret) const {
        const HttpResponse r =
            http.PostJson(Endpoint(), CouponManager::BuildRequest(user, code, kApp, secret));
        // An ASSERT needs a void function, so a failed request is recorded here and callers check
        // the optional.
        EXPECT_TRUE(r.ok) << r.error;
        return CouponManager::ParseResponse(r.body);
    }

    std::filesystem::path secret_file_;
};

// The operator can add only what the game pays: gems from 50 to the game's guard (99 resets
// the reward timers); below 50 are shop packages the game does not have.
TEST_P(CouponServer, AddRefusesRewardsTheGameCannotPay) {
    struct Case {
        const char* reward;
        bool accepted;
    };
    const Case cases[] = {{"50", true},    {"99", true},    {"1000000", true},  {"0", false},
                          {"1", false},    {"49", false},   {"1000001", false}, {"5000000", false},
                          {"-100", false}, {"12.5", false}, {"lots", false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        const std::string code = "R" + std::to_string(n++);
        EXPECT_EQ(
            Coupon("add " + code + " --reward " + c.reward + " --uses 1 --expires 2099-12-31") == 0,
            c.accepted);
    }
    // The refusal names the range.
    const std::string cmd =
        std::string(DAWNFORGE_SERVER_BIN) +
        " coupon add BIG --reward 5000000 --uses 1 --expires 2099-12-31 --db '" + db_ + "' 2>&1";
    std::string said;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p) != nullptr) said += buf;
        pclose(p);
    }
    EXPECT_NE(said.find("50 to 1000000 gems"), std::string::npos) << said;
}

TEST_P(CouponServer, AnswersEveryOutcomeInTheGamesWords) {
    ASSERT_EQ(Coupon("add WELCOME --reward 100 --uses 2 --expires 2099-12-31"), 0);
    ASSERT_EQ(Coupon("add RESET --reward 99 --uses 5 --expires 2099-12-31"), 0);
    ASSERT_EQ(Coupon("add OLD --reward 100 --uses 5 --expires 2020-01-01"), 0);
    ASSERT_EQ(Coupon("add GONE --reward 100 --uses 5 --expires 2099-12-31"), 0);
    ASSERT_EQ(Coupon("disable gone"), 0);
    EXPECT_NE(Coupon("add welcome --reward 100 --uses 1 --expires 2099-12-31"), 0);  // taken
    EXPECT_NE(Coupon("disable NOPE"), 0);

    HttpClient http(Http());
    struct Case {
        const char* what;
        std::string user, code, secret, result, reward;
    };
    const Case cases[] = {
        {"a first use pays", "hero", "WELCOME", kSecret, "success", "100"},
        {"codes match in any case", "ally", "welcome", kSecret, "success", "100"},
        {"a second use by the same player", "hero", "WELCOME", kSecret, "already_used", "0"},
        {"the uses are spent", "third", "WELCOME", kSecret, "sold_out", "0"},
        {"the reset reward", "hero", "RESET", kSecret, "success", "99"},
        {"an unknown code", "hero", "NOPE", kSecret, "not_found", "0"},
        {"a disabled code", "hero", "GONE", kSecret, "not_found", "0"},
        {"past its last day", "hero", "OLD", kSecret, "expired", "0"},
        {"signed with another secret", "fourth", "RESET", "guess", "invalid_hash", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = Redeem(http, c.user, c.code, c.secret);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->result, c.result);
        EXPECT_EQ(r->reward, c.reward);
    }

    // The digest in capitals is not the digest; a request without one is malformed.
    nlohmann::json upper =
        nlohmann::json::parse(CouponManager::BuildRequest("fifth", "RESET", kApp, kSecret));
    std::string h = upper["hash"];
    for (char& ch : h) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    upper["hash"] = h;
    HttpResponse r = http.PostJson(Endpoint(), upper.dump());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(CouponManager::ParseResponse(r.body)->result, "invalid_hash");
    upper.erase("hash");
    EXPECT_EQ(http.PostJson(Endpoint(), upper.dump()).status, 400);
    EXPECT_EQ(http.PostJson(Endpoint(), "not json").status, 400);
}

// A hundred different players compete for 10 uses of RUSH, so 10 are paid and 90 find it sold out.
// The same hundred threads redeem MINE as one player, so one succeeds although 10 uses exist.
TEST_P(CouponServer, ConcurrentRedemptionsPayEachUseOnce) {
    ASSERT_EQ(Coupon("add RUSH --reward 100 --uses 10 --expires 2099-12-31"), 0);
    ASSERT_EQ(Coupon("add MINE --reward 100 --uses 10 --expires 2099-12-31"), 0);
    constexpr int kPlayers = 100;
    std::atomic<int> paid{0}, sold_out{0}, mine_paid{0}, other{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kPlayers; ++i) {
        threads.emplace_back([&, i] {
            HttpClient http(Http());
            auto a = Redeem(http, "player" + std::to_string(i), "RUSH");
            if (a && a->result == "success")
                ++paid;
            else if (a && a->result == "sold_out")
                ++sold_out;
            else
                ++other;
            // One player racing themself on another code.
            auto b = Redeem(http, "twin", "MINE");
            // already_used is the expected answer for the losing attempts and is not counted; a
            // missing or different answer lands in other, which must stay 0.
            if (b && b->result == "success")
                ++mine_paid;
            else if (!b || b->result != "already_used")
                ++other;
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(paid.load(), 10);
    EXPECT_EQ(sold_out.load(), kPlayers - 10);
    EXPECT_EQ(mine_paid.load(), 1);
    EXPECT_EQ(other.load(), 0);

    // Reads the counts from the database itself, so a use paid but not recorded would show here.
    auto store = server::OpenServerStore(db_, 1);
    for (const server::Coupon& c : store->Coupons()) {
        EXPECT_EQ(c.used, c.code == "RUSH" ? 10 : 1) << c.code;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CouponServer,
                         testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

TEST(CouponDates, LastDayAndBack) {
    // The stamp is the end of the named day: 24 * 60 * 60 * 1000 = 86,400,000 ms after the epoch.
    EXPECT_EQ(server::CouponExpiryFromDate("1970-01-01"), 86'400'000);
    EXPECT_EQ(server::CouponExpiryDate(server::CouponExpiryFromDate("2027-01-31")), "2027-01-31");
    // -1 marks a refused date. 2027-02-30 has the right form but does not exist, and must not roll
    // over into March.
    for (const char* bad : {"2027-02-30", "2027-1-31", "27-01-31", "2027-01-31x", "", "soon"}) {
        EXPECT_EQ(server::CouponExpiryFromDate(bad), -1) << bad;
    }
}

}  // namespace
}  // namespace dawnforge::test
