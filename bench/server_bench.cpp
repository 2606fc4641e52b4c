// dawnforge-server under load: requests per second and latency percentiles for a score
// submission and a save round trip on each back end, and the rank and top-100 queries on
// a board of 1,000,000 scores on PostgreSQL.
//
// Runs the real server binary on loopback; PostgreSQL is a cluster of its own in a
// temporary folder (fsync on). Counters: req/s over all client threads, p50_ms and p99_ms.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>

#include "platform/http/games_server_client.h"
#include "server_harness.h"
#include "server_store.h"

namespace dt = dawnforge::test;
using dawnforge::GamesServerClient;
using dawnforge::GamesServerOptions;

namespace {

// Bounds the thread index that ClientFor takes without checking it. The widest benchmark runs 200
// threads, indexes 0 to 199, and BM_MillionOverHttps takes the last slot, 255, so this must stay
// above 200.
constexpr int kMaxThreads = 256;
constexpr int64_t kMillion = 1'000'000;

struct Backend {
    std::filesystem::path dir;
    std::unique_ptr<dt::TestCertificate> cert;
    std::unique_ptr<dt::ServerProcess> server;
    std::string db;
    std::unique_ptr<GamesServerClient> clients[kMaxThreads];
    std::once_flag signed_up[kMaxThreads];
    // Clients go first, while the server still runs, then the process, and the folder last because
    // the running SQLite server has its database in it. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    ~Backend() {
        for (auto& c : clients) c.reset();
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

std::filesystem::path TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dawnforge-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

dt::PostgresCluster& Cluster() {
    static dt::PostgresCluster cluster(/*durable=*/true);
    return cluster;
}

// Starts a back end on the first call for it and hands out the same one until the process ends, so
// accounts and scores carry over from one benchmark to the next. The threads of a run all call
// this; the lock makes the others wait until the server has been built.
Backend& Get(bool postgres) {
    static std::unique_ptr<Backend> backends[2];
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    auto& b = backends[postgres ? 1 : 0];
    if (!b) {
        b = std::make_unique<Backend>();
        b->dir = TempDir();
        b->cert = std::make_unique<dt::TestCertificate>(b->dir);
        b->db = postgres ? Cluster().CreateDatabase() : "sqlite:" + (b->dir / "games.db").string();
        b->server = std::make_unique<dt::ServerProcess>(b->db, *b->cert);
    }
    return *b;
}

GamesServerClient& ClientFor(Backend& b, int thread) {
    // A second sign-up under the same name would be refused as taken, and the benchmarks share a
    // back end, so each thread index signs up once per back end: index 7 is "bench7" throughout. A
    // sign-up that throws leaves the flag unset, and the next call tries again.
    std::call_once(b.signed_up[thread], [&] {
        GamesServerOptions o;
        o.url = b.server->Url();
        o.ca_file = b.cert->cert.string();
        b.clients[thread] = std::make_unique<GamesServerClient>(o);
        auto s = b.clients[thread]->SignUp("bench" + std::to_string(thread), "password1");
        if (!s.ok()) throw std::runtime_error(s.error().message);
    });
    return *b.clients[thread];
}

// Latencies of one thread; the percentiles are averaged over the threads.
struct Latencies {
    std::vector<double> ms;
    void Add(std::chrono::steady_clock::time_point start) {
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    void Report(benchmark::State& state) {
        if (ms.empty()) return;
        std::sort(ms.begin(), ms.end());
        // The index is q times the sample count, cut to a whole number: with 10 samples the median
        // reads index 5 and the 99th percentile reads index 9, from 9.9. The minimum keeps a q of
        // 1 inside the vector.
        auto at = [&](double q) {
            return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))];
        };
        state.counters["p50_ms"] = benchmark::Counter(at(0.50), benchmark::Counter::kAvgThreads);
        state.counters["p99_ms"] = benchmark::Counter(at(0.99), benchmark::Counter::kAvgThreads);
        // Without kAvgThreads the library adds the counter up over the threads, and kIsRate
        // divides the sum by the elapsed time, so 16 threads report their joint throughput.
        state.counters["req/s"] =
            benchmark::Counter(static_cast<double>(ms.size()), benchmark::Counter::kIsRate);
    }
};

void BM_SubmitScore(benchmark::State& state, bool postgres) {
    Backend& b = Get(postgres);
    GamesServerClient& c = ClientFor(b, state.thread_index());
    Latencies lat;
    int64_t score = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto r = c.SubmitScore("bench", ++score);
        if (!r.ok()) state.SkipWithError(r.error().message.c_str());
        lat.Add(start);
    }
    lat.Report(state);
}

void BM_SaveRoundTrip(benchmark::State& state, bool postgres) {
    Backend& b = Get(postgres);
    GamesServerClient& c = ClientFor(b, state.thread_index());
    const std::string record(300'000, 'Q');  // the size of a well-played game's record
    Latencies lat;
    int64_t play = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto w = c.SaveSlot(record, ++play);
        auto r = c.LoadSlot();
        if (!w.ok() || !r.ok() || r.value().data.size() != record.size()) {
            state.SkipWithError("save round trip failed");
        }
        lat.Add(start);
    }
    lat.Report(state);
}

