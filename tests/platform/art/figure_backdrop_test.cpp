/*
 * Checks drawn figures, backdrops and tiles by measuring their pixels, so no stored reference
 * pictures are needed. The figure tests draw a resting frame and compare posed or differently
 * dressed frames with it, which works only while equal arguments give equal pixels. Backdrops and
 * tiles come from static calls and are probed at fixed points, with y growing downwards. Loop
 * indices are streamed into many of the checks, so a failure names the figure, backdrop or tile
 * set.
 */
#include <gtest/gtest.h>

#include <utility>

#include "art_test_util.h"
#include "platform/art/sprite_factory.h"

namespace dawnforge {
namespace {

using test::AlphaSum;
using test::CountPixels;

// Faint edge pixels are left out by the alpha test, so the count follows the body of the figure.
int Reddish(const Image& img) {
    return CountPixels(img, [](Rgba8 p) { return p.a > 128 && p.r > 200 && p.g < 90 && p.b < 90; });
}

TEST(Figures, PosesChangeTheFrame) {
    SpriteFactory f;
    const FigureSpec figures[] = {{FigureKind::kHero, 0, 0, 1},
                                  {FigureKind::kHero, 7, 0, 0},
                                  {FigureKind::kMonster, 0, 0, 0},
                                  {FigureKind::kMonster, 3, 1, 0},
                                  {FigureKind::kMonster, 11, 2, 0}};
    for (const auto& s : figures) {
        const Image rest = f.DrawFigure(s, {}, 96);
        EXPECT_GT(AlphaSum(rest), 0);
        EXPECT_EQ(rest, f.DrawFigure(s, {}, 96)) << "deterministic";
        EXPECT_NE(rest, f.DrawFigure(s, {.walk = 0.25f}, 96)) << "walk bob";
        EXPECT_NE(rest, f.DrawFigure(s, {.attack = 0.5f}, 96)) << "attack lean";

        // The hit flash turns the figure red without changing its coverage.
        const Image hit = f.DrawFigure(s, {.hit = 1.0f}, 96);
        // The margin is relative to the resting frame because a figure may have red parts of its
        // own.
        EXPECT_GT(Reddish(hit), Reddish(rest) + 200) << s.index;
        EXPECT_EQ(AlphaSum(hit), AlphaSum(rest));

        // Death fades: half way is fainter, the end is gone.
        const long half = AlphaSum(f.DrawFigure(s, {.death = 0.5f}, 96));
        // Multiplying before dividing keeps the integer bound exact enough: a resting sum of 1000
        // requires a half-dead sum below 600.
        EXPECT_LT(half, AlphaSum(rest) * 6 / 10);
        EXPECT_GT(half, 0);
        EXPECT_EQ(AlphaSum(f.DrawFigure(s, {.death = 1.0f}, 96)), 0);
    }
}

// The same monster dressed for two places looks different; for one place, always the same.
TEST(Figures, APlacesDressChangesAMonstersLook) {
    SpriteFactory f;
    // The first element is spelled as a pair so that the plain braces after it can convert to the
    // same type.
    for (const auto& [type, rank] : {std::pair{0, 0}, {4, 0}, {3, 1}, {11, 2}}) {
        auto look = [&](int variant) {
            return f.DrawFigure({FigureKind::kMonster, type, rank, 0, variant}, {}, 96);
        };
        EXPECT_EQ(look(1), look(1)) << type;
        EXPECT_NE(look(0), look(1)) << type;
        EXPECT_NE(look(1), look(2)) << type;
        EXPECT_NE(look(2), look(5)) << type;
    }
}

TEST(Figures, WalkBobIsACycle) {
    SpriteFactory f;
    const FigureSpec hero{FigureKind::kHero, 2, 0, 5};
    // Phases 0 and 1 must match to the pixel, or a looping walk would jump at the wrap.
    EXPECT_EQ(f.DrawFigure(hero, {.walk = 0.0f}, 64), f.DrawFigure(hero, {.walk = 1.0f}, 64));
}

TEST(Backdrops, SkyIsOpaqueAndHillsLeaveTheSkyVisible) {
    for (int bg = 0; bg < 10; ++bg) {
        const Image sky = SpriteFactory::DrawBackdrop(bg, BackdropLayer::kSky, 180, 320);
        EXPECT_EQ(CountPixels(sky, [](Rgba8 p) { return p.a != 255; }), 0) << bg;
        for (auto layer : {BackdropLayer::kFarHills, BackdropLayer::kNearHills}) {
            const Image hills = SpriteFactory::DrawBackdrop(bg, layer, 180, 320);
            EXPECT_EQ(hills.At(90, 2).a, 0) << bg;      // clear sky above
            EXPECT_EQ(hills.At(90, 318).a, 255) << bg;  // solid ground below
            // The ridge repeats over the width, so a scrolling layer has no seam.
            int left = 0, right = 0;
            for (int y = 0; y < 320; ++y) {
                left += hills.At(0, y).a > 127;
                right += hills.At(179, y).a > 127;
            }
            // Columns 179 and 0 become neighbours when the layer repeats, so their ground heights
            // may differ by the slope of one step, but by no more than 4 pixels.
            EXPECT_NEAR(left, right, 4) << bg;
        }
    }
    // Different indices, different looks.
    EXPECT_NE(SpriteFactory::DrawBackdrop(0, BackdropLayer::kSky, 64, 64),
              SpriteFactory::DrawBackdrop(1, BackdropLayer::kSky, 64, 64));
    EXPECT_NE(SpriteFactory::DrawBackdrop(0, BackdropLayer::kNearHills, 64, 64),
              SpriteFactory::DrawBackdrop(1, BackdropLayer::kNearHills, 64, 64));
}

TEST(Backdrops, TilesAreStoneWithALighterTopEdge) {
    // The weights add up to 10 and are not divided out, as the values are only compared with one
    // another.
    auto lum = [](Rgba8 p) { return p.r * 3 + p.g * 6 + p.b; };
    for (int set = 0; set < 8; ++set) {
        const Image t = SpriteFactory::DrawTile(set, 64);
        EXPECT_EQ(CountPixels(t, [](Rgba8 p) { return p.a != 255; }), 0) << set;
        EXPECT_GT(lum(t.At(32, 6)), lum(t.At(32, 40))) << set;
    }
    EXPECT_NE(SpriteFactory::DrawTile(0, 64), SpriteFactory::DrawTile(1, 64));
}

}  // namespace
}  // namespace dawnforge
