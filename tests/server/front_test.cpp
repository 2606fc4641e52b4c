// The server's HTTP front against clients that hold connections without using them: idle
// sockets, slow headers, one address opening many, and the metrics it keeps about them.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "backends.h"

namespace dawnforge::test {
namespace {

using Clock = std::chrono::steady_clock;

// The metrics' samples by their full name with labels (`name{a="b"}`).
std::map<std::string, double> Samples(const std::string& text) {
    std::map<std::string, double> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.rfind(' ');
        out[line.substr(0, space)] = std::stod(line.substr(space + 1));
    }
    return out;
}

std::string Metrics(const ServerProcess& s) {
    RawConnection c(s.metrics_port(), "");
    RawResponse r = c.Request("GET", "/metrics");
    EXPECT_EQ(r.status, 200);
    return r.body;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

class FrontTest : public BackendTest {};

TEST_P(FrontTest, IdleAndSlowClientsDoNotHoldUpTheRest) {
    // Full size: 5,000 sockets that send nothing and 500 that send their headers a byte
    // at a time, from 200 addresses, with the cap per address on.
    constexpr size_t kIdle = 5'000, kSlow = 500;
    if (RaiseFileLimit(kIdle + kSlow + 512) < kIdle + kSlow + 512) {
        GTEST_SKIP() << "the descriptor limit is below " << kIdle + kSlow + 512;
    }
    // Time-outs longer than the test: on a loaded machine the crowd takes longer to open
    // than the default handshake and header time-outs, and the server would rightly drop
    // and the crowd reopen some of it while it is counted.
    StartServer({"--max-per-address", "64", "--metrics-listen", "127.0.0.1:0",
                 "--handshake-timeout", "600", "--header-timeout", "600"});
    Player("crowded");
    ConnectionCrowd crowd(server_->port(), cert_.cert.string(), kIdle, kSlow);
    ASSERT_EQ(crowd.open(), kIdle + kSlow);

    // Every probe is a new client: a connection, a handshake and one request.
    std::vector<double> health_ms, sign_in_ms;
    for (int i = 0; i < 60; ++i) {
        const auto start = Clock::now();
        RawConnection c(server_->port(), cert_.cert.string(), 3'000);
        RawResponse r = c.Request("GET", "/v1/health");
        health_ms.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ASSERT_EQ(r.status, 200) << "probe " << i;

        if (i % 3 == 0) {
            const auto s = Clock::now();
            auto client = NewClient();
            auto in = client->SignIn("crowded", "password1");
            sign_in_ms.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - s).count());
            ASSERT_TRUE(in.ok()) << in.error().message;
        }
    }
    // The server really held them all while it answered.
    const auto samples = Samples(Metrics(*server_));
    EXPECT_GE(samples.at("dawnforge_open_connections"), double(kIdle + kSlow));
    EXPECT_EQ(samples.count("dawnforge_connections_dropped_total{reason=\"per_address\"}"), 0u);
    // For the record (the benchmark measures them on a release build).
    std::cout << "with " << kIdle << " idle and " << kSlow << " slow connections: health p50 "
              << Percentile(health_ms, 0.5) << " ms, p99 " << Percentile(health_ms, 0.99)
              << " ms; sign-in p50 " << Percentile(sign_in_ms, 0.5) << " ms, p99 "
              << Percentile(sign_in_ms, 0.99) << " ms; reopened " << crowd.reopened() << "\n";
}

TEST_P(FrontTest, OneAddressIsCappedAndStalledConnectionsAreClosed) {
    // Two-second time-outs: short enough to wait out, long enough for eight handshakes on two
    // busy cores.
    StartServer({"--max-per-address", "8", "--handshake-timeout", "2", "--header-timeout", "2",
                 "--body-timeout", "2", "--idle-timeout", "2", "--metrics-listen", "127.0.0.1:0"});
    const std::string ca = cert_.cert.string();

    // Eight from one address are held; the ninth is closed at once, and another address
    // is still served.
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 8; ++i) {
        held.push_back(std::make_unique<RawConnection>(server_->port(), ca, 3'000, "127.2.0.1"));
        ASSERT_TRUE(held.back()->connected()) << i;
    }
    RawConnection ninth(server_->port(), ca, 3'000, "127.2.0.1", /*handshake=*/false);
    EXPECT_TRUE(ninth.ClosedWithin(1'000));
    RawConnection other(server_->port(), ca, 3'000, "127.2.0.2");
    EXPECT_EQ(other.Request("GET", "/v1/health").status, 200);
    // One that was held still works, and once it goes its place is free.
    EXPECT_EQ(held[0]->Request("GET", "/v1/health").status, 200);
    held.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawConnection again(server_->port(), ca, 3'000, "127.2.0.1");
    EXPECT_EQ(again.Request("GET", "/v1/health").status, 200);

    struct Case {
        const char* what;
        bool handshake;
        std::string sent;  // after the handshake
    };
    const Case cases[] = {
        {"no handshake", false, ""},
        {"no request", true, ""},
        {"headers that never end", true, "GET /v1/health HTTP/1.1\r\nHost: x\r\n"},
        {"a body that never comes", true,
         "PUT /v1/slot HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"data\":"},
        {"kept alive after an answer", true, "GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection conn(server_->port(), ca, 3'000, "127.2.0.3", c.handshake);
        ASSERT_TRUE(conn.connected());
        if (!c.sent.empty()) {
            ASSERT_TRUE(conn.Send(c.sent));
        }
        if (c.sent.ends_with("\r\n\r\n")) {
            EXPECT_EQ(conn.Read().status, 200);
        }
        const auto start = Clock::now();
        // Two seconds of grace past the time-out: the front looks for late ones ten times
        // a second.
        EXPECT_TRUE(conn.ClosedWithin(4'000));
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(1'000));
    }
    auto samples = Samples(Metrics(*server_));
    for (const char* reason :
         {"per_address", "handshake_timeout", "header_timeout", "body_timeout"}) {
        EXPECT_GE(
            samples[std::string("dawnforge_connections_dropped_total{reason=\"") + reason + "\"}"],
            1)
            << reason;
    }
}

TEST_P(FrontTest, MetricsAreOnTheirOwnAddressInPrometheusText) {
    StartServer({"--metrics-listen", "127.0.0.1:0", "--db-connections", "5"});
    auto p = Player("metered");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(p->SubmitScore("secret_board_name", i).ok());
    RawConnection raw(server_->port(), cert_.cert.string());
    EXPECT_EQ(raw.Request("GET", "/v1/health").status, 200);
    EXPECT_EQ(raw.Request("GET", "/v1/nothing").status, 404);
    // Not on the public address, and the metrics address serves nothing else.
    RawResponse public_metrics = raw.Request("GET", "/metrics");
    EXPECT_EQ(public_metrics.status, 404);
    EXPECT_EQ(public_metrics.body.find("dawnforge_"), std::string::npos);
    RawConnection private_side(server_->metrics_port(), "");
    EXPECT_EQ(private_side.Request("GET", "/v1/health").status, 404);

    RawConnection scrape(server_->metrics_port(), "");
    RawResponse r = scrape.Request("GET", "/metrics");
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.Header("content-type"), "text/plain; version=0.0.4");
    // Every line is a comment (# HELP / # TYPE) or a sample `name{labels} value`, and every
    // sample's family was typed first.
    const std::regex sample(R"(([a-z_]+)(\{([a-z_]+="[^"\\]*",?)*\})? -?[0-9.e+-]+)");
    const std::regex type(R"(# TYPE ([a-z_]+) (counter|gauge|histogram))");
    std::vector<std::string> typed;
    std::istringstream in(r.body);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (line.starts_with("# HELP ")) continue;
        if (std::regex_match(line, m, type)) {
            typed.push_back(m[1]);
            continue;
        }
        ASSERT_TRUE(std::regex_match(line, m, sample)) << line;
        const std::string family = line.substr(0, line.find_first_of("{ "));
        EXPECT_TRUE(std::any_of(typed.begin(), typed.end(), [&](const std::string& t) {
            return family.starts_with(t);
        })) << line;
    }
    const auto s = Samples(r.body);
    EXPECT_EQ(s.at("dawnforge_requests_total{route=\"/v1/boards/{name}/scores\",status=\"200\"}"),
              3);
    EXPECT_EQ(s.at("dawnforge_requests_total{route=\"/v1/health\",status=\"200\"}"), 1);
    // /v1/nothing and /metrics on the public side, /v1/health on the private one.
    EXPECT_EQ(s.at("dawnforge_requests_total{route=\"unmatched\",status=\"404\"}"), 3);
    // A player's value never becomes a label.
    EXPECT_EQ(r.body.find("secret_board_name"), std::string::npos);
    // The histogram's buckets only grow, up to the count.
    const std::string route = "route=\"/v1/boards/{name}/scores\"";
    double last = 0;
    for (const char* le : {"0.001", "0.01", "0.1", "1", "10", "+Inf"}) {
        const double n =
            s.at("dawnforge_request_seconds_bucket{" + route + ",le=\"" + std::string(le) + "\"}");
        EXPECT_GE(n, last) << le;
        last = n;
    }
    EXPECT_EQ(last, 3);
    EXPECT_EQ(s.at("dawnforge_request_seconds_count{" + route + "}"), 3);
    EXPECT_GT(s.at("dawnforge_request_seconds_sum{" + route + "}"), 0);
    // The scrape's own connection, the raw one and the player's.
    EXPECT_GE(s.at("dawnforge_open_connections"), 2);
    EXPECT_EQ(s.at("dawnforge_db_connections{state=\"max\"}"), 5);
    EXPECT_LE(s.at("dawnforge_db_connections{state=\"in_use\"}"),
              s.at("dawnforge_db_connections{state=\"open\"}"));
}

INSTANTIATE_TEST_SUITE_P(Backends, FrontTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace dawnforge::test
