/*
 * Draws anti-aliased vector shapes into a float pixel buffer and converts the result to an 8-bit
 * image. A Shape is a tree of immutable nodes, and NodeDistance walks it to get a signed distance,
 * negative inside. Rasterise turns that distance, scaled to pixels, into coverage, asks the Paint
 * for a colour and blends it over what is already there, so later calls land on top. Shapes and
 * paints use design units with y downwards, while FillBelow takes its curve in pixels. The buffer
 * holds premultiplied alpha until ToImage divides it out.
 */
#include "platform/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dawnforge {

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Len(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
Vec2 Sub(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}

// Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128. The clamp must come before the cast,
// since converting an out-of-range float to an integer type is undefined.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
}

}  // namespace

// Takes 0xRRGGBB, so 0xff9a6a gives 255, 154, 106. Bits above the lowest 24 are ignored.
Color Color::Hex(std::uint32_t rgb, float alpha) {
    return Bytes(static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff),
                 static_cast<int>(rgb & 0xff), alpha);
}

Color Color::Bytes(int r, int g, int b, float alpha) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, alpha};
}

// The white or black target carries this colour's own alpha, so shading leaves transparency alone.
// A component of 0.5 becomes 0.4 with t = -0.2 and 0.6 with t = 0.2.
Color Color::Shade(float t) const {
    if (t >= 0) return Mix({1, 1, 1, a}, t);
    return Mix({0, 0, 0, a}, -t);
}

