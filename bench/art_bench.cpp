// How fast the factory draws: sprites per second at 128 px (the start-up cost of lazily
// drawing the pictures a screen needs), figure frames, backdrops and synthesised sound.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/art/sprite_factory.h"
#include "platform/sound/sound_synth.h"

namespace dawnforge {
namespace {

// A mix like a lobby screen's: weapons, artifacts, heroes, skills, items and UI bits.
std::vector<std::string> Mix() {
    // The list comes to 191 names: 80 WS and AR, 11 C, 28 S, 30 eq_11, 30 tb and 12 single ones.
    // Changing it shifts the time per pass of BM_Sprites128.
    std::vector<std::string> names;
    for (int i = 1; i <= 40; ++i) {
        std::string w = std::to_string(i);
        // Only the WS number is padded to three digits: 7 gives WS007 and 40 gives WS040, while
        // AR7 stays bare. The subtraction is unsigned, so a number of four digits would wrap round
        // to a huge count.
        names.push_back("WS" + std::string(3 - w.size(), '0') + w);
        names.push_back("AR" + w);
    }
    for (int i = 0; i <= 10; ++i) names.push_back("C" + std::to_string(i));
    for (int i = 1; i <= 28; ++i) names.push_back("S" + std::to_string(i));
    for (int i = 1; i <= 30; ++i) names.push_back("eq_11_" + std::to_string(i));
    for (int i = 1; i <= 30; ++i) names.push_back("tb_" + std::to_string(i));
    for (const char* n : {"star_full", "star_empty", "BTN_ON", "BTN_OFF", "Icon_Gold", "Icon_Gem",
                          "Key_Sliver", "Key_Gold", "cs_1", "cs_5", "eq_13_3", "eq_17_7"}) {
        names.emplace_back(n);
    }
    return names;
}

// The names are built before the loop to keep string work out of the timing, but building and
// destroying the factory counts in every pass.
void BM_Sprites128(benchmark::State& state) {
    const auto names = Mix();
    std::size_t drawn = 0;
    for (auto _ : state) {
        SpriteFactory f;  // a fresh cache: every Get draws
        for (const auto& n : names) benchmark::DoNotOptimize(f.Get(n, 128).bytes());
        drawn += names.size();
    }
    state.counters["sprites_per_s"] =
        benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Sprites128)->Unit(benchmark::kMillisecond);

// Draws one picture per iteration, so the iteration count is also the number of sprites drawn.
void BM_Sprite(benchmark::State& state, const char* name, int size) {
    for (auto _ : state) {
        SpriteFactory f;
        benchmark::DoNotOptimize(f.Get(name, size).bytes());
    }
    state.counters["sprites_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_Sprite, weapon128, "WS123", 128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sprite, artifact128, "AR21", 128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sprite, hero128, "C3", 128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sprite, skill128, "S7", 128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sprite, gold48, "Icon_Gold", 48)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sprite, helmet128, "eq_11_12", 128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sprite, tb128, "tb_12", 128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sprite, star128, "star_full", 128)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sprite, gear128, "eq_17_7", 128)->Unit(benchmark::kMicrosecond);

void BM_CachedGet(benchmark::State& state) {
    SpriteFactory f;
    // This untimed call fills the cache for the same name and size, so the loop times the repeat
    // lookup alone.
    f.Get("WS123", 128);
    for (auto _ : state) benchmark::DoNotOptimize(f.Get("WS123", 128).bytes());
}
BENCHMARK(BM_CachedGet);

void BM_FigureFrame(benchmark::State& state) {
    SpriteFactory f;
    float t = 0;
    for (auto _ : state) {
        // The pose takes the fractional part of t, so 1.25 gives a walk of 0.25 and the cycle
        // restarts about every 20 frames.
        t += 0.05f;
        benchmark::DoNotOptimize(
            f.DrawFigure({FigureKind::kMonster, 3, 0, 0}, {.walk = t - static_cast<int>(t)}, 96)
                .bytes());
    }
}
BENCHMARK(BM_FigureFrame)->Unit(benchmark::kMicrosecond);

void BM_BackdropLayers720x1280(benchmark::State& state) {
    for (auto _ : state) {
        for (auto layer :
             {BackdropLayer::kSky, BackdropLayer::kFarHills, BackdropLayer::kNearHills}) {
            benchmark::DoNotOptimize(SpriteFactory::DrawBackdrop(2, layer, 720, 1280).bytes());
        }
    }
}
BENCHMARK(BM_BackdropLayers720x1280)->Unit(benchmark::kMillisecond);

void BM_AllSoundsAndMusic(benchmark::State& state) {
    for (auto _ : state) {
        SoundSynth s;
        // The casts run from 0 to kCount - 1, so the ids must stay contiguous with kCount last. A
        // new synth per pass keeps one pass from reusing another's sounds.
        for (int i = 0; i < static_cast<int>(SoundId::kCount); ++i) {
            benchmark::DoNotOptimize(s.Sound(static_cast<SoundId>(i)).bytes());
        }
        for (int i = 0; i < static_cast<int>(MusicId::kCount); ++i) {
            benchmark::DoNotOptimize(s.Music(static_cast<MusicId>(i)).bytes());
        }
    }
}
// Fixes the run at two passes instead of letting the library pick a count.
BENCHMARK(BM_AllSoundsAndMusic)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace dawnforge
