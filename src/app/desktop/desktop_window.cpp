#include "app/desktop/desktop_window.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "app/scenario/scenario_recorder.h"
#include "platform/art/png_writer.h"
#include "platform/audio/mixer_audio.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {

namespace {

// Buttons without a case, such as the stick clicks and the guide button, give nullopt, and
// HandleController then ignores them.
std::optional<PadButton> PadFor(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::kA;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::kB;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::kX;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::kY;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::kStart;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::kBack;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::kLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::kRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::kUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::kDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::kLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::kRight;
        default:
            return std::nullopt;
    }
}

// Goes by the keysym, the key's meaning in the current layout, not by its physical place, so A and
// D follow the letters on an AZERTY keyboard. Several keys may share one NavKey: both Enter keys
// give kEnter, and the back key of a phone counts as Escape.
std::optional<NavKey> KeyFor(const SDL_Keysym& k) {
    switch (k.sym) {
        case SDLK_UP:
            return NavKey::kUp;
        case SDLK_DOWN:
            return NavKey::kDown;
        case SDLK_LEFT:
            return NavKey::kLeft;
        case SDLK_RIGHT:
            return NavKey::kRight;
        case SDLK_TAB:
            return (k.mod & KMOD_SHIFT) ? NavKey::kBackTab : NavKey::kTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return NavKey::kEnter;
        case SDLK_SPACE:
            return NavKey::kSpace;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return NavKey::kEscape;
        case SDLK_BACKSPACE:
            return NavKey::kBackspace;
        case SDLK_a:
            return NavKey::kA;
        case SDLK_d:
            return NavKey::kD;
        case SDLK_1:
            return NavKey::k1;
        case SDLK_2:
            return NavKey::k2;
        case SDLK_3:
            return NavKey::k3;
        case SDLK_4:
            return NavKey::k4;
        default:
            return std::nullopt;
    }
}

// Keys held down repeat only where a repeat means something: walking the ring.
bool Repeats(NavKey k) {
    // Enter, Space, Escape, Backspace, the letters and the digits are left out, so holding one of
    // them acts once per press.
    return k == NavKey::kUp || k == NavKey::kDown || k == NavKey::kLeft || k == NavKey::kRight ||
           k == NavKey::kTab || k == NavKey::kBackTab;
}

// The display that shows the most of the rectangle, or nothing when none shows a good part
// of it (a monitor unplugged since).
std::optional<int> DisplayOf(const WindowPlace& p) {
    std::optional<int> best;
    long best_area = 0;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d;
        if (SDL_GetDisplayBounds(i, &d) != 0) continue;
        const SDL_Rect w{p.x, p.y, p.width, p.height};
        SDL_Rect both;
        if (!SDL_IntersectRect(&d, &w, &both) || both.w < 100 || both.h < 100) continue;
        const long area = static_cast<long>(both.w) * both.h;
        if (area > best_area) {
            best = i;
            best_area = area;
        }
    }
    return best;
}

// What windows may cover of a display: without its task bars where the system says so.
ScreenArea UsableArea(int display) {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0)
        SDL_GetDisplayBounds(display, &r);
    return {r.x, r.y, r.w, r.h};
}

// Drivers that open no window a player could see. Asked for by name they serve tests and
// tools; picked by SDL on its own they mean there is no display.
bool ShowsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "dummy" || name == "offscreen" || name == "evdev";
}

}  // namespace

// Defined here because the header only forward declares MixerAudio, and the unique_ptr that holds
// it needs the full type.
DesktopWindow::DesktopWindow() = default;