Color Color::Mix(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgba8 Color::ToRgba8() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

// ---- shapes ----

struct Shape::Node {
    // The first five kinds measure their own geometry. Grow, shell and transform wrap only the
    // left child; union, intersect and minus combine both.
    enum class Kind {
        kCircle,
        kEllipse,
        kRoundRect,
        kPolygon,
        kSegment,
        kGrow,
        kShell,
        kUnion,
        kIntersect,
        kMinus,
        kTransform
    };
    Kind kind;
    // The meaning depends on the kind: b holds the radii of an ellipse, the half sizes of a
    // rectangle or the end of a segment, and a is also the pivot of a transform.
    Vec2 a{}, b{};  // centre / corner data
    float r = 0;    // radius, grow amount, width
    float cos_a = 1, sin_a = 0, scale = 1;
    Vec2 offset{};
    std::vector<Vec2> points;
    // Children are shared between shapes and must not change once built, or every shape that
    // refers to them would change too.
    std::shared_ptr<const Node> left, right;
    // Must enclose the shape. Rasterise visits only pixels near it and the union test skips a
    // child by it, so a box that is too small cuts off part of the drawing.
    Box box{};
};

namespace {

using Node = Shape::Node;
using NodePtr = std::shared_ptr<const Shape::Node>;

// Finds the squared distance to the nearest edge and takes the root once at the end. The sign
// starts as outside and flips at each edge that a horizontal ray from p crosses, which is the
// even-odd rule: where a self-crossing outline covers an area twice, that area counts as outside.
// Fewer than three points give a huge distance, so nothing is drawn.
float PolygonDistance(const std::vector<Vec2>& v, Vec2 p) {
    const std::size_t n = v.size();
    if (n < 3) return 1e9f;
    Vec2 d0 = Sub(p, v[0]);
    float d = Dot(d0, d0);
    float s = 1.0f;
    // j trails i by one and starts at the last point, so the first pass handles the closing edge.
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = Sub(v[j], v[i]);
        const Vec2 w = Sub(p, v[i]);
        // The clamp keeps the nearest point on the edge itself rather than on the endless line
        // through it.
        const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        const Vec2 bq{w.x - e.x * t, w.y - e.y * t};
        d = std::min(d, Dot(bq, bq));
        // One end is tested with >= and the other with <, so a corner exactly level with p counts
        // for one of two edges passing through it. Counting it twice or not at all would flip the
        // sign wrongly.
        const bool c0 = p.y >= v[i].y;
        const bool c1 = p.y < v[j].y;
        const bool c2 = e.x * w.y > e.y * w.x;
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
    }
    return s * std::sqrt(d);
}

// Distance from p to a box, 0 inside: a lower bound of the distance to anything in it.
float BoxDistance(const Shape::Box& b, Vec2 p) {
    const float dx = std::max({b.x0 - p.x, 0.0f, p.x - b.x1});
    const float dy = std::max({b.y0 - p.y, 0.0f, p.y - b.y1});
    return std::sqrt(dx * dx + dy * dy);
}

// Recurses through the tree with p in the current node's coordinates. Combined nodes use min and
// max, which give the correct sign but not always the exact distance, so away from the edge treat
// the result as a bound.
float NodeDistance(const Node& n, Vec2 p) {
    switch (n.kind) {
        case Node::Kind::kCircle:
            return Len(Sub(p, n.a)) - n.r;
        case Node::Kind::kEllipse: {
            // First-order distance to an ellipse; exact enough for a one-pixel edge.
            const Vec2 q = Sub(p, n.a);
            // k0 is 1 on the edge, and k1 scales the result back to a length. With b.x = 4 and a
            // point 8 to the right, k0 = 2 and k1 = 0.5, giving 2 * 1 / 0.5 = 4.
            const float k0 =
                std::sqrt((q.x * q.x) / (n.b.x * n.b.x) + (q.y * q.y) / (n.b.y * n.b.y));
            const float k1 = std::sqrt((q.x * q.x) / (n.b.x * n.b.x * n.b.x * n.b.x) +
                                       (q.y * q.y) / (n.b.y * n.b.y * n.b.y * n.b.y));
            // At the centre both terms vanish and the division would be 0 / 0, so the depth is
            // taken as the smaller radius.
            if (k1 < 1e-6f) return -std::min(n.b.x, n.b.y);
            return k0 * (k0 - 1.0f) / k1;
        }
        case Node::Kind::kRoundRect: {
            // Measures against the rectangle shrunk by the corner radius, then subtracts that
            // radius to round the corners. With half width 10, radius 2 and a point 13 to the
            // right at mid height, qx = 5 and the result is 5 - 2 = 3.
            const float qx = std::fabs(p.x - n.a.x) - n.b.x + n.r;
            const float qy = std::fabs(p.y - n.a.y) - n.b.y + n.r;
            const float ox = std::max(qx, 0.0f);
            const float oy = std::max(qy, 0.0f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - n.r;
        }
        case Node::Kind::kPolygon:
            return PolygonDistance(n.points, p);
        case Node::Kind::kSegment: {
            const Vec2 pa = Sub(p, n.a);
            const Vec2 ba = Sub(n.b, n.a);
            const float bb = Dot(ba, ba);
            // h is the position along the segment, held to its ends, which makes the caps round.
            // When both ends coincide it stays 0 and the line becomes a dot.
            const float h = bb > 0 ? std::clamp(Dot(pa, ba) / bb, 0.0f, 1.0f) : 0.0f;
            return Len({pa.x - ba.x * h, pa.y - ba.y * h}) - n.r;
        }
        case Node::Kind::kGrow:
            // Subtracting moves the edge outwards: with r = 2, a point 3 outside the child is only
            // 1 outside the grown shape.
            return NodeDistance(*n.left, p) - n.r;
        case Node::Kind::kShell:
            // The absolute value is zero on the child's edge and grows both ways, leaving a band
            // that reaches r to each side.
            return std::fabs(NodeDistance(*n.left, p)) - n.r;
        case Node::Kind::kUnion: {
            // Skip the right side when its box is already farther than the left shape.
            const float dl = NodeDistance(*n.left, p);
            // The box distance is never negative, so a point inside the left shape always returns
            // here. The sign is right, though the depth then ignores the right shape.
            if (BoxDistance(n.right->box, p) >= dl) return dl;
            return std::min(dl, NodeDistance(*n.right, p));
        }
        case Node::Kind::kIntersect:
            return std::max(NodeDistance(*n.left, p), NodeDistance(*n.right, p));
        case Node::Kind::kMinus:
            // Negating the right distance swaps its inside and outside, so a point must be in the
            // left shape and out of the right one.
            return std::max(NodeDistance(*n.left, p), -NodeDistance(*n.right, p));
        case Node::Kind::kTransform: {
            // Undo the move, the scale and the rotation about the pivot.
            const float x = (p.x - n.offset.x - n.a.x) / n.scale;
            const float y = (p.y - n.offset.y - n.a.y) / n.scale;
            const Vec2 q{x * n.cos_a + y * n.sin_a + n.a.x, -x * n.sin_a + y * n.cos_a + n.a.y};
            // The child measured in its own unscaled units, so the result is scaled back: at scale
            // 2, a child distance of 3 is 6 here. Without this the edges would blur or harden with
            // the scale.
            return NodeDistance(*n.left, q) * n.scale;
        }
    }
    return 1e9f;
}

Shape::Box Grow(Shape::Box b, float d) {
    return {b.x0 - d, b.y0 - d, b.x1 + d, b.y1 + d};
}

}  // namespace

Shape Shape::Circle(Vec2 centre, float radius) {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kCircle;
    n->a = centre;
    n->r = radius;
    n->box = {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    return Shape(std::move(n));
}

Shape Shape::Ellipse(Vec2 centre, float rx, float ry) {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kEllipse;
    n->a = centre;
    // NodeDistance divides by the radii, so they are kept above zero.
    n->b = {std::max(rx, 0.01f), std::max(ry, 0.01f)};
    n->box = {centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry};
    return Shape(std::move(n));
}

Shape Shape::RoundRect(float x, float y, float w, float h, float radius) {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kRoundRect;
    n->a = {x + w / 2, y + h / 2};
    n->b = {w / 2, h / 2};
    // The radius can be at most half the shorter side: a 20 x 10 rectangle asked for 12 gets 5,
    // which makes a pill.
    n->r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    n->box = {x, y, x + w, y + h};
    return Shape(std::move(n));
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kPolygon;
    // Starts inside out so that the first point replaces all four limits.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2& p : points) {
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    if (points.empty()) b = {0, 0, 0, 0};
    n->points = std::move(points);
    n->box = b;
    return Shape(std::move(n));
}

Shape Shape::Line(Vec2 a, Vec2 b, float width) {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kSegment;
    n->a = a;
    n->b = b;
    n->r = width / 2;
    n->box = Grow({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)},
                  width / 2);
    return Shape(std::move(n));
}

// Places outer and inner corners in turn, so five points make ten corners 36 degrees apart.
// Subtracting a quarter turn puts the first one straight up, because y grows downwards. Fewer than
// two points count as two.
Shape Shape::Star(Vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> v;
    const int n = std::max(points, 2) * 2;
    for (int i = 0; i < n; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float ang =
            rotation - std::numbers::pi_v<float> / 2 +
            static_cast<float>(i) * std::numbers::pi_v<float> * 2 / static_cast<float>(n);
        v.push_back({centre.x + r * std::cos(ang), centre.y + r * std::sin(ang)});
    }
    return Polygon(std::move(v));
}

// Fewer than three sides are raised to three. With rotation 0, four sides give a diamond, not an
// upright square.
Shape Shape::Regular(Vec2 centre, float radius, int sides, float rotation) {
    std::vector<Vec2> v;
    const int n = std::max(sides, 3);
    for (int i = 0; i < n; ++i) {
        const float ang =
            rotation - std::numbers::pi_v<float> / 2 +
            static_cast<float>(i) * std::numbers::pi_v<float> * 2 / static_cast<float>(n);
        v.push_back({centre.x + radius * std::cos(ang), centre.y + radius * std::sin(ang)});
    }
    return Polygon(std::move(v));
}

Shape Shape::Grown(float by) const {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kGrow;
    n->r = by;
    n->left = node_;
    // A shrunken shape still fits in the old box, so the box grows only for a positive amount.
    n->box = by > 0 ? Grow(node_->box, by) : node_->box;
    return Shape(std::move(n));
}

Shape Shape::Outline(float width) const {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kShell;
    n->r = width / 2;
    n->left = node_;
    n->box = Grow(node_->box, width / 2);
    return Shape(std::move(n));
}

Shape Shape::Union(const Shape& o) const {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kUnion;
    n->left = node_;
    n->right = o.node_;
    n->box = {std::min(node_->box.x0, o.node_->box.x0), std::min(node_->box.y0, o.node_->box.y0),
              std::max(node_->box.x1, o.node_->box.x1), std::max(node_->box.y1, o.node_->box.y1)};
    return Shape(std::move(n));
}

Shape Shape::Intersect(const Shape& o) const {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kIntersect;
    n->left = node_;
    n->right = o.node_;
    // Boxes that do not overlap give one with x0 > x1 or y0 > y1; 0..10 and 20..30 give 20..10.
    // Rasterise's loops then normally have no pixels to visit.
    n->box = {std::max(node_->box.x0, o.node_->box.x0), std::max(node_->box.y0, o.node_->box.y0),
              std::min(node_->box.x1, o.node_->box.x1), std::min(node_->box.y1, o.node_->box.y1)};
    return Shape(std::move(n));
}

Shape Shape::Minus(const Shape& o) const {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kMinus;
    n->left = node_;
    n->right = o.node_;
    // Cutting can only remove area, so the left box still holds the result.
    n->box = node_->box;
    return Shape(std::move(n));
}

Shape Shape::Transformed(float radians, Vec2 pivot, Vec2 offset, float scale) const {
    auto n = std::make_shared<Node>();
    n->kind = Node::Kind::kTransform;
    n->cos_a = std::cos(radians);
    n->sin_a = std::sin(radians);
    // NodeDistance divides by the scale, so zero and negative values fall back to 1.
    n->scale = scale > 0 ? scale : 1.0f;
    n->a = pivot;
    n->offset = offset;
    n->left = node_;
    const Box& c = node_->box;
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    // Applies the forward rotation to the child's box corners, where NodeDistance applies the
    // inverse to the point; the two must stay in step. The new box encloses the rotated box, so it
    // can be larger than the shape itself.
    for (Vec2 p : {Vec2{c.x0, c.y0}, Vec2{c.x1, c.y0}, Vec2{c.x0, c.y1}, Vec2{c.x1, c.y1}}) {
        const float x = p.x - pivot.x;
        const float y = p.y - pivot.y;
        const Vec2 q{(x * n->cos_a - y * n->sin_a) * n->scale + pivot.x + offset.x,
                     (x * n->sin_a + y * n->cos_a) * n->scale + pivot.y + offset.y};
        b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
    }
    n->box = b;
    return Shape(std::move(n));
}

float Shape::Distance(Vec2 p) const {
    return NodeDistance(*node_, p);
}

Shape::Box Shape::Bounds() const {
    return node_->box;
}

// ---- paint ----

Color Paint::At(Vec2 p) const {
    switch (kind) {
        case Kind::kSolid:
            return c0;
        case Kind::kLinear: {
            const Vec2 d = Sub(p1, p0);
            const float dd = Dot(d, d);
            // Projects p onto the line from p0 to p1. For a vertical gradient from 0 to 200, y =
            // 50 gives t = 0.25. Beyond the ends the end colour holds, and equal end points give
            // c0.
            const float t = dd > 0 ? std::clamp(Dot(Sub(p, p0), d) / dd, 0.0f, 1.0f) : 0.0f;
            return c0.Mix(c1, t);
        }
        case Kind::kRadial: {
            // p1.x is the radius here. The colour reaches c1 at that distance and stays there; a
            // radius of zero or less gives c0 everywhere.
            const float t = p1.x > 0 ? std::clamp(Len(Sub(p, p0)) / p1.x, 0.0f, 1.0f) : 0.0f;
            return c0.Mix(c1, t);
        }
    }
    return c0;
}

// ---- canvas ----

Canvas::Canvas(int width, int height, float units_wide)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      scale_(static_cast<float>(std::max(1, width)) / std::max(units_wide, 1e-3f)),
      px_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0.0f) {}

