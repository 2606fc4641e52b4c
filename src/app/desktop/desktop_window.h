#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/controls_help.h"
#include "app/desktop/window_place.h"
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
    // Where the window's place is remembered between runs (window.conf); empty: not kept.
    std::string place_file;
    // Frames one after the other with no sleep between (tests with fixed frames).
    bool unpaced = false;
    // Tell a new player the controls in the lobby (off for recordings, whose replays would
    // not meet the notice).
    bool offer_controls = true;
    // Called before each frame's events are read; false ends the run (embedding, tests).
    std::function<bool()> before_frame;
};

// The window: SDL video, renderer (accelerated when there is one, software otherwise), the
// engine's frames in real time, pointer, keys and game controllers (plugged in and out
// while it runs) fed to the game through PlayerInput. A frame that would draw the same
// picture as the last is not drawn, and the loop sleeps to each frame's deadline, so a
// still screen costs next to nothing.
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
    // Frames stepped and frames actually drawn since Open.
    uint64_t framesStepped() const { return frames_stepped_; }
    uint64_t framesDrawn() const { return frames_drawn_; }
    void ToggleFullscreen();
    // The pictures the window draws (downloaded pictures are added here).
    SpriteFactory& sprites() { return sprites_; }

  private:
    void HandleEvent(Engine& engine, PlayerInput& input, const SDL_Event& e);
    void HandleKey(Engine& engine, PlayerInput& input, const SDL_KeyboardEvent& e);
    void HandleController(PlayerInput& input, const SDL_Event& e);
    bool WriteScreenshot(const std::string& path);
    // The engine's picture in list_, the focus ring included.
    void BuildFrame(Engine& engine);
    void DrawFrame();
    void SetIcon();
    void NoteWindowedPlace();
    void SavePlace();

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string renderer_name_;
    SpriteFactory sprites_;
    std::unique_ptr<SdlRenderer> draw_;
    std::unique_ptr<MixerAudio> audio_;
    UiDrawList list_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::optional<uint64_t> drawn_fingerprint_;  // of the picture on screen
    bool dirty_ = true;                          // the window needs drawing whatever changed
    uint64_t frames_stepped_ = 0;
    uint64_t frames_drawn_ = 0;
    WindowPlace windowed_;  // the last windowed place, kept while full screen
    bool fullscreen_ = false;
    ControlsHelp controls_help_;
    bool quit_ = false;
};

}  // namespace dawnforge
