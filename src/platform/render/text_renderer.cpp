/*
 * Turns a text draw command into a texture and copies that texture into the command's box. Draw
 * scales the command to window pixels and looks it up in the texture cache; on a miss Layout calls
 * Fit, which has Arrange break the text into lines at one font size after another, and then
 * renders the chosen lines to a surface. Measure runs the same Fit at scale 1 and makes no
 * texture. Draw stamps each cache entry with the frame counter that EndFrame advances, so unused
 * textures are only dropped if EndFrame is called every frame.
 */
#include "platform/render/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/ui/label.h"

namespace dawnforge {

namespace {

// The collection's faces: 0 JP, 1 KR, 2 SC, 3 TC. Latin and Cyrillic come from the JP face.
int FaceFor(int language_font) {
    // The command's font number is not the face index: 1 gives face 1, 2 gives face 0, 3 gives
    // face 2 and 4 gives face 3. Any other number falls back to face 0.
    switch (language_font) {
        case 1:
            return 1;
        case 2:
            return 0;
        case 3:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
    }
}

// Returns the path in the first directory that holds the file, or an empty string, which ok()
// later reads as "no text". The error_code form of exists makes an unreadable directory count as a
// miss instead of throwing.
std::string FindFont(const char* file) {
    const char* dirs[] = {"/usr/share/fonts/opentype/noto/", "/usr/share/fonts/noto-cjk/",
                          "/usr/share/fonts/google-noto-cjk/", "/usr/share/fonts/truetype/noto/"};
    for (const char* d : dirs) {
        const std::string p = std::string(d) + file;
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

// Reads the length from the lead byte alone. A stray continuation byte or an invalid one counts as
// 1, so loops that step by this value always move forward.
size_t Utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Decodes by the length of the view, not by the lead byte, so the caller must pass exactly one
// character and never an empty view. For example the bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
uint32_t Utf8Code(std::string_view s) {
    const auto b = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(s[i]));
    };
    switch (s.size()) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
        default:
            return b(0);
    }
}

// Scripts written without spaces: a line may break before any of their characters.
bool BreaksAnywhere(uint32_t c) {
    // Hangul syllables (from 0xAC00) lie between the first two ranges, so Korean text wraps at its
    // spaces like Latin text.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

using Piece = TextPiece;
using Line = std::vector<Piece>;

// Clamps before scaling and rounds to nearest, so 0.5 becomes 128. Alpha is fixed at 255 because
// Draw applies the command's opacity to the finished texture.
SDL_Color ToSdl(UiColor c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_WasInit() == 0) TTF_Init();
    regular_path_ = FindFont("NotoSansCJK-Regular.ttc");
    bold_path_ = FindFont("NotoSansCJK-Bold.ttc");
    // Without a bold file, bold text is drawn with the regular one; only a missing regular file
    // turns text off.
    if (bold_path_.empty()) bold_path_ = regular_path_;
    if (regular_path_.empty()) SDL_Log("dawnforge: Noto Sans CJK not found; text is not drawn");
}

// The textures belong to the renderer, so the renderer and SDL_ttf must both still be alive when
// this runs.
TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextRenderer::Font(int face, int size, bool bold, int outline) {
    // The outline width is part of the key because it is a setting on the font object itself:
    // plain and outlined text need separate handles. A font that fails to open is stored as null
    // and is not tried again.
    const auto key = std::make_tuple(face, size, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex((bold ? bold_path_ : regular_path_).c_str(), size, face);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    fonts_[key] = f;
    return f;
}

namespace {

size_t VisibleCharacters(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += Utf8Length(static_cast<unsigned char>(s[i]))) {
        if (s[i] != ' ') ++n;
    }
    return n;
}

size_t VisibleCharacters(const std::vector<Piece>& line) {
    size_t n = 0;
    for (const Piece& p : line) n += VisibleCharacters(p.text);
    return n;
}

// The soft hyphen: where a long word (German compounds) may break, shown as "-" at the end
// of a line and not at all elsewhere.
constexpr std::string_view kSoftHyphen = "\xC2\xAD";

std::string WithoutSoftHyphens(std::string s) {
    // After an erase, `at` already points at the byte that followed, so the search resumes there
    // and adjacent soft hyphens are removed too.
    for (size_t at = s.find(kSoftHyphen); at != std::string::npos; at = s.find(kSoftHyphen, at))
        s.erase(at, kSoftHyphen.size());
    return s;
}

// Where the last character of `s` starts.
size_t LastCharacter(const std::string& s) {
    // Steps back over continuation bytes (10xxxxxx) to the lead byte; an empty string gives 0.
    size_t i = s.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
    }
    return i;
}

}  // namespace

