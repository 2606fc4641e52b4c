/*
 * Checks the canvas by drawing shapes, converting the result to an Image and measuring its pixels.
 * Total alpha stands in for covered area, while single pixels are compared with blending results
 * worked out by hand. Image blitting is tested directly, without a canvas.
 */
#include "platform/art/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art_test_util.h"

namespace dawnforge {
namespace {

using test::AlphaSum;

TEST(Canvas, AntiAliasedCoverageMatchesTheArea) {
    struct Case {
        const char* what;
        Shape shape;
        // Zero means no exact area is given, so only a lower bound is checked.
        double area;  // in pixels, canvas is 1 unit per pixel
    };
    const float pi = std::numbers::pi_v<float>;
    // Rounding corners of radius 10 removes (4 - pi) * 100 pixels, and the line's two round caps
    // together add a circle of radius 3.
    const Case cases[] = {
        {"circle", Shape::Circle({32, 32}, 20), pi * 400.0},
        {"ellipse", Shape::Ellipse({32, 32}, 24, 12), pi * 24.0 * 12.0},
        {"rect", Shape::RoundRect(10.3f, 12.7f, 30, 20, 0), 600.0},
        {"round rect", Shape::RoundRect(8, 8, 40, 30, 10), 40.0 * 30 - (4 - pi) * 100},
        {"triangle", Shape::Polygon({{10, 50}, {50, 50}, {30, 10}}), 800.0},
        {"line", Shape::Line({10, 32}, {50, 32}, 6), 40.0 * 6 + pi * 9},
        {"ring", Shape::Circle({32, 32}, 20).Minus(Shape::Circle({32, 32}, 10)), pi * 300.0},
        {"star", Shape::Star({32, 32}, 24, 10, 5), 0},
    };
    for (const auto& c : cases) {
        Canvas canvas(64, 64, 64);
        canvas.Fill(c.shape, Color::Hex(0xffffff));
        // Dividing by 255 counts a half-covered edge pixel as half a pixel.
        const double covered = static_cast<double>(AlphaSum(canvas.ToImage())) / 255.0;
        if (c.area > 0) {
            // The margin is 2% plus 2 pixels, so the triangle may be off by 18 from 800.
            EXPECT_NEAR(covered, c.area, c.area * 0.02 + 2) << c.what;
        } else {
            EXPECT_GT(covered, 300) << c.what;
        }
        // Edges are soft: some pixels are partly covered.
        const int partial =
            test::CountPixels(canvas.ToImage(), [](Rgba8 p) { return p.a > 10 && p.a < 245; });
        EXPECT_GT(partial, 10) << c.what;
    }
}

TEST(Canvas, BlendingIsPremultipliedCorrect) {
    // Half-transparent red over half-transparent blue, on nothing: alpha 0.75, and the colour
    // is red weighted 0.5 against blue weighted 0.25 (not a dark fringe from straight mixing).
    Canvas c(4, 4, 4);
    c.Fill(Shape::RoundRect(0, 0, 4, 4, 0), Color::Hex(0x0000ff, 0.5f));
    c.Fill(Shape::RoundRect(0, 0, 4, 4, 0), Color::Hex(0xff0000, 0.5f));
    const Rgba8 p = c.ToImage().At(1, 1);
    // Alpha is 0.5 + 0.5 * 0.5 = 0.75, or 191. Red is 0.5 / 0.75 of 255 = 170, and blue 0.25 /
    // 0.75 of 255 = 85.
    EXPECT_NEAR(p.a, 191, 1);
    EXPECT_NEAR(p.r, 170, 1);
    EXPECT_EQ(p.g, 0);
    EXPECT_NEAR(p.b, 85, 1);

    // A soft edge of white over transparent stays white; only its alpha falls.
    Canvas e(16, 16, 16);
    e.Fill(Shape::Circle({8, 8}, 5.3f), Color::Hex(0xffffff));
    const Image ei = e.ToImage();
    for (const Rgba8& q : ei.pixels()) {
        if (q.a > 0) {
            EXPECT_TRUE(q.r == 255 && q.g == 255 && q.b == 255);
        }
    }
}

TEST(Canvas, ImageBlitCompositesOver) {
    Image dst(2, 1);
    dst.Set(0, 0, {0, 0, 255, 255});
    dst.Set(1, 0, {0, 0, 255, 128});
    Image src(2, 1);
    src.Set(0, 0, {255, 0, 0, 128});
    src.Set(1, 0, {255, 0, 0, 128});
    dst.Blit(src, 0, 0);
    EXPECT_EQ(dst.At(0, 0).a, 255);
    EXPECT_NEAR(dst.At(0, 0).r, 128, 1);
    EXPECT_NEAR(dst.At(0, 0).b, 127, 1);
    // 128 over 128 gives about 0.502 + 0.498 * 0.502 = 0.752, or 192, and red makes up 0.502 /
    // 0.752 of the colour, or 170.
    EXPECT_NEAR(dst.At(1, 0).a, 192, 1);
    EXPECT_NEAR(dst.At(1, 0).r, 170, 2);
    // Blitting partly or wholly outside is clipped, never out of bounds.
    dst.Blit(src, 1, 0);
    dst.Blit(src, -5, 3);
    dst.Blit(src, 100, -100);
}

TEST(Canvas, GradientsGlowTintAndFade) {
    Canvas c(32, 32, 32);
    c.Fill(Shape::RoundRect(0, 0, 32, 32, 0),
           Paint::Vertical(0, Color::Hex(0x000000), 32, Color::Hex(0xffffff)));
    const Image g = c.ToImage();
    EXPECT_LT(g.At(5, 1).r, 20);
    EXPECT_GT(g.At(5, 30).r, 235);
    EXPECT_LT(g.At(5, 10).r, g.At(5, 20).r);

    Canvas glow(32, 32, 32);
    glow.Glow(Shape::Circle({16, 16}, 4), 8, Color::Hex(0x00ff00));
    const Image gi = glow.ToImage();
    EXPECT_EQ(gi.At(16, 16).a, 255);
    // The circle ends 4 from the centre and the glow reaches 8 further. Row 22 lies 6 away, inside
    // the falloff; row 30 lies 14 away, past the limit of 12.
    EXPECT_GT(gi.At(16, 22).a, 0);
    EXPECT_LT(gi.At(16, 22).a, 255);
    EXPECT_EQ(gi.At(16, 30).a, 0);
    EXPECT_EQ(gi.At(16, 22).g, 255);

    // Full-strength tint replaces the colour but keeps alpha, which the fade below relies on when
    // it expects 255 to halve to 128.
    glow.Tint(Color::Hex(0xff0000), 1.0f);
    EXPECT_EQ(glow.ToImage().At(16, 16).r, 255);
    EXPECT_EQ(glow.ToImage().At(16, 16).g, 0);
    glow.Fade(0.5f);
    EXPECT_NEAR(glow.ToImage().At(16, 16).a, 128, 1);
}

TEST(Canvas, TransformedShapesKeepTheirSize) {
    Canvas a(64, 64, 64);
    a.Fill(Shape::RoundRect(22, 12, 20, 40, 0), Color::Hex(0xffffff));
    Canvas b(64, 64, 64);
    // The half diagonal is about 22.4, so turning the rectangle about the canvas centre clips
    // nothing and the area stays near 800.
    b.Fill(Shape::RoundRect(22, 12, 20, 40, 0).Transformed(std::numbers::pi_v<float> / 4, {32, 32}),
           Color::Hex(0xffffff));
    EXPECT_NEAR(AlphaSum(a.ToImage()) / 255.0, AlphaSum(b.ToImage()) / 255.0, 8.0);
    Canvas s(64, 64, 64);
    // Scaling by 2 turns radius 10 into 20, hence an area of pi * 400.
    s.Fill(Shape::Circle({32, 32}, 10).Transformed(0, {32, 32}, {}, 2.0f), Color::Hex(0xffffff));
    EXPECT_NEAR(AlphaSum(s.ToImage()) / 255.0, std::numbers::pi * 400, 20);
}

}  // namespace
}  // namespace dawnforge
