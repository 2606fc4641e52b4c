#pragma once

#include <optional>
#include <string_view>

#include "platform/art/image.h"

namespace dawnforge {

// Decodes a downloaded picture (PNG, JPEG, ... whatever SDL2_image reads) into RGBA pixels.
// Nothing when the bytes are not a picture, or when it is larger than `max_side` pixels on
// a side (a small file can claim a huge picture).
std::optional<Image> DecodePicture(std::string_view bytes, int max_side = 4096);

}  // namespace dawnforge