// Greedy word wrap at one size; a wrapped line left with one character takes the last
// character of the line before when that one may break anywhere (so "フレームレー" / "ト"
// becomes "フレームレ" / "ート").
TextRenderer::Arranged TextRenderer::Arrange(const DrawCommand& cmd, TTF_Font* font) {
    const std::vector<TextRun> runs = ParseMarkup(cmd.text, UiColor{1, 1, 1, 1});
    const int box_w = std::max(1, static_cast<int>(cmd.rect.w));
    auto width = [&](const std::string& s) {
        int w = 0;
        int h = 0;
        if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    // There is always at least one line, so lines.back() is valid below. `wrapped` grows in step
    // with out.lines and records whether a line began through wrapping (true) or is the first or
    // follows a newline (false).
    Arranged out;
    out.lines.emplace_back();
    std::vector<bool> wrapped{false};
    int line_w = 0;
    // Words: a run of non-space characters with the spaces after it, or one CJK character.
    for (const TextRun& run : runs) {
        // White is the base colour given to ParseMarkup, so a run left white takes the command's
        // colour unchanged and a coloured run is tinted by it.
        const SDL_Color colour = ToSdl(run.color * cmd.color);
        size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                out.lines.emplace_back();
                wrapped.push_back(false);
                line_w = 0;
                ++i;
                continue;
            }
            size_t j = i;
            bool single = false;
            {
                const size_t n = Utf8Length(static_cast<unsigned char>(run.text[j]));
                if (BreaksAnywhere(Utf8Code(std::string_view(run.text).substr(j, n)))) {
                    j += n;
                    single = true;
                }
            }
            bool hyphen = false;
            if (!single) {
                // A word ends before a space, a newline or a character that breaks anywhere, or
                // just after a soft hyphen. The soft hyphen stays in the word, as the later pass
                // needs it to know where a "-" belongs.
                while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') {
                    const size_t n = Utf8Length(static_cast<unsigned char>(run.text[j]));
                    if (BreaksAnywhere(Utf8Code(std::string_view(run.text).substr(j, n)))) break;
                    j += n;
                    if (std::string_view(run.text).substr(j - n, n) == kSoftHyphen) {
                        hyphen = true;
                        break;
                    }
                }
            }
            while (!hyphen && j < run.text.size() && run.text[j] == ' ') ++j;
            std::string word = run.text.substr(i, j - i);
            // A part before a soft hyphen is measured with the "-" it shows at a line's end.
            const int ww = width(WithoutSoftHyphens(word) + (hyphen ? "-" : ""));
            // A line that is still empty never wraps, so a word wider than the box gets a line of
            // its own instead of leaving a blank one. With a 100 pixel box and 60 used, a 50 pixel
            // word moves down; a 120 pixel word on an empty line stays, and Fit sees the overflow.
            if (cmd.wrap && line_w > 0 && line_w + ww > box_w) {
                out.lines.emplace_back();
                wrapped.push_back(true);
                line_w = 0;
                while (!word.empty() && word.front() == ' ') word.erase(word.begin());
            }
            Line& line = out.lines.back();
            // Neighbours of one colour are joined so that they are measured and rendered as one
            // string. Alpha needs no check because ToSdl always sets it to 255.
            if (!line.empty() && line.back().color.r == colour.r &&
                line.back().color.g == colour.g && line.back().color.b == colour.b) {
                line.back().text += word;
            } else {
                line.push_back({colour, word});
            }
            // Measured again from the joined text instead of adding `ww`, which may include a "-"
            // that is not shown when the line goes on and misses kerning between joined words.
            line_w = 0;
            for (const Piece& p : line) line_w += width(WithoutSoftHyphens(p.text));
            i = j;
        }
    }
    // Soft hyphens can only be settled once all line breaks are known: a word split at one becomes
    // "ab-" / "cd", while on a single line it reads "abcd".
    for (Line& line : out.lines) {
        for (size_t pi = 0; pi < line.size(); ++pi) {
            std::string& text = line[pi].text;
            const bool ends = pi + 1 == line.size() && text.ends_with(kSoftHyphen);
            text = WithoutSoftHyphens(text);
            if (ends) text += "-";
        }
    }
    for (size_t li = 1; li < out.lines.size(); ++li) {
        Line& prev = out.lines[li - 1];
        // Breaks written in the text are left alone. The line before needs three visible
        // characters so that it keeps two after giving one away and does not become a lone
        // character itself.
        if (!wrapped[li] || VisibleCharacters(out.lines[li]) != 1 || VisibleCharacters(prev) < 3)
            continue;
        Piece& last = prev.back();
        const size_t at = LastCharacter(last.text);
        if (!BreaksAnywhere(Utf8Code(std::string_view(last.text).substr(at)))) continue;
        Line& line = out.lines[li];
        const std::string moved = last.text.substr(at);
        last.text.erase(at);
        if (line.front().color.r == last.color.r && line.front().color.g == last.color.g &&
            line.front().color.b == last.color.b) {
            line.front().text.insert(0, moved);
        } else {
            line.insert(line.begin(), Piece{last.color, moved});
        }
        if (last.text.empty()) prev.pop_back();
    }
    // Widths are taken only now, since hyphens and moved characters have changed the texts.
    for (const Line& line : out.lines) {
        int lw = 0;
        for (const Piece& p : line) lw += width(p.text);
        out.widths.push_back(lw);
        out.widest = std::max(out.widest, lw);
        if (VisibleCharacters(line) == 1) out.lone = true;
    }
    // A one-character text is not a lone line.
    if (VisibleCharacters(StripMarkup(cmd.text)) <= 1) out.lone = false;
    return out;
}

