/*
 * Turns a sprite name and a pixel size into an image and keeps each result for later requests. Get
 * looks up a key made of both; on a miss Draw takes a picture supplied from outside if there is
 * one, else Parse splits the name into a family and up to two numbers, and a switch hands these to
 * the matching drawing routine. Ask supplies grades, shapes and rarities from the catalogue or
 * from a formula. Cached images depend on the catalogue, so replacing it empties the cache.
 * Unknown names get a placeholder and are recorded once.
 */
#include "platform/art/sprite_factory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/art/painter.h"
#include "platform/log/log.h"

namespace dawnforge {

namespace {

using art::Pen;

// What Parse recognises and Draw switches on. Several names may share one family and differ only
// in the numbers kept in Parsed.
enum class Family {
    kWeapon,
    kArtifact,
    kHeroIcon,
    kSkill,
    kStarFull,
    kStarEmpty,
    kSwitchOn,
    kSwitchOff,
    kArmor,
    kCharm,
    kTotem,
    kGear,
    kGeneric,
    kScroll,
    kGold,
    kGem,
    kRuby,
    kBossCoin,
    kBlackGem,
    kSilverKey,
    kGoldKey,
    kPotion,
    kPot,
    kLantern,
    kFlag,
    kPickupCoin,
    kPickupGem,
    kPickupBossCoin,
    kEffect,
    kRedDot,
    kUiPanel,
    kAppIcon,
    kSlotFrame,
    kTile,
    kBackdrop,
    kHeroFigure,
    kMonsterFigure,
    kBossFigure,
    kPet,
};

// A name taken apart. For armor `a` is the piece and `b` the number from the name; for a generic
// item `a` is the kind and `b` the index. Other families use `a` alone, as an index or a variant,
// and leave `b` at 0.
struct Parsed {
    Family family;
    int a = 0;
    int b = 0;
};

// A plain decimal number as the game writes it: digits only, no sign, no leading zeros.
std::optional<int> Number(std::string_view s) {
    // Six digits at most, so the largest value, 999999, fits an int without overflow.
    if (s.empty() || s.size() > 6) return std::nullopt;
    // One spelling per number: "0" and "7" pass, "07" does not, so two names cannot mean the same
    // picture by padding alone.
    if (s.size() > 1 && s[0] == '0') return std::nullopt;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return std::nullopt;
    }
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// The number that makes up the whole rest of `name` after `prefix`; nothing if the prefix is
// absent or anything but a plain number follows. "tile_12" with "tile_" gives 12, while "tile_"
// and "tile_1x" give nothing.
std::optional<int> After(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    return Number(name.substr(prefix.size()));
}

// Armor piece by the kind number in its picture name ("eq_11_" is piece 0, ...).
int ArmorPieceOfKind(int kind) {
    // Pieces 5 and 6 have no kind number here because Parse assigns them to the "sd_" and "PA"
    // names. The -1 tells Parse to try the other "eq_" meanings.
    switch (kind) {
        case 11:
            return 0;
        case 3:
            return 1;
        case 9:
            return 2;
        case 4:
            return 3;
        case 5:
            return 4;
        case 8:
            return 7;
        default:
            return -1;
    }
}

// One row for a name that is matched whole; `a` picks the variant within the family, such as which
// effect or which panel.
struct Fixed {
    std::string_view name;
    Family family;
    int a;
};

// FixedNames returns the rows in this order, as views of these literals, which live as long as the
// program.
constexpr Fixed kFixed[] = {
    {"star_full", Family::kStarFull, 0},
    {"star_empty", Family::kStarEmpty, 0},
    {"BTN_ON", Family::kSwitchOn, 0},
    {"BTN_OFF", Family::kSwitchOff, 0},
    {"Icon_Gold", Family::kGold, 0},
    {"Icon_Gem", Family::kGem, 0},
    {"Icon_Ruby", Family::kRuby, 0},
    {"Icon_Bosscoin", Family::kBossCoin, 0},
    {"Icon_Bcoin", Family::kBossCoin, 0},
    {"Icon_Blackgem", Family::kBlackGem, 0},
    {"Key_Sliver", Family::kSilverKey, 0},
    {"Key_Gold", Family::kGoldKey, 0},
    {"potion", Family::kPotion, 0},
    {"pot", Family::kPot, 0},
    {"lantern", Family::kLantern, 0},
    {"flag", Family::kFlag, 0},
    {"pickup_coin", Family::kPickupCoin, 0},
    {"pickup_gem", Family::kPickupGem, 0},
    {"pickup_bosscoin", Family::kPickupBossCoin, 0},
    {"fx_hit", Family::kEffect, 0},
    {"fx_hit_player", Family::kEffect, 1},
    {"fx_dust", Family::kEffect, 2},
    {"fx_heal", Family::kEffect, 3},
    {"fx_ping", Family::kEffect, 4},
    {"fx_clear", Family::kEffect, 5},
    {"red_dot", Family::kRedDot, 0},
    {"ui_panel", Family::kUiPanel, 0},
    {"ui_inset", Family::kUiPanel, 1},
    {"ui_button", Family::kUiPanel, 2},
    {"ui_button_secondary", Family::kUiPanel, 3},
    {"app_icon", Family::kAppIcon, 0},
};

// Exact names go first, then the numbered families. The order of the prefix tests does not matter:
// After wants only digits behind the prefix, so "sd_4" cannot pass as "S" and "C3" fits no other
// family.
std::optional<Parsed> Parse(std::string_view n) {
    for (const Fixed& f : kFixed) {
        if (n == f.name) return Parsed{f.family, f.a};
    }
    // Weapons can't go through After, since Number refuses leading zeros. The length test fixes
    // the digits at three, so "WS7" and "WS0007" are unknown names.
    if (n.size() == 5 && n.starts_with("WS")) {
        // Always three digits, leading zeros included ("WS007").
        int v = 0;
        for (char ch : n.substr(2)) {
            if (ch < '0' || ch > '9') return std::nullopt;
            // For "WS042" v goes 0, 4, 42.
            v = v * 10 + (ch - '0');
        }
        return Parsed{Family::kWeapon, v};
    }
    if (auto v = After(n, "AR")) return Parsed{Family::kArtifact, *v};
    if (auto v = After(n, "C")) return Parsed{Family::kHeroIcon, *v};
    if (auto v = After(n, "S")) return Parsed{Family::kSkill, *v};
    if (auto v = After(n, "sd_")) return Parsed{Family::kArmor, 5, *v};
    if (auto v = After(n, "PA")) return Parsed{Family::kArmor, 6, *v};
    if (auto v = After(n, "tb_")) return Parsed{Family::kTotem, *v};
    if (auto v = After(n, "cs_")) return Parsed{Family::kScroll, *v};
    if (auto v = After(n, "tile_")) return Parsed{Family::kTile, *v};
    if (auto v = After(n, "bg_")) return Parsed{Family::kBackdrop, *v};
    if (auto v = After(n, "hero_")) return Parsed{Family::kHeroFigure, *v};
    if (auto v = After(n, "pet_")) return Parsed{Family::kPet, *v};
    if (auto v = After(n, "monster_")) return Parsed{Family::kMonsterFigure, *v};
    if (auto v = After(n, "boss_")) return Parsed{Family::kBossFigure, *v};
    if (auto v = After(n, "ui_slot_")) return Parsed{Family::kSlotFrame, *v};
    // "eq_KIND_INDEX" is split at the first underscore after the prefix. "eq_5_12" has kind 5 and
    // index 12, which is armor piece 4, number 12. A second underscore, as in "eq_5_1_2", leaves
    // "1_2" for the index and Number refuses it.
    if (n.starts_with("eq_")) {
        const std::string_view rest = n.substr(3);
        const auto us = rest.find('_');
        if (us == std::string_view::npos) return std::nullopt;
        const auto kind = Number(rest.substr(0, us));
        const auto index = Number(rest.substr(us + 1));
        if (!kind || !index) return std::nullopt;
        if (const int piece = ArmorPieceOfKind(*kind); piece >= 0) {
            return Parsed{Family::kArmor, piece, *index};
        }
        if (*kind == 13) return Parsed{Family::kCharm, *index};
        if (*kind == 17) return Parsed{Family::kGear, *index};
        // A kind without a family of its own is still a known name, so both numbers are kept for
        // the generic drawing.
        return Parsed{Family::kGeneric, *kind, *index};
    }
    return std::nullopt;
}

// Asks the catalogue function if it is set, otherwise takes `fallback`. The clamp covers both, so
// the drawing routines get a value in lo..hi whatever the tables hold or the formula yields.
int Ask(const std::function<int(int)>& f, int index, int fallback, int lo, int hi) {
    return std::clamp(f ? f(index) : fallback, lo, hi);
}

}  // namespace

SpriteFactory::SpriteFactory(SpriteCatalogue catalogue) : catalogue_(std::move(catalogue)) {}

// Clearing the cache destroys its images, so a reference obtained from Get before this call must
// be fetched again. Outside pictures and the record of unknown names are kept.
void SpriteFactory::SetCatalogue(SpriteCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
    cache_.clear();
}

int WeaponShapeNumber(std::string_view name) {
    // The position in this list is the shape number. Draw's fallback (% 10) and its clamp to 0..9
    // rely on there being ten entries, so a change here must be matched there.
    static constexpr std::string_view kNames[] = {"sword",      "axe",  "spear",  "dagger",
                                                  "hammer",     "mace", "scythe", "katana",
                                                  "greatsword", "staff"};
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (kNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// Goes by the name's form alone: a name known only through SetPicture gives false, although Get
// would draw its picture.
bool SpriteFactory::Knows(std::string_view name) {
    return Parse(name).has_value();
}

std::vector<std::string_view> SpriteFactory::FixedNames() {
    std::vector<std::string_view> out;
    for (const Fixed& f : kFixed) out.push_back(f.name);
    return out;
}

std::vector<std::string_view> SpriteFactory::NumberedNames() {
    // Written by hand to match the prefixes in Parse; a family added there needs its entry here
    // too.
    return {"WS###",  "AR#",  "C#",     "S#",    "sd_#",      "PA#",    "tb_#",      "cs_#",
            "tile_#", "bg_#", "hero_#", "pet_#", "monster_#", "boss_#", "ui_slot_#", "eq_KIND_#"};
}

const Image& SpriteFactory::Get(std::string_view name, int size) {
    // Clamped before the key is built, so requests for 1024 and 5000 share one entry.
    size = std::clamp(size, 1, 1024);
    std::string key(name);
    // "WS007" at 64 pixels is stored as "WS007@64". Each size is drawn and kept separately rather
    // than scaled from another.
    key += '@';
    key += std::to_string(size);
    if (auto it = cache_.find(key); it != cache_.end()) return *it->second;
    auto img = std::make_unique<Image>(Draw(name, size));
    // The map owns the image through a pointer, so later insertions do not move it and the
    // returned reference holds.
    return *cache_.emplace(std::move(key), std::move(img)).first->second;
}

void SpriteFactory::SetPicture(std::string name, Image picture) {
    pictures_[std::move(name)] = std::move(picture);
}

namespace {

// `src` fitted into a transparent size x size square, aspect kept, sampled bilinearly.
Image FitPicture(const Image& src, int size) {
    Image out(size, size);
    // An empty source leaves the square transparent, and the divisions below never see a zero
    // width or height.
    if (src.width() <= 0 || src.height() <= 0) return out;
    // The smaller ratio makes the longer side fill the square. A 128 x 64 source at size 64 gives
    // scale 0.5, so w = 64, h = 32, and y0 = 16 centres it with equal bands above and below.
    const float scale = std::min(static_cast<float>(size) / static_cast<float>(src.width()),
                                 static_cast<float>(size) / static_cast<float>(src.height()));
    // At least one pixel, or a very thin source would vanish: 1000 x 1 at size 64 has a scaled
    // height of 0.064, which truncates to 0.
    const int w = std::max(1, static_cast<int>(static_cast<float>(src.width()) * scale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(src.height()) * scale));
    const int x0 = (size - w) / 2, y0 = (size - h) / 2;
    for (int y = 0; y < h; ++y) {
        // Maps the centre of the output pixel back to source coordinates. At scale 0.5, y = 0
        // gives 0.5 / 0.5 - 0.5 = 0.5, halfway between source rows 0 and 1. When enlarging, the
        // first rows come out below 0, hence the clamp.
        const float sy = std::clamp((static_cast<float>(y) + 0.5f) / scale - 0.5f, 0.0f,
                                    static_cast<float>(src.height() - 1));
        const int iy = static_cast<int>(sy);
        // On the last row the neighbour is the row itself, which keeps the read inside the source.
        const int iy1 = std::min(iy + 1, src.height() - 1);
        const float fy = sy - static_cast<float>(iy);
        for (int x = 0; x < w; ++x) {
            const float sx = std::clamp((static_cast<float>(x) + 0.5f) / scale - 0.5f, 0.0f,
                                        static_cast<float>(src.width() - 1));
            const int ix = static_cast<int>(sx);
            const int ix1 = std::min(ix + 1, src.width() - 1);
            const float fx = sx - static_cast<float>(ix);
            // Blends one channel of the four surrounding pixels, first along x in both rows, then
            // along y. The weights add up to 1, so the rounded result stays within 0..255.
            auto mix = [&](auto channel) {
                const float top =
                    channel(src.At(ix, iy)) * (1 - fx) + channel(src.At(ix1, iy)) * fx;
                const float bot =
                    channel(src.At(ix, iy1)) * (1 - fx) + channel(src.At(ix1, iy1)) * fx;
                return static_cast<uint8_t>(std::lround(top * (1 - fy) + bot * fy));
            };
            Rgba8 d;
            d.r = mix([](const Rgba8& p) { return static_cast<float>(p.r); });
            d.g = mix([](const Rgba8& p) { return static_cast<float>(p.g); });
            d.b = mix([](const Rgba8& p) { return static_cast<float>(p.b); });
            d.a = mix([](const Rgba8& p) { return static_cast<float>(p.a); });
            out.Set(x0 + x, y0 + y, d);
        }
    }
    return out;
}

}  // namespace

Image SpriteFactory::Draw(std::string_view name, int size) {
    // Checked before Parse, so an outside picture takes precedence over a built-in one of the same
    // name and is not logged as unknown.
    if (auto it = pictures_.find(name); it != pictures_.end()) return FitPicture(it->second, size);
    Canvas c(size, size, art::kUnits);
    const auto parsed = Parse(name);
    if (!parsed) {
        // The set tells whether the name is new and the vector keeps the order of first requests.
        // The same name at another size is drawn again but not logged again.
        if (unknown_.emplace(name).second) {
            unknown_order_.emplace_back(name);
            LogInfo("sprite: no picture named '" + std::string(name) + "'");
        }
        art::DrawMissing(c);
        return c.ToImage();
    }
    Pen pen(c);
    const int a = parsed->a;
    const int b = parsed->b;
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a new Family without a case. Cases that break share the canvas `c`; those that return
    // produce an image of their own.
    switch (parsed->family) {
        // For weapon 7 the fallbacks are grade 1 + 6 % 5 = 2 and shape 6 % 10 = 6, the scythe. The
        // max keeps index 0 from going negative, so it gets grade 1 and shape 0.
        case Family::kWeapon:
            // Without a catalogue the shapes go round in the table's order of ten.
            art::DrawWeapon(pen, a,
                            Ask(catalogue_.weapon_grade, a, 1 + std::max(a - 1, 0) % 5, 1, 5),
                            Ask(catalogue_.weapon_shape, a, std::max(a - 1, 0) % 10, 0, 9));
            break;
        // Artifact 9 falls back to grade 1 + 8 / 8 % 5 = 2 and effect 1 + 8 % 8 = 1. From artifact
        // 41 the grades start over at 1, as 40 / 8 % 5 is 0.
        case Family::kArtifact:
            // Without a catalogue: AR1..AR8 show the eight effect shapes at grade 1, the next
            // eight at grade 2, and so on.
            art::DrawArtifact(
                pen, a, Ask(catalogue_.artifact_grade, a, 1 + std::max(a - 1, 0) / 8 % 5, 1, 5),
                Ask(catalogue_.artifact_effect, a, 1 + std::max(a - 1, 0) % 8, 1, 8));
            break;
        // The icon is the standing figure at rest with weapon 0, that is, empty-handed; the
        // "hero_" names below hold weapon 1.
        case Family::kHeroIcon:
            art::DrawHeroFigure(pen, a, 0, {});
            break;
        case Family::kSkill:
            art::DrawSkill(pen, a);
            break;
        case Family::kPet:
            art::DrawPet(pen, a);
            break;
        case Family::kStarFull:
        case Family::kStarEmpty:
            art::DrawStar(pen, parsed->family == Family::kStarFull);
            break;
        case Family::kSwitchOn:
        case Family::kSwitchOff:
            art::DrawSwitch(pen, parsed->family == Family::kSwitchOn);
            break;
        case Family::kArmor:
            // Numbers outside 1..30 borrow the nearest look: "eq_11_0" is drawn as 1 and
            // "eq_11_45" as 30.
            art::DrawArmor(pen, a, std::clamp(b, 1, 30));
            break;
        case Family::kCharm:
            art::DrawCharm(pen, a);
            break;
        // Without a catalogue the rarity rises every five totems: 1 to 5 get 1, 6 to 10 get 2, and
        // from 26 on it stays at 6 through the clamp.
        case Family::kTotem:
            art::DrawTotemItem(pen, a,
                               Ask(catalogue_.totem_rarity, a, 1 + std::max(a - 1, 0) / 5, 1, 6));
            break;
        case Family::kGear:
            art::DrawGear(pen, a);
            break;
        case Family::kGeneric:
            art::DrawGenericItem(pen, a, b);
            break;
        case Family::kScroll:
            art::DrawScroll(pen, a);
            break;
        case Family::kGold:
            art::DrawCoin(pen, palette::kGold, 0);
            break;
        case Family::kGem:
            art::DrawGem(pen, palette::kGem, 0);
            break;
        case Family::kRuby:
            art::DrawGem(pen, Color::Hex(0xff3050), 1);
            break;
        case Family::kBossCoin:
            art::DrawCoin(pen, palette::kBossCoin, 1);
            break;
        case Family::kBlackGem:
            art::DrawGem(pen, Color::Hex(0x3a3050), 2);
            break;
        case Family::kSilverKey:
            art::DrawKey(pen, palette::kSilverKey);
            break;
        case Family::kGoldKey:
            art::DrawKey(pen, palette::kGoldKey);
            break;
        case Family::kPotion:
            art::DrawPotion(pen, Color::Hex(0xff3b4d));
            break;
        case Family::kPot:
            art::DrawPot(pen);
            break;
        case Family::kLantern:
            art::DrawLantern(pen);
            break;
        case Family::kFlag:
            art::DrawFlag(pen);
            break;
        case Family::kPickupCoin:
            art::DrawCoin(pen, palette::kGold, 0);
            break;
        case Family::kPickupGem:
            art::DrawGem(pen, palette::kGem, 0);
            break;
        case Family::kPickupBossCoin:
            art::DrawCoin(pen, palette::kBossCoin, 1);
            break;
        case Family::kEffect:
            art::DrawEffect(pen, a);
            break;
        case Family::kRedDot:
            art::DrawRedDot(c);
            break;
        case Family::kUiPanel:
            art::DrawUiPanel(c, a);
            break;
        case Family::kSlotFrame:
            art::DrawSlotFrame(c, a);
            break;
        case Family::kAppIcon:
            // The game's mark: a top-grade blade in its slot frame.
            art::DrawSlotFrame(c, 5);
            // Drawn after the frame so that it lies on top. Grade and shape are constants instead
            // of Ask results, so the icon stays the same whatever catalogue is set.
            art::DrawWeapon(pen, 5, 5, 0);
            break;
        case Family::kTile:
            return DrawTile(a, size);
        case Family::kBackdrop: {
            // Back to front: each Blit goes over what is already there, and the hill layers are
            // transparent above the hills, so the sky shows through.
            Image img = DrawBackdrop(a, BackdropLayer::kSky, size, size);
            img.Blit(DrawBackdrop(a, BackdropLayer::kFarHills, size, size), 0, 0);
            img.Blit(DrawBackdrop(a, BackdropLayer::kNearHills, size, size), 0, 0);
            return img;
        }
        case Family::kHeroFigure:
            return DrawFigure({FigureKind::kHero, a, 0, 1}, {}, size);
        case Family::kMonsterFigure:
            return DrawFigure({FigureKind::kMonster, a, 0, 0}, {}, size);
        // The same figure as "monster_" with the same number, but with rank 2, which adds the boss
        // aura.
        case Family::kBossFigure:
            return DrawFigure({FigureKind::kMonster, a, 2, 0}, {}, size);
    }
    return c.ToImage();
}

Image SpriteFactory::DrawFigure(const FigureSpec& figure, const FigurePose& pose, int size) const {
    // Callers reach this directly as well as through Draw, so the size is clamped here too.
    size = std::clamp(size, 1, 1024);
    Canvas c(size, size, art::kUnits);
    Pen pen(c);
    // Each kind reads only its own fields: `weapon` is ignored for monsters, `rank` and `variant`
    // for heroes. The catalogue is not consulted.
    if (figure.kind == FigureKind::kHero) {
        art::DrawHeroFigure(pen, figure.index, figure.weapon, pose);
    } else {
        art::DrawMonsterFigure(pen, figure.index, figure.rank, pose, figure.variant);
    }
    return c.ToImage();
}

}  // namespace dawnforge
