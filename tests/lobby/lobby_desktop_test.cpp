#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/png_reader.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

// The windowed game on the software renderer walks lobby -> stage selection -> chapter and
// boss-raid pop-ups and takes a screenshot of each; each must be a drawn screen, and each
// must differ from the one before.
TEST(LobbyDesktop, ScreenshotsOfTheLobbyAndTheStageSelection) {
    test::TempDir dir;
    const auto shot = [&dir](const char* name) { return (dir.path() / name).string(); };
    const auto script = dir.path() / "walk.txt";
    std::ofstream(script) << "until scene 3_Lobby 30\nwait 0.5\n"
                          << "screenshot " << shot("lobby.png") << "\n"
                          << "click toplay\nuntil scene 7_Select 2\nwait 0.3\n"
                          << "screenshot " << shot("select.png") << "\n"
                          << "click tomap:0\nwait 0.3\n"
                          << "screenshot " << shot("chapter.png") << "\n"
                          << "click UI_POPUP/tox\nclick toboss_popup\nwait 0.3\n"
                          << "screenshot " << shot("boss.png") << "\n";
    const auto r = test::RunDawnforge(
        {"--data-dir", (dir.path() / "data").string(), "--scenario", script.string(), "--mute"}, {},
        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
         "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    std::vector<std::uint8_t> before;
    for (const char* name : {"lobby.png", "select.png", "chapter.png", "boss.png"}) {
        test::Picture p;
        ASSERT_TRUE(test::ReadGamePng(shot(name), p)) << name;
        EXPECT_GT(test::ColourCount(p), 500u) << name;
        EXPECT_NE(p.rgba, before) << name;
        before = p.rgba;
    }
}

}  // namespace
}  // namespace dawnforge
