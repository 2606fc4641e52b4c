#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

// Spins its object about the up axis, 7 degrees per second of game time. The world is flat,
// so the turn shows as the width of the object (its x scale follows the cosine).
class RotateObject : public Component {
  public:
    static constexpr float kDegreesPerSecond = 7.0f;
    bool rotate = true;
    float angle = 0.0f;  // about the up axis
    void Start() override { rotate = true; }
    void Update() override;
};

}  // namespace dawnforge
