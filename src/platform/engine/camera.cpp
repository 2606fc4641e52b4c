/*
 * Converts points between canvas pixels and world units; the two conversions are inverses, and
 * both flip y.
 */
#include "platform/engine/camera.h"

#include "platform/engine/game_object.h"

namespace dawnforge {

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    // At size 1.6 this is 3.2 / 1280 = 0.0025, so with the camera at the origin pixel (720, 0)
    // becomes (0.9, 1.6).
    const float units_per_pixel = 2.0f * orthographicSize / kCanvasHeight;
    const Vec3 centre = transform().position();
    return {centre.x + (screen.x - kCanvasWidth / 2.0f) * units_per_pixel,
            centre.y - (screen.y - kCanvasHeight / 2.0f) * units_per_pixel};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const float pixels_per_unit = kCanvasHeight / (2.0f * orthographicSize);
    const Vec3 centre = transform().position();
    return {kCanvasWidth / 2.0f + (world.x - centre.x) * pixels_per_unit,
            kCanvasHeight / 2.0f - (world.y - centre.y) * pixels_per_unit};
}

}  // namespace dawnforge
