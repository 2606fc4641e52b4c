/*
 * Drives an HttpClient against a local test server. It covers plain fetches, the ways a fetch can
 * fail, certificate checks and asynchronous answers, then checks IsWebAddress on its own. Each
 * fetching test first tells the server what to serve, builds a client with the options it needs,
 * and judges the returned response by its ok flag, body and error text.
 */
#include "platform/http/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/http_test_server.h"

namespace dawnforge {
namespace {

using test::HttpTestServer;

TEST(HttpClient, FetchesAndReportsFailuresAsFailures) {
    HttpTestServer server;
    server.Serve("/sheet", "a\tb\nc\td\n");
    server.ServeSlowly("/slow", 1'000, "late");
    server.Serve("/big", std::string(300'000, 'x'));

    HttpOptions options;
    options.total_timeout_ms = 500;
    // The limits sit below what the server offers: /big sends 300,000 bytes against this cap of
    // 100,000.
    options.max_body_bytes = 100'000;
    HttpClient http(options);

    auto ok = http.Get(server.Url("/sheet"));
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "a\tb\nc\td\n");

    struct Case {
        // error_part is looked up as a substring. Leaving off the first letter lets "imed out"
        // match both "Timed out" and "timed out".
        std::string url, error_part;
    };
    const std::vector<Case> cases = {
        {server.Url("/missing"), "HTTP status 404"},
        {server.Url("/big"), "larger than 100000 bytes"},
        {server.Url("/slow"), "imed out"},
        {"http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/", "onnect"},
        {"file:///etc/passwd", "rotocol"},
        {"gopher://127.0.0.1/", "rotocol"},
    };
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        auto r = http.Get(c.url);
        EXPECT_FALSE(r.ok) << c.url;
        // A failed fetch must not hand over a partial body, even for /big, where bytes do exist.
        EXPECT_TRUE(r.body.empty()) << c.url;
        EXPECT_NE(r.error.find(c.error_part), std::string::npos) << c.url << ": " << r.error;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.url;
    }
}

TEST(HttpClient, VerifiesCertificates) {
    HttpTestServer server(/*tls=*/true);
    server.Serve("/doc", "{}");
    HttpClient untrusting;
    // With default options the server's certificate is not accepted, so the error has to name the
    // certificate as the cause.
    auto refused = untrusting.Get(server.Url("/doc"));
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

    HttpOptions options;
    options.ca_file = server.certificate().string();
    HttpClient trusting(options);
    auto ok = trusting.Get(server.Url("/doc"));
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.body, "{}");
}

TEST(HttpClient, AsynchronousAnswersArriveThroughPoll) {
    HttpTestServer server;
    server.Serve("/a", "first");
    server.Serve("/b", "second");
    HttpClient http;
    std::vector<std::string> answers;
    http.GetAsync(server.Url("/a"), [&](const HttpResponse& r) { answers.push_back(r.body); });
    const auto dropped = http.GetAsync(server.Url("/b"), [&](const HttpResponse&) {
        ADD_FAILURE() << "a cancelled transfer answered";
    });
    // Cancelled before the first Poll, so the callback for /b must never run.
    http.Cancel(dropped);
    EXPECT_TRUE(answers.empty());  // nothing arrives outside Poll
    // Up to 500 rounds with a 2 ms pause give the transfer at least a second; if it never
    // finishes, the comparison below fails instead of the test hanging.
    for (int i = 0; i < 500 && http.Pending() > 0; ++i) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(answers, std::vector<std::string>{"first"});
}

TEST(HttpClient, OnlyWebAddressesAreWebAddresses) {
    for (const char* good : {"http://a", "https://example.org/x?y=1", "HTTPS://A/B"}) {
        EXPECT_TRUE(IsWebAddress(good)) << good;
    }
    for (const char* bad : {"", "http://", "ftp://x", "javascript:alert(1)", "file:///etc",
                            "https://x/ y", "https://x/\n", "-https://x", "www.example.org"}) {
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
    }
}

}  // namespace
}  // namespace dawnforge
