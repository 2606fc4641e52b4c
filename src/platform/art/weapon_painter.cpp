// Weapons and artifacts: the pictures whose look follows the catalogue grade.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/art/painter.h"

namespace dawnforge::art {

namespace {

// Paints weapons and artifacts out of simple shapes in a 128-unit square centred on (64, 64), with
// y growing downwards. DrawWeapon seeds its dice from the index, so one index repeats its colours
// and proportions, then builds the parts upright, turns them by 45 degrees and takes either the
// hafted or the bladed path. DrawArtifact rolls nothing: effect picks the cut, grade the colours.
// In both, an index of 0 or below gives a faint empty slot, the grade is clamped to 1..5, and the
// halo goes down before the parts so that they cover its middle.
constexpr float kPi = std::numbers::pi_v<float>;

// DrawWeapon picks from this table and the two below with fixed bounds (0..8, 0..4, 0..3), the
// last index of each. Changing a table's length means changing its bound there; reordering entries
// recolours existing weapons.
const Color kBladeColours[] = {
    Color::Hex(0xd5dced),  // steel
    Color::Hex(0xf2c54b),  // gilded
    Color::Hex(0xe8646a),  // crimson
    Color::Hex(0x63d8a0),  // jade
    Color::Hex(0x94e6ff),  // ice
    Color::Hex(0x6a7096),  // dark iron
    Color::Hex(0xb98cff),  // amethyst
    Color::Hex(0xe0a064),  // bronze
    Color::Hex(0xf6f1e2),  // bone
};
const Color kGuardColours[] = {Color::Hex(0xffc94a), Color::Hex(0xb08040), Color::Hex(0x9aa3bf),
                               Color::Hex(0x5a3f8f), Color::Hex(0xc0453f)};
const Color kGripColours[] = {Color::Hex(0x6b3f22), Color::Hex(0x3a2a4f), Color::Hex(0x2f4f3f),
                              Color::Hex(0x7a2a2a)};

// Gives the outline of an upright blade around x = 64: `base` is the y where it meets the guard,
// `hw` half its nominal width, and the tip lies at base - length because y grows downwards. Types
// 0, 1, 3, 4 and the default give half an outline to `mirror`; the sabre and the cleaver are
// lopsided and list all their points.
std::vector<Vec2> BladeOutline(int type, float base, float length, float hw) {
    const float tip = base - length;
    std::vector<Vec2> v;
    auto mirror = [&](std::vector<Vec2> left) {
        // `left` runs from the base to just below the tip on the left edge.
        std::vector<Vec2> out = left;
        // The tip is added once, on the axis, between the two sides, so `left` must not contain
        // it.
        out.push_back({64, tip});
        // Walking the left edge backwards keeps the points in order around the outline, and 128 -
        // x reflects them about x = 64: a point at 57 returns at 71.
        for (auto it = left.rbegin(); it != left.rend(); ++it) out.push_back({128 - it->x, it->y});
        return out;
    };
    switch (type) {
        case 0:  // straight longsword
            // With base 84, length 62 and hw 7, as in the empty slot, the tip is at y 22 and the
            // edges run straight up to 22 + 7 * 2.4 = 38.8 before closing in on it.
            return mirror({{64 - hw, base}, {64 - hw, tip + hw * 2.4f}});
        case 1:  // broad, slightly flared
            return mirror({{64 - hw, base}, {64 - hw * 1.15f, tip + hw * 1.3f}});
        case 2: {  // curved sabre: the whole blade bends to one side
            const int n = 10;
            std::vector<Vec2> back, edge;
            for (int i = 0; i <= n; ++i) {
                const float t = static_cast<float>(i) / n;
                const float y = base - length * t;
                // The bend grows with the square of t, so the blade leaves the guard straight and
                // curves mostly near the tip: 3.5 units halfway up, 14 at the end.
                const float bend = 14.0f * t * t;
                const float w = hw * (1.0f - 0.55f * t * t);
                back.push_back({64 - w + bend, y});
                edge.push_back({64 + w + bend, y});
            }
            v = back;
            // At t = 1 the two edges are still 0.9 * hw apart. The last back point is moved to
            // serve as the tip, and the loop below starts one past the edge's last point so that
            // the end closes to a point.
            v.back() = {64 + 14.0f + hw * 0.2f, tip};
            for (auto it = edge.rbegin() + 1; it != edge.rend(); ++it) v.push_back(*it);
            return v;
        }
        case 3:  // rapier
            return mirror({{64 - hw * 0.55f, base}, {64 - hw * 0.45f, tip + hw * 3}});
        case 4: {  // flame blade
            std::vector<Vec2> left;
            const int n = 12;
            // The loop stops short of t = 1: the last point sits at 0.92 * 11/12, about 84% of the
            // length, which leaves room for `mirror` to add the tip.
            for (int i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / n;
                // Because the wave is reflected along with the edge, both sides move in and out
                // together: the blade swells and narrows instead of snaking. It is zero at t = 0,
                // so the base keeps its full width.
                const float wave = 2.6f * std::sin(t * kPi * 5);
                left.push_back({64 - hw * (1.0f - 0.6f * t) + wave, base - length * t * 0.92f});
            }
            return mirror(left);
        }
        case 5:  // cleaver: one edge, the tip cut at an angle
            return {{64 - hw, base},
                    {64 - hw, tip},
                    {64 + hw * 1.3f, tip + hw * 2.6f},
                    {64 + hw, base}};
        // Type 6 lands here. The blade is widest, 1.45 * hw each side, at 55% of its length.
        default:  // leaf blade
            return mirror({{64 - hw * 0.8f, base},
                           {64 - hw * 1.45f, base - length * 0.55f},
                           {64 - hw * 0.6f, tip + hw * 1.6f}});
    }
}

}  // namespace

namespace {

// The head of a hafted weapon (axe, spear, hammer, mace, scythe, staff) on a shaft standing
// upright, its top at `top`, before the picture is turned to the diagonal.
Shape HaftedHead(int shape, float top, Dice& d) {
    // Each head takes its own number of rolls from `d`, and some take none. The caller rolls
    // nothing after this call, so adding a roll to one head leaves the other heads unchanged.
    switch (shape) {
        // Blade and spike stop at x 66 and x 62 and do not touch. The shaft, 60 to 68 wide, shows
        // between them and joins them.
        case 1: {  // axe: a crescent blade on one side, a short spike on the other
            const float reach = d.Real(28, 34);
            return Shape::Polygon({{66, top + 8},
                                   {64 + reach * 0.75f, top - 2},
                                   {64 + reach, top + 18},
                                   {64 + reach * 0.75f, top + 40},
                                   {66, top + 30}})
                .Union(Shape::Polygon({{62, top + 12}, {50, top + 19}, {62, top + 26}}));
        }
        case 2:  // spear: a leaf point over a collar
            return Shape::Polygon({{64, top - 8},
                                   {64 + 9, top + 14},
                                   {64 + 4, top + 26},
                                   {64 - 4, top + 26},
                                   {64 - 9, top + 14}})
                .Union(Shape::RoundRect(64 - 7, top + 25, 14, 6, 2));
        // The two narrow plates stick out 4 units beyond the block on each side, so the widest
        // head measures 50 + 8 = 58.
        case 4: {  // hammer: a heavy block
            const float w = d.Real(40, 50);
            return Shape::RoundRect(64 - w / 2, top, w, 26, 4)
                .Union(Shape::RoundRect(64 - w / 2 - 4, top + 3, 6, 20, 2))
                .Union(Shape::RoundRect(64 + w / 2 - 2, top + 3, 6, 20, 2));
        }
        case 5: {  // mace: a spiked ball
            const float r = d.Real(13, 16);
            return Shape::Circle({64, top + r}, r)
                .Union(Shape::Star({64, top + r}, r + 8, r - 1, 8, d.Real(0, kPi / 8)));
        }
        case 6: {  // scythe: a long curved blade sweeping back from the top
            std::vector<Vec2> outer, inner;
            const int n = 10;
            for (int i = 0; i <= n; ++i) {
                const float t = static_cast<float>(i) / n;
                const float a = kPi * (0.05f + 0.55f * t);
                // Multiplying by t starts both curves on the shaft at x 64, whatever the angle. At
                // t = 1 the outer one ends at about x 22 and the inner at x 26. The blade is 10
                // units deep at both ends and 16 in the middle.
                outer.push_back({64 - 44 * std::sin(a) * t, top + 4 - 10 * std::sin(kPi * t)});
                inner.push_back({64 - 40 * std::sin(a) * t, top + 14 - 4 * std::sin(kPi * t)});
            }
            std::vector<Vec2> v = outer;
            // The inner curve is added backwards so that the outline runs out along one edge and
            // home along the other; in forward order it would cross itself.
            for (auto it = inner.rbegin(); it != inner.rend(); ++it) v.push_back(*it);
            return Shape::Polygon(v).Union(Shape::RoundRect(64 - 6, top, 12, 16, 3));
        }
        // Shape 9 arrives here. The prongs start at the orb's sides and close to x 61 and 67,
        // inside the shaft's 60 to 68, so they appear to grow out of it.
        default: {  // staff: an orb held by two prongs
            const float r = d.Real(10, 12);
            return Shape::Circle({64, top + r}, r)
                .Union(Shape::Line({64 - r, top + r}, {64 - 3, top + r * 2 + 8}, 4))
                .Union(Shape::Line({64 + r, top + r}, {64 + 3, top + r * 2 + 8}, 4));
        }
    }
}

}  // namespace

void DrawWeapon(Pen& pen, int index, int grade, int shape) {
    Canvas& c = pen.canvas();
    // This test comes before any roll or grade lookup, so the empty slot looks the same whatever
    // grade and shape are passed.
    if (index <= 0) {
        // The empty slot: a faint shadow of a sword.
        const Shape ghost = Shape::Polygon(BladeOutline(0, 84, 62, 7))
                                .Union(Shape::RoundRect(44, 84, 40, 8, 4))
                                .Union(Shape::RoundRect(60, 92, 8, 20, 3))
                                .Transformed(kPi / 4, {64, 64});
        c.Fill(ghost, palette::kInk.WithAlpha(0.35f));
        return;
    }
    // The seed depends on the index but not on grade or shape, and the three colours are rolled
    // before any branch, so a weapon keeps its colours if its shape changes. Every later roll
    // depends on the ones before it: inserting, removing or reordering one alters existing
    // weapons.
    Dice d(ArtHash(0x5753u, static_cast<std::uint32_t>(index)));
    const Color blade = kBladeColours[d.Int(0, 8)];
    const Color guard_col = kGuardColours[d.Int(0, 4)];
    const Color grip_col = kGripColours[d.Int(0, 3)];
    auto T = [&](const Shape& s) { return s.Transformed(kPi / 4, {64, 64}); };
    // The grade shows as the halo around the whole weapon: stronger and wider as it rises.
    const int g = std::clamp(grade, 1, 5);
    // `all` must be the union of the parts, already turned, so that one glow surrounds the weapon
    // without rings at the joints. Grade 1 gives a size of 7 and an alpha of 0.4, grade 5 gives 15
    // and 0.8.
    auto halo = [&](const Shape& all) {
        c.Glow(all.Grown(pen.ow()), 5.0f + 2.0f * static_cast<float>(g),
               GradeColor(g).WithAlpha(0.30f + 0.1f * static_cast<float>(g)));
    };

    // Shapes 3, 7 and 8 get their own bladed settings further down; 0 and any number not named in
    // either place become a plain sword.
    const bool hafted =
        shape == 1 || shape == 2 || shape == 4 || shape == 5 || shape == 6 || shape == 9;
    if (hafted) {
        const float top = d.Real(14, 20);
        // `top` has to be rolled first, since the head hangs from it. The shaft starts 10 units
        // lower and always ends at y 112: with top 16 it runs from 26 for 86 units. The head is
        // painted after it and hides its upper end.
        const Shape head = T(HaftedHead(shape, top, d));
        const Shape shaft = T(Shape::RoundRect(64 - 4, top + 10, 8, 112 - top - 10, 3));
        const Shape cap = T(Shape::Circle({64, 114}, 5.5f));
        halo(head.Union(shaft).Union(cap));
        const Color wood = Color::Hex(0x8a5a34).Mix(grip_col, 0.35f);
        pen.Body(shaft, Paint::Linear({40, 88}, wood.Shade(-0.15f), {88, 40}, wood.Shade(0.1f)));
        for (int i = 0; i < 3; ++i) {  // the binding under the head
            const float y = 46.0f + 6.0f * static_cast<float>(i);
            c.Fill(T(Shape::Line({60, y - 1.5f}, {68, y + 1.5f}, 1.6f)), wood.Shade(-0.45f));
        }
        pen.Body(cap, guard_col);
        // The staff's head has half of the grade colour mixed in, so its grade shows in the orb as
        // well as in the halo.
        const Color metal = shape == 9 ? GradeColor(g).Mix(blade, 0.5f) : blade;
        pen.Body(head, Paint::Linear({40, 88}, metal.Shade(-0.15f), {88, 40}, metal.Shade(0.15f)));
        // A strip from x 40 to 60, turned with the weapon, lightens one side of the head. Clipping
        // to a slightly shrunken head keeps the light off its border.
        c.FillClipped(T(Shape::RoundRect(40, 0, 20, 60, 0)), head.Grown(-pen.ow() * 0.5f),
                      Paint::Solid({1, 1, 1, 0.35f}));
        return;
    }

    // Bladed: swords in several cuts, the dagger, the katana and the greatsword.
    static constexpr int kSwordCuts[] = {0, 3, 4, 6};
    // These rolls run for every bladed shape, even where the branches below replace the result.
    // Plain swords use cuts 0, 3, 4 and 6; 1 and 5 are kept for the greatsword and 2 for the
    // katana. The rapier, 3, is longer, and BladeOutline thins its hw further.
    int type = kSwordCuts[d.Int(0, 3)];
    float length = type == 3 ? d.Real(86, 98) : d.Real(74, 92);
    float hw = type == 3 ? d.Real(6, 8) : d.Real(6.5f, 9.5f);
    float grip = d.Real(20, 26);
    int guard_type = d.Int(0, 3);
    // The dagger replaces cut, length and grip but keeps the guard and hw rolled above, so its hw
    // still follows the discarded cut: 6 to 8 if that was the rapier.
    if (shape == 3) {  // dagger
        type = d.Int(0, 1) == 0 ? 0 : 6;
        length = d.Real(42, 50);
        grip = d.Real(16, 19);
    } else if (shape == 7) {  // katana: a long thin curve and a round guard
        type = 2;
        hw = d.Real(5, 6);
        length = d.Real(80, 88);
        grip = d.Real(26, 30);
        guard_type = 2;
    } else if (shape == 8) {  // greatsword: long and broad
        type = d.Int(0, 1) == 0 ? 1 : 5;
        hw = d.Real(11, 13);
        length = d.Real(84, 92);
        grip = d.Real(20, 24);
        guard_type = 3;
    }
    const float pommel_r = d.Real(5.5f, 8.0f);
    const float guard_w = shape == 8 ? d.Real(24, 28) : d.Real(15, 24);

    // The 8 is the guard's height. Centring the total on y 64 gives the base: length 80, grip 24
    // and pommel radius 6 make 124, so base = 64 - 62 + 80 = 82. The longest rapier totals 148,
    // more than the square's side, but its half of 74 fits the half diagonal of about 90 once
    // turned.
    const float total = length + 8 + grip + pommel_r * 2;
    const float base = 64 - total / 2 + length;

    // The blade starts one unit below `base`, under the guard, so no gap shows at the joint.
    const Shape blade_s = T(Shape::Polygon(BladeOutline(type, base + 1, length, hw)));
    Shape guard_s = T(Shape::RoundRect(64 - guard_w, base, guard_w * 2, 8, 3.5f));
    // Type 0 keeps the plain bar built above; the others replace it. The halo needs the final
    // guard, so this choice must come before it.
    switch (guard_type) {
        case 1:  // crescent, horns towards the blade
            guard_s = T(Shape::Polygon({{64 - guard_w, base - 7},
                                        {64 - guard_w * 0.55f, base},
                                        {64 + guard_w * 0.55f, base},
                                        {64 + guard_w, base - 7},
                                        {64 + guard_w * 0.7f, base + 7},
                                        {64 - guard_w * 0.7f, base + 7}})
                            .Grown(1.0f));
            break;
        case 2:  // round
            guard_s = T(Shape::Ellipse({64, base + 4}, guard_w * 0.62f, 7.5f));
            break;
        case 3:  // winged
            guard_s = T(Shape::Polygon({{64 - guard_w * 1.05f, base - 5},
                                        {64 - guard_w * 0.3f, base + 1},
                                        {64 + guard_w * 0.3f, base + 1},
                                        {64 + guard_w * 1.05f, base - 5},
                                        {64 + guard_w * 0.5f, base + 8},
                                        {64 - guard_w * 0.5f, base + 8}})
                            .Grown(1.0f));
            break;
        default:
            break;
    }
    const Shape grip_s = T(Shape::RoundRect(64 - 4.5f, base + 8, 9, grip, 3));
    // The - 1 lets the pommel overlap the end of the grip by one unit, closing the joint.
    const Shape pommel_s = T(Shape::Circle({64, base + 8 + grip + pommel_r - 1}, pommel_r));

    halo(blade_s.Union(guard_s).Union(grip_s).Union(pommel_s));

    pen.Body(blade_s, Paint::Linear({40, 88}, blade.Shade(-0.12f), {88, 40}, blade.Shade(0.12f)));
    // The rapier and the cleaver go without the groove. Elsewhere it is cut to the shrunken blade,
    // which matters for the katana: 62% of the way up, the blade has bent over 5 units aside and
    // the straight line at x 64 has left it.
    if (type != 3 && type != 5) {
        const Shape fuller =
            T(Shape::Line({64, base - 3}, {64, base - length * 0.62f}, hw * 0.45f));
        c.Fill(fuller.Intersect(blade_s.Grown(-1)), blade.Shade(-0.3f));
    }
    // The single highlight: a light strip down one side of the blade.
    c.FillClipped(T(Shape::RoundRect(64 - hw * 1.5f, base - length, hw * 1.1f, length, 0)),
                  blade_s.Grown(-pen.ow() * 0.5f), Paint::Solid({1, 1, 1, 0.45f}));
    pen.Body(grip_s, grip_col);
    for (int i = 1; i <= 3; ++i) {
        // The windings sit at a quarter, half and three quarters of the grip, so they spread with
        // its length: 6, 12 and 18 units down a grip of 24.
        const float y = base + 8 + grip * static_cast<float>(i) / 4;
        c.Fill(T(Shape::Line({60, y - 1.5f}, {68, y + 1.5f}, 1.6f)), grip_col.Shade(-0.4f));
    }
    // The guard is painted after blade and grip because it covers the ends of both.
    pen.Body(guard_s, Paint::Vertical(base - 8, guard_col.Shade(0.25f), base + 8, guard_col));
    pen.Body(pommel_s, guard_col);
    // The stone in the pommel repeats the grade colour, pure from grade 2 up and mixed with some
    // of the guard's colour at grade 1.
    c.Fill(T(Shape::Circle({64, base + 8 + grip + pommel_r - 1}, pommel_r * 0.5f)),
           GradeColor(g).Mix(guard_col, g == 1 ? 0.3f : 0.0f));
}

namespace {

// A gem with facets: a darker lower part, a lighter table and one highlight.
void FacetedGem(Pen& pen, const Shape& gem, Vec2 centre, float radius, Color base) {
    Canvas& c = pen.canvas();
    // `gem` alone sets the outline; `centre` and `radius` merely place the shading, so callers may
    // pass values that differ from the shape's own to suit its cut.
    pen.Body(gem, Paint::Linear({centre.x - radius, centre.y - radius}, base.Shade(0.35f),
                                {centre.x + radius, centre.y + radius}, base.Shade(-0.35f)));
    // The facets below reach up to twice the radius from the centre and rely on this clip to stay
    // inside the stone. For centre (64, 64) and radius 30 the dark one spans x 4 to 124 at y 68.5.
    const Shape inner = gem.Grown(-pen.ow() * 0.5f);
    // Lower facets darker, upper-right facet lighter.
    c.FillClipped(Shape::Polygon({{centre.x - radius * 2, centre.y + radius * 0.15f},
                                  {centre.x + radius * 2, centre.y + radius * 0.15f},
                                  {centre.x, centre.y + radius * 2}}),
                  inner, Paint::Solid(base.Shade(-0.3f).WithAlpha(0.55f)));
    c.FillClipped(Shape::Polygon({{centre.x, centre.y - radius * 2},
                                  {centre.x + radius * 2, centre.y - radius * 2},
                                  {centre.x + radius * 2, centre.y + radius * 0.15f},
                                  {centre.x + radius * 0.25f, centre.y + radius * 0.15f}}),
                  inner, Paint::Solid(base.Shade(0.3f).WithAlpha(0.4f)));
    c.Stroke(Shape::Regular(centre, radius * 0.45f, 6).Intersect(inner), pen.ow() * 0.35f,
             base.Shade(-0.45f).WithAlpha(0.6f));
    pen.Shine(gem, {centre.x - radius * 0.4f, centre.y - radius * 0.45f}, radius * 0.32f,
              radius * 0.2f, 0.7f);
}

// Two lobes over a triangle. Their radius of 0.55 r exceeds their offset of 0.48 r, so they
// overlap in the middle and leave no slit. The point lies r below `c`.
Shape HeartShape(Vec2 c, float r) {
    return Shape::Circle({c.x - r * 0.48f, c.y - r * 0.25f}, r * 0.55f)
        .Union(Shape::Circle({c.x + r * 0.48f, c.y - r * 0.25f}, r * 0.55f))
        .Union(Shape::Polygon({{c.x - r * 1.0f, c.y - r * 0.05f},
                               {c.x + r * 1.0f, c.y - r * 0.05f},
                               {c.x, c.y + r * 1.0f}}));
}

// At the height of `c` the circle is about 0.707 r wide on each side, and the triangle's foot is
// 0.7 r, so the sides run into the round belly without a step. It reaches from 1.1 r above `c` to
// r below.
Shape DropShape(Vec2 c, float r) {
    return Shape::Circle({c.x, c.y + r * 0.25f}, r * 0.75f)
        .Union(
            Shape::Polygon({{c.x - r * 0.7f, c.y}, {c.x, c.y - r * 1.1f}, {c.x + r * 0.7f, c.y}}));
}

// `thick` is measured inwards from `r`. DrawArtifact builds the same ring again for its halo, so
// the inner radius there must stay r - thick, as in 34 and 25 for a thickness of 9.
void Band(Pen& pen, Vec2 centre, float r, float thick, Color metal) {
    const Shape ring = Shape::Circle(centre, r).Minus(Shape::Circle(centre, r - thick));
    pen.Body(ring,
             Paint::Vertical(centre.y - r, metal.Shade(0.3f), centre.y + r, metal.Shade(-0.25f)));
    pen.Shine(ring, {centre.x - r * 0.6f, centre.y - r * 0.1f}, thick * 0.6f, r * 0.4f, 0.5f);
}

}  // namespace

// Beyond the empty-slot test the index is not used, so two artifacts of equal grade and effect
// look identical.
void DrawArtifact(Pen& pen, int index, int grade, int effect) {
    Canvas& c = pen.canvas();
    if (index <= 0) {
        const Shape socket = Shape::Circle({64, 64}, 34).Minus(Shape::Circle({64, 64}, 26));
        c.Fill(socket, palette::kInk.WithAlpha(0.35f));
        c.Fill(Shape::Regular({64, 64}, 12, 4), palette::kInk.WithAlpha(0.25f));
        return;
    }
    const int g = std::clamp(grade, 1, 5);
    // A white gem would vanish on a white halo: grade 1 is a pearly, slightly blue white.
    const Color gem = g == 1 ? Color::Hex(0xe9eef8) : GradeColor(g).Mix(Color{1, 1, 1, 1}, 0.12f);
    const Color metal = g >= 3 ? palette::kGold : palette::kSilverKey;
    const Vec2 mid{64, 64};
    auto halo = [&](const Shape& s) {
        c.Glow(s.Grown(pen.ow()), 4.0f + 2.0f * static_cast<float>(g),
               GradeColor(g).WithAlpha(0.25f + 0.1f * static_cast<float>(g)));
    };
    // Out-of-range effects take the nearest end: 0 becomes the heart, 12 becomes 8, which the
    // default branch draws.
    switch (std::clamp(effect, 1, 8)) {
        case 1: {  // hit points: a heart-cut gem
            const Shape s = HeartShape({64, 66}, 38);
            halo(s);
            FacetedGem(pen, s, {64, 62}, 36, gem);
            break;
        }
        case 2: {  // defence: a ring set with a square cushion stone
            const Vec2 rc{64, 76};
            // The stone is turned about its own centre (64, 42), not the picture's, so it stays at
            // the top of the ring. Band, setting and stone are then painted in that order, each
            // over the last.
            const Shape stone = Shape::RoundRect(46, 24, 36, 36, 9).Transformed(kPi / 4, {64, 42});
            halo(Shape::Circle(rc, 34).Minus(Shape::Circle(rc, 25)).Union(stone));
            Band(pen, rc, 34, 9, metal);
            pen.Body(Shape::RoundRect(52, 44, 24, 12, 3), metal.Shade(-0.1f));
            FacetedGem(pen, stone, {64, 42}, 22, gem);
            break;
        }
        case 3: {  // damage: a marquise blade-shaped stone
            const Shape s = Shape::Polygon({{64, 16}, {90, 64}, {64, 112}, {38, 64}}).Grown(2);
            halo(s);
            FacetedGem(pen, s, {64, 64}, 30, gem);
            break;
        }
        case 4: {  // critical chance: a ring with a round brilliant
            const Vec2 rc{64, 78};
            const Shape stone = Shape::Circle({64, 40}, 22);
            halo(Shape::Circle(rc, 32).Minus(Shape::Circle(rc, 24)).Union(stone));
            Band(pen, rc, 32, 8, metal);
            pen.Body(Shape::Polygon({{48, 52}, {80, 52}, {72, 62}, {56, 62}}), metal);
            FacetedGem(pen, stone, {64, 40}, 22, gem);
            break;
        }
        case 5: {  // critical damage: a star-cut stone
            const Shape s = Shape::Star(mid, 48, 24, 6).Grown(2);
            halo(s);
            FacetedGem(pen, s, mid, 34, gem);
            break;
        }
        case 6: {  // gold gain: a gold band with an emerald-cut stone
            const Vec2 rc{64, 78};
            // Corners of an octagon are pi / 4 apart, so turning by pi / 8 puts them where the
            // middles of the sides would be.
            const Shape stone = Shape::Regular({64, 40}, 24, 8, kPi / 8);
            halo(Shape::Circle(rc, 32).Minus(Shape::Circle(rc, 22)).Union(stone));
            // This band is gold at every grade, unlike the others, which turn from silver to gold
            // at grade 3.
            Band(pen, rc, 32, 10, palette::kGold);
            FacetedGem(pen, stone, {64, 40}, 24, gem);
            break;
        }
        case 7: {  // item gain: a hexagonal pendant on a chain
            const Shape stone = Shape::Regular({64, 72}, 34, 6);
            halo(stone);
            // Cutting the ellipse at y 34 leaves its upper part as the chain. It is not in the
            // halo, which surrounds the stone alone.
            c.Stroke(Shape::Ellipse({64, 30}, 22, 20).Intersect(Shape::RoundRect(30, 0, 68, 34, 0)),
                     pen.ow() * 1.6f, metal.Shade(-0.2f));
            pen.Body(Shape::Circle({64, 36}, 6), metal);
            FacetedGem(pen, stone, {64, 72}, 32, gem);
            break;
        }
        default: {  // life steal: a ring with a blood-drop stone
            const Vec2 rc{64, 80};
            const Shape stone = DropShape({64, 40}, 26);
            halo(Shape::Circle(rc, 30).Minus(Shape::Circle(rc, 22)).Union(stone));
            Band(pen, rc, 30, 8, metal.Shade(-0.15f));
            // The facets are centred at y 44, below the drop's own 40, because its belly lies
            // lower, at 40 + 0.25 * 26 = 46.5.
            FacetedGem(pen, stone, {64, 44}, 22, gem);
            break;
        }
    }
}

}  // namespace dawnforge::art
