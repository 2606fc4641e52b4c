#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/cli.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace dawnforge {

// The options of a play session: the windowed game (with the gallery) or the headless
// runner. Each option belongs to one of them or to both; one of the other kind is refused.
struct PlayOptions {
    bool headless = false;
    // window
    bool gallery = false;
    bool mute = false;
    std::optional<std::string> screenshot_file;
    double screenshot_at = 1.0;
    std::optional<std::string> record;  // write the session as a scenario
    // headless
    std::optional<double> seconds;
    bool log_scenes = false;
    // both
    std::optional<std::string> scenario;
    std::optional<uint64_t> seed;
};

// The play options on the program's own command line (no sub-command); returns them so a
// sub-command can refuse them.
std::vector<CLI::Option*> AddPlayOptions(CLI::App& root, PlayOptions& play);

// `dawnforge gallery`: the art gallery in a window, with its few window options.
CLI::App* AddGalleryCommand(CLI::App& root, PlayOptions& play, CommonOptions& common);

}  // namespace dawnforge
