#include <charconv>
#include <cmath>
#include <string>

#include "app/desktop.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/gallery_scene.h"
#include "app/game.h"
#include "app/scenario_runner.h"
#include "lobby/promotion/gdriver.h"
#include "platform/art/png_writer.h"
#include "platform/config/paths.h"
#include "platform/render/picture_decoder.h"

namespace dawnforge {

namespace {

bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

}  // namespace

int RunDesktop(const CommandArgs& args) {
    DesktopOptions options;
    bool gallery = false;
    std::string scenario;
    for (size_t i = 0; i < args.words.size(); ++i) {
        const std::string& w = args.words[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.words.size()) return false;
            out = args.words[++i];
            return true;
        };
        std::string v;
        if (w == "gallery" || w == "--gallery") {
            gallery = true;
        } else if (w == "--screenshot") {
            if (!value(v)) return Fail("--screenshot needs a file name");
            options.screenshot_file = v;
        } else if (w == "--screenshot-at") {
            if (!value(v) || !ParseSeconds(v, options.screenshot_at)) {
                return Fail("--screenshot-at needs a number of seconds, 0 or more");
            }
        } else if (w == "--scenario") {
            if (!value(v) || v.empty()) return Fail("--scenario needs a file");
            scenario = v;
        } else if (w == "--mute") {
            options.audio = false;
        } else {
            return Fail("unknown option '" + w + "' (try --help)");
        }
    }
    options.screenshot_dir = (DataDirectory(args.common.data_dir) / "screenshots").string();

    DesktopWindow window;
    std::string error;
    if (!window.Open(options, error)) return Fail(error);

    if (gallery) {
        Engine engine;
        engine.RegisterScene(kGallerySceneName, BuildGalleryScene);
        engine.LoadScene(kGallerySceneName);
        engine.SetTargetFrameRate(60);
        return window.Run(engine);
    }
    // The real game, the same wiring as the headless runner, in real time.
    GameOptions game_options;
    game_options.common = args.common;
    auto game = Game::Open(game_options, error);
    if (!game) return Fail(error);
    // Downloaded pictures (the promotion splash) are decoded here and drawn by the window.
    game->engine().GetSystem<PromotionServices>().show_picture =
        [&window](const std::string& name, const std::string& bytes) {
            auto picture = DecodePicture(bytes);
            if (!picture) return false;
            window.sprites().SetPicture(name, std::move(*picture));
            return true;
        };
    game->Begin();
    if (!scenario.empty()) {
        // The script's own pace (fixed frames, as fast as they go); its screenshots are
        // the window's pictures.
        ScenarioEnv env;
        env.prefs = &game->store();
        Engine& engine = game->engine();
        env.record = [&engine](std::string_view field, std::string& why) {
            return RecordFieldOf(engine, field, why);
        };
        env.screenshot = [&window, &engine](const std::string& file) {
            window.RenderFrame(engine);
            const Image shot = window.Capture();
            return !shot.empty() && WritePng(shot, file);
        };
        const int status = RunScenarioFile(engine, std::move(env), scenario);
        if (!game->failure().empty()) return Fail(game->failure());
        return status;
    }
    const int status = window.Run(game->engine());
    if (!game->failure().empty()) return Fail(game->failure());
    return status;
}

}  // namespace dawnforge