// Replaces every pixel instead of blending, and multiplies by alpha because the buffer is
// premultiplied.
void Canvas::Clear(Color c) {
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = c.r * c.a;
        px_[i + 1] = c.g * c.a;
        px_[i + 2] = c.b * c.a;
        px_[i + 3] = c.a;
    }
}

template <class Coverage>
void Canvas::Rasterise(const Shape& s, const Shape::Box& box, const Paint& p, float opacity,
                       float inside, float outside, Coverage&& cov) {
    if (opacity <= 0) return;
    // Converts the box to pixels with a margin of one, since soft edges reach half a pixel past
    // the shape, and clips it to the canvas so that plot can index without checks.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x0 * scale_)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y0 * scale_)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(box.x1 * scale_)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(box.y1 * scale_)) + 1);
    const bool solid = p.kind == Paint::Kind::kSolid;
    const float inv = 1.0f / scale_;
    auto plot = [&](int x, int y, float c) {
        const Vec2 u{(static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv};
        const Color col = solid ? p.c0 : p.At(u);
        const float a = col.a * c * opacity;
        if (a <= 0.0f) return;
        float* d = &px_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)) *
                        4];
        // Source-over blending: the new colour is weighted by its alpha and the old premultiplied
        // value keeps the rest. Alpha 0.55 of white over 0.2 gives 0.55 + 0.2 * 0.45 = 0.64.
        const float k = 1.0f - a;
        d[0] = col.r * a + d[0] * k;
        d[1] = col.g * a + d[1] * k;
        d[2] = col.b * a + d[2] * k;
        d[3] = a + d[3] * k;
    };
    // Work in 8 x 8 tiles: one distance at a tile's centre tells whether the whole tile is
    // clear of the edge (distances change by at most one pixel per pixel), so only tiles
    // the edge crosses pay for a distance per pixel.
    constexpr int kTile = 8;
    // Half the diagonal of a full tile, rounded up slightly to about 5.66 pixels. Tiles cropped at
    // the box edge are smaller, so the value still covers them.
    const float reach = kTile * 0.7072f;
    for (int ty = y0; ty < y1; ty += kTile) {
        const int ty1 = std::min(ty + kTile, y1);
        for (int tx = x0; tx < x1; tx += kTile) {
            const int tx1 = std::min(tx + kTile, x1);
            const Vec2 centre{(static_cast<float>(tx + tx1) * 0.5f) * inv,
                              (static_cast<float>(ty + ty1) * 0.5f) * inv};
            const float dc = s.Distance(centre) * scale_;
            // With Fill's limits of -0.5 and 0.5, a centre distance of 7 leaves at least 1.34
            // everywhere in the tile, so it is skipped; -7 makes the tile full, and 3 needs the
            // per-pixel test.
            if (dc - reach >= outside) continue;
            const bool full = dc + reach <= inside;
            for (int y = ty; y < ty1; ++y) {
                for (int x = tx; x < tx1; ++x) {
                    if (full) {
                        plot(x, y, 1.0f);
                        continue;
                    }
                    const Vec2 u{(static_cast<float>(x) + 0.5f) * inv,
                                 (static_cast<float>(y) + 0.5f) * inv};
                    const float c = cov(s.Distance(u) * scale_);
                    if (c > 0.0f) plot(x, y, c);
                }
            }
        }
    }
}

