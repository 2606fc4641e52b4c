#include <signal.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <limits>
#include <string>

#include "app/commands/commands.h"
#include "app/game.h"
#include "app/play_options.h"
#include "app/scenario/scenario_runner.h"
#include "persistence/record_service.h"

namespace dawnforge {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Set by SIGTERM or SIGINT: the game saves and ends at the end of the frame, with status 0,
// as a window ends when the system closes it.
volatile std::sig_atomic_t g_stop_signal = 0;

void AskToStop(int signal_number) {
    g_stop_signal = signal_number;
}

}  // namespace

int RunHeadless(const CommonOptions& common, const PlayOptions& play) {
    std::string error;
    GameOptions options;
    options.common = common;
    if (play.seed) options.seed = *play.seed;
    if (play.log_scenes) {
        options.on_scene_request = [](std::string_view scene, double t) {
            std::printf("scene %.*s t=%.2f\n", static_cast<int>(scene.size()), scene.data(), t);
            std::fflush(stdout);
        };
    }
    // A script that cannot run is refused before the game opens its data.
    if (play.scenario && !ReadScenario(*play.scenario, error)) return Fail(error);

    auto game = Game::Open(options, error);
    if (!game) return Fail(error);
    game->Begin();
    if (play.scenario) return RunGameScenario(*game, *play.scenario);

    Engine& engine = game->engine();
    // Whole frames: S seconds are S x 60 frames, rounded to the nearest frame; without
    // --seconds, until the game ends.
    const uint64_t frames = play.seconds ? static_cast<uint64_t>(std::llround(*play.seconds * 60.0))
                                         : std::numeric_limits<uint64_t>::max();
    struct sigaction stop {};
    stop.sa_handler = AskToStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    for (uint64_t n = 0; n < frames; ++n) {
        if (g_stop_signal != 0) {
            auto* record = engine.FindObjectOfType<RecordService>();
            if (record != nullptr && record->started()) record->SaveData();
            engine.Quit();
        }
        const bool running = engine.Step(kFrameSeconds);
        if (!game->failure().empty()) return Fail(game->failure());
        if (!running) break;
    }
    return 0;
}

}  // namespace dawnforge
