// dawnforge-server's front under a crowd, and behind nginx.
//
// Health and sign-in, each from a new client (a connection, a handshake, one request), on
// SQLite: quiet, then crowded by 5,000 connections that send nothing and 500 that send
// their headers a byte every 300 ms (from 200 loopback addresses, the cap per address on);
// p50_ms and p99_ms.
// Players: 200 players at once for 15 s, each alternating a score and a small save, on
// PostgreSQL (fsync on): straight to one server, through the shipped nginx front to it,
// and through nginx to three servers on the same database; req/s, p50_ms, p99_ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/http/games_server_client.h"
#include "server_harness.h"

namespace dt = dawnforge::test;
using dawnforge::GamesServerClient;
using dawnforge::GamesServerOptions;
using Clock = std::chrono::steady_clock;

namespace {

constexpr size_t kIdle = 5'000, kSlow = 500;
constexpr int kPlayers = 200;

std::filesystem::path TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dawnforge-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

dt::PostgresCluster& Cluster() {
    static dt::PostgresCluster cluster(/*durable=*/true);
    return cluster;
}

struct Latencies {
    std::vector<double> ms;
    void Add(Clock::time_point start) {
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    void Report(benchmark::State& state) {
        if (ms.empty()) return;
        std::sort(ms.begin(), ms.end());
        auto at = [&](double q) {
            return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))];
        };
        state.counters["p50_ms"] = benchmark::Counter(at(0.50), benchmark::Counter::kAvgThreads);
        state.counters["p99_ms"] = benchmark::Counter(at(0.99), benchmark::Counter::kAvgThreads);
        state.counters["req/s"] =
            benchmark::Counter(static_cast<double>(ms.size()), benchmark::Counter::kIsRate);
    }
};

