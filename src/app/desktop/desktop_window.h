#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/art/image.h"
#include "platform/art/sprite_factory.h"
#include "platform/engine/engine.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/ui_draw_list.h"

namespace dawnforge {

class MixerAudio;
class PlayerInput;

struct DesktopOptions {
    int width = 540;  // window size at start; the canvas is letterboxed into it
    int height = 960;
    bool audio = true;
    std::string screenshot_dir;  // where F12 writes
    // Write a PNG at this many seconds of running and quit (reviews, the smoke test).
    std::optional<std::string> screenshot_file;
    double screenshot_at = 1.0;
    // Steps of exactly 1/60 s at 60 a second instead of real time (recordings, whose
    // replays step the same frames).
    bool fixed_frames = false;
};

// The window: SDL video, renderer (accelerated when there is one, software otherwise), the
// engine's frames in real time, pointer and keys fed to the game through PlayerInput.
class DesktopWindow {
  public:
    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // One line in `error` on failure.
    bool Open(const DesktopOptions& options, std::string& error);
    // Runs frames until the window closes or the engine quits; the player's input and the
    // frames go through `input`. Returns the exit status.
    int Run(Engine& engine, PlayerInput& input);

    // Renders one frame of `engine` (no event handling, no stepping).
    void RenderFrame(Engine& engine);
    // The canvas as it is on screen now (after RenderFrame).
    Image Capture();
    const char* rendererName() const { return renderer_name_.c_str(); }
    // The pictures the window draws (downloaded pictures are added here).
    SpriteFactory& sprites() { return sprites_; }

  private:
    void HandleEvent(Engine& engine, PlayerInput& input, const SDL_Event& e);
    bool WriteScreenshot(const std::string& path);

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string renderer_name_;
    SpriteFactory sprites_;
    std::unique_ptr<SdlRenderer> draw_;
    std::unique_ptr<MixerAudio> audio_;
    UiDrawList list_;
    int keys_left_ = 0;
    int keys_right_ = 0;
    bool quit_ = false;
};

}  // namespace dawnforge
