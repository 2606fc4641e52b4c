#include <benchmark/benchmark.h>

#include <memory>

#include "battle/simulation/battle_simulation.h"
#include "content/game_content.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"

namespace dawnforge {
namespace {

const GameContent& Content() {
    static const std::unique_ptr<GameContent> content = [] {
        auto c = std::make_unique<GameContent>();
        LoadGameContent(DAWNFORGE_SOURCE_CONTENT_DIR, *c);
        return c;
    }();
    return *content;
}

// A strong hero walks a whole normal stage; the figure is game seconds per wall second
// (real time: the rate is taken over the wall clock, not the CPU time).
void BM_SimulateStage(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    GameData record;
    record.Sword_Index = std::vector<int32_t>(60);
    record.Sword_Plus = std::vector<int32_t>(60);
    record.Sword_Index[0] = 1;
    record.player_potion = 10;
    Random random(1);
    GameRules rules(record, Content().tables, random);
    rules.ApplySettings(Content().settings);
    SimulationSetup setup;
    setup.settings.Stage = stage;
    setup.hero = LoadHeroStats(rules, record);
    // Strong enough to clear any normal stage, so the whole strip is walked.
    setup.hero.HP = 1000000000;
    setup.hero.DAMAGE = 100000000;
    double game_seconds = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        setup.seed = seed++;
        const SimulationResult r = SimulateStage(Content(), setup);
        game_seconds += r.game_seconds;
        benchmark::DoNotOptimize(r.GETGOLD);
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
    state.counters["map_tiles"] = Content().tables.stage_rows.at(stage).MAP_SIZE;
}
BENCHMARK(BM_SimulateStage)
    ->Arg(1)
    ->Arg(150)
    ->Arg(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dawnforge

BENCHMARK_MAIN();
