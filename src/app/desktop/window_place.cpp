/*
 * Turns a window's place into a small text file and back, and fits a wanted place onto a display.
 * Loading splits the lines into a map of trimmed text, then takes the numbers from it, so the
 * order of lines is free. Loading checks only the size; whether the position is still on a display
 * is left to the fitting step.
 */
#include "app/desktop/window_place.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/games/saved_game_folder.h"

namespace dawnforge {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// True only when the whole text is a number: "12px" fails because parsing stops before the end,
// though `out` already holds 12 by then.
bool Int(const Values& v, const char* key, int& out) {
    const auto it = v.find(key);
    if (it == v.end()) return false;
    const std::string& text = it->second;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

WindowPlace FitToArea(const WindowPlace& wanted, const ScreenArea& area, bool keep_position) {
    WindowPlace out = wanted;
    if (area.width <= 0 || area.height <= 0 || wanted.width <= 0 || wanted.height <= 0) return out;
    // One factor for both sides: 540x960 in an area of 1280x720 gives min(2.37, 0.75), so 405x720.
    if (out.width > area.width || out.height > area.height) {
        const double scale = std::min(static_cast<double>(area.width) / out.width,
                                      static_cast<double>(area.height) / out.height);
        out.width = std::max(1, static_cast<int>(out.width * scale));
        out.height = std::max(1, static_cast<int>(out.height * scale));
    }
    if (keep_position) {
        // The shrink above must come first: clamp needs its upper bound not below its lower one,
        // which holds once the window fits the area.
        out.x = std::clamp(out.x, area.x, area.x + area.width - out.width);
        out.y = std::clamp(out.y, area.y, area.y + area.height - out.height);
    } else {
        out.x = area.x + (area.width - out.width) / 2;
        out.y = area.y + (area.height - out.height) / 2;
    }
    return out;
}

std::optional<WindowPlace> LoadWindowPlace(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Values s;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#")) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // The file is read as binary, so Trim also drops a trailing \r. A repeated key keeps its
        // last value.
        s[Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
    }
    WindowPlace p;
    if (!Int(s, "x", p.x) || !Int(s, "y", p.y) || !Int(s, "width", p.width) ||
        !Int(s, "height", p.height)) {
        return std::nullopt;
    }
    // A size no one would choose is a damaged file, not a wish.
    constexpr int kSmallest = 120;
    constexpr int kLargest = 16384;
    if (p.width < kSmallest || p.height < kSmallest || p.width > kLargest || p.height > kLargest)
        return std::nullopt;
    // Unlike the four numbers this key may be missing; anything but "1" means windowed.
    p.fullscreen = s.contains("fullscreen") && s.at("fullscreen") == "1";
    return p;
}

bool SaveWindowPlace(const std::filesystem::path& file, const WindowPlace& p) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ostringstream out;
    out << "# The window as it was last closed.\n"
        << "x = " << p.x << "\ny = " << p.y << "\nwidth = " << p.width << "\nheight = " << p.height
        << "\nfullscreen = " << (p.fullscreen ? 1 : 0) << "\n";
    // Replaced whole: a file cut short by a full disk or a kill would lose the place.
    std::string error;
    return WriteFileAtomically(file, out.str(), error);
}

}  // namespace dawnforge
