/*
 * Decodes a PNG through libpng's simplified interface and counts the distinct colours of the
 * result.
 */
#include "support/png_reader.h"

#include <png.h>

#include <set>

namespace dawnforge::test {

bool ReadGamePng(const std::filesystem::path& path, Picture& out) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    // Asks libpng to convert any kind of PNG to four bytes a pixel; PNG_IMAGE_SIZE depends on it,
    // so it is set before the resize.
    png.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    out.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    return out.width > 0;
}

size_t ColourCount(const Picture& p) {
    std::set<std::uint32_t> colours;
    // Packs red, green and blue into one number and leaves alpha out: 255, 128, 0 becomes
    // 0xFF8000. An empty picture gives 0.
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        colours.insert((std::uint32_t{p.rgba[i]} << 16) | (std::uint32_t{p.rgba[i + 1]} << 8) |
                       p.rgba[i + 2]);
    }
    return colours.size();
}

}  // namespace dawnforge::test
