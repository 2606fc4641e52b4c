// Battle backdrops (sky and two hill layers) and floor tiles.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/art/painter.h"

namespace dawnforge {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each field is a 0xRRGGBB value that Color::Hex unpacks. The two sky colours end the sky
// gradient, far and near each colour one hill layer, and sun serves both the disc and its glow.
struct BackdropPalette {
    std::uint32_t sky_top, sky_bottom, far, near, sun;
};

// One look per background index: day, dusk, forest, night, desert, snow, cave, volcano.
const BackdropPalette kBackdrops[] = {
    {0x5aa8f0, 0xc8ecff, 0x8cbcd8, 0x4a8a5a, 0xfff6c0},
    {0x3a2a6a, 0xff9a6a, 0x9a6a9a, 0x4a3a5a, 0xffd27a},
    {0x6ac0d0, 0xd8f4d0, 0x7ab89a, 0x2f6a4a, 0xffffe0},
    {0x0e1230, 0x2a3a7a, 0x34407a, 0x1a2048, 0xe8ecff},
    {0xf0b060, 0xfff0c0, 0xe0a86a, 0xb8743f, 0xffffff},
    {0x9ab8e0, 0xf4f8ff, 0xc8d8ec, 0x8aa4c8, 0xffffff},
    {0x14101e, 0x3a2f4a, 0x4a3f5a, 0x2a2236, 0x9a8aff},
    {0x3a0e0e, 0xd0502a, 0x7a2a2a, 0x3a1414, 0xffb040},
};

// The mortar colour is laid down first, stone covers the inset block, and top paints only the
// strip along the block's upper edge.
struct TilePalette {
    std::uint32_t stone, top, mortar;
};

const TilePalette kTiles[] = {
    {0x8a8fa3, 0xc2c7d6, 0x3a3d4f}, {0xc9a46a, 0xf0d49a, 0x6a4a2a}, {0x6a8a5a, 0x9ac27a, 0x2f3f2a},
    {0xa8584a, 0xd88a6a, 0x4a2420}, {0x8ab4d0, 0xd8f0ff, 0x3a5a7a}, {0x5a4a7a, 0x8a7ab0, 0x241a36},
    {0x7a5a3f, 0xa8845a, 0x3a2a1a}, {0xd8d8e0, 0xffffff, 0x7a7a8a},
};

// Wraps any index into the table, negative ones included. C++ keeps the sign of the left operand
// in %, so with 8 palettes -1 gives -1, then 7 after adding n; 9 gives 1.
const BackdropPalette& PaletteFor(int index) {
    const int n = static_cast<int>(std::size(kBackdrops));
    return kBackdrops[((index % n) + n) % n];
}

// A ridge line, one height per pixel column, that repeats exactly over the width, so the
// layer scrolls seamlessly.
std::vector<float> Ridge(int index, int layer, int width, float base, float amp) {
    // The seed takes the layer and the index but not the width, so a wider image stretches the
    // same ridge. The index goes in unwrapped: 0 and 8 share a palette but not a seed.
    art::Dice d(
        ArtHash(0x4247u + static_cast<std::uint32_t>(layer), static_cast<std::uint32_t>(index)));
    float a[4], ph[4];
    for (int k = 0; k < 4; ++k) {
        // Dividing by k + 1 makes the faster waves smaller, so the first wave sets the broad form
        // and the later ones add detail.
        a[k] = d.Real(0.3f, 1.0f) / static_cast<float>(k + 1);
        ph[k] = d.Real(0, 2 * kPi);
    }
    const float w = static_cast<float>(width);
    std::vector<float> v(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) {
        const float x = static_cast<float>(i) + 0.5f;
        float y = 0;
        for (int k = 0; k < 4; ++k) {
            // Every wave makes a whole number of turns over the width (1 to 4 for layer 0, 2 to 5
            // for layer 1). A fractional count would leave a step where the layer repeats.
            y += a[k] * std::sin(2 * kPi * static_cast<float>(k + 1 + layer) * x / w + ph[k]);
        }
        // y grows downwards, so a positive wave sum is subtracted to raise the ridge.
        v[static_cast<std::size_t>(i)] = base - amp * y;
    }
    return v;
}

}  // namespace

