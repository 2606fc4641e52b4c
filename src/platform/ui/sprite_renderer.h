#pragma once

#include <string>

#include "platform/art/sprite_factory.h"
#include "platform/engine/component.h"
#include "platform/ui/ui_types.h"

namespace dawnforge {

// A picture in the world (tiles, coins, pots, figures), drawn under the widgets through the
// scene's camera, centred on its object's position. Its size is in world units (a floor
// tile is 0.24 wide), scaled by the object's world scale.
class SpriteRenderer : public Component {
  public:
    std::string spriteName;
    Vec2 size{0.24f, 0.24f};
    UiColor color;
    bool flipX = false;
    int sortingOrder = 0;  // higher on top; equal orders draw in creation order
    // A battle figure instead of a named picture.
    bool drawFigure = false;
    FigureSpec figure;
    FigurePose pose;

    void Awake() override;
};

// Number or text in the world (floating damage numbers), drawn like a label over the
// world sprites.
class WorldText : public Component {
  public:
    std::string text;  // mark-up allowed
    int fontSize = 30;
    UiColor color;
    bool bold = true;
    int sortingOrder = 100;

    void Awake() override;
};

}  // namespace dawnforge
