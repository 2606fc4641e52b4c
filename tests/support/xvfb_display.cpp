/*
 * Starts an Xvfb child and waits for its socket to appear before publishing the display name. Each
 * failure in the constructor leaves the name empty and records why, and the destructor stops a
 * server that is still held.
 */
#include "support/xvfb_display.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace dawnforge::test {

XvfbDisplay::XvfbDisplay(const std::string& screen) {
    std::string xvfb;
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
        if (access(p, X_OK) == 0) xvfb = p;
    }
    if (xvfb.empty()) {
        why_ = "Xvfb is not installed (scripts/install-deps.sh installs it)";
        return;
    }
    // Process 1234 starts at 90 + 34 = 124 and moves up past numbers whose lock file exists.
    int number = 90 + getpid() % 100;
    while (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number;
    const std::string display = ":" + std::to_string(number);
    server_ = fork();
    if (server_ < 0) {
        why_ = "fork failed";
        return;
    }
    if (server_ == 0) {
        execl(xvfb.c_str(), "Xvfb", display.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
              "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    // Polls 100 times, 50 ms apart, so about five seconds.
    for (int i = 0; i < 100; ++i) {
        if (std::filesystem::exists(socket)) {
            name_ = display;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int status = 0;
        if (waitpid(server_, &status, WNOHANG) != 0) {
            // The child is already reaped, so the destructor must not signal that pid.
            server_ = -1;
            break;
        }
    }
    why_ = "Xvfb " + display + " did not start";
}

XvfbDisplay::~XvfbDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

}  // namespace dawnforge::test
