#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/vec.h"

namespace dawnforge {

// A colour with straight alpha, each channel 0..1 (the widgets' tint).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // 0xRRGGBB, opaque.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// "RRGGBB" (no brackets), upper case, as the label mark-up writes it.
std::string ColorToHex(Color c);

// The house colours (the visual style sheet); screens use these rather than literals.
namespace palette {
inline constexpr Color kPanel = Color::Hex(0x2b3160);
inline constexpr Color kPanelBorder = Color::Hex(0x4a5291);
inline constexpr Color kInset = Color::Hex(0x1d2247);
inline constexpr Color kText = Color::Hex(0xf3f1ea);
inline constexpr Color kTextSecondary = Color::Hex(0xa9b0d6);
inline constexpr Color kPositive = Color::Hex(0x99FF66);
inline constexpr Color kWarning = Color::Hex(0xffcc33);
inline constexpr Color kDanger = Color::Hex(0xff4d4d);
inline constexpr Color kGold = Color::Hex(0xffd24a);
inline constexpr Color kGem = Color::Hex(0x4de3ff);
inline constexpr Color kBossCoin = Color::Hex(0xff4dff);
inline constexpr Color kPrimaryTop = Color::Hex(0xffdf70);
inline constexpr Color kPrimaryBottom = Color::Hex(0xe0a21b);
inline constexpr Color kPrimaryText = Color::Hex(0x3a2500);
inline constexpr Color kSecondary = Color::Hex(0x3b4386);
inline constexpr Color kSecondaryBorder = Color::Hex(0x5a63b0);
inline constexpr Color kBackgroundTop = Color::Hex(0x141833);
inline constexpr Color kBackgroundBottom = Color::Hex(0x232a57);
inline constexpr Color kOutline = Color::Hex(0x0d0f1f);
}  // namespace palette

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