void Canvas::Fill(const Shape& s, const Paint& p, float opacity) {
    // The limits must match the coverage function: it reaches 1 at -0.5 and 0 at 0.5, with half
    // coverage on the edge itself. Limits set closer together would cut the soft edge at tile
    // borders.
    Rasterise(s, s.Bounds(), p, opacity, -0.5f, 0.5f,
              [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); });
}

void Canvas::FillClipped(const Shape& s, const Shape& clip, const Paint& p, float opacity) {
    Fill(s.Intersect(clip), p, opacity);
}

// The grown shape is filled whole and the body drawn over it, so a translucent paint lets the
// outline colour show through. An outline of zero or less is left out.
void Canvas::FillOutlined(const Shape& s, const Paint& p, float outline, Color outline_color) {
    if (outline > 0) Fill(s.Grown(outline), outline_color);
    Fill(s, p);
}

void Canvas::Glow(const Shape& s, float radius, Color c) {
    // The floor of half a pixel keeps the division by rpx valid when the radius is zero.
    const float rpx = std::max(radius * scale_, 0.5f);
    Rasterise(s, Grow(s.Bounds(), radius), Paint::Solid(c), 1.0f, 0.0f, rpx, [rpx](float d) {
        if (d <= 0) return 1.0f;
        const float t = 1.0f - d / rpx;
        // Squaring makes the halo drop quickly near the shape and fade out gently: halfway out,
        // the strength is 0.25.
        return t > 0 ? t * t : 0.0f;
    });
}

