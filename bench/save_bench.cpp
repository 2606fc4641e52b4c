// The cost of a full save and load, split into its steps, next to the floor it is judged
// against: Triple DES of the same text plus one bare store commit of the same size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "persistence/record_service.h"
#include "platform/crypto/crypto.h"

namespace dawnforge {
namespace {

GameData NewGameRecord() {
    auto store = PreferenceStore::OpenInMemory();
    RecordServiceContext ctx;
    ctx.store = store.get();
    ctx.passphrase = "KOVRADUNET";
    RecordService m(ctx);
    m.Awake();
    m.StartUp("0_Logo");
    return m.gameData;
}

// Every array at its construction length with every element set: the largest text.
GameData FullRecord() {
    GameData d = NewGameRecord();
    ForEachField(d, [](std::string_view, auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, std::vector<bool>>) {
            std::fill(field.begin(), field.end(), true);
        } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
            for (size_t i = 0; i < field.size(); ++i) field[i] = static_cast<int32_t>(1000 + i);
        } else if constexpr (std::is_same_v<T, std::vector<float>>) {
            for (size_t i = 0; i < field.size(); ++i) field[i] = 1.25f * static_cast<float>(i);
        } else if constexpr (std::is_same_v<T, std::vector<double>>) {
            for (size_t i = 0; i < field.size(); ++i) field[i] = 3.14159 * static_cast<double>(i);
        }
    });
    d.UpgradeLv.resize(20, 7);
    return d;
}

GameData Record(int which) {
    return which == 0 ? NewGameRecord() : FullRecord();
}
const char* Label(int which) {
    return which == 0 ? "new game" : "every array full";
}

