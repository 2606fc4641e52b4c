// Opening each scene of the game: its build and its first frame (the Starts and the first
// Update), headless, with a stored record and the content loaded. One game serves every
// scene, the way a player moves between them; the target is one 60 Hz frame (16 ms) each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "services/session/session_state.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;

// The game, up to the lobby once so the record is stored and every manager is up; the
// battle's parameters name normal stage 1.
struct SharedGame {
    fs::path dir;
    std::unique_ptr<dawnforge::Game> game;

    SharedGame() {
        dir = fs::temp_directory_path() / ("dawnforge-scene-open-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        dawnforge::GameOptions options;
        options.common.data_dir = dir.string();
        std::string error;
        game = dawnforge::Game::Open(options, error);
        if (!game) return;
        game->Begin();
        dawnforge::Engine& engine = game->engine();
        for (int i = 0; i < 60 * 30 && engine.sceneName() != "3_Lobby"; ++i) engine.Step(kFrame);
        auto& store = game->store();
        store.SetInt("Mode", 0);
        store.SetInt("Stage", 1);
        store.SetInt("difficult", 0);
        store.SetInt("play10x", 0);
    }
    ~SharedGame() {
        game.reset();
        fs::remove_all(dir);
    }
};

dawnforge::Game* Shared() {
    static SharedGame shared;
    return shared.game && shared.game->failure().empty() ? shared.game.get() : nullptr;
}

void BM_OpenScene(benchmark::State& state, const char* scene) {
    dawnforge::Game* game = Shared();
    if (game == nullptr) {
        state.SkipWithError("the game did not start");
        return;
    }
    dawnforge::Engine& engine = game->engine();
    // A mean hides a rare stall of seconds: each open is kept for its quantiles.
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.LoadScene(scene);
        engine.Step(kFrame);  // the load happens at the end of this frame
        engine.Step(kFrame);  // the new scene's first frame
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (engine.sceneName() != scene) {
            state.SkipWithError(("did not stay in " + std::string(scene)).c_str());
            break;
        }
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
}

const bool kRegistered = [] {
    for (const dawnforge::SceneEntry& entry : dawnforge::GameScenes()) {
        benchmark::RegisterBenchmark((std::string("BM_OpenScene/") + entry.name).c_str(),
                                     BM_OpenScene, entry.name)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
