#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/art/sprite_factory.h"
#include "platform/render/cached_texture.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/ui_draw_list.h"

namespace dawnforge {

// Draws a UiDrawList with an SDL renderer onto the 720 x 1280 canvas, letterboxed in the
// window. Pictures come from the sprite factory and are kept as textures; panels are baked
// rounded rectangles, also kept.
class SdlRenderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, SpriteFactory& sprites);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const UiDrawList& list);
    // Window pixels per canvas pixel: pictures and text are made at that resolution so
    // they stay sharp in a large window (and cheap in a small one).
    void SetPixelScale(float scale);
    // Drops textures not used for a while.
    void EndFrame();
    size_t cachedTextures() const { return textures_.size(); }
    TextRenderer& text() { return text_; }

  private:
    struct Entry : CachedTexture {
        // Every pixel fully covered: drawn at full alpha it is copied, not blended, which the
        // software renderer does several times faster (the battle's sky fills the window).
        bool opaque = false;
    };
    Entry* Cached(const std::string& key);
    Entry* Store(std::string key, const Image& image);
    void DrawRect(const DrawCommand& cmd);
    void DrawSprite(const DrawCommand& cmd);
    void DrawFigure(const DrawCommand& cmd);
    void Blit(Entry& e, const DrawCommand& cmd);
    void ApplyClip();

    SDL_Renderer* renderer_;
    SpriteFactory& sprites_;
    TextRenderer text_;
    std::unordered_map<std::string, Entry> textures_;
    std::vector<SDL_Rect> clips_;
    uint64_t frame_ = 0;
    float pixel_scale_ = 1.0f;
};

// The picture size (pixels) asked of the factory for a sprite drawn `pixels` wide: steps of
// 16, so scaling tweens do not redraw it every frame.
int SpritePixelSize(float pixels);

}  // namespace dawnforge
