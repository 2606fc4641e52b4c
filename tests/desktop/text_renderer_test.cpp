/*
 * Checks how TextRenderer::Measure lays out text commands in a given box, without drawing
 * anything. The fixture sets up a software renderer on a small in-memory surface, and one table of
 * cases compares the size, lines and fit that come back. Where the fonts are missing the test is
 * skipped, not failed.
 */
#include "platform/render/text_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/label.h"

namespace dawnforge {
namespace {

// Laid out with the real fonts: a text is shrunk to fit its box, never below the smallest
// readable size; past that it takes more lines, breaking long words at their soft hyphens.
class TextLayoutTest : public testing::Test {
  protected:
    // Text is only measured, so 16x16 pixels are enough even for the 400-wide box below.
    TextLayoutTest() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        text_ = std::make_unique<TextRenderer>(renderer_);
    }
    ~TextLayoutTest() override {
        // Built on renderer_, so it goes first; left to the member's own destruction it would
        // outlive both SDL objects.
        text_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void SetUp() override {
        // GTEST_SKIP returns from the function it stands in, which works in SetUp but not in a
        // constructor.
        if (!text_->ok()) GTEST_SKIP() << "Noto Sans CJK is not installed";
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextRenderer> text_;
};

TEST_F(TextLayoutTest, ShrinksToTheSmallestSizeThenWraps) {
    // Kept apart from the words: written straight before "ausrüstung", the escape \xAD would take
    // the letter a as one more hex digit.
    const std::string shy = "\xC2\xAD";
    struct Case {
        const char* what;
        std::string text;
        UiRect box;
        int size;
        bool wrap;
        std::vector<std::string> lines;  // empty: not compared
        bool fits;
    };
    const Case cases[] = {
        {"room to spare keeps the size", "Play", {0, 0, 200, 60}, 32, false, {"Play"}, true},
        {"a one-line label too long takes a second line",
         "Leaderboard of all players",
         {0, 0, 150, 60},
         26,
         false,
         {},
         true},
        {"a long word breaks at its soft hyphen",
         "Abenteurer" + shy + "ausrüstung",
         {0, 0, 112, 72},
         20,
         false,
         {"Abenteurer-", "ausrüstung"},
         true},
        {"a soft hyphen not needed is not shown",
         "Abenteurer" + shy + "ausrüstung",
         {0, 0, 400, 40},
         20,
         false,
         {"Abenteurerausrüstung"},
         true},
        {"a word too long even so stays readable and is told",
         "Abenteurerausrüstung",
         {0, 0, 60, 30},
         26,
         true,
         {},
         false},
    };
    for (const Case& c : cases) {
        DrawCommand cmd;
        cmd.kind = DrawKind::kText;
        cmd.text = c.text;
        cmd.rect = c.box;
        cmd.font_size = c.size;
        cmd.wrap = c.wrap;
        const TextMeasure m = text_->Measure(cmd);
        EXPECT_GE(m.size, Label::kSmallest) << c.what;
        EXPECT_LE(m.size, c.size) << c.what;
        EXPECT_EQ(m.fits, c.fits) << c.what;
        // A row without lines that should fit must still have wrapped into two or more; for one
        // that does not fit the line count is left open.
        if (!c.lines.empty()) {
            EXPECT_EQ(m.lines, c.lines) << c.what;
        } else if (c.fits) {
            EXPECT_GE(m.lines.size(), 2u) << c.what;
        }
    }
}

}  // namespace
}  // namespace dawnforge