// A store on the real disk (BENCH_DATA_DIR, or a folder in the build tree), since the
// commit's cost is the disk's.
struct DiskStore {
    std::filesystem::path dir;
    std::unique_ptr<PreferenceStore> store;
    DiskStore() {
        const char* base = std::getenv("BENCH_DATA_DIR");
        dir = std::filesystem::path(base ? base : "bench-data") /
              ("save-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::string error;
        store = PreferenceStore::Open(dir, error);
        if (!store) std::abort();
    }
    ~DiskStore() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_Json(benchmark::State& state) {
    const GameData d = Record(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        auto text = ToJsonText(d);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(Label(static_cast<int>(state.range(0))));
    state.counters["json_bytes"] = static_cast<double>(bytes);
}

void BM_TripleDes(benchmark::State& state) {
    const std::string text = ToJsonText(Record(static_cast<int>(state.range(0))));
    const auto key = crypto::Md5("KOVRADUNET");
    for (auto _ : state) benchmark::DoNotOptimize(crypto::TripleDesEncrypt(key, text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(Label(static_cast<int>(state.range(0))));
}

void BM_Base64(benchmark::State& state) {
    const std::string text = ToJsonText(Record(static_cast<int>(state.range(0))));
    const auto cipher = crypto::TripleDesEncrypt(crypto::Md5("KOVRADUNET"), text);
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Base64Encode(cipher));
    state.SetLabel(Label(static_cast<int>(state.range(0))));
}

// One bare commit of a text as long as the stored record, alternating two texts so that
// every write really changes the page contents.
void BM_StoreCommit(benchmark::State& state) {
    auto store = PreferenceStore::OpenInMemory();
    EncryptedPreferences prefs(*store);
    prefs.Init("KOVRADUNET");
    std::string a = prefs.StoredTextOf("gameData", Record(static_cast<int>(state.range(0))));
    std::string b = a;
    b[0] = b[0] == 'A' ? 'B' : 'A';
    DiskStore disk;
    bool flip = false;
    for (auto _ : state) {
        disk.store->SetString("gameData-bare", (flip = !flip) ? a : b);
    }
    state.SetLabel(Label(static_cast<int>(state.range(0))));
    state.counters["stored_bytes"] = static_cast<double>(a.size());
}

// The whole SaveData: JSON, Triple DES, Base64, and the commit that also keeps the backup.
void BM_SaveData(benchmark::State& state) {
    DiskStore disk;
    RecordServiceContext ctx;
    ctx.store = disk.store.get();
    ctx.passphrase = "KOVRADUNET";
    RecordService m(ctx);
    m.Awake();
    m.gameData = Record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        m.gameData.gold ^= 1;  // a real change, as after a player's action
        if (!m.SaveData()) state.SkipWithError("save failed");
    }
    state.SetLabel(Label(static_cast<int>(state.range(0))));
}

void BM_LoadData(benchmark::State& state) {
    DiskStore disk;
    RecordServiceContext ctx;
    ctx.store = disk.store.get();
    ctx.passphrase = "KOVRADUNET";
    RecordService m(ctx);
    m.Awake();
    m.gameData = Record(static_cast<int>(state.range(0)));
    m.SaveData();
    for (auto _ : state) m.LoadData();
    state.SetLabel(Label(static_cast<int>(state.range(0))));
}

// A save and its floor side by side in one loop, on the same disk, so both meet the same
// load: the whole SaveData of a record that changes in several places between saves (an
// unchanged one would mostly hit the block cache), against Triple DES of the same JSON plus
// one bare commit of a text as long as the stored one, with and without a checkpoint.
void BM_SaveAgainstFloor(benchmark::State& state) {
    DiskStore save_disk, floor_disk;
    RecordServiceContext ctx;
    ctx.store = save_disk.store.get();
    ctx.passphrase = "KOVRADUNET";
    RecordService m(ctx);
    m.Awake();
    m.gameData = Record(static_cast<int>(state.range(0)));
    const auto key = crypto::Md5("KOVRADUNET");
    using Clock = std::chrono::steady_clock;
    Clock::duration save_time{}, floor_time{}, checkpoint_time{};
    int32_t step = 0;
    for (auto _ : state) {
        ++step;
        GameData& g = m.gameData;
        g.gold += step;
        g.gem ^= step;
        if (!g.Sword_Plus.empty()) g.Sword_Plus[static_cast<size_t>(step) % g.Sword_Plus.size()]++;
        if (!g.stageClear.empty()) g.stageClear[static_cast<size_t>(step) % g.stageClear.size()]++;
        const std::string json = ToJsonText(g);
        auto t0 = Clock::now();
        const auto cipher = crypto::TripleDesEncrypt(key, json);
        const std::string text = crypto::Base64Encode(cipher);
        floor_disk.store->SetString("gameData-bare", text);
        auto tc = Clock::now();
        floor_disk.store->Checkpoint();
        auto t1 = Clock::now();
        if (!m.SaveData()) state.SkipWithError("save failed");
        auto t2 = Clock::now();
        floor_time += tc - t0;
        checkpoint_time += t1 - tc;
        save_time += t2 - t1;
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["save_ms"] = ms(save_time);
    // The floor with one disk wait (the commit), and with the checkpoint's as well.
    state.counters["floor_ms"] = ms(floor_time);
    state.counters["floor_checkpoint_ms"] = ms(floor_time + checkpoint_time);
    state.counters["save_over_floor"] = ms(save_time) / ms(floor_time);
    state.counters["save_over_floor_checkpoint"] = ms(save_time) / ms(floor_time + checkpoint_time);
    state.SetLabel(Label(static_cast<int>(state.range(0))));
}

#define SAVE_BENCH(fn)                  \
    BENCHMARK(fn)                       \
        ->Arg(0)                        \
        ->Arg(1)                        \
        ->Unit(benchmark::kMillisecond) \
        ->Repetitions(5)                \
        ->ReportAggregatesOnly(true)
SAVE_BENCH(BM_Json);
SAVE_BENCH(BM_TripleDes);
SAVE_BENCH(BM_Base64);
SAVE_BENCH(BM_StoreCommit);
SAVE_BENCH(BM_SaveData);
SAVE_BENCH(BM_LoadData);
SAVE_BENCH(BM_SaveAgainstFloor);

}  // namespace
}  // namespace dawnforge
