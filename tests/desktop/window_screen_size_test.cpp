#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop/window_place.h"
#include "support/png_reader.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace dawnforge {
namespace {

// A laptop's screen, smaller than the window's default height.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// The game's window as the X server has it, or nothing while there is none.
std::optional<Geometry> WindowGeometry(const std::string& display) {
    const std::string out = Shell("DISPLAY=" + display +
                                  " xdotool search --name '^Dawnforge$' getwindowgeometry "
                                  "--shell 2>/dev/null");
    Geometry g;
    int seen = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") g.x = value, ++seen;
        if (key == "Y") g.y = value, ++seen;
        if (key == "WIDTH") g.width = value, ++seen;
        if (key == "HEIGHT") g.height = value, ++seen;
    }
    if (seen < 4 || g.width <= 1) return std::nullopt;
    return g;
}

std::optional<Geometry> WaitForWindow(const std::string& display) {
    for (int i = 0; i < 200; ++i) {
        if (auto g = WindowGeometry(display)) return g;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

// The geometry once it has stopped changing (the X server answers a resize a little later).
Geometry Settled(const std::string& display) {
    std::optional<Geometry> last;
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const auto now = WindowGeometry(display);
        if (now && last && now->x == last->x && now->y == last->y && now->width == last->width &&
            now->height == last->height) {
            return *now;
        }
        last = now;
    }
    return last.value_or(Geometry{});
}

// The geometry once it has changed from `from` and stopped changing: a slow machine may take
// a while to handle the key, and a geometry that merely stands still proves nothing then.
Geometry SettledAfterChange(const std::string& display, const Geometry& from) {
    for (int i = 0; i < 100; ++i) {
        const auto now = WindowGeometry(display);
        if (now && (now->x != from.x || now->y != from.y || now->width != from.width ||
                    now->height != from.height)) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return Settled(display);
}

void PressKey(const std::string& display, const std::string& key) {
    Shell("DISPLAY=" + display + " xdotool key " + key + " 2>/dev/null");
}

void ExpectWholeOnScreen(const Geometry& g, const std::string& what) {
    EXPECT_GE(g.x, 0) << what;
    EXPECT_GE(g.y, 0) << what;
    EXPECT_LE(g.x + g.width, kScreenWidth) << what;
    EXPECT_LE(g.y + g.height, kScreenHeight) << what;
    // The picture's shape, 9:16, within a pixel of rounding.
    EXPECT_NEAR(g.width * 16.0 / 9.0, g.height, 2.0) << what;
}

class WindowScreenSizeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (Shell("command -v xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
        if (display_.name().empty()) GTEST_SKIP() << display_.why();
    }

    // Runs the gallery for `seconds` while `play` looks at and types into its window.
    template <class F>
    test::RunResult Run(double seconds, const std::string& shot, F&& play) {
        test::RunResult result;
        std::thread game([&] {
            result = test::RunDawnforge({"--data-dir", dir_.str(), "gallery", "--screenshot", shot,
                                         "--screenshot-at", std::to_string(seconds), "--mute"},
                                        {},
                                        {"DISPLAY=" + display_.name(), "SDL_AUDIODRIVER=dummy",
                                         "ASAN_OPTIONS=detect_leaks=0"});
        });
        play();
        game.join();
        return result;
    }

    test::XvfbDisplay display_{std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) +
                               "x24"};
    test::TempDir dir_;
};

TEST_F(WindowScreenSizeTest, TheFirstStartAndAStoredPlaceOffScreenOpenWhollyOnScreen) {
    const std::string shot = (dir_.path() / "shot.png").string();
    const auto first = Run(2.0, shot, [&] {
        const auto g = WaitForWindow(display_.name());
        ASSERT_TRUE(g) << "no window";
        ExpectWholeOnScreen(Settled(display_.name()), "first start");
    });
    ASSERT_EQ(first.status, 0) << first.err;
    // Where the window was is kept, and it was on screen.
    const auto kept = LoadWindowPlace(dir_.path() / "window.conf");
    ASSERT_TRUE(kept);
    EXPECT_GE(kept->y, 0);

    // A place from a larger monitor that is gone, and one half over the top edge.
    for (const char* stored : {"x = 2400\ny = -300\nwidth = 700\nheight = 1244\n",
                               "x = 200\ny = -400\nwidth = 540\nheight = 960\n"}) {
        std::ofstream(dir_.path() / "window.conf", std::ios::trunc) << stored;
        const auto r = Run(2.0, shot, [&] {
            ASSERT_TRUE(WaitForWindow(display_.name())) << "no window";
            ExpectWholeOnScreen(Settled(display_.name()), stored);
        });
        ASSERT_EQ(r.status, 0) << r.err;
    }
}

TEST_F(WindowScreenSizeTest, FullScreenLetterboxesAndASecondF11GivesTheWindowBack) {
    const std::string shot = (dir_.path() / "full.png").string();
    // Long enough for a slow machine to go through the three presses before the picture.
    const auto r = Run(15.0, shot, [&] {
        ASSERT_TRUE(WaitForWindow(display_.name())) << "no window";
        const Geometry before = Settled(display_.name());
        PressKey(display_.name(), "F11");
        const Geometry full = SettledAfterChange(display_.name(), before);
        EXPECT_EQ(full.width, kScreenWidth);
        EXPECT_EQ(full.height, kScreenHeight);
        PressKey(display_.name(), "F11");
        const Geometry back = SettledAfterChange(display_.name(), full);
        EXPECT_EQ(back.x, before.x);
        EXPECT_EQ(back.y, before.y);
        EXPECT_EQ(back.width, before.width);
        EXPECT_EQ(back.height, before.height);
        // Full screen again for the picture taken at the end.
        PressKey(display_.name(), "F11");
        SettledAfterChange(display_.name(), back);
    });
    ASSERT_EQ(r.status, 0) << r.err;
    test::Picture p;
    ASSERT_TRUE(test::ReadGamePng(shot, p));
    ASSERT_EQ(p.width, kScreenWidth);
    ASSERT_EQ(p.height, kScreenHeight);
    // The whole 9:16 picture in the middle, black bars left and right: the top and bottom rows
    // of the middle are the picture's, the far columns are bars.
    const auto black = [&](int x, int y) {
        const uint8_t* px = &p.rgba[static_cast<size_t>(y * p.width + x) * 4];
        return px[0] < 8 && px[1] < 8 && px[2] < 8;
    };
    EXPECT_TRUE(black(10, kScreenHeight / 2));
    EXPECT_TRUE(black(kScreenWidth - 10, kScreenHeight / 2));
    EXPECT_FALSE(black(kScreenWidth / 2, 2));
    EXPECT_FALSE(black(kScreenWidth / 2, kScreenHeight - 3));
}

// With nothing to show a window on, SDL would fall back to drawing off screen: the game
// says so instead and names the way to play without one.
TEST(WindowWithoutADisplay, SaysSoInOneLineNamingHeadless) {
    if (std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "SDL_VIDEODRIVER picks a driver here";
    test::TempDir dir;
    const auto r =
        test::RunDawnforge({"--data-dir", dir.str(), "--mute"}, {},
                           {"DISPLAY=", "WAYLAND_DISPLAY=", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(r.status, 1);
    std::string ours;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("dawnforge:")) ours += line + "\n";
    }
    EXPECT_NE(ours.find("--headless"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(ours.begin(), ours.end(), '\n'), 1) << r.err;
}

}  // namespace
}  // namespace dawnforge