// The order matters: the place is read while the window still exists, draw_ goes before the
// renderer it was built on, and the renderer goes before its window. The renderer and window are
// tested first because Open may have stopped halfway.
DesktopWindow::~DesktopWindow() {
    SavePlace();
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
    draw_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

bool DesktopWindow::Open(const DesktopOptions& options, std::string& error) {
    options_ = options;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Vsync off: the game paces its own frames by the target frame rate.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // The software renderer's frame goes straight to the window; by default SDL would
    // upload it through an OpenGL texture, which on a machine without a GPU (Mesa's
    // llvmpipe) costs more than drawing the frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Pads keep working while another window has the focus (a launcher, a chat).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const char* hint = "; to play without a window, run with --headless";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")" + hint;
        return false;
    }
    if (!SDL_getenv("SDL_VIDEODRIVER") && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        error = std::string("no display to open a window on (only SDL's ") +
                SDL_GetCurrentVideoDriver() + " driver)" + hint;
        return false;
    }
    // Pads are optional: without the subsystem the game is played with keys and mouse.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        SDL_Log("dawnforge: no game controllers (%s)", SDL_GetError());
    // The stored place where a display still shows it, else the default size centred; either
    // way within the usable area of the display it opens on, so no bar is cut off.
    WindowPlace wanted{0, 0, options.width, options.height, false};
    int display = 0;
    bool keep_position = false;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    bool start_full = false;
    if (!options.place_file.empty()) {
        if (auto place = LoadWindowPlace(options.place_file)) {
            wanted = *place;
            if (const auto on = DisplayOf(*place)) {
                display = *on;
                keep_position = true;
            }
            start_full = place->fullscreen;
        }
    }
    windowed_ = FitToArea(wanted, UsableArea(display), keep_position);
    windowed_.fullscreen = false;
    window_ = SDL_CreateWindow("Dawnforge", windowed_.x, windowed_.y, windowed_.width,
                               windowed_.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // A window manager's frame is outside the size asked for: fit the framed window.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
        ScreenArea inner = UsableArea(display);
        inner.x += left;
        inner.y += top;
        inner.width -= left + right;
        inner.height -= top + bottom;
        windowed_ = FitToArea(windowed_, inner, true);
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    NoteWindowedPlace();
    if (start_full) ToggleFullscreen();
    SetIcon();
    // Keys go to the focused window; take the focus now (a bare X server has no window
    // manager to give it).
    SDL_RaiseWindow(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) renderer_name_ = info.name;
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kCanvasWidth),
                             static_cast<int>(kCanvasHeight));
    TTF_Init();
    draw_ = std::make_unique<SdlRenderer>(renderer_, sprites_);
    if (options.audio) audio_ = std::make_unique<MixerAudio>();
    return true;
}

void DesktopWindow::SetIcon() {
    // Window managers scale the one picture SDL hands them; 64 pixels reads well from a
    // task bar's 16 to a switcher's 128.
    const Image& icon = sprites_.Get("app_icon", 64);
    // The surface borrows the icon's pixels without copying them, so `icon` has to stay valid
    // until the surface is freed. The const_cast only satisfies SDL's signature, as the pixels are
    // just read. The pitch is in bytes: a picture 64 wide has rows of 64 * 4 = 256.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba8*>(icon.pixels().data()), icon.width(), icon.height(), 32, icon.width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void DesktopWindow::NoteWindowedPlace() {
    if (!window_ || fullscreen_ ||
        (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP |
                                        SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) {
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void DesktopWindow::SavePlace() {
    if (!window_ || options_.place_file.empty()) return;
    NoteWindowedPlace();
    WindowPlace place = windowed_;
    place.fullscreen = fullscreen_;
    if (!SaveWindowPlace(options_.place_file, place))
        SDL_Log("dawnforge: could not write %s", options_.place_file.c_str());
}

// Full screen is a frameless window over the whole display it is on, which every window
// manager shows over its bars (and which works with none, where SDL's own full screen
// leaves the window at its size and draws past it). The picture is letterboxed in it as in
// any window; leaving puts the window back where and as large as it was.
void DesktopWindow::ToggleFullscreen() {
    if (!fullscreen_) {
        NoteWindowedPlace();
        int display = SDL_GetWindowDisplayIndex(window_);
        if (display < 0) display = 0;
        SDL_Rect d{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(display, &d) != 0) return;
        fullscreen_ = true;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, d.x, d.y);
        SDL_SetWindowSize(window_, d.w, d.h);
    } else {
        fullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    dirty_ = true;
}

// Draws without presenting. The picture waits in the back buffer, where Capture can read it, and
// reaches the screen only through SDL_RenderPresent.
void DesktopWindow::RenderFrame(Engine& engine) {
    BuildFrame(engine);
    DrawFrame();
}

void DesktopWindow::BuildFrame(Engine& engine) {
    engine.GetSystem<UiSystem>().BuildDrawList(list_);
    // Runs second because it works on the list just built. With the ring in list_, a moved focus
    // also changes the fingerprint Run compares, so the frame is redrawn.
    engine.GetSystem<UiFocus>().CollectRing(list_);
}

void DesktopWindow::DrawFrame() {
    ++frames_drawn_;
    // Black covers the whole output, including the letterbox bars that the canvas drawing below
    // does not reach.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The canvas background under everything: the house gradient, in bands.
    const UiColor top = ui_palette::kBackgroundTop;
    const UiColor bottom = ui_palette::kBackgroundBottom;
    for (int band = 0; band < 32; ++band) {
        // Divides by 31, not 32, so that t runs from 0 to exactly 1: band 0 has the pure top
        // colour and band 31 the pure bottom colour.
        const float t = static_cast<float>(band) / 31.0f;
        SDL_SetRenderDrawColor(renderer_,
                               static_cast<Uint8>((top.r + (bottom.r - top.r) * t) * 255),
                               static_cast<Uint8>((top.g + (bottom.g - top.g) * t) * 255),
                               static_cast<Uint8>((top.b + (bottom.b - top.b) * t) * 255), 255);
        // Each band is one unit taller than its share, so rounding at odd window sizes leaves no
        // gap; the next band paints over the overlap.
        const SDL_FRect r{0.0f, kCanvasHeight * static_cast<float>(band) / 32.0f, kCanvasWidth,
                          kCanvasHeight / 32.0f + 1.0f};
        SDL_RenderFillRectF(renderer_, &r);
    }
    int out_w = 0;
    int out_h = 0;
    // Asked again each frame, since the window can be resized, and in real pixels, which on a
    // high-DPI display outnumber the window's own units.
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    // The smaller ratio wins, matching the letterboxing: an output twice as wide as the canvas and
    // three times as high gives a scale of 2.
    draw_->SetPixelScale(std::min(static_cast<float>(out_w) / kCanvasWidth,
                                  static_cast<float>(out_h) / kCanvasHeight));
    draw_->Draw(list_);
    draw_->EndFrame();
}

Image DesktopWindow::Capture() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Image img(w, h);
    // SDL reads only the letterboxed canvas's viewport; the whole window, bars included, is
    // read with the letterbox off for the moment.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                          img.pixels().data(), w * 4);
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kCanvasWidth),
                             static_cast<int>(kCanvasHeight));
    if (read != 0) return {};
    for (auto& p : img.pixels()) p.a = 255;
    return img;
}