// The largest size (down to 60 %, never below the smallest readable size) at which the
// text fits the box without a line of one character. A one-line label too long even then
// wraps to more lines; at the smallest size the text is taken as it comes.
TextRenderer::Arranged TextRenderer::Fit(const DrawCommand& cmd, TTF_Font** used, float scale) {
    const int face = FaceFor(cmd.font);
    const int box_w = std::max(1, static_cast<int>(cmd.rect.w));
    const int box_h = std::max(1, static_cast<int>(cmd.rect.h));
    const int start = std::max(8, cmd.font_size);
    // The floor is in canvas pixels; the command's sizes may be in window pixels.
    const int floor =
        std::max(8, static_cast<int>(std::lround(static_cast<float>(Label::kSmallest) * scale)));
    // The outer min keeps text that already starts below the floor at its own size, so fitting
    // never enlarges it.
    const int min_size = std::min(start, std::max(floor, cmd.font_size * 6 / 10));
    DrawCommand wrapped = cmd;
    wrapped.wrap = true;
    Arranged last;
    // The first pass keeps the command's own wrapping; the second forces wrapping and is skipped
    // when the command wraps already.
    for (const DrawCommand* c : {&cmd, static_cast<const DrawCommand*>(&wrapped)}) {
        if (c == &wrapped && cmd.wrap) break;
        // Each step takes off a tenth in whole pixels and is clamped so the minimum itself is
        // tried: from 40 with a minimum of 24 the sizes are 40, 36, 32, 28, 25, 24.
        for (int size = start;; size = std::max(min_size, size * 9 / 10)) {
            TTF_Font* font = Font(face, size, cmd.bold, 0);
            // `*used` is left untouched here; callers start it at null and take null to mean there
            // is nothing to lay out.
            if (!font) return {};
            Arranged a = Arrange(*c, font);
            a.size = size;
            a.line_h = static_cast<int>(std::lround(size * 1.25));
            a.total_h = a.line_h * static_cast<int>(a.lines.size());
            // The height may overrun by a quarter of a line: at size 20 a line is 25 high, so two
            // lines (50) still fit a box of 44.
            a.fits = a.widest <= box_w && a.total_h <= box_h + a.line_h / 4;
            if (a.fits && !a.lone) {
                *used = font;
                return a;
            }
            if (size <= min_size) {
                // The first way's last try is kept when the second does no better.
                if (c == &cmd || a.fits) {
                    last = std::move(a);
                    *used = font;
                }
                break;
            }
        }
    }
    // Reached when no size gave a clean fit; `fits` and `lone` in the result still say what is
    // wrong with it.
    return last;
}

