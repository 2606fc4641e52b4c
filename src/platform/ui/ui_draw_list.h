#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/art/sprite_factory.h"
#include "platform/ui/ui_types.h"

namespace dawnforge {

enum class DrawKind {
    kRect,      // a filled rounded rectangle, optional border and vertical gradient
    kSprite,    // a SpriteFactory picture by name
    kText,      // a label's text, mark-up included
    kFigure,    // an animated battle figure
    kClipPush,  // later commands are cut to `rect` (nested clips intersect)
    kClipPop,
};

enum class FillDirection { kHorizontal, kVertical, kRadial };

// One thing to draw, in canvas pixels, back to front. The strings point into the widgets,
// so a list is only good until the tree changes: build it, draw it, drop it.
struct DrawCommand {
    DrawKind kind = DrawKind::kRect;
    UiRect rect;
    UiColor color;          // tint, alpha included
    float rotation = 0.0f;  // degrees, clockwise on screen, about the centre

    // kRect
    UiColor gradient_bottom;
    bool gradient = false;
    UiColor border;
    float border_width = 0.0f;
    float radius = 0.0f;

    // kSprite
    std::string_view sprite;
    float fill = 1.0f;
    FillDirection fill_direction = FillDirection::kHorizontal;
    bool flip_x = false;
    bool flip_y = false;
    bool preserve_aspect = true;

    // kText
    std::string_view text;
    int font_size = 26;
    bool bold = false;
    int font = 0;  // language font index
    TextAlign align = TextAlign::kCenter;
    bool wrap = true;
    bool outline = false;  // an edge around the letters, in outline_color
    UiColor outline_color = ui_palette::kOutline;

    // kFigure
    FigureSpec figure;
    FigurePose pose;
};

struct UiDrawList {
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

// A hash of everything a list draws (texts and sprite names by content): two lists with the
// same fingerprint draw the same picture, so a front end can skip a frame that would only
// draw the last one again.
uint64_t Fingerprint(const UiDrawList& list);

}  // namespace dawnforge