// Works column by column without a Shape, blending as Rasterise does. Columns past the end of
// `top` are left untouched.
void Canvas::FillBelow(const std::vector<float>& top, float band, const Paint& p) {
    const float w = static_cast<float>(width_);
    const bool solid = p.kind == Paint::Kind::kSolid;
    for (int x = 0; x < width_ && static_cast<std::size_t>(x) < top.size(); ++x) {
        // The slope turns vertical distance into distance across the edge.
        const float prev = top[static_cast<std::size_t>(std::max(x - 1, 0))];
        const float next = top[std::min(static_cast<std::size_t>(x + 1), top.size() - 1)];
        const float slope = (next - prev) * 0.5f;
        // On a 45 degree slope, one pixel of height is only about 0.71 pixels across the edge.
        // Without this factor steep parts would look jagged beside flat ones.
        const float k = 1.0f / std::sqrt(1.0f + slope * slope);
        const float t = top[static_cast<std::size_t>(x)];
        const int y0 = std::max(0, static_cast<int>(std::floor(t)) - 2);
        const int y1 =
            band > 0 ? std::min(height_, static_cast<int>(std::ceil(t + band)) + 2) : height_;
        for (int y = y0; y < y1; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            float c = std::clamp((yc - t) * k + 0.5f, 0.0f, 1.0f);
            // The second ramp fades out the lower side of the band, and multiplying the two leaves
            // coverage only between the edges.
            if (band > 0) c *= std::clamp((t + band - yc) * k + 0.5f, 0.0f, 1.0f);
            if (c <= 0) continue;
            // The curve is in pixels but the paint expects design units, so the pixel centre is
            // divided by the scale.
            const Vec2 u{(static_cast<float>(x) + 0.5f) / scale_, yc / scale_};
            const Color col = solid ? p.c0 : p.At(u);
            const float a = col.a * c;
            float* d = &px_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(x)) *
                            4];
            const float keep = 1.0f - a;
            d[0] = col.r * a + d[0] * keep;
            d[1] = col.g * a + d[1] * keep;
            d[2] = col.b * a + d[2] * keep;
            d[3] = a + d[3] * keep;
        }
    }
    (void)w;
}

