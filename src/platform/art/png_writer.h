#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/art/image.h"

namespace dawnforge {

// A PNG of the image (8-bit RGBA, zlib-compressed by libpng); empty if libpng refuses it.
std::vector<std::uint8_t> EncodePng(const Image& image);

// Writes EncodePng(image) to `path`; false when the picture or the file cannot be written.
bool WritePng(const Image& image, const std::string& path);

}  // namespace dawnforge
