// Armor pieces, charms, totems, adventurer gear and the generic item picture.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/painter.h"

namespace dawnforge::art {

namespace {

// Draws equipment and reward pictures on a square 128 design units wide, so the coordinates hold
// at any pixel size. Each public function turns its numbers into colours and a few shape choices,
// then paints from back to front through the Pen: outlined bodies first, flat details over them,
// the highlight last. Later fills cover earlier ones, so the order of calls is the stacking order.
// Armor pieces share the helpers below for material, studs and gem. Nothing is kept between calls,
// and the same arguments give the same picture.
constexpr float kPi = std::numbers::pi_v<float>;

// The armor track climbs through materials every five levels.
Color ArmorMaterial(int level) {
    static const Color kTiers[] = {Color::Hex(0xb9794a), Color::Hex(0x9aa1b5),
                                   Color::Hex(0xdfe6f2), Color::Hex(0xffcf4a),
                                   Color::Hex(0x6fe0f0), Color::Hex(0x9b6bff)};
    // Levels 1..5 give entry 0, 6..10 entry 1, and 26 upwards the last: level 12 gives 11 / 5 = 2.
    // The clamp keeps levels below 1 or above 30 inside the table.
    return kTiers[std::clamp((level - 1) / 5, 0, 5)];
}

// Level within the tier (1..5) as studs, and from tier 3 on a gem in the tier's accent.
void Trim(Pen& pen, int level, Vec2 at, float spacing) {
    // The count restarts with each material: level 10 gives 9 % 5 + 1 = 5 studs, level 11 gives 1.
    // Raising the level to at least 1 first keeps the remainder from going negative.
    const int studs = (std::max(level, 1) - 1) % 5 + 1;
    // Centres the row on `at`: three studs spaced 10 around x = 64 start at 54 and end at 74.
    const float x0 = at.x - spacing * static_cast<float>(studs - 1) / 2;
    for (int i = 0; i < studs; ++i) {
        pen.canvas().Fill(Shape::Circle({x0 + spacing * static_cast<float>(i), at.y}, 3.2f),
                          palette::kInk.WithAlpha(0.55f));
    }
}

// Draws nothing below level 11, so callers need no check of their own. The accent changes at the
// same levels as the material, but the grades don't rise in order: 2 for 11..15, 4 for 16..20, 3
// for 21..25, then 5.
void Gemstone(Pen& pen, int level, Vec2 at, float r) {
    if (level < 11) return;
    const Color accent = level >= 26   ? GradeColor(5)
                         : level >= 21 ? GradeColor(3)
                         : level >= 16 ? GradeColor(4)
                                       : GradeColor(2);
    const Shape g = Shape::Regular(at, r, 4);
    pen.Body(g, accent);
    pen.Shine(g, {at.x - r * 0.3f, at.y - r * 0.3f}, r * 0.3f, r * 0.2f, 0.7f);
}

}  // namespace

// `piece` picks the silhouette, while `level` changes the material, studs and gem. Each case
// places the studs and gem where its own shape has room, after the flat details so that these
// don't cover them.
void DrawArmor(Pen& pen, int piece, int level) {
    Canvas& c = pen.canvas();
    const Color m = ArmorMaterial(level);
    // The gradient is fixed to canvas heights 16..112, not to the shape, so a part near the top
    // takes the lighter end and a part near the bottom the darker.
    const Paint metal = Paint::Vertical(16, m.Shade(0.3f), 112, m.Shade(-0.3f));
    // What each piece is called in the game's texts: necklace, helmet, ring, gloves, armor,
    // shield, greaves, boots. The picture must show the thing the name says.
    enum Look { kPendant, kHelmet, kRing, kGauntlet, kBreastplate, kShield, kLegGuards, kBoot };
    static constexpr Look kLookOfPiece[] = {kPendant,     kHelmet, kRing,      kGauntlet,
                                            kBreastplate, kShield, kLegGuards, kBoot};
    // The bounds check guards the table read, and its 8 must match the table's length. Any other
    // piece number is drawn as the pendant.
    const Look look = piece >= 0 && piece < 8 ? kLookOfPiece[piece] : kPendant;
    switch (look) {
        case kHelmet: {
            // The circle is cut off at y = 72 and overlaps the brim, which starts at 60. Joining
            // them before Body gives one outline around both, with no ink line across the seam.
            const Shape dome = Shape::Circle({64, 64}, 42)
                                   .Intersect(Shape::RoundRect(0, 0, 128, 72, 0))
                                   .Union(Shape::RoundRect(22, 60, 84, 40, 10));
            pen.Body(dome, metal);
            c.Fill(Shape::RoundRect(36, 66, 56, 12, 4), palette::kInk);
            c.Fill(Shape::RoundRect(60, 78, 8, 20, 3), palette::kInk);
            pen.Body(Shape::Polygon({{60, 22}, {68, 22}, {72, 8}, {56, 8}}), m.Shade(-0.2f));
            Trim(pen, level, {64, 54}, 10);
            Gemstone(pen, level, {64, 36}, 8);
            pen.Shine(dome, {46, 40}, 12, 8);
            break;
        }
        case kBreastplate: {
            const Shape plate = Shape::Polygon({{26, 24},
                                                {50, 18},
                                                {64, 28},
                                                {78, 18},
                                                {102, 24},
                                                {98, 60},
                                                {88, 108},
                                                {40, 108},
                                                {30, 60}})
                                    .Grown(2);
            pen.Body(plate, metal);
            c.Fill(Shape::Line({64, 34}, {64, 100}, 3), m.Shade(-0.35f));
            c.Fill(Shape::RoundRect(38, 70, 52, 6, 3), m.Shade(-0.3f));
            Trim(pen, level, {64, 88}, 10);
            Gemstone(pen, level, {64, 50}, 9);
            pen.Shine(plate, {44, 40}, 10, 14);
            break;
        }
        case kGauntlet: {
            const Shape hand =
                Shape::RoundRect(34, 30, 52, 56, 18)
                    .Union(Shape::RoundRect(84, 48, 16, 30, 8).Transformed(-0.5f, {92, 60}));
            // The cuff goes first so that the hand, which reaches down to y = 86, covers its top
            // edge at 80.
            pen.Body(Shape::RoundRect(38, 80, 44, 34, 8), Paint::Solid(m.Shade(-0.2f)));
            pen.Body(hand, metal);
            for (int i = 0; i < 3; ++i) {
                c.Fill(Shape::Line({46 + i * 13.0f, 32}, {46 + i * 13.0f, 50}, 2.5f),
                       m.Shade(-0.4f));
            }
            Trim(pen, level, {60, 100}, 8);
            Gemstone(pen, level, {60, 64}, 8);
            pen.Shine(hand, {46, 44}, 8, 10);
            break;
        }
        case kRing: {
            const Shape ring = Shape::Circle({64, 80}, 30);
            // Two strokes on the same circle make the outlined band and leave its middle open,
            // which a filled Body would not. The ink is 4 outline widths wide and the metal 2.2,
            // so 0.9 shows on each side.
            c.Stroke(ring, pen.ow() * 4.0f, palette::kInk);
            c.Stroke(ring, pen.ow() * 2.2f, m.Shade(0.1f));
            const Shape setting = Shape::RoundRect(44, 26, 40, 30, 10);
            pen.Body(setting, metal);
            Trim(pen, level, {64, 110}, 7);
            Gemstone(pen, level, {64, 41}, 10);
            pen.Shine(setting, {54, 32}, 7, 4);
            break;
        }
        case kBoot: {
            const Shape boot =
                Shape::RoundRect(38, 14, 40, 80, 10).Union(Shape::RoundRect(38, 76, 74, 34, 14));
            pen.Body(boot, metal);
            // Clipping to the boot makes the sole follow its corners, which are rounder (14) than
            // the strip's own (4).
            c.Fill(Shape::RoundRect(38, 100, 74, 10, 4).Intersect(boot), m.Shade(-0.45f));
            c.Fill(Shape::RoundRect(36, 24, 44, 8, 3), m.Shade(-0.3f));
            Trim(pen, level, {58, 48}, 0.0f + 8);
            Gemstone(pen, level, {58, 66}, 7);
            pen.Shine(boot, {48, 34}, 6, 12);
            break;
        }
        case kShield: {
            const Shape sh =
                Shape::Polygon({{22, 18}, {106, 18}, {102, 70}, {64, 114}, {26, 70}}).Grown(3);
            pen.Body(sh, metal);
            // Shrinking the shield by 12 leaves a metal rim of that width. The cross bars are
            // clipped to this field: the upright starts at y = 24, but the field's top edge is at
            // 18 - 3 + 12 = 27.
            const Shape field = sh.Grown(-12);
            c.Fill(field, m.Shade(-0.25f));
            c.Fill(Shape::RoundRect(58, 24, 12, 80, 3).Intersect(field), m.Shade(0.25f));
            c.Fill(Shape::RoundRect(28, 50, 72, 12, 3).Intersect(field), m.Shade(0.25f));
            Trim(pen, level, {64, 30}, 10);
            Gemstone(pen, level, {64, 56}, 9);
            pen.Shine(sh, {40, 34}, 10, 8);
            break;
        }
        case kLegGuards: {
            const Shape legs =
                Shape::Polygon(
                    {{28, 20}, {100, 20}, {104, 112}, {74, 112}, {64, 56}, {54, 112}, {24, 112}})
                    .Grown(2);
            pen.Body(legs, metal);
            c.Fill(Shape::RoundRect(28, 20, 72, 12, 3), m.Shade(-0.35f));
            Trim(pen, level, {64, 42}, 9);
            // The gem sits on the left leg because the gap between the legs opens below y = 56 on
            // the centre line.
            Gemstone(pen, level, {40, 78}, 7);
            pen.Shine(legs, {38, 48}, 6, 16);
            break;
        }
        case kPendant: {
            // The stroke also follows the straight cut at y = 60; the medal drawn next covers the
            // middle of it.
            c.Stroke(Shape::Ellipse({64, 44}, 34, 32).Intersect(Shape::RoundRect(0, 0, 128, 60, 0)),
                     pen.ow() * 1.4f, m.Shade(-0.2f));
            const Shape medal = Shape::Circle({64, 80}, 30);
            pen.Body(medal, metal);
            c.Stroke(Shape::Circle({64, 80}, 22), pen.ow() * 0.6f, m.Shade(-0.35f));
            Trim(pen, level, {64, 102}, 8);
            // The star fills the centre while there is no gem. Its limit must stay equal to the
            // one in Gemstone, or the two would overlap or both be missing.
            if (level < 11) c.Fill(Shape::Star({64, 78}, 12, 5, 5), m.Shade(-0.3f));
            Gemstone(pen, level, {64, 78}, 10);
            pen.Shine(medal, {52, 66}, 8, 6);
            break;
        }
    }
}

// Rarity is clamped to 1..7 and sets colour, halo and outline. The halo grows from 8 units at
// rarity 1 to 20 at rarity 7 and gets stronger with it. Rarities 6 and 7 share a shape and differ
// by colour and halo.
void DrawCharm(Pen& pen, int rarity) {
    Canvas& c = pen.canvas();
    const int r = std::clamp(rarity, 1, 7);
    const Color col = r == 1 ? Color::Hex(0xeef1f8) : GradeColor(r);
    c.Glow(Shape::Circle({64, 76}, 30), 6.0f + 2.0f * static_cast<float>(r),
           GradeColor(r).WithAlpha(0.35f + 0.06f * static_cast<float>(r)));
    // The cord, then a talisman whose outline gains points with the rarity.
    c.Stroke(Shape::Ellipse({64, 40}, 24, 30).Intersect(Shape::RoundRect(0, 0, 128, 46, 0)),
             pen.ow() * 1.3f, Color::Hex(0xb0463a));
    pen.Body(Shape::Circle({64, 44}, 7), palette::kGold);
    // The circle stays for rarity 1, which falls to the default case.
    Shape s = Shape::Circle({64, 78}, 30);
    switch (r) {
        case 2:
            s = Shape::Regular({64, 78}, 32, 4).Grown(2);
            break;
        case 3:
            s = Shape::Regular({64, 78}, 32, 5).Grown(2);
            break;
        case 4:
            s = Shape::Regular({64, 78}, 32, 6).Grown(2);
            break;
        case 5:
            s = Shape::Star({64, 78}, 36, 22, 6).Grown(2);
            break;
        case 6:
        case 7:
            s = Shape::Star({64, 78}, 38, 20, 8).Grown(2);
            break;
        default:
            break;
    }
    // The gradient's centre lies up and left of the talisman's, on the same side as the highlight.
    pen.Body(s, Paint::Radial({56, 68}, 40, col.Shade(0.35f), col.Shade(-0.3f)));
    c.Fill(Shape::Circle({64, 78}, 11), palette::kGold);
    c.Fill(Shape::Circle({64, 78}, 6), col.Shade(-0.4f));
    pen.Shine(s, {52, 64}, 8, 6, 0.6f);
}

// `index` seeds the rune, while `rarity` sets the colour and the halo, so a totem keeps its rune
// at any rarity.
void DrawTotemItem(Pen& pen, int index, int rarity) {
    Canvas& c = pen.canvas();
    const int r = std::clamp(rarity, 1, 7);
    const Color col = GradeColor(r);
    // The rune depends on the order of the draws from this generator: adding, removing or moving
    // one changes the runes of existing totems.
    Dice d(ArtHash(0x5442u, static_cast<std::uint32_t>(index)));
    const Color stone = Color::Hex(0x59607f).Mix(col, 0.25f);
    // A rune tablet: the stone is the same for all, the rune and its glow differ.
    const Shape tab = Shape::RoundRect(26, 16, 76, 96, 14);
    c.Glow(tab, 3.0f + 1.5f * static_cast<float>(r), col.WithAlpha(0.5f));
    pen.Body(tab, Paint::Vertical(16, stone.Shade(0.2f), 112, stone.Shade(-0.3f)));
    c.Fill(Shape::RoundRect(36, 26, 56, 76, 8), stone.Shade(-0.35f));
    // The rune's possible corners, two columns and two centre points, leave room for the 6-wide
    // strokes and the dot within the recessed panel. The draws below index all eight, so their
    // ranges must follow this table's size.
    const Vec2 p[] = {{50, 38}, {78, 38}, {64, 52}, {50, 66},
                      {78, 66}, {64, 80}, {50, 92}, {78, 92}};
    const int strokes = 3 + d.Int(0, 2);
    for (int i = 0; i < strokes; ++i) {
        const Vec2 a = p[d.Int(0, 7)];
        Vec2 b = p[d.Int(0, 7)];
        if (a.x == b.x && a.y == b.y) b = p[(d.Int(0, 6) + 1) % 8];
        c.Fill(Shape::Line(a, b, 6), col.Shade(0.2f));
    }
    c.Fill(Shape::Circle(p[d.Int(0, 7)], 5), col.Shade(0.4f));
    pen.Shine(tab, {42, 26}, 10, 5, 0.4f);
}

// Index 0 or below takes the colour of 1.
void DrawGear(Pen& pen, int index) {
    Canvas& c = pen.canvas();
    const Color col = AdventurerGradeColor(std::max(index, 1));
    // An adventurer's badge: a medal on a ribbon; chevrons mark the harder difficulties.
    pen.Body(Shape::Polygon({{40, 8}, {62, 8}, {70, 56}, {48, 56}}), Color::Hex(0x3b4386));
    pen.Body(Shape::Polygon({{66, 8}, {88, 8}, {80, 56}, {58, 56}}), Color::Hex(0x5a63b0));
    // Turning the octagon by half a corner step (a step is pi / 4) puts a flat side on top instead
    // of a corner. The medal covers the ribbon ends.
    const Shape medal = Shape::Regular({64, 78}, 40, 8, kPi / 8);
    pen.Body(medal, Paint::Linear({30, 40}, col.Shade(0.25f), {100, 118}, col.Shade(-0.25f)));
    c.Stroke(Shape::Circle({64, 78}, 26), pen.ow() * 0.8f, col.Shade(-0.35f));
    // Indices up to 11 have no chevron, 12..22 one and 23 upwards two; the second is drawn 8 units
    // above the first.
    const int tier = index >= 23 ? 2 : index >= 12 ? 1 : 0;
    const int base = index >= 12 ? (index % 11 == 0 ? 11 : index % 11) : index;
    c.Fill(Shape::Star({64, 78}, 14, 6, 5), col.Shade(-0.4f));
    for (int i = 0; i < tier; ++i) {
        const float y = 104 - 8 * static_cast<float>(i);
        c.Fill(
            Shape::Polygon({{50, y}, {64, y - 6}, {78, y}, {78, y + 4}, {64, y - 2}, {50, y + 4}}),
            palette::kInk);
    }
    (void)base;
    pen.Shine(medal, {48, 60}, 10, 7, 0.55f);
}

void DrawGenericItem(Pen& pen, int kind, int index) {
    Canvas& c = pen.canvas();
    Dice d(ArtHash(static_cast<std::uint32_t>(kind), static_cast<std::uint32_t>(index)));
    const Color col = Color::Hex(0xb07a45);
    // Index 0 gets the band colour of 1, and 9 that of 5.
    const Color band = GradeColor(std::clamp(index, 1, 5));
    // A small chest: a reward of a kind without a picture of its own.
    const Shape lid = Shape::RoundRect(18, 30, 92, 34, 14);
    const Shape box = Shape::RoundRect(18, 58, 92, 50, 6);
    // Both gradients use the plain wood colour at the joint, the box starting with it and the lid
    // ending with it. The lid is drawn second and hides the box's top edge.
    pen.Body(box, Paint::Vertical(58, col, 108, col.Shade(-0.3f)));
    pen.Body(lid, Paint::Vertical(30, col.Shade(0.2f), 64, col));
    // The bands run from the lid's top to the box's bottom, so they must follow both bodies to
    // cross the joint unbroken.
    c.Fill(Shape::RoundRect(30, 30, 10, 78, 2), band.Shade(-0.1f));
    c.Fill(Shape::RoundRect(88, 30, 10, 78, 2), band.Shade(-0.1f));
    pen.Body(Shape::RoundRect(54, 54, 20, 22, 4), palette::kGold);
    c.Fill(Shape::Circle({64, 63}, 3.5f), palette::kInk);
    (void)d;
    pen.Shine(lid, {44, 38}, 14, 4, 0.4f);
}

}  // namespace dawnforge::art
