/*
 * Exercises the window's stored place from two sides: saving and loading it through a file, and
 * fitting a wanted place into a screen's usable area. The file tests work in a temporary folder
 * and expect no place at all from input that can't be used. The fitting test is arithmetic on
 * rectangles and needs no display.
 */
#include "app/desktop/window_place.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace dawnforge {
namespace {

TEST(WindowPlace, WrittenAndReadBack) {
    test::TempDir dir;
    const auto file = dir.path() / "sub" / "window.conf";  // the folder is made
    // The second place is saved over the first in the same file, so nothing of the first may
    // remain. Together they cover a negative y and both values of fullscreen.
    for (const WindowPlace& p :
         {WindowPlace{12, -30, 600, 1000, false}, WindowPlace{0, 0, 540, 960, true}}) {
        ASSERT_TRUE(SaveWindowPlace(file, p));
        const auto back = LoadWindowPlace(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->x, p.x);
        EXPECT_EQ(back->y, p.y);
        EXPECT_EQ(back->width, p.width);
        EXPECT_EQ(back->height, p.height);
        EXPECT_EQ(back->fullscreen, p.fullscreen);
    }
}

// A damaged or hand-edited file is ignored (the window opens at its default), never a
// window of no size.
TEST(WindowPlace, UnusableFilesAreIgnored) {
    test::TempDir dir;
    EXPECT_FALSE(LoadWindowPlace(dir.path() / "missing.conf"));
    const std::vector<std::string> texts = {
        "",
        "x = 1\ny = 2\nwidth = 600\n",                  // no height
        "x = 1\ny = 2\nwidth = 0\nheight = 0\n",        // no size
        "x = 1\ny = 2\nwidth = 99999\nheight = 600\n",  // no screen is that wide
        "x = one\ny = 2\nwidth = 600\nheight = 800\n",
    };
    for (const std::string& text : texts) {
        const auto file = dir.path() / "window.conf";
        // The unnamed stream is closed at the end of this statement, so the text is written out
        // before it is loaded.
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(LoadWindowPlace(file)) << text;
    }
}

// A laptop's 1366x768 with a 32-pixel bar at the top, and a second screen to its right.
TEST(WindowPlace, FitsTheUsableAreaKeepingTheShape) {
    // The usable area ends at 32 + 736 = 768, the screen's bottom edge.
    const ScreenArea laptop{0, 32, 1366, 736};
    const ScreenArea right{1366, 0, 1920, 1080};
    struct Case {
        const char* what;
        WindowPlace wanted;
        ScreenArea area;
        bool keep_position;
        WindowPlace expected;
    };
    // A size too tall takes the area's height and its width follows: 540 x 736 / 960 = 414,
    // centred at (1366 - 414) / 2 = 476. With keep_position a place is only pushed inside, so x
    // 1300 becomes 1366 - 400 = 966.
    const Case cases[] = {
        {"the default size is shrunk to the height and centred",
         {0, 0, 540, 960},
         laptop,
         false,
         {476, 32, 414, 736}},
        {"a size that fits is only centred", {0, 0, 540, 960}, right, false, {2056, 60, 540, 960}},
        {"a place half off the top is moved down",
         {100, -200, 400, 600},
         laptop,
         true,
         {100, 32, 400, 600}},
        {"a place off the right edge is moved in",
         {1300, 100, 400, 600},
         laptop,
         true,
         {966, 100, 400, 600}},
        {"a stored size too tall for the screen is shrunk and moved in",
         {10, 0, 600, 1200},
         laptop,
         true,
         {10, 32, 368, 736}},
        {"a place that fits stays", {1500, 20, 540, 960}, right, true, {1500, 20, 540, 960}},
    };
    for (const Case& c : cases) {
        const WindowPlace got = FitToArea(c.wanted, c.area, c.keep_position);
        EXPECT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_EQ(got.y, c.expected.y) << c.what;
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
        // Guards the table itself too: an expected place beyond the left or bottom edge would fail
        // here.
        EXPECT_GE(got.x, c.area.x) << c.what;
        EXPECT_LE(got.y + got.height, c.area.y + c.area.height) << c.what;
    }
}

}  // namespace
}  // namespace dawnforge
