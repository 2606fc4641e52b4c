// Currency, keys, scrolls, potions, stars, switches and the other small icons.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/painter.h"

namespace dawnforge::art {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

// Paints from back to front: the edge disc sits 6 units lower than the face, so a dark crescent
// stays visible below it. An emblem other than 1 gets the diamond mark.
void DrawCoin(Pen& pen, Color base, int emblem) {
    Canvas& c = pen.canvas();
    const Vec2 m{64, 66};
    // The coin's edge, seen a little from below, then its face.
    pen.Body(Shape::Ellipse({64, 72}, 46, 44), base.Shade(-0.35f));
    const Shape face = Shape::Ellipse(m, 46, 44);
    pen.Body(face, Paint::Linear({30, 26}, base.Shade(0.25f), {98, 106}, base.Shade(-0.1f)));
    c.Stroke(Shape::Ellipse(m, 34, 32), pen.ow() * 0.8f, base.Shade(-0.3f));
    if (emblem == 1) {
        // Boss coin: a crown.
        const Shape crown =
            Shape::Polygon({{44, 80}, {40, 50}, {54, 62}, {64, 44}, {74, 62}, {88, 50}, {84, 80}});
        c.Fill(crown, base.Shade(-0.35f));
        c.Fill(Shape::RoundRect(44, 78, 40, 6, 2), base.Shade(-0.45f));
    } else {
        // Gold: a raised diamond mark.
        const Shape mark = Shape::Regular(m, 17, 4);
        c.Fill(mark, base.Shade(-0.3f));
        // The light diamond is 2 units higher and 5 units smaller than the dark one, so the dark
        // border left around it is thicker at the bottom.
        c.Fill(Shape::Regular({64, 64}, 17, 4).Grown(-5), base.Shade(0.2f));
    }
    pen.Shine(face, {48, 44}, 14, 9, 0.55f);
}

// The cut chooses both the outline and the facets. Cuts 1 and 2 replace the default outline and
// share the simple two-tone shading further down; the side-view facets belong to cut 0, whose
// points they are matched to.
void DrawGem(Pen& pen, Color base, int cut) {
    Canvas& c = pen.canvas();
    Shape gem = Shape::Polygon({{40, 30}, {88, 30}, {110, 52}, {64, 108}, {18, 52}});
    if (cut == 1) gem = Shape::Ellipse({64, 66}, 38, 44);
    if (cut == 2)
        gem = Shape::Polygon({{46, 22}, {90, 32}, {108, 70}, {78, 106}, {34, 100}, {20, 56}});
    pen.Body(gem, Paint::Linear({20, 20}, base.Shade(0.35f), {108, 108}, base.Shade(-0.3f)));
    // Facets are clipped to a slightly smaller gem so that their flat colours stay off its edge.
    const Shape inner = gem.Grown(-pen.ow() * 0.5f);
    if (cut == 0) {
        // Crown, table and pavilion facets of a brilliant seen from the side.
        c.FillClipped(Shape::Polygon({{0, 52}, {128, 52}, {128, 128}, {0, 128}}), inner,
                      Paint::Solid(base.Shade(-0.25f)));
        // Painted over the darkened lower half, this lighter triangle leaves a dark facet on
        // either side of it. Swapping the two fills would hide it.
        c.FillClipped(Shape::Polygon({{40, 52}, {64, 108}, {88, 52}}), inner,
                      Paint::Solid(base.Shade(-0.05f)));
        // This one needs no clip: its corners at y = 30 and y = 52 lie inside the gem's own
        // corners at those heights.
        c.Fill(Shape::Polygon({{52, 30}, {76, 30}, {84, 52}, {44, 52}}), base.Shade(0.25f));
        c.Stroke(Shape::Polygon({{18, 52}, {110, 52}, {110, 53}, {18, 53}}).Intersect(inner),
                 pen.ow() * 0.3f, base.Shade(-0.5f));
    } else {
        // The shadow's upper edge slopes from y = 70 on the left to y = 58 on the right, crossing
        // the middle at 64.
        c.FillClipped(Shape::Polygon({{0, 70}, {128, 58}, {128, 128}, {0, 128}}), inner,
                      Paint::Solid(base.Shade(-0.25f)));
        c.Fill(Shape::Regular({64, 62}, 16, 6), base.Shade(0.2f));
    }
    pen.Shine(gem, {46, 42}, 10, 7, 0.75f);
}

// The parts are laid out upright around x = 64 and pass through one shared transform, which keeps
// them joined after the turn. Change the upright coordinates, not the turned ones.
void DrawKey(Pen& pen, Color base) {
    Canvas& c = pen.canvas();
    // Drawn upright, then laid diagonally and enlarged so the key fills its square.
    auto T = [](const Shape& s) { return s.Transformed(-kPi / 4, {64, 64}, {}, 1.2f); };
    const Shape bow = T(Shape::Circle({64, 34}, 22).Minus(Shape::Circle({64, 34}, 10)));
    const Shape shaft = T(Shape::RoundRect(58, 52, 12, 62, 4));
    // The teeth start at x = 68 while the shaft reaches x = 70, so the two overlap and no gap
    // opens between them.
    const Shape teeth =
        T(Shape::RoundRect(68, 90, 16, 9, 2).Union(Shape::RoundRect(68, 104, 12, 9, 2)));
    const Paint metal = Paint::Linear({20, 20}, base.Shade(0.35f), {108, 108}, base.Shade(-0.3f));
    // Back to front: the shaft covers the inner ends of the teeth, and the bow, whose rim reaches
    // y = 56, covers the shaft's top end at y = 52.
    pen.Body(teeth, metal);
    pen.Body(shaft, metal);
    pen.Body(bow, metal);
    // A dark ring just inside the hole, from radius 7 to 10, gives the bow some thickness.
    c.Fill(T(Shape::Circle({64, 34}, 10).Minus(Shape::Circle({64, 34}, 7))), base.Shade(-0.4f));
    // The highlight is given in final canvas coordinates, not upright ones: the turn and the 1.2
    // scale move the bow's centre from (64, 34) to about (38.5, 38.5).
    pen.Shine(bow, {30, 30}, 8, 5, 0.6f);
}

// Bulb and neck are joined into one shape before painting, so the outline runs around the whole
// flask with no line where they meet. The liquid goes on top of the pale glass, and the highlight
// goes on last.
void DrawPotion(Pen& pen, Color liquid) {
    Canvas& c = pen.canvas();
    const Shape flask = Shape::Circle({64, 78}, 34).Union(Shape::RoundRect(52, 28, 24, 30, 4));
    pen.Body(flask, Color::Hex(0xdfe8ff, 1.0f));
    // The liquid fills the bulb up to a level line.
    const Shape level = Shape::RoundRect(0, 62, 128, 80, 0);
    // Three limits act together: the bulb circle keeps liquid out of the neck, the level rectangle
    // cuts it off above y = 62, and the shrunken flask leaves the dark outline uncovered.
    c.FillClipped(Shape::Circle({64, 78}, 34), level.Intersect(flask.Grown(-pen.ow())),
                  Paint::Vertical(62, liquid.Shade(0.15f), 112, liquid.Shade(-0.3f)));
    // The liquid's surface is a flat ellipse centred on the level line. At y = 62 the bulb is 30
    // units wide to either side, so a radius of 28 fits. Moving the level means changing this
    // centre and the gradient start too.
    c.Fill(Shape::Ellipse({64, 62}, 28, 3).Intersect(flask.Grown(-pen.ow())), liquid.Shade(0.4f));
    // The two brown caps overlap what they sit on: this one covers the neck's top edge at y = 28,
    // and the next one reaches 2 units into it.
    pen.Body(Shape::RoundRect(48, 20, 32, 12, 4), Color::Hex(0xa86a3a));
    pen.Body(Shape::RoundRect(54, 12, 20, 10, 3), Color::Hex(0xc98a52));
    pen.Shine(flask, {48, 70}, 7, 14, 0.7f);
}

// The grade affects the colour of the caps, ribbon and seal, while the paper stays the same.
// Grades that GradeColor does not list come out white.
void DrawScroll(Pen& pen, int grade) {
    Canvas& c = pen.canvas();
    const Color band = GradeColor(grade);
    const Color paper = Color::Hex(0xf1e2bb);
    const Shape sheet = Shape::RoundRect(30, 26, 68, 76, 4);
    pen.Body(sheet, Paint::Vertical(26, paper, 102, paper.Shade(-0.15f)));
    // Four lines of writing at y = 42, 54, 66 and 78. The odd ones end at x = 76 instead of 86, so
    // the text looks uneven.
    for (int i = 0; i < 4; ++i) {
        const float y = 42 + static_cast<float>(i) * 12;
        c.Fill(Shape::Line({42, y}, {86 - static_cast<float>(i % 2) * 10, y}, 3),
               Color::Hex(0xb89a6a));
    }
    // Two rolls, capped in the grade colour.
    for (float y : {24.0f, 104.0f}) {
        const Shape roll = Shape::RoundRect(24, y - 9, 80, 18, 9);
        pen.Body(roll, Paint::Vertical(y - 9, paper.Shade(0.1f), y + 9, paper.Shade(-0.25f)));
        pen.Body(Shape::RoundRect(14, y - 7, 14, 14, 5), band);
        pen.Body(Shape::RoundRect(100, y - 7, 14, 14, 5), band);
    }
    // The seal: a ribbon and a wax disc of the grade colour.
    pen.Body(Shape::Polygon({{70, 72}, {82, 72}, {86, 98}, {76, 92}, {66, 98}}),
             band.Shade(-0.15f));
    // The disc is centred on the ribbon's top edge, y = 72, and painted after it, so the ribbon
    // seems to hang from the seal.
    const Shape seal = Shape::Circle({76, 72}, 12);
    pen.Body(seal, band);
    c.Fill(Shape::Star({76, 72}, 6, 3, 5), band.Shade(-0.35f));
    pen.Shine(sheet, {44, 34}, 10, 5, 0.5f);
}

// Both states are built from one star shape, so they line up when shown in a row. The empty one is
// a thick ink contour with nothing painted inside it.
void DrawStar(Pen& pen, bool full) {
    Canvas& c = pen.canvas();
    const Shape star = Shape::Star({64, 68}, 56, 24, 5).Grown(2.5f);
    if (!full) {
        c.Fill(star.Outline(pen.ow() * 1.6f), palette::kInk);
        return;
    }
    pen.Body(star, Paint::Vertical(10, palette::kGold.Shade(0.3f), 120, palette::kGoldKey));
    pen.Shine(star, {52, 48}, 12, 8, 0.6f);
}

// The knob centres, x = 36 and x = 92, are the centres of the pill's rounded ends (8 + 28 and 120
// - 28). A knob of radius 22 therefore has an even margin of 6 units inside the end of radius 28.
void DrawSwitch(Pen& pen, bool on) {
    Canvas& c = pen.canvas();
    const Shape pill = Shape::RoundRect(8, 36, 112, 56, 28);
    const Color col = on ? palette::kSwitchOn : palette::kSwitchOff;
    pen.Body(pill, Paint::Vertical(36, col.Shade(-0.15f), 92, col.Shade(0.1f)));
    const Vec2 knob{on ? 92.0f : 36.0f, 64};
    // The shadow is 3 units lower and 1 unit wider than the knob and has to come first, so that
    // just its rim shows.
    c.Fill(Shape::Circle({knob.x, knob.y + 3}, 23), palette::kInk.WithAlpha(0.3f));
    const Shape k = Shape::Circle(knob, 22);
    pen.Body(k, Paint::Vertical(42, Color::Hex(0xffffff), 86, Color::Hex(0xdfe3ef)));
    // The highlight sits on the half the knob has left: around x = 40 when on, with the knob at
    // 92, and around x = 88 when off.
    pen.Shine(pill, {on ? 40.0f : 88.0f, 48}, 16, 4, 0.35f);
}

void DrawMissing(Canvas& c) {
    // Magenta and black checks: loud on purpose, so a misspelt name is seen at once.
    const int w = c.width();
    const int cells = 8;
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            // Eight cells across 128 units make squares of 16. The parity of x + y picks the
            // colour, so the top left cell is black and its neighbours are magenta.
            const float s = kUnits / cells;
            c.Fill(Shape::RoundRect(static_cast<float>(x) * s, static_cast<float>(y) * s, s, s, 0),
                   (x + y) % 2 ? Color::Hex(0xff00ff) : Color::Hex(0x000000));
        }
    }
    (void)w;
}