bool DesktopWindow::WriteScreenshot(const std::string& path) {
    const Image img = Capture();
    if (img.empty()) return false;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent and needs no directory. An error in `ec` is not tested here;
    // the result of WritePng decides.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return WritePng(img, path);
}

void DesktopWindow::HandleEvent(Engine& engine, PlayerInput& input, const SDL_Event& e) {
    auto canvas = [](float x, float y) { return Vec2{x, y}; };
    switch (e.type) {
        case SDL_QUIT:
            // Only raises the flag: Run finishes emptying the event queue, then leaves before
            // another step.
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // The application pause of a phone sent to the background.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine.SetApplicationPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.SetApplicationPaused(false);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // These events also arrive when the window goes full screen or is maximised;
                    // NoteWindowedPlace checks the flags and ignores those.
                    NoteWindowedPlace();
                    dirty_ = true;
                    break;
                default:
                    // Shown, exposed, restored: what was on screen may be gone.
                    dirty_ = true;
                    break;
            }
            break;
        // With a logical size set, SDL reports the pointer in canvas pixels already.
        case SDL_MOUSEMOTION:
            input.PointerMove(
                canvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                input.PointerDown(
                    canvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                input.PointerUp(
                    canvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_TEXTINPUT:
            // SDL sends typed text apart from key presses, as UTF-8 with the layout already
            // applied. Typing an "a" can therefore arrive both here as text and through HandleKey
            // as kA.
            input.Text(e.text.text);
            break;
        case SDL_MOUSEWHEEL:
            input.Wheel(static_cast<float>(e.wheel.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(engine, input, e.key);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            HandleController(input, e);
            break;
        default:
            break;
    }
}

void DesktopWindow::HandleKey(Engine& engine, PlayerInput& input, const SDL_KeyboardEvent& e) {
    const bool down = e.type == SDL_KEYDOWN;
    if (down && !e.repeat && e.keysym.sym == SDLK_F11) {
        ToggleFullscreen();
        return;
    }
    if (down && !e.repeat && e.keysym.sym == SDLK_F1) {
        ControlsHelp::Show(engine, !controllers_.empty());
        return;
    }
    if (down && !e.repeat && e.keysym.sym == SDLK_F12) {
        char name[64];
        const std::time_t now = std::time(nullptr);
        std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", std::localtime(&now));
        const std::string path = (std::filesystem::path(options_.screenshot_dir) / name).string();
        RenderFrame(engine);
        if (WriteScreenshot(path)) {
            SDL_Log("dawnforge: screenshot %s", path.c_str());
        } else {
            SDL_Log("dawnforge: could not write %s", path.c_str());
        }
        return;
    }
    // Backspace erases in a text field that has the keyboard; elsewhere it is the back key.
    if (down && e.keysym.sym == SDLK_BACKSPACE && input.Backspace()) return;
    const auto key = KeyFor(e.keysym);
    if (!key) return;
    if (!down) {
        input.KeyUp(*key);
    } else if (!e.repeat || Repeats(*key)) {
        input.KeyDown(*key);
    }
}

void DesktopWindow::HandleController(PlayerInput& input, const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is a device index here, an instance id everywhere else.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) break;
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            // SDL counts how often a device is opened. If this pad is already in the map, the
            // second opening is closed again, which leaves one opening per entry for the
            // destructor or the removal case to close.
            if (!controllers_.emplace(id, pad).second) SDL_GameControllerClose(pad);
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Not every removed device has an entry, since opening it may have failed, so an
            // unknown id is ignored.
            const auto it = controllers_.find(e.cdevice.which);
            if (it == controllers_.end()) break;
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            // A pad pulled out mid-walk lets go of everything it held.
            input.Stick(0.0f);
            input.PadUp(PadButton::kLeft);
            input.PadUp(PadButton::kRight);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto b = PadFor(e.cbutton.button)) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                    input.PadDown(*b);
                } else {
                    input.PadUp(*b);
                }
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Only the left stick's horizontal axis is used. SDL reports -32768 to 32767, so full
            // right is exactly 1 and full left is a hair beyond -1.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                input.Stick(static_cast<float>(e.caxis.value) / 32767.0f);
            break;
        default:
            break;
    }
}

