// Heroes, skins and monsters as round-headed figures, posed for one animation frame.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/art/painter.h"

namespace dawnforge::art {

namespace {

// Draws heroes, monsters and pets from layered shapes, with looks taken from small tables or
// derived from a hash of the number. For heroes and monsters, PoseFor turns the walk, attack, cast
// and death phases into one movement, and the parts of the body are passed through it so that they
// move as one; the ground shadow is left out. Finish comes last, because the hit tint and the
// death fade apply to the finished figure. Pets take no pose and are drawn in a fixed position.
constexpr float kPi = std::numbers::pi_v<float>;

struct HeroScheme {
    // Packed as 0xRRGGBB, the form Color::Hex is given; SchemeFor also changes the outfit's bits
    // directly.
    std::uint32_t skin, hair, outfit, trim;
    int hat;  // 0 hair, 1 hood, 2 helmet, 3 pointed hat, 4 bandana, 5 crown, 6 ears
};

// One scheme per hero or skin number; numbers beyond the table mix their own.
const HeroScheme kHeroes[] = {
    {0xffd9b3, 0x5a3a22, 0x3a7bd5, 0xffd24a, 0},  // 0: the starting hero
    {0xffd9b3, 0xd8a040, 0xd04040, 0xf3f1ea, 4}, {0xf0c090, 0x2a2a3a, 0x3a9a5a, 0x9a6a3a, 1},
    {0xffe0c0, 0xb0b8c8, 0x8a93b0, 0xdfe6f2, 2}, {0xe8b890, 0x6a2a8a, 0x6a3ab0, 0xffd24a, 3},
    {0xffd9b3, 0xff7a3a, 0xff9a2a, 0x5a3a22, 0}, {0xc08a60, 0x1a1a2a, 0x2a2f4f, 0xff4d4d, 1},
    {0xffe4cc, 0xf0e0a0, 0xf3f1ea, 0x4de3ff, 5}, {0xffd0b0, 0xe05a9a, 0xff8ac0, 0xffffff, 6},
    {0xd8a878, 0x3a2a1a, 0x7a5a3a, 0x4a8a3a, 4}, {0xffd9b3, 0x202020, 0x141833, 0xc02a3a, 2},
};

// Numbers inside the table return their row. Others, negative ones included, take skin, hair and
// trim from one row, the outfit from a second draw and a hat of their own. Adding a row changes
// the range of the draws, and with it the looks of the mixed numbers.
HeroScheme SchemeFor(int number) {
    const int n = static_cast<int>(std::size(kHeroes));
    if (number >= 0 && number < n) return kHeroes[number];
    // Seeding from the number keeps a mixed hero's look the same from frame to frame, although it
    // is worked out anew at each call.
    Dice d(ArtHash(0x4845u, static_cast<std::uint32_t>(number)));
    HeroScheme s = kHeroes[d.Int(0, n - 1)];
    // The mask lets only the low five bits of each color channel flip, so a channel moves by at
    // most 31 and the outfit stays near its source. For example 0x3a with all five bits flipped
    // becomes 0x25, or 58 becomes 37.
    s.outfit = kHeroes[d.Int(0, n - 1)].outfit ^ (d.Next() & 0x1f1f1f);
    // The range must match the hat cases in DrawHeroFigure; a value without a case would be drawn
    // as plain hair.
    s.hat = d.Int(0, 6);
    return s;
}

// Applies the pose: a bob, a lean about the feet and the fall of a dying figure.
struct Posed {
    // Vertical shift in picture units. PoseFor makes it zero or negative, and negative is up
    // because y grows downwards.
    float bob;
    // In radians, the sum of attack lean, cast lean and fall.
    float angle;
    float slide = 0;  // a falling figure slides the other way, so it lies inside its frame
    // The point between the feet. Turning about it moves the head far and the feet hardly at all,
    // so the figure stays on its shadow while it leans.
    Vec2 pivot{64, 116};
    Shape operator()(const Shape& s) const { return s.Transformed(angle, pivot, {slide, bob}); }
};

// Facing is 1 for a figure that looks right and -1 for one that looks left; it mirrors the turns
// and the slide. With all phases at zero the result moves nothing.
Posed PoseFor(const FigurePose& p, float facing) {
    // The absolute value gives two hops for one walk cycle, one per step: phases 0.25 and 0.75
    // both lift by 5, while 0 and 0.5 touch the ground. The phase needs no clamp, as the sine
    // repeats.
    const float bob = -std::fabs(std::sin(p.walk * 2 * kPi)) * 5.0f;
    // Half a sine wave: the lean starts at 0, peaks at 0.28 radians (about 16 degrees) in the
    // middle of the attack and is back at 0 when it ends, so the change to the resting pose does
    // not jump.
    const float lean = std::sin(std::clamp(p.attack, 0.0f, 1.0f) * kPi) * 0.28f * facing;
    // Unlike the lean, the fall does not come back: it grows to 1.3 radians, about 74 degrees, and
    // stays there. The opposite sign makes the figure go over backwards.
    const float fall = std::clamp(p.death, 0.0f, 1.0f) * -1.3f * facing;
    const float rear = -std::sin(std::clamp(p.cast, 0.0f, 1.0f) * kPi) * 0.12f * facing;
    const float slide = std::clamp(p.death, 0.0f, 1.0f) * 46.0f * facing;
    return {bob, lean + fall + rear, slide};
}

void Finish(Canvas& c, const FigurePose& p) {
    // Even a full hit stops at 0.75, so some of the figure's own colors still show through the
    // red.
    if (p.hit > 0) c.Tint(Color::Hex(0xff3030), 0.75f * std::min(p.hit, 1.0f));
    // Both values have to be above zero for the figure to fade. With death at 1, a death_fade of 0
    // leaves the fallen body fully visible, 0.5 halves it and 1 removes it.
    if (p.death > 0) c.Fade(1.0f - std::min(p.death, 1.0f) * std::clamp(p.death_fade, 0.0f, 1.0f));
}

}  // namespace

// Layers the figure from back to front, with the weapon arm in a swing of its own on top of the
// shared pose. The weapon number only decides whether a blade is drawn, not how it looks.
void DrawHeroFigure(Pen& pen, int number, int weapon, const FigurePose& pose) {
    Canvas& c = pen.canvas();
    const HeroScheme s = SchemeFor(number);
    const Color skin = Color::Hex(s.skin), hair = Color::Hex(s.hair), outfit = Color::Hex(s.outfit),
                trim = Color::Hex(s.trim);
    const Posed X = PoseFor(pose, 1.0f);
    // Added to one leg and taken from the other, so they swing in opposite directions: at phase
    // 0.75 the legs stand at x 42 and 72, at 0.25 they cross over at 54 and 60.
    const float step = std::sin(pose.walk * 2 * kPi) * 6.0f;

    // Not passed through the pose, so the shadow stays on the ground while the body hops or falls.
    // It fades as death goes from 0 to 1.
    c.Fill(Shape::Ellipse({64, 118}, 26, 5), palette::kInk.WithAlpha(0.25f * (1 - pose.death)));
    // Cape behind, legs, body, arms, head, then the hat on top.
    pen.Body(X(Shape::Polygon({{48, 66}, {80, 66}, {90, 104}, {38, 104}})), outfit.Shade(-0.35f));
    pen.Body(X(Shape::RoundRect(48 + step, 92, 14, 24, 6)), Color::Hex(0x3a2f4f));
    pen.Body(X(Shape::RoundRect(66 - step, 92, 14, 24, 6)), Color::Hex(0x3a2f4f));
    const Shape body = X(Shape::RoundRect(44, 62, 40, 38, 12));
    pen.Body(body, Paint::Vertical(62, outfit.Shade(0.1f), 100, outfit.Shade(-0.2f)));
    // Both shapes are posed before they are cut, so the belt still fits the body when the figure
    // leans.
    c.Fill(X(Shape::RoundRect(44, 84, 40, 6, 2)).Intersect(body), trim);
    // The weapon arm swings from raised to struck through an attack.
    // At rest the blade leans forward, clear of the head; an attack winds it back over the
    // shoulder for the first 30 % and then strikes through to point forward and down.
    const float at = std::clamp(pose.attack, 0.0f, 1.0f);
    // The two halves meet at -0.6 when the attack is 0.3, so the blade does not jump. It goes from
    // 0.45 at rest back to -0.6, passes 0.7 at 0.65 and ends at 2.0.
    float swing = at < 0.3f ? 0.45f - at / 0.3f * 1.05f : -0.6f + (at - 0.3f) / 0.7f * 2.6f;
    // A cast raises the blade overhead, away from the swing.
    if (at <= 0.0f && pose.cast > 0.0f) {
        // Starts and ends at the resting 0.45 and reaches 0.45 - 1.6 = -1.15 halfway. An attack in
        // progress takes precedence over the cast.
        swing = 0.45f - std::sin(std::clamp(pose.cast, 0.0f, 1.0f) * kPi) * 1.6f;
    }
    const Vec2 shoulder{80, 70};
    // The swing must come before the pose, because the shoulder is given in unposed coordinates.
    // In the other order the arm would come away from a leaning body.
    auto arm = [&](const Shape& sh) { return X(sh.Transformed(swing, shoulder)); };
    if (weapon > 0) {
        const Shape blade = Shape::Polygon({{77, 74}, {77, 30}, {81, 22}, {85, 30}, {85, 74}});
        pen.Body(arm(blade), Paint::Vertical(22, Color::Hex(0xf3f6ff), 74, Color::Hex(0xaab3cc)));
        pen.Body(arm(Shape::RoundRect(72, 72, 18, 5, 2)), palette::kGold);
    }
    // Drawn after blade and guard, so the hand covers the grip.
    pen.Body(arm(Shape::RoundRect(76, 68, 10, 22, 5)), skin);
    pen.Body(X(Shape::RoundRect(40, 68, 10, 22, 5)), skin);
    const Shape head = X(Shape::Circle({64, 42}, 24));
    pen.Body(head, Paint::Vertical(18, skin.Shade(0.1f), 66, skin.Shade(-0.08f)));
    switch (s.hat) {
        case 1:  // hood
            // The hat shapes are wider than the head and get their round edge from the clip, the
            // head grown by pen.ow(). The helmet and the hair below use the same method.
            c.FillClipped(X(Shape::Circle({64, 36}, 28)), head.Grown(pen.ow()),
                          Paint::Solid(outfit.Shade(-0.2f)));
            // The hood has covered the face, so an oval of skin is put back, shifted to the right
            // where the figure looks. The eyes follow after the switch and would otherwise sit on
            // cloth.
            c.Fill(X(Shape::Ellipse({68, 46}, 18, 16)), skin);
            break;
        case 2:  // helmet
            c.FillClipped(X(Shape::RoundRect(30, 14, 68, 24, 4)), head.Grown(pen.ow()),
                          Paint::Solid(Color::Hex(0xb8c0d4)));
            c.Fill(X(Shape::RoundRect(40, 34, 48, 4, 2)), Color::Hex(0x7a8099));
            break;
        case 3:  // pointed hat
            pen.Body(X(Shape::Polygon({{38, 26}, {90, 26}, {58, -4}})), outfit);
            pen.Body(X(Shape::RoundRect(32, 22, 64, 8, 4)), trim);
            break;
        case 5:  // crown
            c.FillClipped(X(Shape::RoundRect(30, 14, 68, 14, 0)), head.Grown(pen.ow()),
                          Paint::Solid(hair));
            pen.Body(X(Shape::Polygon(
                         {{48, 22}, {48, 8}, {56, 16}, {64, 4}, {72, 16}, {80, 8}, {80, 22}})),
                     palette::kGold);
            break;
        case 6:  // ears
            // The ears go first so that the hair filled in next covers their lower ends.
            pen.Body(X(Shape::Polygon({{42, 26}, {44, 6}, {58, 20}})), hair);
            pen.Body(X(Shape::Polygon({{86, 26}, {84, 6}, {70, 20}})), hair);
            c.FillClipped(X(Shape::RoundRect(30, 14, 68, 16, 6)), head.Grown(pen.ow()),
                          Paint::Solid(hair));
            break;
        case 4:  // bandana
            c.FillClipped(X(Shape::RoundRect(30, 14, 68, 14, 0)), head.Grown(pen.ow()),
                          Paint::Solid(hair));
            c.Fill(X(Shape::RoundRect(38, 24, 54, 7, 3)), outfit);
            pen.Body(X(Shape::Polygon({{40, 26}, {28, 20}, {30, 34}})), outfit);
            break;
        // Also catches hat values that have no case of their own.
        default:  // hair with a tuft
            c.FillClipped(X(Shape::RoundRect(30, 14, 68, 16, 6)), head.Grown(pen.ow()),
                          Paint::Solid(hair));
            pen.Body(X(Shape::Polygon({{56, 20}, {66, 6}, {72, 20}})), hair);
            break;
    }
    // Eyes look the way the figure faces (right).
    c.Fill(X(Shape::Ellipse({64, 44}, 3, 4.5f)), palette::kInk);
    c.Fill(X(Shape::Ellipse({78, 44}, 3, 4.5f)), palette::kInk);
    c.Fill(X(Shape::Ellipse({54, 52}, 4, 2.5f)), Color::Hex(0xff8a8a, 0.6f));
    // The clip is a little smaller than the head, which keeps the highlight off the outline. It
    // comes after the hat and so shines on that too.
    c.FillClipped(X(Shape::Ellipse({52, 30}, 7, 5)), head.Grown(-pen.ow() * 0.6f),
                  Paint::Solid({1, 1, 1, 0.5f}));
    Finish(c, pose);
}

namespace {

// Used for the body hue and for the color of the gear. The choice is taken modulo the table's
// length, so adding a color changes existing monsters.
const std::uint32_t kMonsterHues[] = {0x6ad05a, 0x4aa8ff, 0xff7a4a, 0xc06aff,
                                      0xffd24a, 0x4ad8c8, 0xff5a8a, 0x9aa3bf};

}  // namespace

// The type picks one of six body shapes and, with the variant, the hue. Rank 0 is a common foe
// that may wear gear, rank 1 adds brows and a crown, and rank 2 adds a glow as well. The family
// case fills in the head, the eyes and the head's top, and the shared code after the switch builds
// on these.
void DrawMonsterFigure(Pen& pen, int type, int rank, const FigurePose& pose, int variant) {
    Canvas& c = pen.canvas();
    // Adding 6 before the second remainder keeps negative types in range: -1 becomes 5, the golem,
    // and 7 becomes 1, the goblin.
    const int family = ((type % 6) + 6) % 6;
    // A plain sum would give type 1 in variant 0 the same key as type 0 in variant 1; the large
    // factor keeps such neighbours apart. Unsigned arithmetic makes negative values and overflow
    // wrap in a defined way.
    const std::uint32_t hue_key =
        static_cast<std::uint32_t>(type) + 0x9e37u * static_cast<std::uint32_t>(variant);
    Color col = Color::Hex(kMonsterHues[ArtHash(0x4d4fu, hue_key) % std::size(kMonsterHues)]);
    // Further places darken or pale the hue a step, so colours repeat less often.
    if (variant > 0) col = col.Shade(variant % 3 == 1 ? -0.18f : (variant % 3 == 2 ? 0.12f : 0.0f));
    const Posed X = PoseFor(pose, -1.0f);  // monsters face left, towards the hero
    // Bigger foes are drawn a little smaller inside their picture, to leave room for the aura
    // and the crown; the caller asks for a bigger picture.
    const float k = rank >= 1 ? 0.82f : 1.0f;
    // Scales towards the feet first and then poses, so a smaller boss still stands on the same
    // ground. At 0.82 a point at y 30 moves to 116 - 86 * 0.82, about 45.5.
    auto S = [&](const Shape& s) { return X(s.Transformed(0, {64, 116}, {}, k)); };
    if (rank >= 2) {
        c.Glow(S(Shape::Circle({64, 70}, 40)), 18, Color::Hex(0xff4dff, 0.45f));
    }
    // The shadow skips S so as not to move with the body, which is why it has to be scaled by k
    // here.
    c.Fill(Shape::Ellipse({64, 118}, 28 * k, 5), palette::kInk.WithAlpha(0.25f * (1 - pose.death)));
    const float flap = std::sin(pose.walk * 2 * kPi);
    Shape head = S(Shape::Circle({64, 60}, 30));
    // The eyes and head_top are unposed coordinates and pass through S when they are used, while
    // head already holds the posed shape. Passing head through S again would scale and turn it
    // twice.
    Vec2 eye_l{50, 60}, eye_r{62, 60};
    float head_top = 30;  // before the pose, for the crown
    switch (family) {
        case 0: {  // slime
            // Width is multiplied and height divided by the same factor, so the slime seems to
            // keep its volume: at full flap the lower ellipse is 42.4 by 28.3 instead of 40 by 30.
            const float squash = 1.0f + flap * 0.06f;
            head = S(Shape::Ellipse({64, 88 + flap * 2}, 40 * squash, 30 / squash)
                         .Union(Shape::Ellipse({64, 72}, 26, 22)));
            pen.Body(head, Paint::Vertical(50, col.Shade(0.25f), 118, col.Shade(-0.25f)));
            eye_l = {48, 84};
            eye_r = {64, 84};
            head_top = 50;
            break;
        }
        case 1: {  // goblin
            pen.Body(S(Shape::RoundRect(48 + flap * 4, 94, 12, 22, 5)), col.Shade(-0.3f));
            pen.Body(S(Shape::RoundRect(66 - flap * 4, 94, 12, 22, 5)), col.Shade(-0.3f));
            pen.Body(S(Shape::RoundRect(44, 70, 40, 32, 12)), Color::Hex(0x8a5a32));
            // The ears are drawn before the head, which hides their inner edges.
            pen.Body(S(Shape::Polygon({{38, 54}, {14, 42}, {38, 66}})), col);
            pen.Body(S(Shape::Polygon({{90, 54}, {114, 42}, {90, 66}})), col);
            head = S(Shape::Circle({64, 54}, 26));
            pen.Body(head, Paint::Vertical(28, col.Shade(0.2f), 80, col.Shade(-0.2f)));
            eye_l = {52, 52};
            eye_r = {66, 52};
            head_top = 28;
            break;
        }
        case 2: {  // skeleton
            // The bones keep one color in every variant; only the ribcage behind the ribs shows
            // the monster's hue.
            const Color bone = Color::Hex(0xf1ecdc);
            pen.Body(S(Shape::RoundRect(50 + flap * 4, 94, 9, 22, 4)), bone);
            pen.Body(S(Shape::RoundRect(69 - flap * 4, 94, 9, 22, 4)), bone);
            const Shape ribs = S(Shape::RoundRect(46, 70, 36, 28, 10));
            pen.Body(ribs, col.Shade(-0.3f));
            for (int i = 0; i < 3; ++i) {
                c.Fill(S(Shape::Line({52, 76.0f + i * 7}, {76, 76.0f + i * 7}, 3.5f)), bone);
            }
            head = S(Shape::Circle({64, 50}, 26));
            pen.Body(head, Paint::Vertical(24, bone, 76, bone.Shade(-0.15f)));
            eye_l = {52, 50};
            eye_r = {68, 50};
            head_top = 24;
            break;
        }
        case 3: {  // bat: wings beat with the walk phase
            // The wing tips move by the full 14 units, the next corner by half of that, and the
            // corners near the body stay still, so the wing seems to bend. Both wings are mirrored
            // around x 64.
            const float up = flap * 14;
            pen.Body(S(Shape::Polygon(
                         {{50, 60}, {8, 40 + up}, {18, 70 + up * 0.5f}, {30, 64}, {38, 80}})),
                     col.Shade(-0.25f));
            pen.Body(S(Shape::Polygon(
                         {{78, 60}, {120, 40 + up}, {110, 70 + up * 0.5f}, {98, 64}, {90, 80}})),
                     col.Shade(-0.25f));
            head = S(Shape::Circle({64, 64}, 26));
            pen.Body(head, Paint::Vertical(38, col.Shade(0.2f), 90, col.Shade(-0.2f)));
            pen.Body(S(Shape::Polygon({{46, 46}, {44, 28}, {58, 40}})), col);
            pen.Body(S(Shape::Polygon({{82, 46}, {84, 28}, {70, 40}})), col);
            eye_l = {54, 62};
            eye_r = {68, 62};
            head_top = 38;
            break;
        }
        case 4: {  // mushroom
            const Color stem = Color::Hex(0xf3e6cc);
            pen.Body(S(Shape::RoundRect(44, 64, 40, 50, 14)), stem);
            // Here the head is only the cap, cut flat at y 70, so the highlight lands on the cap
            // while the eyes sit below it on the stem.
            head =
                S(Shape::Ellipse({64, 56}, 46, 30).Intersect(Shape::RoundRect(0, 0, 128, 70, 0)));
            pen.Body(head, Paint::Vertical(26, col.Shade(0.2f), 70, col.Shade(-0.2f)));
            c.Fill(S(Shape::Circle({50, 44}, 7)), Color::Hex(0xffffff, 0.85f));
            c.Fill(S(Shape::Circle({78, 50}, 5)), Color::Hex(0xffffff, 0.85f));
            eye_l = {54, 84};
            eye_r = {68, 84};
            head_top = 26;
            break;
        }
        // Family is between 0 and 5, so this branch is reached for 5 alone. Only a fifth of the
        // hue goes into the rock; the round spot on the chest shows it in full.
        default: {  // golem
            const Color rock = Color::Hex(0x9a8f86).Mix(col, 0.2f);
            pen.Body(S(Shape::RoundRect(40 + flap * 3, 92, 20, 24, 6)), rock.Shade(-0.2f));
            pen.Body(S(Shape::RoundRect(68 - flap * 3, 92, 20, 24, 6)), rock.Shade(-0.2f));
            pen.Body(S(Shape::RoundRect(20, 64, 18, 34, 8)), rock);
            pen.Body(S(Shape::RoundRect(90, 64, 18, 34, 8)), rock);
            head = S(Shape::RoundRect(34, 34, 60, 64, 18));
            pen.Body(head, Paint::Vertical(34, rock.Shade(0.2f), 98, rock.Shade(-0.25f)));
            c.Fill(S(Shape::Line({44, 84}, {58, 74}, 3)), rock.Shade(-0.4f));
            c.Fill(S(Shape::Circle({76, 80}, 6)), col);
            eye_l = {50, 54};
            eye_r = {66, 54};
            head_top = 34;
            break;
        }
    }
    // Eyes look left, towards the hero; bosses get angry brows and a crown.
    c.Fill(S(Shape::Ellipse(eye_l, 5, 7)), palette::kInk);
    c.Fill(S(Shape::Ellipse(eye_r, 5, 7)), palette::kInk);
    c.Fill(S(Shape::Circle({eye_l.x - 1.5f, eye_l.y - 2.5f}, 2)), Color::Hex(0xffffff));
    c.Fill(S(Shape::Circle({eye_r.x - 1.5f, eye_r.y - 2.5f}, 2)), Color::Hex(0xffffff));
    if (rank >= 1) {
        // The outer end of each brow is 5 units higher than the inner one, which gives the frown.
        // Placing them from the eyes makes them fit every family.
        c.Fill(S(Shape::Line({eye_l.x - 6, eye_l.y - 12}, {eye_l.x + 5, eye_l.y - 7}, 3.5f)),
               palette::kInk);
        c.Fill(S(Shape::Line({eye_r.x + 6, eye_r.y - 12}, {eye_r.x - 5, eye_r.y - 7}, 3.5f)),
               palette::kInk);
        const float top = head_top;
        // The base reaches 6 units below the top of the head, so the crown sits on it without a
        // gap even where the head is round.
        const Shape crown = S(Shape::Polygon({{50, top + 6},
                                              {48, top - 12},
                                              {57, top - 4},
                                              {64, top - 16},
                                              {71, top - 4},
                                              {80, top - 12},
                                              {78, top + 6}}));
        pen.Body(crown, rank >= 2 ? palette::kGold : palette::kSilverKey);
    }
    c.FillClipped(S(Shape::Ellipse({50, head_top + 12}, 8, 5)), head.Grown(-pen.ow() * 0.6f),
                  Paint::Solid({1, 1, 1, 0.5f}));
    // Ranks above 0 wear the crown in this place, so gear is kept to common foes. Variant 0 stays
    // bare.
    if (rank == 0 && variant > 0) {
        // One piece of gear per place, on top of the head.
        const float t = head_top;
        // As 3 and 8 have no common factor, eight variants in a row get eight different colors:
        // variant 1 takes entry 4, variant 2 entry 7 and variant 3 entry 2.
        const Color gear = Color::Hex(kMonsterHues[(static_cast<std::uint32_t>(variant) * 3u + 1u) %
                                                   std::size(kMonsterHues)]);
        // Variant 1 gets horns, 5 gets spikes, and 6 starts over with horns. The variant is at
        // least 1 here, so the result cannot be negative.
        switch ((variant - 1) % 5) {
            case 0:  // horns
                pen.Body(S(Shape::Polygon({{46, t + 8}, {38, t - 14}, {56, t + 2}})),
                         Color::Hex(0xf3e6cc));
                pen.Body(S(Shape::Polygon({{82, t + 8}, {90, t - 14}, {72, t + 2}})),
                         Color::Hex(0xf3e6cc));
                break;
            case 1:  // helmet
                pen.Body(S(Shape::RoundRect(42, t - 6, 44, 16, 7)), Color::Hex(0xb8c0d4));
                c.Fill(S(Shape::Line({64, t - 12}, {64, t - 4}, 4)), gear);
                break;
            case 2:  // leaf hat
                pen.Body(S(Shape::Ellipse({64, t - 2}, 22, 8)), Color::Hex(0x4aa85a));
                pen.Body(S(Shape::Polygon({{62, t - 6}, {70, t - 20}, {72, t - 6}})),
                         Color::Hex(0x6ad05a));
                break;
            case 3:  // bandana with knot
                pen.Body(S(Shape::RoundRect(40, t + 2, 48, 9, 4)), gear);
                pen.Body(S(Shape::Polygon({{88, t + 4}, {102, t - 2}, {100, t + 12}})), gear);
                break;
            default:  // spikes
                for (int i = 0; i < 3; ++i) {
                    const float x = 48.0f + 16.0f * static_cast<float>(i);
                    pen.Body(S(Shape::Polygon({{x - 6, t + 6}, {x, t - 12}, {x + 6, t + 6}})),
                             gear.Shade(-0.2f));
                }
                break;
        }
    }
    // Has to stay the last call, so that crown and gear turn red and fade together with the body.
    Finish(c, pose);
}

}  // namespace dawnforge::art