// One server on SQLite; the crowd around it is made when first wanted.
struct Crowded {
    std::filesystem::path dir = TempDir();
    dt::TestCertificate cert{dir};
    std::unique_ptr<dt::ServerProcess> server;
    std::unique_ptr<dt::ConnectionCrowd> crowd;
    Crowded() {
        if (dt::RaiseFileLimit(kIdle + kSlow + 512) < kIdle + kSlow + 512) {
            throw std::runtime_error("the descriptor limit is too low for the crowd");
        }
        server = std::make_unique<dt::ServerProcess>(
            "sqlite:" + (dir / "games.db").string(), cert,
            std::vector<std::string>{"--max-per-address", "64"});
        GamesServerOptions o;
        o.url = server->Url();
        o.ca_file = cert.cert.string();
        GamesServerClient(o).SignUp("crowded", "password1");
    }
    ~Crowded() {
        crowd.reset();
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Each benchmark's servers go when the next one's start: the crowd's descriptors and the
// database's connections are not shared out.
std::unique_ptr<Crowded> crowded;
std::mutex fixtures;

Crowded& GetCrowded(bool with_crowd) {
    std::lock_guard lock(fixtures);
    if (!crowded) crowded = std::make_unique<Crowded>();
    if (with_crowd && !crowded->crowd) {
        crowded->crowd = std::make_unique<dt::ConnectionCrowd>(
            crowded->server->port(), crowded->cert.cert.string(), kIdle, kSlow);
    }
    return *crowded;
}

void BM_Health(benchmark::State& state, bool with_crowd) {
    Crowded& c = GetCrowded(with_crowd);
    Latencies lat;
    for (auto _ : state) {
        const auto start = Clock::now();
        dt::RawConnection conn(c.server->port(), c.cert.cert.string(), 5'000);
        if (conn.Request("GET", "/v1/health").status != 200) state.SkipWithError("no answer");
        lat.Add(start);
    }
    lat.Report(state);
    state.counters["held"] = c.crowd ? static_cast<double>(c.crowd->open()) : 0.0;
}

// A new client each time: its handshake, and the sign-in's own writes.
void BM_SignIn(benchmark::State& state, bool with_crowd) {
    Crowded& c = GetCrowded(with_crowd);
    GamesServerOptions o;
    o.url = c.server->Url();
    o.ca_file = c.cert.cert.string();
    Latencies lat;
    for (auto _ : state) {
        const auto start = Clock::now();
        GamesServerClient client(o);
        if (!client.SignIn("crowded", "password1").ok()) state.SkipWithError("sign-in failed");
        lat.Add(start);
    }
    lat.Report(state);
    state.counters["held"] = c.crowd ? static_cast<double>(c.crowd->open()) : 0.0;
}

// Servers on one PostgreSQL database, and nginx in front when there are several.
struct Players {
    std::filesystem::path dir = TempDir();
    dt::TestCertificate cert{dir};
    std::vector<std::unique_ptr<dt::ServerProcess>> servers;
    std::unique_ptr<dt::NginxFront> front;
    std::unique_ptr<GamesServerClient> clients[kPlayers];
    std::once_flag signed_up[kPlayers];
    Players(int count, bool via_nginx) {
        const std::string db = Cluster().CreateDatabase();
        std::vector<int> ports;
        for (int i = 0; i < count; ++i) {
            servers.push_back(std::make_unique<dt::ServerProcess>(
                db, cert,
                std::vector<std::string>{"--trusted-proxy", "127.0.0.1", "--db-connections",
                                         count > 1 ? "16" : "32"}));
            ports.push_back(servers.back()->port());
        }
        if (via_nginx) front = std::make_unique<dt::NginxFront>(ports, cert);
    }
    ~Players() {
        for (auto& c : clients) c.reset();
        front.reset();
        servers.clear();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string Url() const { return front ? front->Url() : servers[0]->Url(); }
    GamesServerClient& Client(int i) {
        std::call_once(signed_up[i], [&] {
            GamesServerOptions o;
            o.url = Url();
            o.ca_file = cert.cert.string();
            o.total_timeout_ms = 60'000;
            clients[i] = std::make_unique<GamesServerClient>(o);
            auto s = clients[i]->SignUp("player" + std::to_string(i), "password1");
            if (!s.ok()) throw std::runtime_error(s.error().message);
        });
        return *clients[i];
    }
};

Players& GetPlayers(int servers, bool via_nginx) {
    static std::unique_ptr<Players> set;
    static int set_kind = 0;
    const int kind = servers * 2 + (via_nginx ? 1 : 0);
    std::lock_guard lock(fixtures);
    crowded.reset();
    if (!set || set_kind != kind) {
        set.reset();
        set = std::make_unique<Players>(servers, via_nginx);
        set_kind = kind;
    }
    return *set;
}

void BM_TwoHundredPlayers(benchmark::State& state, int servers, bool via_nginx) {
    Players& p = GetPlayers(servers, via_nginx);
    GamesServerClient& c = p.Client(state.thread_index());
    const std::string record(4'000, 'Q');
    Latencies lat;
    int64_t n = 0;
    for (auto _ : state) {
        const auto end = Clock::now() + std::chrono::seconds(15);
        while (Clock::now() < end) {
            const auto start = Clock::now();
            const bool ok =
                (++n % 2 == 1) ? c.SubmitScore("crowd", n).ok() : c.SaveSlot(record, n).ok();
            if (!ok) {
                state.SkipWithError("request failed");
                break;
            }
            lat.Add(start);
        }
    }
    lat.Report(state);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Health, quiet, false)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(BM_SignIn, quiet, false)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(BM_Health, crowded, true)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(BM_SignIn, crowded, true)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(BM_TwoHundredPlayers, one_server_direct, 1, false)
    ->Threads(kPlayers)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_TwoHundredPlayers, one_server_via_nginx, 1, true)
    ->Threads(kPlayers)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_TwoHundredPlayers, three_servers_via_nginx, 3, true)
    ->Threads(kPlayers)
    ->UseRealTime()
    ->Iterations(1);
