/*
 * Turns a compressed picture held in memory into an Image by way of two SDL surfaces, the decoded
 * one and a copy in a fixed pixel format, each freed before returning.
 */
#include "platform/render/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace dawnforge {

std::optional<Image> DecodePicture(std::string_view bytes, int max_side) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return std::nullopt;
    // The 1 makes SDL_image close rw even when decoding fails.
    SDL_Surface* loaded = IMG_Load_RW(rw, /*freesrc=*/1);
    if (loaded == nullptr) return std::nullopt;
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > max_side || loaded->h > max_side) {
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    // RGBA32 means the bytes R, G, B, A on any endianness, so p[0] below is red.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return std::nullopt;
    Image out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows lie pitch bytes apart, which can exceed 4 * w.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + 4 * x;
            out.Set(x, y, Rgba8{p[0], p[1], p[2], p[3]});
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace dawnforge
