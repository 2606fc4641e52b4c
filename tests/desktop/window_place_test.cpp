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
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(LoadWindowPlace(file)) << text;
    }
}

}  // namespace
}  // namespace dawnforge
