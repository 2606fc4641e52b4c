/*
 * Runs the game as a separate process and judges it by its exit status, its error output and the
 * screenshots it leaves in a temporary directory. Three of the tests use SDL's dummy video driver
 * and need no display; the other starts an Xvfb server, waits for its socket, runs the game
 * against it and stops it again. Pictures are checked for a least number of distinct colours, not
 * against a stored image, so changes to the artwork do not break them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/png_reader.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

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

// Empty when neither place holds an executable Xvfb, which makes the test skip.
std::string FindXvfb() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
        if (access(p, X_OK) == 0) return p;
    }
    return {};
}

TEST(DesktopSmokeTest, GalleryInARealWindowUnderXvfb) {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    // A display number no other X server holds.
    int number = 90 + getpid() % 100;
    while (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number;
    const std::string display = ":" + std::to_string(number);
    const pid_t server = fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
        // The list is variadic, so its end must be a null of pointer type, hence the cast.
        execl(xvfb.c_str(), "Xvfb", display.c_str(), "-screen", "0", "720x1280x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
        // Reached only when execl failed. _exit leaves without running the exit handlers or
        // flushing the buffers copied from the test process.
        _exit(127);
    }
    // Wait for the server's socket.
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    // At most 100 waits of 50 ms, about five seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int st = 0;
        // With WNOHANG the result is 0 while the server still runs. Any other result means it has
        // ended, so waiting on would be useless.
        ASSERT_EQ(waitpid(server, &st, WNOHANG), 0) << "Xvfb " << display << " did not start";
    }
    test::TempDir dir;
    const std::string shot = (dir.path() / "gallery.png").string();
    // Unlike the other tests, this one passes DISPLAY and no SDL_VIDEODRIVER, so a real X window
    // can open.
    const auto r = test::RunDawnforge(
        GalleryArgs(dir, shot), {}, {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", kNoLeakCheck});
    // The server is stopped and reaped before the assertions, because a failing one returns at
    // once and would leave it running.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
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