// The neck and belly are one shape with a single outline. The rim comes afterwards, from y = 18 to
// 30, and covers the neck's top edge at y = 22.
void DrawPot(Pen& pen) {
    const Color clay = Color::Hex(0xc9743f);
    const Shape body = Shape::Ellipse({64, 76}, 40, 38).Union(Shape::RoundRect(44, 22, 40, 24, 6));
    pen.Body(body, Paint::Vertical(30, clay.Shade(0.15f), 112, clay.Shade(-0.3f)));
    pen.Body(Shape::RoundRect(38, 18, 52, 12, 5), clay.Shade(-0.1f));
    pen.canvas().Fill(Shape::RoundRect(26, 70, 76, 8, 4).Intersect(body), clay.Shade(-0.35f));
    pen.Shine(body, {46, 60}, 8, 14, 0.45f);
}

// The glow comes first so that it lies behind the lantern. The dark bar is painted over the lit
// glass, and the lower cap covers the glass's bottom edge at y = 98.
void DrawLantern(Pen& pen) {
    Canvas& c = pen.canvas();
    c.Glow(Shape::Circle({64, 70}, 22), 30, Color::Hex(0xffc040, 0.45f));
    c.Fill(Shape::Line({64, 4}, {64, 22}, 3), palette::kInk);
    pen.Body(Shape::RoundRect(46, 18, 36, 10, 4), Color::Hex(0x4a3a2a));
    const Shape glass = Shape::RoundRect(40, 28, 48, 70, 14);
    pen.Body(glass, Paint::Vertical(28, Color::Hex(0xfff2a8), 98, Color::Hex(0xffa531)));
    c.Fill(Shape::Line({64, 30}, {64, 96}, 3), Color::Hex(0x4a3a2a));
    pen.Body(Shape::RoundRect(44, 96, 40, 10, 4), Color::Hex(0x4a3a2a));
    pen.Shine(glass, {52, 46}, 5, 12, 0.6f);
}

