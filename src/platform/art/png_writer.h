#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/art/image.h"

namespace dawnforge {

// A valid PNG of the image (8-bit RGBA), with the pixel data in stored (uncompressed)
// deflate blocks: no compression library needed, and these files are only for review.
std::vector<std::uint8_t> EncodePng(const Image& image);

// Writes EncodePng(image) to `path`; false when the file cannot be written.
bool WritePng(const Image& image, const std::string& path);

// The PNG/zlib checksums, exposed for the tests.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler = 1);

}  // namespace dawnforge
