/*
 * Builds pixel storage and composites one picture onto another in place, clipped to the
 * destination, with source pixels read relative to the paste corner.
 */
#include "platform/art/image.h"

#include <algorithm>

namespace dawnforge {

// The pixel count comes from the clamped members, so a negative side gives an empty image.
Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Image::Blit(const Image& src, int x, int y) {
    // With x = -3 the loop starts at px = 0 and reads source column 3; a paste wholly outside
    // leaves an empty range.
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(width_, x + src.width());
    const int y1 = std::min(height_, y + src.height());
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const Rgba8 s = src.At(px - x, py - y);
            if (s.a == 0) continue;
            Rgba8& d = pixels_[Index(px, py)];
            // Copying onto a fully transparent pixel keeps its meaningless colour out of the mix.
            if (s.a == 255 || d.a == 0) {
                d = s;
                continue;
            }
            // Straight-alpha "over": weight the colours by their coverage, then divide back out.
            const float sa = s.a / 255.0f;
            const float da = d.a / 255.0f * (1.0f - sa);
            const float oa = sa + da;
            auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
                return static_cast<std::uint8_t>(
                    std::clamp((sc * sa + dc * da) / oa + 0.5f, 0.0f, 255.0f));
            };
            d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b),
                 static_cast<std::uint8_t>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f))};
        }
    }
}

}  // namespace dawnforge
