#pragma once

#include <cstdint>
#include <vector>

namespace dawnforge {

// One pixel, 8 bits per channel, straight (not premultiplied) alpha: the layout SDL uploads
// as SDL_PIXELFORMAT_RGBA32.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// A picture produced by the art code: row-major RGBA8, top row first.
class Image {
  public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Rgba8 At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgba8 c) { pixels_[Index(x, y)] = c; }

    const std::vector<Rgba8>& pixels() const { return pixels_; }
    std::vector<Rgba8>& pixels() { return pixels_; }
    // The raw bytes, RGBA, width * 4 per row.
    const std::uint8_t* bytes() const {
        return reinterpret_cast<const std::uint8_t*>(pixels_.data());
    }

    // Copies `src` with its top-left corner at (x, y), composited "over" what is here.
    void Blit(const Image& src, int x, int y);

    friend bool operator==(const Image&, const Image&) = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

static_assert(sizeof(Rgba8) == 4);

}  // namespace dawnforge
