#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dawnforge {

// The options of a play session: the windowed game (with the gallery) or the headless
// runner. Each option belongs to one of them or to both; one of the other kind is unknown.
struct PlayOptions {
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

// Reads the words of a play command ("--headless" itself included when `headless`). On
// failure returns false with `error` set to one line for stderr.
bool ParsePlayOptions(const std::vector<std::string>& words, bool headless, PlayOptions& out,
                      std::string& error);

}  // namespace dawnforge
