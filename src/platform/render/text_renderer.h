#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/cached_texture.h"
#include "platform/ui/ui_draw_list.h"

namespace dawnforge {

// How a text is laid out in its box, in the pixels of the command's rectangle.
struct TextMeasure {
    int size = 0;                 // the font size used (the box's own, or shrunk to fit)
    int width = 0;                // the widest line
    int height = 0;               // every line
    int line_height = 0;          // one line
    bool fits = true;             // inside the box even at the smallest size
    bool lone_character = false;  // a line holds a single character
    std::vector<std::string> lines;
};

// A stretch of one colour on one laid-out line.
struct TextPiece {
    SDL_Color color;
    std::string text;
};

// Label text with SDL2_ttf and Noto Sans CJK: one face of the collection per language font,
// regular and bold, mark-up colours, word wrap (CJK breaks between any two characters, a
// long word at its soft hyphens), shrink-to-fit down to the smallest readable size (then a
// one-line label wraps too) so nothing runs out of its box, and a texture cache so labels that do
// not change cost one copy per frame.
class TextRenderer {
  public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when no font file was found (text is then skipped).
    bool ok() const { return !regular_path_.empty(); }
    void Draw(const DrawCommand& cmd);
    // The layout Draw would use (at pixel scale 1: the command's own sizes).
    TextMeasure Measure(const DrawCommand& cmd);
    // Window pixels per canvas pixel (see SdlRenderer::SetPixelScale).
    void SetPixelScale(float scale) { scale_ = scale; }
    // Drops textures not drawn for a while; call once a frame.
    void EndFrame();
    size_t cachedTextures() const { return cache_.size(); }

  private:
    using Entry = CachedTexture;
    struct Arranged {
        std::vector<std::vector<TextPiece>> lines;
        std::vector<int> widths;
        int widest = 0;
        int size = 0;
        int line_h = 0;
        int total_h = 0;
        bool fits = false;
        bool lone = false;
    };
    TTF_Font* Font(int face, int size, bool bold, int outline);
    Arranged Arrange(const DrawCommand& cmd, TTF_Font* font);
    // `scale`: the command's pixels per canvas pixel.
    Arranged Fit(const DrawCommand& cmd, TTF_Font** used, float scale);
    SDL_Surface* Layout(const DrawCommand& cmd, int& out_size);

    SDL_Renderer* renderer_;
    std::string regular_path_;
    std::string bold_path_;
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    uint64_t frame_ = 0;
    float scale_ = 1.0f;
};

}  // namespace dawnforge
