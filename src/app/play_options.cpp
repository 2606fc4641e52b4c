#include "app/play_options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace dawnforge {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
    return ParseNumber(text, out) && std::isfinite(out) && out >= 0.0;
}

enum Where { kWindow = 1, kHeadless = 2, kBoth = 3 };

// One option: its word, where it is known, and what it does with its value (options
// without a value get none). A false return is a bad value, reported with `bad`.
struct Option {
    std::string_view word;
    Where where;
    bool takes_value;
    const char* bad;
    bool (*apply)(const std::string& value, PlayOptions& out);
};

constexpr Option kOptions[] = {
    {"--headless", kHeadless, false, "", [](const std::string&, PlayOptions&) { return true; }},
    {"gallery", kWindow, false, "",
     [](const std::string&, PlayOptions& o) { return o.gallery = true; }},
    {"--gallery", kWindow, false, "",
     [](const std::string&, PlayOptions& o) { return o.gallery = true; }},
    {"--mute", kWindow, false, "",
     [](const std::string&, PlayOptions& o) { return o.mute = true; }},
    {"--screenshot", kWindow, true, "--screenshot needs a file name",
     [](const std::string& v, PlayOptions& o) {
         o.screenshot_file = v;
         return true;
     }},
    {"--screenshot-at", kWindow, true, "--screenshot-at needs a number of seconds, 0 or more",
     [](const std::string& v, PlayOptions& o) { return ParseSeconds(v, o.screenshot_at); }},
    {"--record", kWindow, true, "--record needs a file",
     [](const std::string& v, PlayOptions& o) {
         o.record = v;
         return !v.empty();
     }},
    {"--log-scenes", kHeadless, false, "",
     [](const std::string&, PlayOptions& o) { return o.log_scenes = true; }},
    {"--seconds", kHeadless, true, "--seconds needs a number of seconds, 0 or more",
     [](const std::string& v, PlayOptions& o) {
         double s = 0;
         if (!ParseSeconds(v, s)) return false;
         o.seconds = s;
         return true;
     }},
    // Scenario runs (app/scenario_runner.h) follow a script instead of a time or a player.
    {"--scenario", kBoth, true, "--scenario needs a file",
     [](const std::string& v, PlayOptions& o) {
         o.scenario = v;
         return !v.empty();
     }},
    {"--seed", kBoth, true, "--seed needs a whole number",
     [](const std::string& v, PlayOptions& o) {
         uint64_t seed = 0;
         if (!ParseNumber(v, seed)) return false;
         o.seed = seed;
         return true;
     }},
};

}  // namespace

bool ParsePlayOptions(const std::vector<std::string>& words, bool headless, PlayOptions& out,
                      std::string& error) {
    const Where here = headless ? kHeadless : kWindow;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const Option* option = nullptr;
        for (const Option& o : kOptions) {
            if (o.word == w && (o.where & here) != 0) option = &o;
        }
        if (option == nullptr) {
            error = "unknown option '" + w + "'" + (headless ? " for --headless" : " (try --help)");
            return false;
        }
        std::string value;
        if (option->takes_value) {
            if (i + 1 >= words.size()) {
                error = option->bad;
                return false;
            }
            value = words[++i];
        }
        if (!option->apply(value, out)) {
            error = option->bad;
            return false;
        }
    }
    if (out.record && (out.scenario || out.gallery)) {
        error = "--record records a game played by hand, not a scenario or the gallery";
        return false;
    }
    return true;
}

}  // namespace dawnforge
