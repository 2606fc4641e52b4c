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

// A display's area that windows may use (without the task bars), in screen pixels.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a window that wants `wanted` opens on a display whose usable area is `area`: never
// larger than the area (shrunk as a whole, so the picture keeps its shape), and wholly
// inside it: moved in as little as it takes when `keep_position`, centred otherwise.
WindowPlace FitToArea(const WindowPlace& wanted, const ScreenArea& area, bool keep_position);

// Nothing when the file is missing or does not hold a usable size.
std::optional<WindowPlace> LoadWindowPlace(const std::filesystem::path& file);
bool SaveWindowPlace(const std::filesystem::path& file, const WindowPlace& place);

}  // namespace dawnforge
