#pragma once

#include <string>

#include "platform/art/sprite_factory.h"
#include "platform/engine/component.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_types.h"

namespace dawnforge {

class Camera;

// Where a world object lands on the canvas this frame: its centre, its scale along x and y
// (the object's world scale, sign included) and the camera's pixels per world unit.
struct WorldPlacement {
    Vec2 at;
    float sx = 1.0f;
    float sy = 1.0f;
    float pixels_per_unit = 400.0f;
    float rotation = 0.0f;  // degrees on screen, clockwise
};

// Anything drawn in the world pass, under the widgets, sorted by sortingOrder then creation.
// Derive from it (and call WorldDrawable::Awake) to have a layer's own pictures drawn.
class WorldDrawable : public Component {
  public:
    int sortingOrder = 0;
    void Awake() override;
    // Fills `cmd` (canvas pixels); false draws nothing this frame.
    virtual bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const = 0;
};

// A picture in the world (tiles, coins, pots, figures), centred on its object's position.
// Its size is in world units (a floor tile is 0.24 wide), scaled by the object's world scale.
class SpriteRenderer : public WorldDrawable {
  public:
    std::string spriteName;
    Vec2 size{0.24f, 0.24f};
    UiColor color;
    bool flipX = false;
    // A battle figure instead of a named picture.
    bool drawFigure = false;
    FigureSpec figure;
    FigurePose pose;

    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override;
};

// Number or text in the world (floating damage numbers), drawn like a label.
class WorldText : public WorldDrawable {
  public:
    std::string text;  // mark-up allowed
    int fontSize = 30;
    UiColor color;
    bool bold = true;

    WorldText() { sortingOrder = 100; }
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override;
};

}  // namespace dawnforge
