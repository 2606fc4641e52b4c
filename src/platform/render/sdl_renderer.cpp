/*
 * Draws a UiDrawList through SDL: Draw walks the commands in list order, so later ones land on
 * top, and sends each to the rectangle, sprite, figure or text path or to the clip stack. Apart
 * from plain filled rectangles and text, a shape becomes a texture kept in textures_ under a
 * string key of what shapes its pixels. Each such path asks Cached first, bakes and calls Store on
 * a miss, and ends in Blit. EndFrame belongs after a frame's drawing: it advances the frame count
 * that Cached and Store stamp on entries, and now and then frees those long undrawn.
 */
#include "platform/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dawnforge {

namespace {

// Rounds to nearest after clamping, so 0.5 gives 128 and values outside 0..1 cannot wrap round in
// the cast.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A rounded rectangle with an optional vertical gradient and border, anti-aliased at the
// edge by coverage of the corner circles.
Image BakeRect(int w, int h, float radius, float border, UiColor top, UiColor bottom, UiColor edge,
               float alpha) {
    Image img(w, h);
    // At most half the shorter side: 20x10 with radius 8 uses 5. A larger radius would give the
    // clamps below a lower bound above their upper one, which std::clamp does not allow.
    radius = std::min(radius, std::min(w, h) * 0.5f);
    for (int y = 0; y < h; ++y) {
        // The first row gets the top colour and the last row the bottom one; a single row takes
        // the top and avoids dividing by zero.
        const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
        const UiColor fill{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                           top.b + (bottom.b - top.b) * t, 1.0f};
        for (int x = 0; x < w; ++x) {
            // Distances are measured from pixel centres, hence the half.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Distance inside the shape's edge (negative outside).
            const float cx = std::clamp(px, radius, static_cast<float>(w) - radius);
            const float cy = std::clamp(py, radius, static_cast<float>(h) - radius);
            float inside;
            // The clamped point is the nearest one of the rectangle shrunk by the radius. A pixel
            // outside that rectangle measures from it, which rounds the corners and is a plain
            // straight distance along the sides. With radius 8 in 20x20, pixel (0,0) gives 8 -
            // 10.6 = -2.6 and is skipped, while (0,10) gives 8 - 7.5 = 0.5 and is fully covered.
            if (px != cx || py != cy) {
                inside = radius - std::hypot(px - cx, py - cy);
            } else {
                inside = std::min({px, py, static_cast<float>(w) - px, static_cast<float>(h) - py});
            }
            const float cover = std::clamp(inside + 0.5f, 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            // The border lies inside the shape and fades into the fill over one pixel. With a
            // border of 2, pixels 0.5 and 1.5 deep take the edge colour and one 2.5 deep takes the
            // fill.
            const float edge_mix =
                border > 0.0f ? std::clamp(border - inside + 0.5f, 0.0f, 1.0f) : 0.0f;
            const UiColor c{fill.r + (edge.r - fill.r) * edge_mix,
                            fill.g + (edge.g - fill.g) * edge_mix,
                            fill.b + (edge.b - fill.b) * edge_mix, 1.0f};
            img.Set(x, y, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(cover * alpha)});
        }
    }
    return img;
}

SDL_Rect ToRect(const UiRect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
            static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
}

}  // namespace

// Rounds up to a multiple of 16 within 16..512, so a sprite that changes size slightly keeps its
// texture: 50 becomes 64, 600 becomes 512, 0 becomes 16.
int SpritePixelSize(float pixels) {
    const int p = static_cast<int>(std::ceil(pixels / 16.0f)) * 16;
    return std::clamp(p, 16, 512);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SpriteFactory& sprites)
    : renderer_(renderer), sprites_(sprites), text_(renderer) {}

// Textures belong to this object but the SDL_Renderer does not, and it must still exist here,
// since destroying a renderer frees its textures too.
SdlRenderer::~SdlRenderer() {
    for (auto& [k, e] : textures_) SDL_DestroyTexture(e.texture);
}

// A hit also stamps the current frame, which is what keeps the entry from being dropped by
// EndFrame.
SdlRenderer::Entry* SdlRenderer::Cached(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return nullptr;
    it->second.last_used = frame_;
    return &it->second;
}

