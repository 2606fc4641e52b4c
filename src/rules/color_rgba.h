#pragma once

namespace dawnforge {

// A colour as the rules hand it to the screens: components 0..1, straight alpha.
struct ColorRgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const ColorRgba&) const = default;
};

}  // namespace dawnforge
