#include "app/desktop/desktop_window.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "app/scenario_recorder.h"
#include "platform/art/png_writer.h"
#include "platform/audio/mixer_audio.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    window_ =
        SDL_CreateWindow("Dawnforge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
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

void DesktopWindow::RenderFrame(Engine& engine) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The canvas background under everything: the house gradient, in bands.
    const UiColor top = ui_palette::kBackgroundTop;
    const UiColor bottom = ui_palette::kBackgroundBottom;
    for (int band = 0; band < 32; ++band) {
        const float t = static_cast<float>(band) / 31.0f;
        SDL_SetRenderDrawColor(renderer_,
                               static_cast<Uint8>((top.r + (bottom.r - top.r) * t) * 255),
                               static_cast<Uint8>((top.g + (bottom.g - top.g) * t) * 255),
                               static_cast<Uint8>((top.b + (bottom.b - top.b) * t) * 255), 255);
        const SDL_FRect r{0.0f, kCanvasHeight * static_cast<float>(band) / 32.0f, kCanvasWidth,
                          kCanvasHeight / 32.0f + 1.0f};
        SDL_RenderFillRectF(renderer_, &r);
    }
    int out_w = 0;
    int out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    draw_->SetPixelScale(std::min(static_cast<float>(out_w) / kCanvasWidth,
                                  static_cast<float>(out_h) / kCanvasHeight));
    engine.GetSystem<UiSystem>().BuildDrawList(list_);
    draw_->Draw(list_);
    draw_->EndFrame();
}

Image DesktopWindow::Capture() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Image img(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels().data(),
                             w * 4) != 0) {
        return {};
    }
    for (auto& p : img.pixels()) p.a = 255;
    return img;
}

bool DesktopWindow::WriteScreenshot(const std::string& path) {
    const Image img = Capture();
    if (img.empty()) return false;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return WritePng(img, path);
}

void DesktopWindow::HandleEvent(Engine& engine, PlayerInput& input, const SDL_Event& e) {
    auto canvas = [](float x, float y) { return Vec2{x, y}; };
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetApplicationPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetApplicationPaused(false);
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
            input.Text(e.text.text);
            break;
        case SDL_MOUSEWHEEL:
            input.Wheel(static_cast<float>(e.wheel.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode k = e.key.keysym.sym;
            // Backspace erases in a text field that has the keyboard, else it is back.
            const bool erased = down && k == SDLK_BACKSPACE && input.Backspace();
            if (down && !e.key.repeat && !erased &&
                (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK)) {
                input.Back();
            }
            if (e.key.repeat) break;
            if (k == SDLK_a || k == SDLK_LEFT) keys_left_ += down ? 1 : -1;
            if (k == SDLK_d || k == SDLK_RIGHT) keys_right_ += down ? 1 : -1;
            if (keys_left_ < 0) keys_left_ = 0;
            if (keys_right_ < 0) keys_right_ = 0;
            input.Axis(static_cast<float>((keys_right_ > 0 ? 1 : 0) - (keys_left_ > 0 ? 1 : 0)));
            if (down && k == SDLK_F12) {
                char name[64];
                const std::time_t now = std::time(nullptr);
                std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png",
                              std::localtime(&now));
                const std::string path =
                    (std::filesystem::path(options_.screenshot_dir) / name).string();
                RenderFrame(engine);
                if (WriteScreenshot(path)) {
                    SDL_Log("dawnforge: screenshot %s", path.c_str());
                } else {
                    SDL_Log("dawnforge: could not write %s", path.c_str());
                }
            }
            break;
        }
        default:
            break;
    }
}

int DesktopWindow::Run(Engine& engine, PlayerInput& input) {
    if (audio_ && audio_->ok()) engine.GetSystem<SoundPlayer>().SetBackend(audio_.get());
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto started = last;
    int status = 0;
    while (!quit_) {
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
        RenderFrame(engine);
        if (options_.screenshot_file &&
            std::chrono::duration<double>(Clock::now() - started).count() >=
                options_.screenshot_at) {
            if (!WriteScreenshot(*options_.screenshot_file)) {
                SDL_Log("dawnforge: could not write %s", options_.screenshot_file->c_str());
                status = 1;
            }
            quit_ = true;
        }
        SDL_RenderPresent(renderer_);
        if (engine.quitRequested()) break;
        // Pace by the game's target frame rate (60, 30 or 15); -1 means as the device likes.
        const int fps =
            engine.targetFrameRate() > 0 && !options_.fixed_frames ? engine.targetFrameRate() : 60;
        const auto budget = std::chrono::duration<double>(1.0 / fps);
        const auto spent = Clock::now() - now;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    engine.GetSystem<SoundPlayer>().SetBackend(nullptr);
    return status;
}

}  // namespace dawnforge