void Canvas::Tint(Color c, float amount) {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    if (t <= 0) return;
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        const float a = px_[i + 3];
        // The target is multiplied by the pixel's alpha to stay premultiplied, so empty pixels
        // stay empty. With alpha 0.5, a stored 0.1 tinted halfway to 1 becomes 0.3. The alpha of
        // `c` is not used.
        px_[i] += (c.r * a - px_[i]) * t;
        px_[i + 1] += (c.g * a - px_[i + 1]) * t;
        px_[i + 2] += (c.b * a - px_[i + 2]) * t;
    }
}

void Canvas::Fade(float opacity) {
    const float k = std::clamp(opacity, 0.0f, 1.0f);
    // In premultiplied form, colour and alpha shrink together, so one factor on all four values
    // fades the pixel without darkening its colour.
    for (float& v : px_) v *= k;
}

Image Canvas::ToImage() const {
    Image img(width_, height_);
    auto& out = img.pixels();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float a = px_[i * 4 + 3];
        // Alpha this small would round to byte 0 anyway (255 / 512 is just under 0.5), and
        // skipping it avoids dividing by zero.
        if (a <= 1.0f / 512.0f) {
            out[i] = {};
            continue;
        }
        const float inv = 1.0f / a;
        // Dividing by alpha restores the straight colour: a stored 0.3 at alpha 0.5 becomes 0.6,
        // or byte 153.
        out[i] = {ToByte(px_[i * 4] * inv), ToByte(px_[i * 4 + 1] * inv),
                  ToByte(px_[i * 4 + 2] * inv), ToByte(a)};
    }
    return img;
}

}  // namespace dawnforge
