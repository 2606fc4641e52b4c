#include "platform/ui/text_contrast.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/label.h"

namespace dawnforge {

namespace {

float Channel(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

UiColor Over(UiColor top, UiColor under) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
            top.b * a + under.b * (1 - a), 1.0f};
}

UiColor CanvasBackground(float y) {
    const float t = std::clamp(y / kCanvasHeight, 0.0f, 1.0f);
    const UiColor a = ui_palette::kBackgroundTop;
    const UiColor b = ui_palette::kBackgroundBottom;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

std::vector<UiColor> TextColours(const DrawCommand& text) {
    std::vector<UiColor> out;
    for (const TextRun& run : ParseMarkup(text.text, UiColor{1, 1, 1, 1})) {
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        out.push_back(run.color * text.color);
    }
    return out;
}

float Lowest(const std::vector<UiColor>& colours, const std::vector<UiColor>& against) {
    float low = 21.0f;
    for (const UiColor& c : colours) {
        for (const UiColor& b : against) low = std::min(low, ContrastRatio(c, b));
    }
    return low;
}

}  // namespace

float RelativeLuminance(UiColor c) {
    return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}

float ContrastRatio(UiColor a, UiColor b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float NeededContrast(const DrawCommand& text) {
    const bool large = text.font_size >= 24 || (text.bold && text.font_size >= 19);
    return large ? 3.0f : 4.5f;
}

std::optional<std::vector<UiColor>> BackdropOf(const UiDrawList& list, size_t index) {
    const DrawCommand& text = list.commands.at(index);
    const Vec2 middle = text.rect.center();
    // Back from the text to the first opaque panel under it; a picture before that hides
    // what the text sits on.
    size_t from = 0;
    bool opaque = false;
    for (size_t i = index; i-- > 0;) {
        const DrawCommand& c = list.commands[i];
        if (!c.rect.Contains(middle)) continue;
        if (c.kind == DrawKind::kSprite || c.kind == DrawKind::kFigure) {
            if (c.color.a > 0.05f) return std::nullopt;
            continue;
        }
        if (c.kind != DrawKind::kRect) continue;
        if (c.color.a >= 0.99f && (!c.gradient || c.gradient_bottom.a >= 0.99f)) {
            from = i;
            opaque = true;
            break;
        }
    }
    UiColor top = CanvasBackground(middle.y);
    UiColor bottom = top;
    for (size_t i = opaque ? from : 0; i < index; ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawKind::kRect || !c.rect.Contains(middle) || c.color.a <= 0.0f) continue;
        top = Over(c.color, top);
        bottom = Over(c.gradient ? c.gradient_bottom.WithAlpha(c.color.a) : c.color, bottom);
    }
    return std::vector<UiColor>{top, bottom};
}

float TextContrast(const UiDrawList& list, size_t index) {
    const DrawCommand& text = list.commands.at(index);
    const std::vector<UiColor> colours = TextColours(text);
    if (colours.empty()) return 21.0f;
    // Its colours at full strength: a text faded on purpose (a disabled button, an item not
    // owned yet) is an inactive control, which the guidelines leave out, and a text fading
    // in is measured as it will be.
    if (text.outline) return Lowest(colours, {text.outline_color});
    const auto backdrop = BackdropOf(list, index);
    // Over a picture only an edge is sure to give contrast.
    if (!backdrop) return 1.0f;
    return Lowest(colours, *backdrop);
}

void GiveTextsContrast(UiDrawList& list) {
    for (size_t i = 0; i < list.commands.size(); ++i) {
        DrawCommand& c = list.commands[i];
        if (c.kind != DrawKind::kText || c.outline || c.color.a < 0.05f) continue;
        if (TextContrast(list, i) >= NeededContrast(c)) continue;
        const std::vector<UiColor> colours = TextColours(c);
        // The house's dark and light first; a colour of middle lightness (a red on grey)
        // needs pure black or white to reach the ratio.
        const UiColor edges[] = {ui_palette::kOutline, ui_palette::kText, UiColor{0, 0, 0, 1},
                                 UiColor{1, 1, 1, 1}};
        const float need = NeededContrast(c);
        UiColor best = edges[0];
        float best_ratio = 0.0f;
        for (const UiColor& edge : edges) {
            const float ratio = Lowest(colours, {edge});
            if (ratio > best_ratio + 0.01f) {
                best = edge;
                best_ratio = ratio;
            }
            if (best_ratio >= need) break;
        }
        c.outline = true;
        c.outline_color = best;
    }
}

}  // namespace dawnforge
