/*
 * Runs the windowed program in one of four ways: the sprite gallery, a scripted scenario, a
 * recorded session or ordinary play. The window opens first and serves all four; the gallery then
 * uses a bare engine, while the others share one opened game. A failure the game reports replaces
 * the status of the run.
 */
#include <string>

#include "app/desktop.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/gallery_scene.h"
#include "app/game.h"
#include "app/play_options.h"
#include "app/scenario/scenario_recorder.h"
#include "app/scenario/scenario_runner.h"
#include "app/sprite_catalogue.h"
#include "lobby/promotion/promotion_splash.h"
#include "platform/art/png_writer.h"
#include "platform/config/paths.h"
#include "platform/render/picture_decoder.h"

namespace dawnforge {

int RunDesktop(const CommonOptions& common, const PlayOptions& play) {
    std::string error;
    // Read here only as a check, so a bad script fails before a window appears; RunScenarioFile is
    // given the path again later.
    if (play.scenario && !ReadScenario(*play.scenario, error)) return Fail(error);
    DesktopOptions options;
    options.audio = !play.mute;
    options.screenshot_file = play.screenshot_file;
    options.screenshot_at = play.screenshot_at;
    // A recording steps exactly 1/60 second per frame instead of by the real clock, and the
    // controls notice stays off.
    options.fixed_frames = play.record.has_value();
    options.offer_controls = !play.record.has_value();
    options.screenshot_dir = (DataDirectory(common.data_dir) / "screenshots").string();
    options.place_file = (DataDirectory(common.data_dir) / "window.conf").string();

    DesktopWindow window;
    if (!window.Open(options, error)) return Fail(error);

    if (play.gallery) {
        Engine engine;
        engine.RegisterScene(kGallerySceneName, BuildGalleryScene);
        engine.LoadScene(kGallerySceneName);
        engine.SetTargetFrameRate(60);
        PlayerInput input(engine);
        return window.Run(engine, input);
    }
    // The real game, the same wiring as the headless runner, in real time.
    GameOptions game_options;
    game_options.common = common;
    if (play.seed) game_options.seed = *play.seed;
    auto game = Game::Open(game_options, error);
    if (!game) return Fail(error);
    // Downloaded pictures (the promotion splash) are decoded here and drawn by the window.
    game->engine().GetSystem<PromotionServices>().show_picture =
        [&window](const std::string& name, const std::string& bytes) {
            // Bytes that can't be decoded return false and leave the window's sprites unchanged.
            // The captured window is declared before the game and so outlives it.
            auto picture = DecodePicture(bytes);
            if (!picture) return false;
            window.sprites().SetPicture(name, std::move(*picture));
            return true;
        };
    window.sprites().SetCatalogue(GameSpriteCatalogue(game->engine()));
    game->Begin();
    Engine& engine = game->engine();
    if (play.scenario) {
        // The script's own pace (fixed frames, as fast as they go); its screenshots are
        // the window's pictures.
        ScenarioEnv env = GameScenarioEnv(*game);
        // The frame is drawn afresh before it is captured, so the picture shows the engine's state
        // at this step of the script.
        env.screenshot = [&window, &engine](const std::string& file) {
            window.RenderFrame(engine);
            const Image shot = window.Capture();
            return !shot.empty() && WritePng(shot, file);
        };
        const int status = RunScenarioFile(engine, std::move(env), *play.scenario);
        if (!game->failure().empty()) return Fail(game->failure());
        return status;
    }
    if (play.record) {
        // The replay starts the same way: this seed and this clock before the first frame.
        const LocalInstant now = LocalNow();
        // Cuts the clock down to a whole second: 12.7 s becomes 12.0 s. The game and the recorder
        // get this same start.
        const LocalInstant start{now.ticks - now.ticks % kTicksPerSecond, now.utc_offset_seconds};
        engine.random().Seed(game_options.seed);
        game->FixClock(start);
        ScenarioRecorder recorder(engine, game_options.seed, start);
        if (!recorder.Open(*play.record, error)) return Fail(error);
        PlayerInput input(engine, &recorder);
        int status = window.Run(engine, input);
        // Finish has to run even after a failed session. Its error replaces the window's status,
        // and a failure of the game comes before both.
        if (!recorder.Finish(error)) status = Fail(error);
        if (!game->failure().empty()) return Fail(game->failure());
        return status;
    }
    PlayerInput input(engine);
    const int status = window.Run(engine, input);
    if (!game->failure().empty()) return Fail(game->failure());
    return status;
}

}  // namespace dawnforge
