/*
 * Fakes a spin on a flat object by turning a growing angle into its x scale.
 */
#include "battle/effects/rotate_object.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace dawnforge {

void RotateObject::Update() {
    if (!rotate) return;
    angle = std::fmod(angle + kDegreesPerSecond * engine().deltaTime(), 360.0f);
    Vec3 s = transform().localScale();
    // Replaces the x scale outright: 0.5 at 60 degrees, negative (mirrored) between 90 and 270.
    s.x = std::cos(angle * 3.14159265f / 180.0f);
    transform().SetLocalScale(s);
}

}  // namespace dawnforge
