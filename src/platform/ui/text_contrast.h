#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_types.h"

namespace dawnforge {

// How readable a text is against what it sits on, as the web's accessibility guidelines
// measure it: relative luminance, and the ratio (lighter + 0.05) / (darker + 0.05), from 1
// (the same) to 21 (black on white).
float RelativeLuminance(UiColor c);
float ContrastRatio(UiColor a, UiColor b);

// What a text needs: 4.5, or 3 for large text (24 canvas pixels, or 19 in bold).
float NeededContrast(const DrawCommand& text);

// The colours the text at `index` sits on: the panels drawn before it under its middle,
// blended over the canvas background (the top and the bottom of a gradient both count).
// Nothing when a picture lies under it, whose colours are not known here.
std::optional<std::vector<UiColor>> BackdropOf(const UiDrawList& list, size_t index);

// The lowest ratio of the text's colours (its mark-up included) to what it sits on, or to
// its edge when it has one (the edge is then what the eye reads it against); a text's
// fading (its alpha) is not counted.
float TextContrast(const UiDrawList& list, size_t index);

// Gives each text too faint against what it sits on an edge, dark or light, whichever reads
// better against the text's own colours: a colour the game fixes (grade colours, mark-up)
// stays as it is and still reads.
void GiveTextsContrast(UiDrawList& list);

}  // namespace dawnforge
