// `dawnforge sprite NAME... [--size N] [--out FILE] [--columns C]` (or `--list`): draws sprites to
// a PNG for review. Several names (or a range such as "WS{001..040}") make a contact sheet.

#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/commands/commands.h"
#include "content/content_paths.h"
#include "content/game_content.h"
#include "platform/art/canvas.h"
#include "platform/art/palette.h"
#include "platform/art/png_writer.h"
#include "platform/art/sprite_factory.h"

namespace dawnforge {

namespace {

// Accepts a string only when all of it is a number within lo..hi. from_chars stops at the first
// character it can't use, so "12x" fails on the pointer check and an empty string on the error
// code. out keeps its old value on failure.
bool ParseCount(const std::string& s, int lo, int hi, int& out) {
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Expands one "{a..b}" range; a leading zero in `a` keeps that many digits ("{001..012}").
bool Expand(const std::string& word, std::vector<std::string>& out) {
    // A word without a brace is finished and goes out as it stands, which also ends the recursion
    // below.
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
    // Both ends are included and must ascend. The limit on b - a allows up to 5001 names for one
    // range; a second range in the same word multiplies that.
    if (!ParseCount(from, 0, 999999, a) || !ParseCount(to, 0, 999999, b) || b < a || b - a > 5000) {
        return false;
    }
    // "{08..11}" gives width 2 and so 08, 09, 10, 11, while "{8..11}" gives width 0 and no
    // padding. A lone "0" is not taken as a leading zero.
    const std::size_t width = from.size() > 1 && from[0] == '0' ? from.size() : 0;
    for (int i = a; i <= b; ++i) {
        std::string n = std::to_string(i);
        if (n.size() < width) n.insert(0, width - n.size(), '0');
        // The number replaces the braces and the new word is expanded again, so a later range in
        // the tail gets its turn. The first range varies slowest: "A{1..2}B{1..2}" becomes A1B1,
        // A1B2, A2B1, A2B2.
        if (!Expand(word.substr(0, open) + n + word.substr(close + 1), out)) return false;
    }
    return true;
}

struct SpriteArgs {
    int size = 128;
    // 0 means not given, since the option itself accepts 1 to 200; DrawSprites then picks the
    // number.
    int columns = 0;
    bool list = false;
    std::string out;
    std::vector<std::string> words;
};

// The numbered sprites of things the tables hold, by the game's ids: a weapon, artifact or
// totem picture exists only for a row of its table.
struct TableSprites {
    std::string prefix;
    int digits;  // 0: as many as the number has
    std::vector<int32_t> ids;

    // Pads to at least `digits` and never cuts: with 3 digits, id 7 under "WS" is WS007 and id
    // 1234 is WS1234.
    std::string Name(int32_t id) const {
        std::string n = std::to_string(id);
        if (n.size() < static_cast<size_t>(digits)) n.insert(0, digits - n.size(), '0');
        return prefix + n;
    }
};

std::vector<TableSprites> SpritesOfTables(const CommonOptions& common) {
    GameContent content;
    // Content that does not load is no error here. With no tables, NotASprite relies on the
    // factory alone, and ListSprites prints every numbered family as a pattern.
    if (!LoadGameContent(ContentDirectory(common.content_dir), content).empty()) return {};
    auto ids = [](const auto& rows) {
        std::vector<int32_t> out;
        for (const auto& [id, row] : rows) out.push_back(id);
        // Sorted here so that the listing runs by id whatever order the table's container has.
        std::sort(out.begin(), out.end());
        return out;
    };
    const DataTableManager& t = content.tables;
    return {{"WS", 3, ids(t.weapon_rows)},
            {"AR", 0, ids(t.artifact_rows)},
            {"tb_", 0, ids(t.totem_rows)}};
}

// Why `name` is not a sprite, or "" when it is.
std::string NotASprite(const std::string& name, const std::vector<TableSprites>& tables) {
    // The factory must know the name first; a name with a table's prefix must then also belong to
    // a row of that table.
    if (!SpriteFactory::Knows(name)) return "no sprite named '" + name + "'";
    for (const TableSprites& t : tables) {
        if (!name.starts_with(t.prefix)) continue;
        bool known = false;
        // Compares the whole written name, not the number, so "WS1" does not match id 1, whose
        // name is WS001.
        for (int32_t id : t.ids) known = known || t.Name(id) == name;
        if (!known) {
            return "no sprite named '" + name + "': the tables have no " + t.prefix + " " +
                   name.substr(t.prefix.size()) + " (see 'dawnforge sprite --list')";
        }
    }
    return {};
}

int ListSprites(const std::vector<TableSprites>& tables) {
    for (std::string_view n : SpriteFactory::FixedNames()) std::cout << n << '\n';
    for (const TableSprites& t : tables) {
        for (int32_t id : t.ids) std::cout << t.Name(id) << '\n';
    }
    // The families the tables do not number, as patterns.
    for (std::string_view pattern : SpriteFactory::NumberedNames()) {
        // A pattern is dropped when '#' directly follows a table's prefix, because the ids printed
        // above already cover it. A longer name that merely shares the prefix is kept.
        const bool from_table = std::any_of(tables.begin(), tables.end(), [&](const auto& t) {
            return pattern.starts_with(t.prefix) && pattern.size() > t.prefix.size() &&
                   pattern[t.prefix.size()] == '#';
        });
        if (!from_table) std::cout << pattern << '\n';
    }
    return 0;
}

// Expands and checks every name before drawing, so one bad name ends the command with no file
// written.
int DrawSprites(const SpriteArgs& args, const CommonOptions& common) {
    const auto tables = SpritesOfTables(common);
    // The list wins over names given beside it.
    if (args.list) return ListSprites(tables);
    const int size = args.size;
    const int columns = args.columns;
    std::string out = args.out;
    std::vector<std::string> names;
    for (const std::string& w : args.words) {
        if (!Expand(w, names)) return Fail("sprite: bad range in '" + w + "'");
    }
    if (names.empty()) return Fail("sprite: name a sprite, e.g. dawnforge sprite WS001");
    for (const auto& n : names) {
        if (const std::string why = NotASprite(n, tables); !why.empty()) {
            return Fail("sprite: " + why);
        }
    }

    SpriteFactory factory;
    Image result;
    // One name gives the bare sprite, without the sheet's background or margin. A range that
    // expands to a single name counts as one too.
    if (names.size() == 1) {
        result = factory.Get(names[0], size);
    } else {
        // A contact sheet on the game's background, so light and dark sprites both show.
        const int n = static_cast<int>(names.size());
        // A given column count is used even when there are fewer names, which leaves empty places
        // on the right.
        const int cols = columns > 0 ? columns : std::min(n, 12);
        // Rounds up so a partly filled last row counts: 25 names in 12 columns make 3 rows.
        const int rows = (n + cols - 1) / cols;
        // An eighth of the sprite, but at least 4 pixels. Each column takes size + gap and one
        // more gap closes the edge: 3 columns of 128 are 3 * 144 + 16 = 448 wide.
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
            // The panel reaches 2 pixels past the sprite on each side, so at the smallest gap of 4
            // neighbouring panels meet without overlapping.
            bg.Fill(Shape::RoundRect(x - 2, y - 2, static_cast<float>(size + 4),
                                     static_cast<float>(size + 4), 8),
                    palette::kPanel);
        }
        result = bg.ToImage();
        // The sprites go over the finished background, at the positions the panels were given.
        // Both loops must keep the same grid formula, or sprites and panels drift apart.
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
    // The options write into these fields when the command line is parsed, after this function has
    // returned. The shared pointer captured by the action keeps them alive until then; common is
    // held by reference and must outlive the command.
    auto args = std::make_shared<SpriteArgs>();
    app->add_option("NAME", args->words,
                    "a sprite, or a range of them such as WS{001..040}; several make a sheet");
    app->add_flag("--list", args->list, "list the sprite names (# stands for a number)");
    AddWholeOption(*app, "--size", args->size, 1, 1024, "the size of one sprite in pixels")
        ->capture_default_str();
    AddWholeOption(*app, "--columns", args->columns, 1, 200,
                   "sprites per row of a sheet (default: up to 12)");
    app->add_option("--out", args->out, "the PNG to write (default NAME.png or sprites.png)")
        ->type_name("FILE")
        ->check(NotEmpty("a file name"));
    return {app, [args, &common] { return DrawSprites(*args, common); }};
}

}  // namespace dawnforge
