#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/vec.h"

namespace dawnforge {

// A colour with straight alpha, each channel 0..1 (the widgets' tint).
struct UiColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // 0xRRGGBB, opaque.
    static constexpr UiColor Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    UiColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend UiColor operator*(UiColor x, UiColor y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend bool operator==(const UiColor&, const UiColor&) = default;
};

// "RRGGBB" (no brackets), upper case, as the label mark-up writes it.
std::string ColorToHex(UiColor c);

// The house colours (the visual style sheet); screens use these rather than literals.
namespace ui_palette {
inline constexpr UiColor kPanel = UiColor::Hex(0x2b3160);
inline constexpr UiColor kPanelBorder = UiColor::Hex(0x4a5291);
inline constexpr UiColor kInset = UiColor::Hex(0x1d2247);
inline constexpr UiColor kText = UiColor::Hex(0xf3f1ea);
inline constexpr UiColor kTextSecondary = UiColor::Hex(0xa9b0d6);
inline constexpr UiColor kPositive = UiColor::Hex(0x99FF66);
inline constexpr UiColor kWarning = UiColor::Hex(0xffcc33);
inline constexpr UiColor kDanger = UiColor::Hex(0xff4d4d);
inline constexpr UiColor kGold = UiColor::Hex(0xffd24a);
inline constexpr UiColor kGem = UiColor::Hex(0x4de3ff);
inline constexpr UiColor kBossCoin = UiColor::Hex(0xff4dff);
inline constexpr UiColor kPrimaryTop = UiColor::Hex(0xffdf70);
inline constexpr UiColor kPrimaryBottom = UiColor::Hex(0xe0a21b);
inline constexpr UiColor kPrimaryText = UiColor::Hex(0x3a2500);
inline constexpr UiColor kSecondary = UiColor::Hex(0x3b4386);
inline constexpr UiColor kSecondaryBorder = UiColor::Hex(0x5a63b0);
inline constexpr UiColor kBackgroundTop = UiColor::Hex(0x141833);
inline constexpr UiColor kBackgroundBottom = UiColor::Hex(0x232a57);
inline constexpr UiColor kOutline = UiColor::Hex(0x0d0f1f);
}  // namespace ui_palette

// A rectangle on the canvas: pixels, origin top left, y down.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    UiRect Intersect(const UiRect& o) const;
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Where a widget sits inside its parent's rectangle (the canvas for a top-level widget):
// the same point of the widget and of the parent are joined, then the offset is added. With
// kStretch the widget fills the parent, the offset being a margin on every side.
enum class Anchor {
    kTopLeft,
    kTop,
    kTopRight,
    kLeft,
    kCenter,
    kRight,
    kBottomLeft,
    kBottom,
    kBottomRight,
    kStretch,
};

enum class TextAlign { kLeft, kCenter, kRight };

inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;

}  // namespace dawnforge
