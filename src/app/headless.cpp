#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/commands/commands.h"
#include "app/game.h"
#include "app/play_options.h"
#include "app/scenario/scenario_runner.h"

namespace dawnforge {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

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
    // Whole frames: S seconds are S x 60 frames, rounded to the nearest frame.
    const std::optional<uint64_t> frames =
        play.seconds
            ? std::optional<uint64_t>(static_cast<uint64_t>(std::llround(*play.seconds * 60.0)))
            : std::nullopt;
    for (uint64_t n = 0; !frames || n < *frames; ++n) {
        const bool running = engine.Step(kFrameSeconds);
        if (!game->failure().empty()) return Fail(game->failure());
        if (!running) break;
    }
    return 0;
}

}  // namespace dawnforge
