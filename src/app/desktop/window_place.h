#pragma once

#include <filesystem>
#include <optional>

namespace dawnforge {

// Where the window was when the game last closed: its position and size in windowed mode,
// and whether it was full screen. Kept in `window.conf` in the data directory, `key = value`
// lines (a desktop matter, not part of the save record or the game's preferences).
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// Nothing when the file is missing or does not hold a usable size.
std::optional<WindowPlace> LoadWindowPlace(const std::filesystem::path& file);
bool SaveWindowPlace(const std::filesystem::path& file, const WindowPlace& place);

}  // namespace dawnforge
