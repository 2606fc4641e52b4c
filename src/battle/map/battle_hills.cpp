/*
 * Draws one rounded hill of a row and keeps it near the camera. Update sets the world position
 * from the camera's x, and MakeCommand turns the resulting placement into a shaded rectangle.
 */
#include "battle/map/battle_hills.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"

namespace dawnforge {

void BattleHills::Update() {
    const Camera* camera = engine().FindObjectOfType<Camera>();
    if (!camera) return;
    const float cam_x = camera->transform().position().x;
    const float row = spacing * static_cast<float>(hills);
    // The row moves by `parallax` of the camera and wraps, so hills never run out.
    float x = static_cast<float>(hill) * spacing + cam_x * parallax;
    const float left = cam_x - row * 0.5f;
    // fmod keeps the sign, so the row is added and the remainder taken again. With row 7.2, camera
    // 10, parallax 0.5 and hill 0, x is 5 and left is 6.4; -1.4 becomes 5.8, which puts the hill
    // at 12.2, one row further on.
    x = left + std::fmod(std::fmod(x - left, row) + row, row);
    transform().SetPosition({x, floor_top + size.y * 0.35f, 0.0f});
}

bool BattleHills::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    const float w = size.x * where.pixels_per_unit;
    const float h = size.y * where.pixels_per_unit;
    cmd.kind = DrawKind::kRect;
    cmd.rect = {where.at.x - w * 0.5f, where.at.y - h * 0.5f, w, h};
    cmd.color = colour;
    cmd.gradient = true;
    cmd.gradient_bottom = UiColor{colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f, colour.a};
    cmd.radius = std::min(w, h) * 0.5f;
    return true;
}

}  // namespace dawnforge
