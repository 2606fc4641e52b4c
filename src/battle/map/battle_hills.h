#pragma once

#include "battle/map/battle_backdrop.h"
#include "platform/ui/sprite_renderer.h"

namespace dawnforge {

// Far and near hills scrolling slower than the floor (a parallax layer of one backdrop).
class BattleHills : public WorldDrawable {
  public:
    int index = 0;
    float parallax = 0.5f;  // how much of the camera's movement the layer follows
    Vec2 size{1.2f, 0.6f};
    UiColor colour;
    float floor_top = kFloorTop;
    int hill = 0;   // which hill of the row this one is
    int hills = 8;  // hills in the row
    float spacing = 0.9f;

    void Update() override;
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override;
};

}  // namespace dawnforge
