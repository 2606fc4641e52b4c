#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/png_reader.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace dawnforge {
namespace {

using test::Picture;
using test::ReadGamePng;

// A real screen: not one flat colour, and the many colours of icons, text and panels.
void ExpectBusyScreenshot(const std::filesystem::path& file) {
    Picture p;
    // A failed assertion here leaves only this helper, not the test that called it.
    ASSERT_TRUE(ReadGamePng(file, p)) << file;
    EXPECT_GE(p.width, 360);
    EXPECT_GE(p.height, 640);
    EXPECT_GT(test::ColourCount(p), 500u);
}

std::vector<std::string> GalleryArgs(const test::TempDir& dir, const std::string& shot) {
    return {"--data-dir", dir.str(),         "gallery", "--screenshot",
            shot,         "--screenshot-at", "0.5",     "--mute"};
}

// The system libraries behind a display leak a little at exit; that is not ours to check.
const char* kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

TEST(DesktopSmokeTest, GalleryOnTheSoftwareRendererWithoutADisplay) {
    test::TempDir dir;
    const std::string shot = (dir.path() / "gallery.png").string();
    const auto r = test::RunDawnforge(GalleryArgs(dir, shot), {},
                                      {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                       "SDL_RENDER_DRIVER=software", kNoLeakCheck});
    // Checked before the picture, so a run that failed shows its own error output and not just a
    // missing file.
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectBusyScreenshot(shot);
}

TEST(DesktopSmokeTest, GalleryInARealWindowUnderXvfb) {
    test::XvfbDisplay display;
    if (display.name().empty()) GTEST_SKIP() << display.why();
    test::TempDir dir;
    const std::string shot = (dir.path() / "gallery.png").string();
    const auto r =
        test::RunDawnforge(GalleryArgs(dir, shot), {},
                           {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", kNoLeakCheck});
    ASSERT_EQ(r.status, 0) << r.err;
    ExpectBusyScreenshot(shot);
}

// A scenario in the window: the real start-up path to the lobby, pictured on the way.
TEST(DesktopSmokeTest, ScenarioScreenshotsOfTheLobby) {
    test::TempDir dir;
    const std::string shot = (dir.path() / "lobby.png").string();
    const auto script = dir.path() / "lobby.txt";
    // The unnamed stream is closed at the end of this statement, so the whole script is on disk
    // before the game starts.
    std::ofstream(script) << "until scene 3_Lobby 30\nwait 0.5\nscreenshot " << shot << "\n";
    const auto r = test::RunDawnforge(
        {"--data-dir", (dir.path() / "data").string(), "--scenario", script.string(), "--mute"}, {},
        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
         kNoLeakCheck});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    Picture p;
    ASSERT_TRUE(ReadGamePng(shot, p));
    EXPECT_GT(test::ColourCount(p), 100u);  // more than the empty background
}

TEST(DesktopSmokeTest, BadOptionsAreRefusedBeforeAnyWindowOpens) {
    test::TempDir dir;
    const auto r =
        test::RunDawnforge({"--data-dir", dir.str(), "gallery", "--screenshot-at", "soon"}, {},
                           {"SDL_VIDEODRIVER=dummy", kNoLeakCheck});
    // "soon" is not a number: the run must end with status 1 and name the option in its error
    // output.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--screenshot-at needs a number"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace dawnforge