namespace dawnforge::art {

// Pets: small round creatures that float beside the hero. 0 is "no pet", an empty ring.
void DrawPet(Pen& pen, int number) {
    Canvas& c = pen.canvas();
    // Negative numbers count as no pet too. Returning here also means the table lookup below
    // starts from 1 at the lowest.
    if (number <= 0) {
        const Shape ring = Shape::Circle({64, 64}, 40).Minus(Shape::Circle({64, 64}, 32));
        c.Fill(ring, palette::kInk.WithAlpha(0.45f));
        c.Fill(Shape::Line({40, 88}, {88, 40}, 7), palette::kInk.WithAlpha(0.45f));
        return;
    }
    struct PetScheme {
        std::uint32_t body, belly;
        int feature;  // 1 horns and a flame tail, 2 a leaf, 3 a pointed hat, 4 a snout and ears
    };
    const PetScheme kPets[] = {{0xe0503a, 0xffb070, 1},
                               {0x4ab85a, 0xc8f0a0, 2},
                               {0x4a7ae0, 0xc0d8ff, 3},
                               {0xf29ab0, 0xffd8e0, 4}};
    // The plain look without a feature, kept for numbers above 4.
    PetScheme s{0xb07ae0, 0xe8d0ff, 0};
    // The 4 is the length of kPets; a new row is only reached if this limit is raised with it.
    if (number <= 4) s = kPets[number - 1];
    const Color body = Color::Hex(s.body), belly = Color::Hex(s.belly);
    c.Fill(Shape::Ellipse({64, 116}, 26, 5), palette::kInk.WithAlpha(0.25f));
    // The tail belongs behind the body, so it is drawn here, ahead of the switch that adds the
    // horns in front.
    if (s.feature == 1) {
        pen.Body(Shape::Polygon({{88, 84}, {114, 70}, {108, 92}}), Color::Hex(0xffb000));
    }
    const Shape round = Shape::Circle({64, 70}, 34);
    pen.Body(round, Paint::Vertical(36, body.Shade(0.12f), 104, body.Shade(-0.18f)));
    c.Fill(Shape::Ellipse({64, 84}, 20, 14).Intersect(round), belly);
    pen.Shine(round, {52, 54}, 10, 6);
    // Eyes, looking ahead.
    pen.Ink(Shape::Circle({54, 66}, 5));
    pen.Ink(Shape::Circle({76, 66}, 5));
    c.Fill(Shape::Circle({56, 64}, 2), Color::Hex(0xffffff));
    c.Fill(Shape::Circle({78, 64}, 2), Color::Hex(0xffffff));
    switch (s.feature) {
        case 1:  // horns
            pen.Body(Shape::Polygon({{42, 44}, {40, 22}, {54, 38}}), Color::Hex(0xf3e6cc));
            pen.Body(Shape::Polygon({{86, 44}, {88, 22}, {74, 38}}), Color::Hex(0xf3e6cc));
            break;
        case 2:  // leaf
            // Turned about its own centre, so the leaf tilts but stays in place above the stalk.
            pen.Body(Shape::Ellipse({70, 30}, 14, 7).Transformed(-0.5f, {70, 30}),
                     Color::Hex(0x6ad05a));
            c.Fill(Shape::Line({64, 38}, {68, 30}, 3), palette::kInk);
            break;
        case 3:  // pointed hat with a star
            pen.Body(Shape::Polygon({{38, 44}, {90, 44}, {70, 2}}), Color::Hex(0x2a3a8a));
            // The brim spans y 40 to 48 and covers the cone's lower edge at 44.
            pen.Body(Shape::RoundRect(34, 40, 60, 8, 4), Color::Hex(0xffd24a));
            c.Fill(Shape::Star({66, 24}, 7, 3, 5), Color::Hex(0xffd24a));
            break;
        case 4:  // ears and snout
            pen.Body(Shape::Polygon({{40, 46}, {38, 26}, {56, 38}}), body.Shade(-0.1f));
            pen.Body(Shape::Polygon({{88, 46}, {90, 26}, {72, 38}}), body.Shade(-0.1f));
            // Drawn over the belly, so the nostrils have to come after it.
            pen.Body(Shape::Ellipse({65, 80}, 11, 8), body.Shade(0.2f));
            pen.Ink(Shape::Circle({61, 80}, 2));
            pen.Ink(Shape::Circle({69, 80}, 2));
            break;
        default:
            break;
    }
}

}  // namespace dawnforge::art
