#pragma once

#include <SDL.h>

#include <cstdint>

namespace dawnforge {

// A texture kept between frames, with its size and the frame it was last drawn in (the
// renderers drop those not drawn for a while).
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    uint64_t last_used = 0;
};

}  // namespace dawnforge
