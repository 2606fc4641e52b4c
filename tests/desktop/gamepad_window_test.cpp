// A stage played in the real window with a game controller alone (SDL's virtual joystick,
// plugged in after the window opened, seen as a controller through SDL's own mapping) and
// with the keyboard alone (key events as SDL delivers them): both reach the game through
// the window's event loop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>

#include "app/desktop/desktop_window.h"
#include "app/game.h"
#include "app/scenario/scenario_recorder.h"
#include "app/scenario/scenario_runner.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_system.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

bool Seen(Engine& engine, const std::string& path) {
    std::string why;
    GameObject* o = FindOne(engine, path, why);
    return o && UiSystem::SeenByPlayer(*o);
}

std::string Focused(Engine& engine) {
    GameObject* o = engine.GetSystem<UiFocus>().focused();
    return o ? o->name() : "none";
}

// What the pad does, frame by frame: each step waits for its condition, then acts.
struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
};

// The controls one way of playing needs; each returns what to do on its frame.
struct Controls {
    std::function<void()> next_down, next_up;    // the ring on
    std::function<void()> press_down, press_up;  // the focused button
    std::function<void()> walk_left, stop;       // the hero
    std::function<void()> pause_down, pause_up;
    std::function<void()> back_down, back_up;
};

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

class WindowPlay : public ::testing::TestWithParam<bool> {};  // true: the pad

TEST_P(WindowPlay, AStageFromTheLobbyBackToIt) {
    const bool with_pad = GetParam();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    test::TempDir dir;
    DesktopOptions options;
    options.audio = false;
    options.fixed_frames = true;
    options.unpaced = true;
    options.width = 180;  // a small window draws fast
    options.height = 320;
    options.offer_controls = false;  // the notice for new players has a test of its own
    DesktopWindow window;
    std::deque<Step> steps;
    int frame = 0;
    int waited = 0;
    options.before_frame = [&] {
        ++frame;
        if (steps.empty()) return false;
        if (!steps.front().ready()) {
            // Nothing the test waits for takes this long: the stage is a minute.
            return ++waited < 90 * 60;
        }
        waited = 0;
        Step now = std::move(steps.front());
        steps.pop_front();
        now.act();
        return true;
    };
    std::string error;
    ASSERT_TRUE(window.Open(options, error)) << error;

    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index)) << "SDL has no mapping for its virtual pad";
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    auto button = [pad](SDL_GameControllerButton b, bool down) {
        return [pad, b, down] { SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0); };
    };
    auto key = [](SDL_Keycode k, bool down) { return [k, down] { PushKey(k, down); }; };
    Controls c;
    if (with_pad) {
        c = {button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true),
             button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false),
             button(SDL_CONTROLLER_BUTTON_A, true),
             button(SDL_CONTROLLER_BUTTON_A, false),
             [pad] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000); },
             [pad] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0); },
             button(SDL_CONTROLLER_BUTTON_START, true),
             button(SDL_CONTROLLER_BUTTON_START, false),
             button(SDL_CONTROLLER_BUTTON_B, true),
             button(SDL_CONTROLLER_BUTTON_B, false)};
    } else {
        c = {key(SDLK_TAB, true),     key(SDLK_TAB, false),    key(SDLK_RETURN, true),
             key(SDLK_RETURN, false), key(SDLK_a, true),       key(SDLK_a, false),
             key(SDLK_ESCAPE, true),  key(SDLK_ESCAPE, false), key(SDLK_ESCAPE, true),
             key(SDLK_ESCAPE, false)};
    }

    GameOptions game_options;
    game_options.common.data_dir = (dir.path() / "data").string();
    auto game = Game::Open(game_options, error);
    ASSERT_TRUE(game) << error;
    game->Begin();
    Engine& engine = game->engine();

    // The frame the current step began waiting at (0: not yet).
    int held_since = 0;
    auto in_scene = [&](const char* name, int settle) {
        return [&engine, &frame, &held_since, name, settle] {
            if (engine.sceneName() != name) {
                held_since = frame;
                return false;
            }
            if (frame - held_since < settle) return false;
            held_since = 0;
            return true;
        };
    };
    auto after = [&](int frames) {
        return [&frame, &held_since, frames] {
            if (held_since == 0) held_since = frame;
            if (frame - held_since < frames) return false;
            held_since = 0;
            return true;
        };
    };
    // A press: down, and up a few frames later.
    auto press = [&](const std::string& what, std::function<void()> down,
                     std::function<void()> up) {
        steps.push_back({what + " down", after(2), std::move(down)});
        steps.push_back({what + " up", after(3), std::move(up)});
    };
    // The ring moved on until it is on `name` (a screen's layout is not this test's).
    int moves = 0;
    std::function<void(std::string)> seek = [&](std::string name) {
        steps.push_back({"ring to " + name, after(1), [&, name] {
                             // Lost after this many: the check that follows says so.
                             if (Focused(engine) == name || ++moves > 40) return;
                             std::deque<Step> rest;
                             std::swap(rest, steps);
                             press("next", c.next_down, c.next_up);
                             seek(name);
                             for (Step& st : rest) steps.push_back(std::move(st));
                         }});
    };
    auto push = [&] { press("press", c.press_down, c.press_up); };
    auto check = [&](const std::string& what, std::function<bool()> ok) {
        steps.push_back({what, after(2), [what, ok] { EXPECT_TRUE(ok()) << what; }});
    };

    steps.push_back({"lobby", in_scene("3_Lobby", 30), [] {}});
    seek("toplay");
    check("the ring on toplay", [&] { return Focused(engine) == "toplay"; });
    push();
    steps.push_back({"stage selection", in_scene("7_Select", 10), [] {}});
    seek("tomap:0");
    push();  // the first chapter
    push();  // stage 1
    steps.push_back({"battle", in_scene("GamePlay", 30), [] {}});
    steps.push_back({"walk left", after(1), c.walk_left});
    check("walking left", [&] { return engine.GetSystem<InputState>().axis() == -1.0f; });
    steps.push_back({"stop", after(20), c.stop});
    check("standing", [&] { return engine.GetSystem<InputState>().axis() == 0.0f; });
    press("pause", c.pause_down, c.pause_up);
    check("paused", [&] { return Seen(engine, "UI_PAUSE"); });
    press("back", c.back_down, c.back_up);
    check("resumed", [&] { return !Seen(engine, "UI_PAUSE"); });
    steps.push_back({"cleared", [&] { return Seen(engine, "UI_CLEAR"); }, [] {}});
    seek("tomain");
    check("the ring on tomain", [&] { return Focused(engine) == "tomain"; });
    push();
    steps.push_back({"back in the lobby", in_scene("3_Lobby", 30), [] {}});

    PlayerInput input(engine);
    window.Run(engine, input);
    SDL_JoystickClose(pad);
    EXPECT_TRUE(steps.empty()) << "stuck at: " << steps.front().what << " in scene "
                               << engine.sceneName() << ", ring on " << Focused(engine);
    EXPECT_TRUE(game->failure().empty()) << game->failure();
    std::string why;
    EXPECT_EQ(RecordFieldOf(engine, "ClearStage", why).value_or(why), "1");
    // A still screen between presses is not drawn again.
    EXPECT_LT(window.framesDrawn(), window.framesStepped());
}

INSTANTIATE_TEST_SUITE_P(GamepadOrKeyboard, WindowPlay, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Gamepad" : "Keyboard"; });

}  // namespace
}  // namespace dawnforge
