#pragma once

#include "platform/engine/engine.h"

namespace dawnforge {

// Unscaled engine time, for code that must keep running while the game is paused. The
// engine is passed in: there is no hidden global clock.
class RealTime {
  public:
    // Seconds since the application started.
    static float time(const Engine& engine) { return static_cast<float>(engine.unscaledTime()); }
    // The length of the last frame.
    static float deltaTime(const Engine& engine) { return engine.unscaledDeltaTime(); }
};

}  // namespace dawnforge
