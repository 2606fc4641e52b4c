/*
 * Label text with colour mark-up is parsed and turned into draw commands here. ParseMarkup scans
 * once, keeping a stack of colours and a buffer of pending characters that becomes a run when the
 * colour changes. StripMarkup reuses that parser, so both agree on what counts as a tag. Collect
 * passes the text on with its mark-up still in place.
 */
#include "platform/ui/label.h"

#include <cstdio>

namespace dawnforge {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "[RRGGBB]" at `i`: the colour, else nothing.
bool ColourTag(std::string_view text, size_t i, UiColor& out) {
    // The length test comes first, so the reads up to i + 7 stay in range.
    if (i + 8 > text.size() || text[i] != '[' || text[i + 7] != ']') return false;
    std::uint32_t rgb = 0;
    for (size_t k = 1; k <= 6; ++k) {
        const int d = HexDigit(text[i + k]);
        if (d < 0) return false;
        rgb = rgb * 16 + static_cast<std::uint32_t>(d);
    }
    out = UiColor::Hex(rgb);
    return true;
}

}  // namespace

std::string ColorToHex(UiColor c) {
    auto channel = [](float v) {
        const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        // Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128, written as 80. Alpha is not
        // written.
        return static_cast<unsigned>(clamped * 255.0f + 0.5f);
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return buf;
}

std::vector<TextRun> ParseMarkup(std::string_view text, UiColor base) {
    std::vector<TextRun> runs;
    // The base colour stays at the bottom and is not popped, so back() is valid throughout.
    std::vector<UiColor> stack{base};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        // Neighbouring text of equal colour is merged: "a[FF0000][-]b" gives one run, "ab".
        if (!runs.empty() && runs.back().color == stack.back()) {
            runs.back().text += current;
        } else {
            runs.push_back({stack.back(), current});
        }
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        UiColor c;
        if (ColourTag(text, i, c)) {
            // Flush before touching the stack, since flush colours the pending text with the top
            // entry. "a[FF0000]b[-]c" gives a in base, b in red, c in base.
            flush();
            // Tags carry no alpha, so the base's is used and a faded label fades evenly.
            stack.push_back(c.WithAlpha(base.a));
            i += 8;
            continue;
        }
        if (text.substr(i, 3) == "[-]" && stack.size() > 1) {
            flush();
            stack.pop_back();
            i += 3;
            continue;
        }
        current += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseMarkup(text, UiColor{})) out += run.text;
    return out;
}

void Label::Collect(UiDrawList& list, const UiRect& r, float opacity) const {
    if (text_.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawKind::kText;
    cmd.rect = r;
    cmd.color = color;
    cmd.color.a *= opacity;
    cmd.text = text_;
    const float s = finalScale();
    // Rounded to whole pixels: size 26 at scale 1.25 is 32.5 and becomes 33.
    cmd.font_size = static_cast<int>(static_cast<float>(fontSize) * s + 0.5f);
    cmd.bold = bold;
    cmd.font = font;
    cmd.align = alignment;
    cmd.wrap = wrap;
    cmd.outline = outline;
    list.commands.push_back(cmd);
}

}  // namespace dawnforge