int DesktopWindow::Run(Engine& engine, PlayerInput& input) {
    if (audio_ && audio_->ok()) engine.GetSystem<SoundPlayer>().SetBackend(audio_.get());
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto started = last;
    auto deadline = last;
    int status = 0;
    while (!quit_) {
        if (options_.before_frame && !options_.before_frame()) break;
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(engine, input, e);
        if (quit_) break;
        const auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A stall (dragging the window, a debugger) must not become one huge game step.
        if (dt > 0.1) dt = 0.1;
        if (options_.fixed_frames) dt = 1.0 / 60.0;
        if (!input.Step(dt)) break;
        ++frames_stepped_;
        if (options_.offer_controls) controls_help_.Offer(engine, !controllers_.empty());
        const bool shoot =
            options_.screenshot_file &&
            std::chrono::duration<double>(Clock::now() - started).count() >= options_.screenshot_at;
        BuildFrame(engine);
        // Only a changed picture is drawn: a still lobby then costs the step alone.
        const uint64_t fingerprint = Fingerprint(list_);
        if (dirty_ || shoot || drawn_fingerprint_ != fingerprint) {
            DrawFrame();
            if (shoot) {
                if (!WriteScreenshot(*options_.screenshot_file)) {
                    SDL_Log("dawnforge: could not write %s", options_.screenshot_file->c_str());
                    status = 1;
                }
                quit_ = true;
            }
            SDL_RenderPresent(renderer_);
            drawn_fingerprint_ = fingerprint;
            dirty_ = false;
        }
        if (engine.quitRequested()) break;
        // Pace by the game's target frame rate (60, 30 or 15); -1 means as the device likes.
        // Each frame has its deadline; a late frame starts the count again rather than
        // rushing the next ones.
        const int fps =
            engine.targetFrameRate() > 0 && !options_.fixed_frames ? engine.targetFrameRate() : 60;
        const auto budget =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        deadline += budget;
        const auto after = Clock::now();
        if (options_.unpaced || deadline < after) {
            deadline = after;
        } else {
            std::this_thread::sleep_until(deadline);
        }
    }
    engine.GetSystem<SoundPlayer>().SetBackend(nullptr);
    return status;
}

}  // namespace dawnforge
