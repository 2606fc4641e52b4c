// `dawnforge sprite NAME... [--size N] [--out FILE] [--columns C]`: draws sprites to a
// PNG for review. Several names (or a range such as "WS{001..040}") make a contact sheet.

#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/commands/commands.h"
#include "platform/art/canvas.h"
#include "platform/art/palette.h"
#include "platform/art/png_writer.h"
#include "platform/art/sprite_factory.h"

namespace dawnforge {

namespace {

bool ParseCount(const std::string& s, int lo, int hi, int& out) {
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Expands one "{a..b}" range; a leading zero in `a` keeps that many digits ("{001..012}").
bool Expand(const std::string& word, std::vector<std::string>& out) {
    const auto open = word.find('{');
    if (open == std::string::npos) {
        out.push_back(word);
        return true;
    }
    const auto dots = word.find("..", open);
    const auto close = word.find('}', open);
    if (dots == std::string::npos || close == std::string::npos || dots > close) return false;
    const std::string from = word.substr(open + 1, dots - open - 1);
    const std::string to = word.substr(dots + 2, close - dots - 2);
    int a = 0, b = 0;
    if (!ParseCount(from, 0, 999999, a) || !ParseCount(to, 0, 999999, b) || b < a || b - a > 5000) {
        return false;
    }
    const std::size_t width = from.size() > 1 && from[0] == '0' ? from.size() : 0;
    for (int i = a; i <= b; ++i) {
        std::string n = std::to_string(i);
        if (n.size() < width) n.insert(0, width - n.size(), '0');
        if (!Expand(word.substr(0, open) + n + word.substr(close + 1), out)) return false;
    }
    return true;
}

struct SpriteArgs {
    int size = 128;
    int columns = 0;
    std::string out;
    std::vector<std::string> words;
};

int DrawSprites(const SpriteArgs& args) {
    const int size = args.size;
    const int columns = args.columns;
    std::string out = args.out;
    std::vector<std::string> names;
    for (const std::string& w : args.words) {
        if (!Expand(w, names)) return Fail("sprite: bad range in '" + w + "'");
    }
    if (names.empty()) return Fail("sprite: name a sprite, e.g. dawnforge sprite WS001");
    for (const auto& n : names) {
        if (!SpriteFactory::Knows(n)) return Fail("sprite: no sprite named '" + n + "'");
    }

    SpriteFactory factory;
    Image result;
    if (names.size() == 1) {
        result = factory.Get(names[0], size);
    } else {
        // A contact sheet on the game's background, so light and dark sprites both show.
        const int n = static_cast<int>(names.size());
        const int cols = columns > 0 ? columns : std::min(n, 12);
        const int rows = (n + cols - 1) / cols;
        const int gap = std::max(4, size / 8);
        const int w = cols * (size + gap) + gap;
        const int h = rows * (size + gap) + gap;
        Canvas bg(w, h, static_cast<float>(w));
        bg.Fill(Shape::RoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), 0),
                Paint::Vertical(0, palette::kBackgroundTop, static_cast<float>(h),
                                palette::kBackgroundBottom));
        for (int i = 0; i < n; ++i) {
            const float x = static_cast<float>(gap + (i % cols) * (size + gap));
            const float y = static_cast<float>(gap + (i / cols) * (size + gap));
            bg.Fill(Shape::RoundRect(x - 2, y - 2, static_cast<float>(size + 4),
                                     static_cast<float>(size + 4), 8),
                    palette::kPanel);
        }
        result = bg.ToImage();
        for (int i = 0; i < n; ++i) {
            result.Blit(factory.Get(names[static_cast<std::size_t>(i)], size),
                        gap + (i % cols) * (size + gap), gap + (i / cols) * (size + gap));
        }
    }
    if (out.empty()) out = names.size() == 1 ? names[0] + ".png" : "sprites.png";
    if (!WritePng(result, out)) return Fail("sprite: cannot write " + out);
    std::cout << "file: " << out << "\nwidth: " << result.width() << "\nheight: " << result.height()
              << "\nsprites: " << names.size() << '\n';
    return 0;
}

}  // namespace

Command AddSpriteCommand(CLI::App& root, CommonOptions& common) {
    CLI::App* app = AddCommandApp(root, "sprite", "draw sprites to a PNG", common);
    auto args = std::make_shared<SpriteArgs>();
    app->add_option("NAME", args->words,
                    "a sprite, or a range of them such as WS{001..040}; several make a sheet")
        ->required();
    AddWholeOption(*app, "--size", args->size, 1, 1024, "the size of one sprite in pixels")
        ->capture_default_str();
    AddWholeOption(*app, "--columns", args->columns, 1, 200,
                   "sprites per row of a sheet (default: up to 12)");
    app->add_option("--out", args->out, "the PNG to write (default NAME.png or sprites.png)")
        ->type_name("FILE")
        ->check(NotEmpty("a file name"));
    return {app, [args] { return DrawSprites(*args); }};
}

}  // namespace dawnforge