Image SpriteFactory::DrawBackdrop(int index, BackdropLayer layer, int width, int height) {
    // The canvas holds four floats per pixel, so the upper limit caps it at 256 MiB. Sizes of zero
    // or less become 1.
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    // Spanning the canvas with its own pixel width makes one design unit one pixel. FillBelow
    // needs this here, because its heights are in pixels while its gradient is in design units.
    Canvas c(width, height, static_cast<float>(width));
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const BackdropPalette& p = PaletteFor(index);
    switch (layer) {
        case BackdropLayer::kSky: {
            c.Fill(Shape::RoundRect(0, 0, w, h, 0),
                   Paint::Vertical(0, Color::Hex(p.sky_top), h, Color::Hex(p.sky_bottom)));
            art::Dice d(ArtHash(0x534bu, static_cast<std::uint32_t>(index)));
            // The braces fix the order of the draws, x before y. Passing both draws as function
            // arguments would leave that order open.
            const Vec2 sun{w * d.Real(0.15f, 0.85f), h * d.Real(0.12f, 0.3f)};
            // Using the shorter side keeps the sun in proportion on wide canvases: 800 x 400 gives
            // a radius of 28 and a glow reaching 70 further out.
            const float r = std::min(w, h) * 0.07f;
            c.Glow(Shape::Circle(sun, r), r * 2.5f, Color::Hex(p.sun, 0.35f));
            c.Fill(Shape::Circle(sun, r), Color::Hex(p.sun));
            for (int i = 0; i < 3; ++i) {
                const Vec2 at{w * d.Real(0.05f, 0.95f), h * d.Real(0.08f, 0.4f)};
                const float s = std::min(w, h) * d.Real(0.05f, 0.09f);
                // The three parts are joined into one shape and filled once. Separate fills would
                // blend the 0.55 alpha twice where the parts overlap and show the seams.
                const Shape cloud =
                    Shape::Ellipse(at, s * 1.8f, s * 0.6f)
                        .Union(Shape::Circle({at.x - s * 0.5f, at.y - s * 0.3f}, s * 0.7f))
                        .Union(Shape::Circle({at.x + s * 0.4f, at.y - s * 0.4f}, s * 0.55f));
                c.Fill(cloud, Color{1, 1, 1, 0.55f});
            }
            break;
        }
        case BackdropLayer::kFarHills: {
            const Color col = Color::Hex(p.far);
            // On a height of 400 the ridge swings around y = 220, and the gradient runs from 160
            // to 400, so peaks above 160 keep the first colour.
            c.FillBelow(Ridge(index, 0, width, h * 0.55f, h * 0.12f), 0,
                        Paint::Vertical(h * 0.4f, col.Shade(0.1f), h, col.Shade(-0.1f)));
            break;
        }
        case BackdropLayer::kNearHills: {
            const Color col = Color::Hex(p.near);
            // This ridge sits lower and flatter than the far one. It is kept in a variable because
            // the body and the rim must follow the same curve.
            const auto ridge = Ridge(index, 1, width, h * 0.72f, h * 0.08f);
            c.FillBelow(ridge, 0,
                        Paint::Vertical(h * 0.6f, col.Shade(0.05f), h, col.Shade(-0.25f)));
            // A lighter rim along the top of the ridge.
            c.FillBelow(ridge, std::max(2.0f, h * 0.015f), Paint::Solid(col.Shade(0.2f)));
            break;
        }
    }
    return c.ToImage();
}

Image SpriteFactory::DrawTile(int set, int size) {
    size = std::clamp(size, 1, 1024);
    Canvas c(size, size, art::kUnits);
    const int n = static_cast<int>(std::size(kTiles));
    const TilePalette& p = kTiles[((set % n) + n) % n];
    const Color stone = Color::Hex(p.stone);
    const float m = 3;  // half the mortar line
    // The mortar covers the whole tile first, and the block inset by m leaves it showing as a
    // border and in the rounded corners. Two tiles side by side show a joint of 2 * m = 6 units.
    c.Fill(Shape::RoundRect(0, 0, 128, 128, 0), Color::Hex(p.mortar));
    const Shape block = Shape::RoundRect(m, m, 128 - 2 * m, 128 - 2 * m, 8);
    c.Fill(block, Paint::Vertical(0, stone.Shade(0.05f), 128, stone.Shade(-0.2f)));
    // The lighter top edge that reads as the walking surface.
    c.FillClipped(Shape::RoundRect(0, 0, 128, 22, 0), block, Paint::Solid(Color::Hex(p.top)));
    // A dark line just under the top strip, from 22 to 26, clipped so that it does not spill onto
    // the mortar.
    c.FillClipped(Shape::RoundRect(0, 22, 128, 4, 0), block, Paint::Solid(stone.Shade(-0.3f)));
    // Seeded with the unwrapped set, so sets 0 and 8 share colours while their marks are seeded
    // differently.
    art::Dice d(ArtHash(0x5449u, static_cast<std::uint32_t>(set)));
    const Vec2 a{d.Real(20, 50), d.Real(40, 70)};
    const Vec2 b{a.x + d.Real(14, 26), a.y + d.Real(10, 24)};
    c.Fill(Shape::Line(a, b, 3), stone.Shade(-0.35f));
    // Starts at b, where the first line ended, so the two strokes read as one bent crack.
    c.Fill(Shape::Line(b, {b.x + 12, b.y - 4}, 2.5f), stone.Shade(-0.35f));
    c.Fill(Shape::Circle({d.Real(70, 110), d.Real(60, 110)}, 5), stone.Shade(-0.15f));
    return c.ToImage();
}

}  // namespace dawnforge