// Call only after Cached missed on the key: an entry already there would be overwritten without
// its texture being destroyed. Returns null for an empty image or a texture SDL cannot make;
// nothing is kept then, so the next draw tries again.
SdlRenderer::Entry* SdlRenderer::Store(std::string key, const Image& image) {
    if (image.empty()) return nullptr;
    // In the window's own channel order: the software renderer blends a texture of another
    // order pixel by pixel through a generic converter, several times slower.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!t) return nullptr;
    const size_t n = static_cast<size_t>(image.width()) * static_cast<size_t>(image.height());
    std::vector<uint32_t> argb(n);
    const uint8_t* rgba = image.bytes();
    bool opaque = true;
    for (size_t i = 0; i < n; ++i, rgba += 4) {
        // Packs whole 32-bit words, as the pixel format is defined, so byte order does not matter:
        // RGBA 11 22 33 FF becomes 0xFF112233.
        argb[i] = (uint32_t{rgba[3]} << 24) | (uint32_t{rgba[0]} << 16) | (uint32_t{rgba[1]} << 8) |
                  uint32_t{rgba[2]};
        // One pixel below full alpha is enough to make the whole texture need blending in Blit.
        opaque = opaque && rgba[3] == 255;
    }
    SDL_UpdateTexture(t, nullptr, argb.data(), image.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Entry e{{t, image.width(), image.height(), frame_}, opaque};
    return &textures_.insert_or_assign(std::move(key), e).first->second;
}

void SdlRenderer::Blit(Entry& e, const DrawCommand& cmd) {
    // Colour, alpha and blend mode stay on the texture, which many commands share, so each draw
    // sets all of them again.
    SDL_SetTextureColorMod(e.texture, Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b));
    SDL_SetTextureAlphaMod(e.texture, Byte(cmd.color.a));
    // Blending is skipped only when neither the pixels nor the command's alpha let the background
    // through.
    SDL_SetTextureBlendMode(
        e.texture, e.opaque && Byte(cmd.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FRect dst{cmd.rect.x, cmd.rect.y, cmd.rect.w, cmd.rect.h};
    // Fits the whole texture into the rectangle and centres it: 64x64 in 100x40 scales by 0.625 to
    // 40x40, 30 in from the left.
    if (cmd.kind == DrawKind::kSprite && cmd.preserve_aspect && e.w > 0 && e.h > 0) {
        const float s =
            std::min(cmd.rect.w / static_cast<float>(e.w), cmd.rect.h / static_cast<float>(e.h));
        const float w = static_cast<float>(e.w) * s;
        const float h = static_cast<float>(e.h) * s;
        dst = {cmd.rect.x + (cmd.rect.w - w) * 0.5f, cmd.rect.y + (cmd.rect.h - h) * 0.5f, w, h};
    }
    SDL_Rect src{0, 0, e.w, e.h};
    if (cmd.fill < 1.0f) {
        // Bars fill from the left; vertical (and radial, drawn the same) from the bottom.
        if (cmd.fill_direction == FillDirection::kHorizontal) {
            // Source and destination shrink together, so the picture is cut off rather than
            // squeezed: a fill of 0.25 on 64 pixels shows the left 16 in a quarter of the width.
            // The source keeps at least one pixel even when the product truncates to zero.
            src.w = std::max(1, static_cast<int>(static_cast<float>(e.w) * cmd.fill));
            dst.w *= cmd.fill;
        } else {
            const int h = std::max(1, static_cast<int>(static_cast<float>(e.h) * cmd.fill));
            // Keeps the lower part: with a height of 64 and a fill of 0.25 the source starts at
            // row 48, and the destination moves down by three quarters of its height.
            src.y = e.h - h;
            src.h = h;
            dst.y += dst.h * (1.0f - cmd.fill);
            dst.h *= cmd.fill;
        }
    }
    const int flip = (cmd.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flip_y ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0 && cmd.rotation == 0.0f) {
        SDL_RenderCopyF(renderer_, e.texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, e.texture, &src, &dst, cmd.rotation, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

// Affects the resolution textures are baked at, not where they are drawn. Sizes are part of the
// cache keys, so after a change new textures are made as needed and the old ones age out.
void SdlRenderer::SetPixelScale(float scale) {
    pixel_scale_ = std::clamp(scale, 0.25f, 4.0f);
    text_.SetPixelScale(pixel_scale_);
}

void SdlRenderer::DrawRect(const DrawCommand& cmd) {
    const float ps = pixel_scale_;
    // Texture size in pixels, at least 1x1; the drawing itself still uses the unscaled cmd.rect.
    const int w = std::max(1, static_cast<int>(std::lround(cmd.rect.w * ps)));
    const int h = std::max(1, static_cast<int>(std::lround(cmd.rect.h * ps)));
    if (cmd.radius <= 0.5f && cmd.border_width <= 0.0f && !cmd.gradient) {
        // A solid colour is filled, not blended.
        SDL_SetRenderDrawBlendMode(
            renderer_, Byte(cmd.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b),
                               Byte(cmd.color.a));
        const SDL_FRect r{cmd.rect.x, cmd.rect.y, cmd.rect.w, cmd.rect.h};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // Baked opaque in its own colours; the command's alpha is applied when drawn.
    const UiColor top = cmd.color.WithAlpha(1.0f);
    const UiColor bottom = cmd.gradient ? cmd.gradient_bottom.WithAlpha(1.0f) : top;
    // Position is left out, so equal rectangles anywhere share a texture. Alpha is included
    // because BakeRect writes it into the pixels; anything new that changes the baked look needs a
    // place here too.
    std::string key = "rect:" + std::to_string(w) + "x" + std::to_string(h) + ":" +
                      std::to_string(static_cast<int>(cmd.radius * ps)) + ":" +
                      std::to_string(static_cast<int>(cmd.border_width * ps)) + ":" +
                      ColorToHex(top) + ColorToHex(bottom) + ColorToHex(cmd.border) + ":" +
                      std::to_string(Byte(cmd.color.a));
    Entry* e = Cached(key);
    if (!e) {
        e = Store(key, BakeRect(w, h, cmd.radius * ps, cmd.border_width * ps, top, bottom,
                                cmd.border, cmd.color.a));
    }
    if (!e) return;
    DrawCommand plain = cmd;
    // Colour and alpha are already in the baked pixels; drawing with the command's own colour
    // would apply both a second time.
    plain.color = {1, 1, 1, 1};
    plain.kind = DrawKind::kRect;
    Blit(*e, plain);
}

void SdlRenderer::DrawSprite(const DrawCommand& cmd) {
    const int size = SpritePixelSize(std::max(cmd.rect.w, cmd.rect.h) * pixel_scale_);
    std::string key = "spr:";
    key.append(cmd.sprite);
    key += ":" + std::to_string(size);
    Entry* e = Cached(key);
    if (!e) e = Store(key, sprites_.Get(cmd.sprite, size));
    if (e) Blit(*e, cmd);
}

void SdlRenderer::DrawFigure(const DrawCommand& cmd) {
    // Poses in steps, so a crowd of walking figures shares a handful of textures.
    auto step = [](float v, int n) {
        return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * n + 0.5f);
    };
    const int size = SpritePixelSize(std::max(cmd.rect.w, cmd.rect.h) * pixel_scale_);
    FigurePose pose;
    // Walk is a cycle, so its last step wraps to the first: 1.0 gives 8 % 8 = 0. The other values
    // run from start to end and keep their final step.
    pose.walk = static_cast<float>(step(cmd.pose.walk, 8) % 8) / 8.0f;
    pose.attack = static_cast<float>(step(cmd.pose.attack, 8)) / 8.0f;
    pose.hit = static_cast<float>(step(cmd.pose.hit, 4)) / 4.0f;
    pose.death = static_cast<float>(step(cmd.pose.death, 8)) / 8.0f;
    pose.cast = static_cast<float>(step(cmd.pose.cast, 6)) / 6.0f;
    pose.death_fade = static_cast<float>(step(cmd.pose.death_fade, 4)) / 4.0f;
    const FigureSpec& f = cmd.figure;
    // Built from the stepped pose, not the raw one; raw values would make a new texture nearly
    // every frame.
    const std::string key =
        "fig:" + std::to_string(static_cast<int>(f.kind)) + ":" + std::to_string(f.index) + ":" +
        std::to_string(f.rank) + ":" + std::to_string(f.weapon) + ":" + std::to_string(size) + ":" +
        std::to_string(pose.walk) + std::to_string(pose.attack) + std::to_string(pose.hit) +
        std::to_string(pose.death) + std::to_string(pose.cast) + std::to_string(pose.death_fade);
    Entry* e = Cached(key);
    if (!e) e = Store(key, sprites_.DrawFigure(f, pose, size));
    if (!e) return;
    DrawCommand c = cmd;
    // Blit keeps proportions only for the sprite kind, so the copy is passed off as one.
    c.kind = DrawKind::kSprite;
    c.preserve_aspect = true;
    Blit(*e, c);
}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

void SdlRenderer::Draw(const UiDrawList& list) {
    // Cleared before and after the list, so an unmatched push cannot clip the next list or other
    // drawing on this renderer.
    clips_.clear();
    ApplyClip();
    for (const DrawCommand& cmd : list.commands) {
        switch (cmd.kind) {
            case DrawKind::kRect:
                DrawRect(cmd);
                break;
            case DrawKind::kSprite:
                DrawSprite(cmd);
                break;
            case DrawKind::kFigure:
                DrawFigure(cmd);
                break;
            case DrawKind::kText:
                text_.Draw(cmd);
                break;
            case DrawKind::kClipPush: {
                SDL_Rect r = ToRect(cmd.rect);
                if (!clips_.empty()) {
                    SDL_Rect both;
                    // A nested clip can only narrow the one around it; with no overlap it becomes
                    // empty. The stack holds finished intersections, so a pop just restores the
                    // one below.
                    if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = {0, 0, 0, 0};
                    r = both;
                }
                clips_.push_back(r);
                ApplyClip();
                break;
            }
            case DrawKind::kClipPop:
                if (!clips_.empty()) clips_.pop_back();
                ApplyClip();
                break;
        }
    }
    clips_.clear();
    ApplyClip();
}

void SdlRenderer::EndFrame() {
    text_.EndFrame();
    ++frame_;
    // Sweeps every 300 frames and frees what has gone over 600 without use, so an unused texture
    // goes 601 to 900 frames after its last draw. Last used in frame 100, it survives the sweep at
    // 600 and goes at 900.
    if (frame_ % 300 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.last_used > 600) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace dawnforge
