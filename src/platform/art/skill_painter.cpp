// Skill badges: a round badge in one of a few colours with a white symbol.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/painter.h"

namespace dawnforge::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Must equal the number of pictures in Symbol, cases 0 to 12 plus the default. DrawSkill wraps
// with it, so a symbol beyond this count would not be reached.
constexpr int kSymbols = 14;

// Returns a bare shape without painting it, because DrawSkill needs it twice: once enlarged for
// the outline and once as it is.
Shape Symbol(int which) {
    const Vec2 m{64, 64};
    switch (which) {
        case 0:  // sword
            // Blade, guard and grip are joined upright first, then turned together by 45 degrees
            // about the badge centre.
            return Shape::Polygon({{64, 22}, {71, 34}, {71, 80}, {57, 80}, {57, 34}})
                .Union(Shape::RoundRect(44, 78, 40, 8, 3))
                .Union(Shape::RoundRect(60, 84, 8, 20, 3))
                .Transformed(kPi / 4, m);
        case 1:  // flame
            return Shape::Circle({64, 80}, 22)
                .Union(Shape::Polygon({{44, 74}, {56, 30}, {64, 48}, {76, 20}, {86, 74}}));
        case 2:  // lightning
            return Shape::Polygon(
                {{72, 18}, {44, 70}, {62, 70}, {54, 110}, {86, 54}, {68, 54}, {80, 18}});
        case 3:  // shield
            return Shape::Polygon({{36, 30}, {92, 30}, {90, 66}, {64, 104}, {38, 66}}).Grown(3);
        case 4:  // heal cross
            return Shape::RoundRect(54, 28, 20, 72, 5).Union(Shape::RoundRect(28, 54, 72, 20, 5));
        case 5:  // star
            return Shape::Star(m, 40, 17, 5).Grown(2);
        case 6:  // snowflake
            return Shape::Line({64, 24}, {64, 104}, 9)
                .Union(Shape::Line({29, 44}, {99, 84}, 9))
                .Union(Shape::Line({29, 84}, {99, 44}, 9));
        case 7:  // whirlwind: three stacked arcs
            return Shape::Ellipse({64, 40}, 34, 8)
                .Union(Shape::Ellipse({60, 62}, 26, 7))
                .Union(Shape::Ellipse({66, 82}, 16, 6))
                .Union(Shape::Ellipse({62, 100}, 8, 5));
        case 8:  // arrow
            return Shape::Line({36, 92}, {84, 44}, 8)
                .Union(Shape::Polygon({{96, 32}, {70, 40}, {88, 58}}).Grown(2));
        case 9:  // skull
            // The eyes and nose are cut after the head and jaw are joined; cut earlier, the nose
            // would be filled again by the jaw.
            return Shape::Circle({64, 58}, 28)
                .Union(Shape::RoundRect(48, 70, 32, 26, 6))
                .Minus(Shape::Circle({53, 58}, 8))
                .Minus(Shape::Circle({75, 58}, 8))
                .Minus(Shape::Polygon({{64, 66}, {59, 76}, {69, 76}}));
        case 10:  // hourglass
            return Shape::Polygon({{38, 26}, {90, 26}, {66, 64}, {90, 102}, {38, 102}, {62, 64}})
                .Grown(2);
        case 11:  // meteor: a ball with a trail
            return Shape::Circle({76, 76}, 20)
                .Union(Shape::Polygon({{30, 30}, {62, 60}, {90, 62}, {66, 90}, {60, 62}}).Grown(2));
        case 12:  // claw: three slashes
            return Shape::Line({40, 34}, {60, 96}, 8)
                .Union(Shape::Line({58, 28}, {78, 94}, 8))
                .Union(Shape::Line({76, 34}, {94, 88}, 8));
        default:  // crescent moon
            // A second circle, shifted up and to the right, bites the crescent out of the first.
            return Shape::Circle(m, 38).Minus(Shape::Circle({82, 52}, 32));
    }
}

// DrawSkill picks from this table with a remainder of 8, so its length and that number have to
// change together.
const Color kBadgeColours[] = {Color::Hex(0xe05a3a), Color::Hex(0x3a8ee0), Color::Hex(0x46b85a),
                               Color::Hex(0x9a5ae0), Color::Hex(0xe0a21b), Color::Hex(0x2fb8b0),
                               Color::Hex(0xd04a8a), Color::Hex(0x6a7096)};

}  // namespace

void DrawSkill(Pen& pen, int skill) {
    Canvas& c = pen.canvas();
    const Shape badge = Shape::Circle({64, 64}, 56);
    if (skill <= 0) {
        // The empty slot: a dim inset badge.
        pen.Body(badge, palette::kInset);
        c.Stroke(Shape::Circle({64, 64}, 40), pen.ow() * 0.8f, palette::kPanelBorder);
        return;
    }
    // Skills are numbered from 1. Skill 1 gets symbol 0 with colour 1; skill 15 gets symbol 0
    // again, but colour (15 + 3) % 8 = 2. Each further round of 14 moves a symbol on by one
    // colour, so a pairing first repeats after 112 skills.
    const int symbol = (skill - 1) % kSymbols;
    const int colour = (skill + 3 * ((skill - 1) / kSymbols)) % 8;
    const Color col = kBadgeColours[colour];
    pen.Body(badge, Paint::Vertical(8, col.Shade(0.25f), 120, col.Shade(-0.3f)));
    c.Stroke(Shape::Circle({64, 64}, 47), pen.ow() * 0.7f, col.Shade(-0.45f));
    const Shape s = Symbol(symbol);
    // The ink goes under the symbol and sticks out by one outline width, so thin strokes keep
    // their full white width.
    c.Fill(s.Grown(pen.ow()), palette::kInk);
    c.Fill(s, Paint::Vertical(20, Color::Hex(0xffffff), 108, Color::Hex(0xdfe6ff)));
    pen.Shine(badge, {44, 30}, 20, 10, 0.35f);
}

}  // namespace dawnforge::art
