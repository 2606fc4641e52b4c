#include "platform/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/art/sprite_factory.h"

namespace dawnforge {
namespace {

// Rects drawn by the software renderer into a surface of the window's pixel format, read
// back pixel by pixel. Opaque shapes are copied and translucent ones blended; either way the
// picture must be the one blending everything would give.
class SdlRendererPixels : public testing::Test {
  protected:
    static constexpr int kSize = 64;
    static constexpr UiColor kBackground{0.0f, 0.0f, 1.0f, 1.0f};

    SdlRendererPixels() {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        TTF_Init();
        draw_ = std::make_unique<SdlRenderer>(renderer_, sprites_);
    }
    ~SdlRendererPixels() override {
        draw_.reset();
        TTF_Quit();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }

    // One frame over the background.
    void Frame(const std::vector<DrawCommand>& commands) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 255, 255);
        SDL_RenderClear(renderer_);
        UiDrawList list;
        list.commands = commands;
        draw_->Draw(list);
        draw_->EndFrame();
        SDL_RenderPresent(renderer_);
    }
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(target_->pixels) + y * target_->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                static_cast<uint8_t>(p), 255};
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SpriteFactory sprites_;
    std::unique_ptr<SdlRenderer> draw_;
};

DrawCommand Rect(UiRect r, UiColor c, float radius = 0.0f) {
    DrawCommand cmd;
    cmd.kind = DrawKind::kRect;
    cmd.rect = r;
    cmd.color = c;
    cmd.radius = radius;
    return cmd;
}

DrawCommand Gradient(UiRect r, UiColor top, UiColor bottom, float radius = 0.0f) {
    DrawCommand cmd = Rect(r, top, radius);
    cmd.gradient = true;
    cmd.gradient_bottom = bottom;
    return cmd;
}

TEST_F(SdlRendererPixels, OpaqueShapesAreCopiedAndTranslucentOnesBlendedAsBlendingWouldDraw) {
    const UiColor red{1.0f, 0.0f, 0.0f, 1.0f};
    const UiColor green{0.0f, 1.0f, 0.0f, 1.0f};
    struct Case {
        const char* what;
        DrawCommand cmd;
        int x, y;
        int r, g, b;  // expected, within 2
    };
    const Case cases[] = {
        {"a solid fill", Rect({0, 0, 32, 32}, red), 10, 10, 255, 0, 0},
        {"a half-clear fill", Rect({0, 0, 32, 32}, red.WithAlpha(0.5f)), 10, 10, 128, 0, 127},
        {"an opaque gradient, top row", Gradient({0, 0, 64, 64}, red, green), 30, 0, 255, 0, 0},
        {"an opaque gradient, bottom row", Gradient({0, 0, 64, 64}, red, green), 30, 63, 0, 255, 0},
        {"a rounded rect's middle", Rect({0, 0, 64, 64}, red, 24.0f), 32, 32, 255, 0, 0},
        // Rounded corners are clear, so the shape is not copied over what lies below.
        {"a rounded rect's corner", Rect({0, 0, 64, 64}, red, 24.0f), 1, 1, 0, 0, 255},
        {"a quarter-clear rounded rect", Rect({0, 0, 64, 64}, red.WithAlpha(0.25f), 24.0f), 32, 32,
         64, 0, 191},
        {"its corner", Rect({0, 0, 64, 64}, red.WithAlpha(0.25f), 24.0f), 1, 1, 0, 0, 255},
        {"a three-quarter rounded gradient",
         Gradient({0, 0, 64, 64}, red.WithAlpha(0.75f), red, 24.0f), 32, 32, 191, 0, 64},
    };
    for (const Case& c : cases) {
        Frame({c.cmd});
        const SDL_Color got = At(c.x, c.y);
        EXPECT_NEAR(got.r, c.r, 2) << c.what;
        EXPECT_NEAR(got.g, c.g, 2) << c.what;
        EXPECT_NEAR(got.b, c.b, 2) << c.what;
    }
}

// The same shape at two strengths in turn: each frame shows its own, not the other's.
TEST_F(SdlRendererPixels, AShapeFadingInShowsEachStrength) {
    const UiColor red{1.0f, 0.0f, 0.0f, 1.0f};
    const float alphas[] = {0.2f, 0.6f, 1.0f, 0.6f, 0.2f};
    for (float a : alphas) {
        Frame({Rect({0, 0, 64, 64}, red.WithAlpha(a), 16.0f)});
        EXPECT_NEAR(At(32, 32).r, 255.0f * a, 2) << a;
        EXPECT_NEAR(At(32, 32).b, 255.0f * (1.0f - a), 2) << a;
        EXPECT_EQ(At(0, 0).b, 255) << a;
    }
}

}  // namespace
}  // namespace dawnforge
