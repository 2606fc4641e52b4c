// Loading all of the shipped content: the fourteen tables and the other content files,
// as the game does at start-up, and the full check-content pass.
#include <benchmark/benchmark.h>

#include "content/game_content.h"

namespace {

const std::filesystem::path kContent = DAWNFORGE_SOURCE_CONTENT_DIR;

void BM_LoadTables(benchmark::State& state) {
    for (auto _ : state) {
        dawnforge::DataTableManager m;
        auto error = m.Initialize(kContent);
        if (error) state.SkipWithError(error->ToString().c_str());
        benchmark::DoNotOptimize(m.weapon_rows.size());
    }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

void BM_LoadAllContent(benchmark::State& state) {
    for (auto _ : state) {
        dawnforge::GameContent c;
        auto errors = dawnforge::LoadGameContent(kContent, c);
        if (!errors.empty()) state.SkipWithError(errors.front().ToString().c_str());
        benchmark::DoNotOptimize(c.monsters.MonsterClass.size());
    }
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

void BM_CheckContent(benchmark::State& state) {
    for (auto _ : state) {
        auto errors = dawnforge::CheckContentDirectory(kContent);
        if (!errors.empty()) state.SkipWithError(errors.front().ToString().c_str());
        benchmark::DoNotOptimize(errors.size());
    }
}
BENCHMARK(BM_CheckContent)->Unit(benchmark::kMillisecond);

}  // namespace
