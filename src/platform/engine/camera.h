#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vec.h"

namespace dawnforge {

// An orthographic camera over the portrait canvas. Screen points are canvas pixels, origin
// at the top left, y growing downwards (how the front end reports the pointer). The view
// is centred on the camera object's position; orthographic size is half the visible
// height in world units.
class Camera : public Component {
  public:
    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;

    float orthographicSize = 1.6f;

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
};

}  // namespace dawnforge
