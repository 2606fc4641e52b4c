#pragma once

#include "platform/ui/sprite_renderer.h"

namespace dawnforge {

// The top edge of the floor tiles (they sit at y -0.65): the line the backdrop, the hills
// and the camera are placed by.
inline constexpr float kFloorTop = -0.53f;

// The sky behind everything and the earth under the floor line, so the strip of tiles is
// not floating in the canvas colour. Drawn in screen space from the camera's height.
class BattleBackdrop : public WorldDrawable {
  public:
    int index = 0;
    bool earth = false;  // the part under the floor line (placed at the floor's top edge)

    BattleBackdrop() { sortingOrder = -100; }
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override;
};

}  // namespace dawnforge
