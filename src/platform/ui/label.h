#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/widget.h"

namespace dawnforge {

// A stretch of label text in one colour.
struct TextRun {
    UiColor color;
    std::string text;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a label text at its colour mark-up: "[RRGGBB]" starts a colour (six hexadecimal
// digits, either case), "[-]" goes back to the colour before it. Colours nest. Anything
// else in brackets is ordinary text, and so is a "[-]" with no colour to end.
std::vector<TextRun> ParseMarkup(std::string_view text, UiColor base);
// The text a player reads: the mark-up removed.
std::string StripMarkup(std::string_view text);

// Text on the canvas: mark-up colours, a font per language, wrapped inside its rectangle.
class Label : public Widget {
  public:
    static constexpr int kTitle = 40;
    static constexpr int kHeader = 32;
    static constexpr int kBody = 26;
    static constexpr int kSmall = 20;
    // No text is shrunk below this (canvas pixels; 12 window pixels in the default window):
    // a text too long for its box at this size takes a second line instead.
    static constexpr int kSmallest = 16;

    int fontSize = kBody;
    bool bold = false;
    int font =
        0;  // index into the language fonts (0 Latin and Cyrillic, 1 ko, 2 ja, 3 zh, 4 zh-TW)
    TextAlign alignment = TextAlign::kCenter;
    bool wrap = true;
    bool outline = false;  // a dark edge for text over pictures (numbers in battle)

    Label() { color = ui_palette::kText; }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    void Collect(UiDrawList& list, const UiRect& r, float opacity) const override;

  private:
    std::string text_;
};

}  // namespace dawnforge