TextMeasure TextRenderer::Measure(const DrawCommand& cmd) {
    TextMeasure m;
    // With no font or no text the default result is returned, which reports size 0 and `fits`
    // true.
    if (!ok() || cmd.text.empty()) return m;
    TTF_Font* font = nullptr;
    const Arranged a = Fit(cmd, &font, 1.0f);
    if (!font) return m;
    m.size = a.size;
    m.width = a.widest;
    m.height = a.total_h;
    m.line_height = a.line_h;
    m.fits = a.fits;
    m.lone_character = a.lone;
    for (const Line& line : a.lines) {
        std::string text;
        for (const Piece& p : line) text += p.text;
        m.lines.push_back(std::move(text));
    }
    return m;
}

// Returns a new surface that the caller must free, or null when there is no font or the surface
// cannot be made. It is only as wide as the widest line, so alignment here places lines relative
// to each other and Draw aligns the whole block in the box.
SDL_Surface* TextRenderer::Layout(const DrawCommand& cmd, int& out_size) {
    TTF_Font* font = nullptr;
    const Arranged a = Fit(cmd, &font, scale_);
    if (!font) return nullptr;
    const int face = FaceFor(cmd.font);
    const int size = a.size;
    const int widest = a.widest;
    const int line_h = a.line_h;
    const int total_h = a.total_h;
    auto width = [&](const std::string& s) {
        int w = 0;
        int h = 0;
        if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    // The outline reaches 2 pixels past the glyphs, so the margin must stay at least that wide.
    const int pad = cmd.outline ? 3 : 0;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, widest) + 2 * pad,
                                       std::max(1, total_h) + 2 * pad, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    TTF_Font* edge = cmd.outline ? Font(face, size, cmd.bold, 2) : nullptr;
    for (size_t li = 0; li < a.lines.size(); ++li) {
        const int lw = a.widths[li];
        int x = pad;
        if (cmd.align == TextAlign::kCenter) x += (widest - lw) / 2;
        if (cmd.align == TextAlign::kRight) x += widest - lw;
        const int y = pad + static_cast<int>(li) * line_h + (line_h - TTF_FontHeight(font)) / 2;
        for (const Piece& p : a.lines[li]) {
            if (p.text.empty()) continue;
            // The outline goes down first so the fill covers its inner part. Its surface is 2
            // pixels larger on each side, hence the shift by -2 that lines the two up.
            if (edge) {
                if (SDL_Surface* e =
                        TTF_RenderUTF8_Blended(edge, p.text.c_str(), ToSdl(cmd.outline_color))) {
                    SDL_SetSurfaceBlendMode(e, SDL_BLENDMODE_BLEND);
                    SDL_Rect at{x - 2, y - 2, e->w, e->h};
                    SDL_BlitSurface(e, nullptr, out, &at);
                    SDL_FreeSurface(e);
                }
            }
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, p.text.c_str(), p.color)) {
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                SDL_Rect at{x, y, s->w, s->h};
                SDL_BlitSurface(s, nullptr, out, &at);
                SDL_FreeSurface(s);
            }
            // Advances by the same measurement Arrange used, so the pieces end at the line's
            // recorded width.
            x += width(p.text);
        }
    }
    out_size = size;
    return out;
}

