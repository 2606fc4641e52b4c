#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/game.h"
#include "app/scenario_runner.h"

namespace dawnforge {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

int RunHeadless(const CommandArgs& args) {
    std::optional<double> seconds;
    GameOptions options;
    options.common = args.common;
    bool log_scenes = false;
    std::optional<std::string> scenario;
    for (size_t i = 0; i < args.words.size(); ++i) {
        const std::string& w = args.words[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.words.size()) return false;
            out = args.words[++i];
            return true;
        };
        std::string v;
        if (w == "--headless") continue;
        if (w == "--log-scenes") {
            log_scenes = true;
        } else if (w == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || !std::isfinite(s) || s < 0) {
                return Fail("--seconds needs a number of seconds, 0 or more");
            }
            seconds = s;
        } else if (w == "--scenario") {
            // Scenario runs (app/scenario_runner.h) follow a script instead of a time.
            if (!value(v) || v.empty()) return Fail("--scenario needs a file");
            scenario = v;
        } else if (w == "--seed") {
            uint64_t seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) return Fail("--seed needs a whole number");
            options.seed = seed;
        } else {
            return Fail("unknown option '" + w + "' for --headless");
        }
    }
    if (log_scenes) {
        options.on_scene_request = [](std::string_view scene, double t) {
            std::printf("scene %.*s t=%.2f\n", static_cast<int>(scene.size()), scene.data(), t);
            std::fflush(stdout);
        };
    }

    std::string error;
    auto game = Game::Open(options, error);
    if (!game) return Fail(error);
    game->Begin();
    if (scenario) return RunGameScenario(*game, *scenario);

    Engine& engine = game->engine();
    // Whole frames: S seconds are S x 60 frames, rounded to the nearest frame.
    const std::optional<uint64_t> frames =
        seconds ? std::optional<uint64_t>(static_cast<uint64_t>(std::llround(*seconds * 60.0)))
                : std::nullopt;
    for (uint64_t n = 0; !frames || n < *frames; ++n) {
        const bool running = engine.Step(kFrameSeconds);
        if (!game->failure().empty()) return Fail(game->failure());
        if (!running) break;
    }
    return 0;
}

}  // namespace dawnforge