void DrawFlag(Pen& pen) {
    pen.Body(Shape::RoundRect(22, 8, 8, 112, 3), Color::Hex(0xb58a5a));
    // The cloth starts at x = 30, the pole's right edge. Its point at (92, 40) lies further in
    // than the corners above and below, which cuts the swallowtail notch.
    const Shape cloth = Shape::Polygon({{30, 14}, {108, 22}, {92, 40}, {110, 58}, {30, 60}});
    pen.Body(cloth, Paint::Linear({30, 14}, Color::Hex(0xff5a4a), {108, 58}, Color::Hex(0xc02a3a)));
    pen.canvas().Fill(Shape::Star({56, 37}, 11, 5, 5), palette::kGold);
    pen.Body(Shape::Circle({26, 8}, 6), palette::kGold);
    pen.Body(Shape::RoundRect(12, 114, 28, 8, 3), Color::Hex(0x7a7f99));
    pen.Shine(cloth, {44, 24}, 10, 4, 0.4f);
}

// Each effect paints its glow, where it has one, before its solid shapes. Numbers without a case
// of their own, 4 among them, get the ping ring.
void DrawEffect(Pen& pen, int which) {
    Canvas& c = pen.canvas();
    switch (which) {
        case 0:
        case 1: {  // a hit burst: yellow on enemies, red on the hero
            const Color col = which == 0 ? Color::Hex(0xfff070) : Color::Hex(0xff4d4d);
            c.Glow(Shape::Circle({64, 64}, 20), 34, col.WithAlpha(0.5f));
            const Shape burst = Shape::Star({64, 64}, 56, 20, 8, 0.2f);
            pen.Body(burst, Paint::Radial({64, 64}, 56, Color::Hex(0xffffff), col));
            break;
        }
        case 2:  // dust puffs
            for (auto [x, y, r] :
                 {std::tuple{40.0f, 80.0f, 22.0f}, {72.0f, 70.0f, 28.0f}, {96.0f, 86.0f, 18.0f}}) {
                // The puffs are translucent, so they look denser where they overlap. Each has a
                // highlight up and to the left: for the first, radius 22 at (40, 80), it is
                // centred at (33.4, 73.4) with radius 9.9.
                c.Fill(Shape::Circle({x, y}, r), Color::Hex(0xd8d2c4, 0.75f));
                c.Fill(Shape::Circle({x - r * 0.3f, y - r * 0.3f}, r * 0.45f),
                       Color::Hex(0xffffff, 0.4f));
            }
            break;
        case 3: {  // heal: a green cross with sparkles
            c.Glow(Shape::Circle({64, 64}, 24), 30, palette::kPositive.WithAlpha(0.45f));
            const Shape cross =
                Shape::RoundRect(50, 24, 28, 80, 6).Union(Shape::RoundRect(24, 50, 80, 28, 6));
            pen.Body(cross, Paint::Vertical(24, palette::kPositive, 104, Color::Hex(0x3cc04a)));
            pen.Body(Shape::Star({104, 24}, 12, 4, 4), Color::Hex(0xffffff));
            pen.Shine(cross, {56, 36}, 6, 8);
            break;
        }
        case 5: {  // a stage clear: golden rays around a bright heart, open in the middle
            c.Glow(Shape::Circle({64, 64}, 30), 30, palette::kGold.WithAlpha(0.5f));
            const Shape rays = Shape::Star({64, 64}, 62, 16, 12, 0.1f);
            // Plain fills are used here instead of Body, so the rays, the centre and the sparkles
            // have no dark outline.
            c.Fill(rays, Paint::Radial({64, 64}, 62, Color::Hex(0xfff6c8), palette::kGold));
            c.Fill(Shape::Circle({64, 64}, 18), Color::Hex(0xffffff, 0.85f));
            for (auto [x, y, r] :
                 {std::tuple{22.0f, 26.0f, 9.0f}, {106.0f, 34.0f, 7.0f}, {100.0f, 104.0f, 8.0f}}) {
                c.Fill(Shape::Star({x, y}, r, r * 0.3f, 4), Color::Hex(0xffffff));
            }
            break;
        }
        default:  // a ping ring
            c.Glow(Shape::Circle({64, 64}, 40).Outline(6), 10, palette::kGem.WithAlpha(0.6f));
            c.Fill(Shape::Circle({64, 64}, 40).Outline(6), Color::Hex(0xffffff));
            break;
    }
}

