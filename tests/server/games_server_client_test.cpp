// The game's client on its own: whom it trusts, how long it waits, and what it reports.
#include "platform/http/games_server_client.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/config/settings.h"
#include "support/http_test_server.h"
#include "support/temp_dir.h"

namespace dawnforge::test {
namespace {

// Checks the games client against small local servers, without the real service. Settings text is
// turned into options first, and the address must lose its trailing slash. The failure table then
// gives each case a fresh client with a half-second limit and compares the error's status and
// message. Status 0 means that no usable HTTP answer came back, while 200 means that one arrived
// but its body could not be read.
TEST(GamesServerClient, TakesItsAddressAndAuthoritiesFromTheSettings) {
    auto s = Settings::FromText(
        "games_server_url = https://games.example:8443/\ngames_server_ca = /etc/ca.pem\n");
    auto o = GamesServerOptions::FromSettings(s);
    EXPECT_EQ(o.url, "https://games.example:8443");
    EXPECT_EQ(o.ca_file, "/etc/ca.pem");
}

TEST(GamesServerClient, ReportsFailuresAsPlainMessages) {
    // The cases trust the certificate of the first server alone, so the second fails on its
    // certificate and the third because it does not speak TLS.
    HttpTestServer trusted(/*tls=*/true), stranger(/*tls=*/true), plain(/*tls=*/false);
    // 1500 ms is three times the client's limit of 500 ms, so this route times out.
    trusted.ServeSlowly("/v1/slot", 1500, "{}");
    trusted.Serve("/v1/achievements", "not json");
    stranger.Serve("/v1/slot", "{}");
    plain.Serve("/v1/slot", "{}");
    const std::string ca = trusted.certificate().string();

    struct Case {
        const char* what;
        std::string url, ca;
        bool achievements;  // else the slot
        long status;
        const char* says;
    };
    const Case cases[] = {
        {"no address configured", "", ca, false, 0, "no games server is configured"},
        {"nobody listening", "https://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()),
         ca, false, 0, "cannot reach the games server"},
        {"a certificate nobody vouches for", stranger.Url(""), ca, false, 0,
         "cannot reach the games server"},
        {"plain http", plain.Url(""), ca, false, 0, "cannot reach the games server"},
        {"too slow", trusted.Url(""), ca, false, 0, "cannot reach the games server"},
        {"an answer that is not JSON", trusted.Url(""), ca, true, 200, "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GamesServerOptions o;
        o.url = c.url;
        o.ca_file = c.ca;
        o.total_timeout_ms = 500;
        GamesServerClient client(o);
        // The token is made up but has the usual 64 characters. Without a session the client would
        // answer "sign in first" and the failure under test would not be reached.
        client.set_session({"someone", std::string(64, 'b'), 0});
        const auto start = std::chrono::steady_clock::now();
        // error() is read without testing ok(), because each row expects a failure.
        const GamesError e =
            c.achievements ? client.Achievements().error() : client.LoadSlot().error();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(e.status, c.status);
        EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
    }
}

}  // namespace
}  // namespace dawnforge::test
