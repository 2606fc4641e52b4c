#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace dawnforge::test {

// A PNG the game wrote, decoded to 8-bit RGBA (libpng's reader, not ours).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

bool ReadGamePng(const std::filesystem::path& path, Picture& out);

// Distinct RGB colours: one for a flat picture, hundreds for a drawn screen.
size_t ColourCount(const Picture& p);

}  // namespace dawnforge::test
