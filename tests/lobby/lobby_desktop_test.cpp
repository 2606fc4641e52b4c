#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Distinct runs of three bytes: a few for a flat picture, thousands for a drawn screen.
size_t Variety(const std::string& bytes) {
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
        seen.insert((uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                    uint8_t(bytes[i + 2]));
    }
    return seen.size();
}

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
    std::string before;
    for (const char* name : {"lobby.png", "select.png", "chapter.png", "boss.png"}) {
        const std::string bytes = Bytes(shot(name));
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_GT(Variety(bytes), 500u) << name;
        EXPECT_NE(bytes, before) << name;
        before = bytes;
    }
}

}  // namespace
}  // namespace dawnforge