// 200 players at once for 30 s, each alternating a score and a small save (what the
// test suite runs for 8 s). One timed iteration: the library's iteration estimate
// overshoots badly when the latency tail is long.
void BM_TwoHundredPlayers(benchmark::State& state, bool postgres) {
    Backend& b = Get(postgres);
    GamesServerClient& c = ClientFor(b, state.thread_index());
    const std::string record(4'000, 'Q');
    Latencies lat;
    int64_t n = 0;
    for (auto _ : state) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            const auto start = std::chrono::steady_clock::now();
            // n is the turn, the score and the play time at once: 1 submits a score of 1, 2 saves
            // with a play time of 2. Both values therefore rise during the run.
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

// A board of a million players with random scores, loaded in bulk: the counts the store
// keeps beside the scores are built the same way the store would have built them.
struct MillionBoard {
    std::unique_ptr<dawnforge::server::ServerStore> store;
    Backend* backend = nullptr;
};

// The static initializer loads the board once for the benchmarks that share it. The inserts need
// the tables in place, so they come after the server and the store have opened the database.
MillionBoard& Million() {
    static MillionBoard m = [] {
        MillionBoard out;
        out.backend = &Get(true);
        out.store = dawnforge::server::OpenServerStore(out.backend->db, 4);
        std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(out.backend->db.c_str()),
                                                       &PQfinish);
        // Order matters: scores refer to the accounts, and rank_counts is counted from the scores.
        // Each score falls into eight buckets, shifted right by 8 bits per level: 500,000,000 is
        // bucket 500,000,000 at level 0, 1,953,125 at level 1, 7,629 at level 2, 29 at level 3 and
        // 0 above. VACUUM is a call of its own because it cannot run inside a transaction block,
        // and ANALYZE gives the planner statistics for the new rows.
        const char* steps[] = {
            "INSERT INTO accounts(id, name, name_key, password_hash, created_ms) "
            "SELECT g, 'm' || g, 'm' || g, 'x', 0 FROM generate_series(1000001, 2000000) g",
            "INSERT INTO scores(board, account, score, at_ms) SELECT 'million', g, "
            "(random() * 1e9)::bigint, g FROM generate_series(1000001, 2000000) g",
            "INSERT INTO rank_counts(board, level, bucket, n) SELECT 'million', l, score >> (8 * "
            "l), "
            "count(*) FROM scores, generate_series(0, 7) l WHERE board = 'million' GROUP BY 1, 2, "
            "3",
            "VACUUM ANALYZE",
        };
        for (const char* sql : steps) {
            PGresult* r = PQexec(c.get(), sql);
            // A failed connection also ends here: PQexec then gives null, whose status is
            // PGRES_FATAL_ERROR. The message belongs to the connection, so it outlives PQclear.
            const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
            PQclear(r);
            if (!ok) throw std::runtime_error(PQerrorMessage(c.get()));
        }
        return out;
    }();
    return m;
}

void BM_MillionOwnRank(benchmark::State& state) {
    MillionBoard& m = Million();
    std::mt19937_64 rng(1);
    Latencies lat;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The remainder is 0 to 999,999, which gives exactly the loaded ids 1,000,001 to
        // 2,000,000. The fixed seed asks for the same sequence of players in each run.
        auto own = m.store->Own("million", 1'000'001 + static_cast<int64_t>(rng() % kMillion));
        benchmark::DoNotOptimize(own);
        lat.Add(start);
    }
    lat.Report(state);
}

void BM_MillionTop100(benchmark::State& state) {
    MillionBoard& m = Million();
    Latencies lat;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto top = m.store->Top("million", 100);
        if (top.size() != 100) state.SkipWithError("short top list");
        lat.Add(start);
    }
    lat.Report(state);
}

// The same two over HTTPS: a player in the middle of the million asks for their rank and
// the top 100.
void BM_MillionOverHttps(benchmark::State& state, bool top) {
    MillionBoard& m = Million();
    GamesServerClient& c = ClientFor(*m.backend, kMaxThreads - 1);
    // Rank 0 means no score yet. The loaded scores spread evenly from 0 to 1e9, so half a billion
    // lands near the middle; later calls find the score and skip this.
    if (c.OwnRank("million").value().rank == 0) c.SubmitScore("million", 500'000'000);
    Latencies lat;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool ok = top ? c.Top("million", 100).ok() : c.OwnRank("million").ok();
        if (!ok) state.SkipWithError("request failed");
        lat.Add(start);
    }
    lat.Report(state);
}

}  // namespace

// Real time is what counts here: the client threads mostly wait for another process, and their CPU
// time would hide that wait.
BENCHMARK_CAPTURE(BM_SubmitScore, sqlite, false)
    ->Threads(1)
    ->Threads(16)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_SubmitScore, postgres, true)
    ->Threads(1)
    ->Threads(16)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_SaveRoundTrip, sqlite, false)
    ->Threads(1)
    ->Threads(16)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_SaveRoundTrip, postgres, true)
    ->Threads(1)
    ->Threads(16)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_TwoHundredPlayers, sqlite, false)->Threads(200)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_TwoHundredPlayers, postgres, true)->Threads(200)->UseRealTime()->Iterations(1);
BENCHMARK(BM_MillionOwnRank)->UseRealTime()->MinTime(2);
BENCHMARK(BM_MillionTop100)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_MillionOverHttps, own_rank, false)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_MillionOverHttps, top100, true)->UseRealTime()->MinTime(2);
