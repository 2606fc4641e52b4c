#include "platform/art/png_writer.h"

#include <png.h>

#include <fstream>

namespace dawnforge {

std::vector<std::uint8_t> EncodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    const png_int_32 stride = static_cast<png_int_32>(image.width()) * 4;

    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (image.empty() ||
        !png_image_write_to_memory(&png, nullptr, &size, 0, image.bytes(), stride, nullptr)) {
        png_image_free(&png);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.bytes(), stride, nullptr)) {
        png_image_free(&png);
        return {};
    }
    out.resize(size);
    return out;
}

bool WritePng(const Image& image, const std::string& path) {
    const auto bytes = EncodePng(image);
    if (bytes.empty()) return false;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace dawnforge
