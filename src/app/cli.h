#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dawnforge {

struct PlayOptions;

// Options every command accepts, GNU style.
struct CommonOptions {
    std::optional<std::string> data_dir;
    std::optional<std::string> content_dir;
};

// Runs the windowed game or the gallery; supplied by the desktop front end so the core never
// sees SDL.
using DesktopRunner = std::function<int(const CommonOptions&, const PlayOptions&)>;

// Entry point shared by the real binary and the tests. Returns the process exit status.
int RunCli(int argc, char** argv, const DesktopRunner& desktop);

// One line on stderr, prefixed with the program name; returns 1 for `return Fail(...)`.
int Fail(const std::string& message);

}  // namespace dawnforge