// Because sizes are in pixels, corners and borders keep their thickness at any canvas size. On a
// 64-pixel canvas one pixel is 2 units, so a 16-pixel radius becomes 32 units.
void DrawUiPanel(Canvas& c, int which) {
    // Radii and borders are style values in pixels, so measure them in pixels.
    const float px = c.Px(1);
    const float w = kUnits;
    switch (which) {
        case 0:
            c.Fill(Shape::RoundRect(0, 0, w, w, 16 * px), palette::kPanelBorder);
            // The border is what remains of the larger rectangle around this one. The inner radius
            // is the outer one less the 2-pixel inset, 16 - 2 = 14, which keeps the border even
            // around the corners.
            c.Fill(Shape::RoundRect(2 * px, 2 * px, w - 4 * px, w - 4 * px, 14 * px),
                   palette::kPanel);
            break;
        case 1:
            c.Fill(Shape::RoundRect(0, 0, w, w, 12 * px), palette::kInset);
            break;
        case 2:
            c.Fill(Shape::RoundRect(0, 2 * px, w, w - 2 * px, 16 * px), Color::Hex(0x8a5a08));
            // The face stops 4 pixels above the bottom, so the darker rectangle beneath shows as a
            // lower lip. The pale strip that follows is the gloss near the top.
            c.Fill(Shape::RoundRect(0, 0, w, w - 4 * px, 16 * px),
                   Paint::Vertical(0, palette::kButtonTop, w, palette::kButtonBottom));
            c.Fill(Shape::RoundRect(8 * px, 4 * px, w - 16 * px, 10 * px, 5 * px),
                   Color{1, 1, 1, 0.35f});
            break;
        default:
            c.Fill(Shape::RoundRect(0, 0, w, w, 16 * px), palette::kSecondaryBorder);
            c.Fill(Shape::RoundRect(2 * px, 2 * px, w - 4 * px, w - 4 * px, 14 * px),
                   palette::kSecondaryButton);
            break;
    }
}

void DrawRedDot(Canvas& c) {
    c.Fill(Shape::Circle({64, 64}, 62), Color::Hex(0xffffff));
    // The red disc is 2 pixels smaller in radius than the white one, so the white ring keeps its
    // width at any size. At 32 pixels that is 8 units, a red radius of 54.
    c.Fill(Shape::Circle({64, 64}, 62 - c.Px(2) * 1.0f), palette::kRedDot);
}

// The grade colour fills the whole square and the inset then covers all but a 4-pixel frame. The
// inner radius is again the outer one less the frame, 14 - 4 = 10.
void DrawSlotFrame(Canvas& c, int grade) {
    const float px = c.Px(1);
    const Color g = GradeColor(grade);
    c.Fill(Shape::RoundRect(0, 0, kUnits, kUnits, 14 * px), g);
    c.Fill(Shape::RoundRect(4 * px, 4 * px, kUnits - 8 * px, kUnits - 8 * px, 10 * px),
           Paint::Vertical(0, palette::kInset.Shade(0.08f), kUnits, palette::kInset));
}

}  // namespace dawnforge::art
