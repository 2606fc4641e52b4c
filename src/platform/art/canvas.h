#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/art/image.h"

namespace dawnforge {

struct Vec2 {
    float x = 0;
    float y = 0;
};

// A colour with straight alpha, components 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static Color Hex(std::uint32_t rgb, float alpha = 1.0f);
    static Color Bytes(int r, int g, int b, float alpha = 1.0f);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white (t > 0) or black (t < 0) by |t|.
    Color Shade(float t) const;
    Color Mix(const Color& o, float t) const;
    Rgba8 ToRgba8() const;
};

// A shape as a signed distance (negative inside) in design units. Shapes are immutable
// values that share their nodes, so building them is cheap.
class Shape {
  public:
    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, float rx, float ry);
    static Shape RoundRect(float x, float y, float w, float h, float radius);
    static Shape Polygon(std::vector<Vec2> points);
    // A line of the given width with round ends.
    static Shape Line(Vec2 a, Vec2 b, float width);
    static Shape Star(Vec2 centre, float outer, float inner, int points, float rotation = 0);
    // A regular polygon, first corner straight up when rotation is 0.
    static Shape Regular(Vec2 centre, float radius, int sides, float rotation = 0);

    Shape Grown(float by) const;       // outward by `by` (negative shrinks, rounds corners)
    Shape Outline(float width) const;  // a band of `width` centred on the edge
    Shape Union(const Shape& o) const;
    Shape Intersect(const Shape& o) const;
    Shape Minus(const Shape& o) const;
    // Rotated by `radians` about `pivot`, then moved by `offset`; scale is uniform.
    Shape Transformed(float radians, Vec2 pivot, Vec2 offset = {}, float scale = 1.0f) const;

    float Distance(Vec2 p) const;
    // Design-unit box that holds every point with distance < 0.
    struct Box {
        float x0, y0, x1, y1;
    };
    Box Bounds() const;

    struct Node;

  private:
    explicit Shape(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    std::shared_ptr<const Node> node_;
};

// What a shape is filled with: a flat colour, a linear gradient between two points, or a
// radial one from a centre.
struct Paint {
    enum class Kind { kSolid, kLinear, kRadial };
    Kind kind = Kind::kSolid;
    Color c0;
    Color c1;
    Vec2 p0;
    Vec2 p1;  // linear: end point; radial: (radius, unused)
    static Paint Solid(Color c) { return {Kind::kSolid, c, c, {}, {}}; }
    static Paint Linear(Vec2 from, Color a, Vec2 to, Color b) {
        return {Kind::kLinear, a, b, from, to};
    }
    static Paint Vertical(float y0, Color top, float y1, Color bottom) {
        return Linear({0, y0}, top, {0, y1}, bottom);
    }
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
        return {Kind::kRadial, inner, outer, centre, {radius, 0}};
    }
    Color At(Vec2 p) const;
};

// A float, premultiplied-alpha drawing surface. Painters draw in design units; `units` is
// how many design units span the canvas width, so one drawing serves every pixel size.
class Canvas {
  public:
    Canvas(int width, int height, float units_wide);

    int width() const { return width_; }
    int height() const { return height_; }
    float pixels_per_unit() const { return scale_; }
    // One pixel in design units, for outlines that should stay a fixed pixel width.
    float Px(float pixels) const { return pixels / scale_; }

    void Clear(Color c);
    // Anti-aliased fill: coverage comes from the distance to the edge, one pixel wide.
    void Fill(const Shape& s, const Paint& p, float opacity = 1.0f);
    void Fill(const Shape& s, Color c, float opacity = 1.0f) { Fill(s, Paint::Solid(c), opacity); }
    // Fill only where `clip` is, e.g. a highlight that stays inside its body.
    void FillClipped(const Shape& s, const Shape& clip, const Paint& p, float opacity = 1.0f);
    void Stroke(const Shape& s, float width, Color c) { Fill(s.Outline(width), c); }
    // The house style: the shape grown by `outline` in the outline colour, then the fill.
    void FillOutlined(const Shape& s, const Paint& p, float outline, Color outline_color);
    // A soft halo: full strength inside the shape, fading to nothing `radius` outside it.
    void Glow(const Shape& s, float radius, Color c);

    // Fills everything below a curve given in pixels per column (top[x] is the edge's y),
    // anti-aliased across the edge: hills and ridges, far cheaper than a long polygon. With
    // `band` > 0 only a strip that many pixels deep is filled.
    void FillBelow(const std::vector<float>& top, float band, const Paint& p);

    // Moves every covered pixel's colour towards `c` by `amount` (0..1), keeping coverage:
    // the hit flash.
    void Tint(Color c, float amount);
    // Multiplies all coverage by `opacity`: the death fade.
    void Fade(float opacity);

    Image ToImage() const;

  private:
    // Fills the pixels of `box` with cov(distance in pixels); a distance <= `inside` means
    // full coverage and >= `outside` none.
    template <class Coverage>
    void Rasterise(const Shape& s, const Shape::Box& box, const Paint& p, float opacity,
                   float inside, float outside, Coverage&& cov);

    int width_;
    int height_;
    float scale_;
    std::vector<float> px_;  // r, g, b, a premultiplied, per pixel
};

}  // namespace dawnforge