void TextRenderer::Draw(const DrawCommand& canvas_cmd) {
    if (!ok() || canvas_cmd.text.empty() || canvas_cmd.rect.w <= 0.0f) return;
    // Laid out in window pixels, drawn back at canvas size.
    DrawCommand cmd = canvas_cmd;
    cmd.font_size =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(cmd.font_size) * scale_)));
    cmd.rect = {cmd.rect.x * scale_, cmd.rect.y * scale_, cmd.rect.w * scale_, cmd.rect.h * scale_};
    const SDL_Color tint = ToSdl(cmd.color);
    // Position and alpha are left out of the key, so a label that moves or fades keeps its
    // texture. Size and box are in window pixels, so a new pixel scale normally leads to new
    // entries and the old ones age out.
    std::string key;
    key.reserve(cmd.text.size() + 48);
    key.append(cmd.text);
    key += '\x1f';
    key += std::to_string(cmd.font_size) + "," + std::to_string(cmd.font) + "," +
           std::to_string(cmd.bold) + std::to_string(cmd.outline) + std::to_string(cmd.wrap) +
           (cmd.outline ? ColorToHex(cmd.outline_color) : std::string()) +
           std::to_string(static_cast<int>(cmd.align)) + "," +
           std::to_string(static_cast<int>(cmd.rect.w)) + "x" +
           std::to_string(static_cast<int>(cmd.rect.h)) + "," + std::to_string(tint.r) + "." +
           std::to_string(tint.g) + "." + std::to_string(tint.b);
    Entry* entry = nullptr;
    if (auto it = cache_.find(key); it != cache_.end()) {
        entry = &it->second;
    } else {
        int size = 0;
        SDL_Surface* s = Layout(cmd, size);
        // Failures are not cached, so the next Draw of this text tries again.
        if (!s) return;
        Entry e;
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.w = s->w;
        e.h = s->h;
        SDL_FreeSurface(s);
        if (!e.texture) return;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        entry = &cache_.emplace(std::move(key), e).first->second;
    }
    entry->last_used = frame_;
    // Set on every draw because commands that differ only in opacity share one texture.
    SDL_SetTextureAlphaMod(entry->texture,
                           static_cast<Uint8>(std::clamp(cmd.color.a, 0.0f, 1.0f) * 255.0f));
    const UiRect& box = canvas_cmd.rect;
    // Back to canvas units: at scale 2 a 300 pixel texture is 150 wide, and centred in a box of
    // 200 it starts 25 from the left edge.
    const float w = static_cast<float>(entry->w) / scale_;
    const float h = static_cast<float>(entry->h) / scale_;
    float x = box.x;
    if (cmd.align == TextAlign::kCenter) x += (box.w - w) * 0.5f;
    if (cmd.align == TextAlign::kRight) x += box.w - w;
    const float y = box.y + (box.h - h) * 0.5f;
    const SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer_, entry->texture, nullptr, &dst);
}

void TextRenderer::EndFrame() {
    ++frame_;
    // Sweeps every 120 frames and drops what has gone undrawn for more than 240. A texture last
    // drawn in frame 100 survives the sweep at 240 and goes at 360. Fonts are not swept; they stay
    // open until the destructor.
    if (frame_ % 120 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.last_used > 240) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace dawnforge
