#pragma once

#include <cstdint>

#include "platform/engine/engine.h"

namespace dawnforge {

// The device keys the game reads each frame: the back key and the joystick keys. Front ends
// report them between frames; a press is seen during the next frame only, as the phone's
// "key went down this frame".
class InputState : public EngineSystem {
  public:
    explicit InputState(Engine& engine) : engine_(engine) {}

    void PressBack() { back_frame_ = engine_.frameCount() + 1; }
    // True during the one frame after PressBack.
    bool BackKeyDown() const { return back_frame_ != 0 && engine_.frameCount() == back_frame_; }

    // The keyboard stick: -1 left, 0 none, 1 right. Held until changed.
    void SetAxis(float axis) { axis_ = axis < -1.0f ? -1.0f : (axis > 1.0f ? 1.0f : axis); }
    float axis() const { return axis_; }

  private:
    Engine& engine_;
    std::uint64_t back_frame_ = 0;
    float axis_ = 0.0f;
};

}  // namespace dawnforge
