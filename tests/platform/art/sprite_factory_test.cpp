/*
 * Checks the pictures a SpriteFactory draws from a name and a pixel size. Two helpers build the
 * full list of valid names, and the tests then look at coverage, handling of unknown names,
 * caching, size limits and the colours and shapes that a SpriteCatalogue selects. Appearance is
 * judged by counting pixels near a colour or by sampling single points, so the drawing can change
 * in detail as long as those traits hold. Catalogue values come from small callbacks, and a test
 * sets just the ones it needs.
 */
#include "platform/art/sprite_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art_test_util.h"
#include "platform/art/palette.h"

namespace dawnforge {
namespace {

using test::CountPixels;
using test::LooksMissing;
using test::Near;

// Pads to three digits, so 7 becomes "007". The argument must be between 0 and 999: a longer
// number would make the unsigned subtraction wrap around to a huge length.
std::string Pad3(int i) {
    std::string s = std::to_string(i);
    return std::string(3 - s.size(), '0') + s;
}

// Every sprite name the game asks for, from the game's sprite list with its patterns
// expanded over their index ranges.
std::vector<std::string> GameSpriteNames() {
    std::vector<std::string> names;
    // Both ends are included, and the index is written without leading zeros.
    auto range = [&](const std::string& prefix, int lo, int hi) {
        for (int i = lo; i <= hi; ++i) names.push_back(prefix + std::to_string(i));
    };
    // Starts at 1 because WS000, the empty slot, is in the scene list instead.
    for (int i = 1; i <= 999; ++i) names.push_back("WS" + Pad3(i));
    range("AR", 0, 200);
    range("C", 0, 10);
    range("S", 0, 28);
    for (const char* prefix :
         {"eq_11_", "eq_3_", "eq_9_", "eq_4_", "eq_5_", "sd_", "PA", "eq_8_"}) {
        range(prefix, 1, 30);
    }
    range("eq_13_", 1, 6);
    range("tb_", 1, 31);  // the merge result of item 30 asks for tb_31
    range("eq_17_", 1, 99);
    range("cs_", 1, 6);
    range("eq_0_", 0, 5);
    range("eq_98_", 5, 7);
    range("eq_99_", 3, 4);
    range("eq_2_", 1, 3);
    // The spelling Key_Sliver is the one the factory knows. Key_Silver is expected to be unknown
    // in a later test, so correcting it here would break the lookup.
    for (const char* n :
         {"star_full", "star_empty", "BTN_ON", "BTN_OFF", "Icon_Gold", "Icon_Gem", "Icon_Ruby",
          "Icon_Bosscoin", "Icon_Bcoin", "Icon_Blackgem", "Key_Sliver", "Key_Gold"}) {
        names.emplace_back(n);
    }
    return names;
}

// Pictures the list leaves to the scenes; the factory names them itself.
std::vector<std::string> SceneSpriteNames() {
    std::vector<std::string> names = {"potion",
                                      "pot",
                                      "lantern",
                                      "flag",
                                      "pickup_coin",
                                      "pickup_gem",
                                      "pickup_bosscoin",
                                      "fx_hit",
                                      "fx_hit_player",
                                      "fx_dust",
                                      "fx_heal",
                                      "fx_ping",
                                      "red_dot",
                                      "ui_panel",
                                      "ui_inset",
                                      "ui_button",
                                      "ui_button_secondary",
                                      "WS000"};
    // Six families with indices 0 to 7 add 48 names.
    for (int i = 0; i < 8; ++i) {
        for (const char* p : {"tile_", "bg_", "hero_", "monster_", "boss_", "ui_slot_"}) {
            names.push_back(p + std::to_string(i));
        }
    }
    return names;
}

TEST(SpriteFactory, EveryGameNameDrawsAPicture) {
    SpriteFactory f;
    auto names = GameSpriteNames();
    const auto scene = SceneSpriteNames();
    names.insert(names.end(), scene.begin(), scene.end());
    for (const auto& n : names) {
        // Stops at the first unknown name, since the picture checks below would mean nothing for
        // it.
        ASSERT_TRUE(SpriteFactory::Knows(n)) << n;
        const Image& img = f.Get(n, 24);
        ASSERT_EQ(img.width(), 24) << n;
        ASSERT_EQ(img.height(), 24) << n;
        EXPECT_FALSE(LooksMissing(img)) << n;
        EXPECT_GT(test::AlphaSum(img), 0) << n << " is blank";
    }
    // One factory served the whole list, so a single unrecognised request anywhere would show up
    // here.
    EXPECT_TRUE(f.UnknownNames().empty());
}

TEST(SpriteFactory, UnknownNamesDrawTheCheckerAndAreReportedOnce) {
    SpriteFactory f;
    // Near misses of valid names: too few or too many digits, a leading zero, a sign, a missing
    // index, a stray space or trailing letters. The order matters, because the report is compared
    // with this list as a whole.
    const std::vector<std::string> bad = {"WS01", "WS0001", "WSabc",      "AR01",  "AR-1",
                                          "C",    "S 1",    "eq_13",      "eq__1", "eq_x_1",
                                          "star", "",       "Key_Silver", "tb_1x", "cs_"};
    for (const auto& n : bad) {
        EXPECT_FALSE(SpriteFactory::Knows(n)) << n;
        EXPECT_TRUE(LooksMissing(f.Get(n, 32))) << n;
        EXPECT_TRUE(LooksMissing(f.Get(n, 16))) << n;  // another size: still one report
    }
    // Each name was requested twice but must appear once, in the order of first request.
    EXPECT_EQ(f.UnknownNames(), bad);
}

TEST(SpriteFactory, SameNameSamePixelsAndCached) {
    SpriteFactory a;
    SpriteFactory b;
    // Two separate factories must agree pixel for pixel, which shows that drawing depends on the
    // name and size and not on earlier requests or random state.
    for (const char* n : {"WS123", "AR17", "C4", "S12", "tb_9", "eq_17_23", "bg_3", "monster_5"}) {
        const Image& first = a.Get(n, 64);
        EXPECT_EQ(&first, &a.Get(n, 64)) << n;  // cached, and the reference stays put
        EXPECT_EQ(first, b.Get(n, 64)) << n;
        EXPECT_NE(first, a.Get(n, 48)) << n;
    }
    // Eight names at two sizes, 64 and 48, make 16 entries; the repeated request at 64 adds none.
    // This has to be checked before the lines below, which request further pictures.
    EXPECT_EQ(a.cached(), 16u);
    // Neighbouring indices look different.
    EXPECT_NE(a.Get("WS010", 64), a.Get("WS011", 64));
    EXPECT_NE(a.Get("C1", 64), a.Get("C2", 64));
    EXPECT_NE(a.Get("S1", 64), a.Get("S15", 64));
}

TEST(SpriteFactory, SizesAreClamped) {
    SpriteFactory f;
    // Sizes are held between 1 and 1024, so 0 and -5 both give a single pixel side and 5000 gives
    // 1024.
    EXPECT_EQ(f.Get("Icon_Gold", 0).width(), 1);
    EXPECT_EQ(f.Get("Icon_Gold", -5).height(), 1);
    EXPECT_EQ(f.Get("Icon_Gold", 5000).width(), 1024);
    EXPECT_EQ(f.Get("Icon_Gold", 48).width(), 48);
}

TEST(SpriteFactory, IconsCarryTheDarkOutline) {
    SpriteFactory f;
    const Rgba8 ink = palette::kInk.ToRgba8();
    for (const char* n :
         {"WS001",     "WS500",      "AR1",     "AR5",       "C0",       "C7",       "S3",
          "star_full", "star_empty", "BTN_ON",  "Icon_Gold", "Icon_Gem", "Key_Gold", "cs_3",
          "eq_11_5",   "sd_30",      "eq_13_2", "tb_12",     "eq_17_5",  "eq_0_1",   "potion"}) {
        const Image& img = f.Get(n, 96);
        // Counts fully opaque pixels close to the ink colour, which leaves out the soft edges
        // where the outline blends into transparency.
        const int inked = CountPixels(img, [&](Rgba8 p) { return p.a == 255 && Near(p, ink, 3); });
        EXPECT_GT(inked, 150) << n;
    }
}

// Pixels of the glow: partly transparent and exactly the grade colour.
int GlowPixels(const Image& img, Color grade) {
    const Rgba8 g = grade.ToRgba8();
    // The alpha limits keep out both nearly invisible pixels and the solid body of the icon, which
    // could contain the same colour. The small tolerance leaves room for rounding.
    return CountPixels(img, [&](Rgba8 p) { return p.a > 8 && p.a < 200 && Near(p, g, 6); });
}

TEST(SpriteFactory, TheGradeColourDrivesTheGlow) {
    for (int grade = 1; grade <= 5; ++grade) {
        SpriteCatalogue cat;
        cat.weapon_grade = [grade](int) { return grade; };
        cat.artifact_grade = [grade](int) { return grade; };
        // A fresh factory for each grade means no picture cached under another grade can be
        // returned.
        SpriteFactory f(cat);
        for (const char* n : {"WS001", "WS042", "WS777", "AR3", "AR12"}) {
            const Image& img = f.Get(n, 128);
            EXPECT_GT(GlowPixels(img, GradeColor(grade)), 300) << n << " grade " << grade;
            // The glow must also lack the other grades' colours, not just contain its own. The
            // loop begins at 2, so the absence of the grade 1 colour isn't checked.
            for (int other = 2; other <= 5; ++other) {
                if (other == grade) continue;
                EXPECT_LT(GlowPixels(img, GradeColor(other)), 20) << n << " grade " << grade;
            }
        }
    }
    // A higher grade glows wider.
    auto halo = [](int grade) {
        SpriteCatalogue cat;
        cat.weapon_grade = [grade](int) { return grade; };
        SpriteFactory f(cat);
        // Counts partly transparent pixels of any colour, so the two grades are compared by glow
        // area alone.
        return CountPixels(f.Get("WS010", 128), [](Rgba8 p) { return p.a > 0 && p.a < 200; });
    };
    EXPECT_GT(halo(5), halo(2));
}

// Each weapon shape is its own picture, and a new catalogue redraws what the old one drew.
TEST(SpriteFactory, WeaponShapesComeFromTheCatalogue) {
    const struct {
        const char* word;
        int number;
    } kWords[] = {{"sword", 0},  {"axe", 1},    {"spear", 2},  {"dagger", 3},     {"hammer", 4},
                  {"mace", 5},   {"scythe", 6}, {"katana", 7}, {"greatsword", 8}, {"staff", 9},
                  {"Sword", -1}, {"", -1},      {"bow", -1}};
    // Words match by exact case, so "Sword" gives -1 just like a word that names no shape.
    for (const auto& w : kWords) EXPECT_EQ(WeaponShapeNumber(w.word), w.number) << w.word;

    std::vector<std::vector<uint8_t>> seen;
    SpriteFactory f;
    for (int shape = 0; shape <= 9; ++shape) {
        SpriteCatalogue cat;
        cat.weapon_shape = [shape](int) { return shape; };
        // The name and size stay the same in every round, so the pictures can differ only if
        // setting a catalogue discards what was cached.
        f.SetCatalogue(cat);
        const Image& img = f.Get("WS011", 64);
        EXPECT_FALSE(LooksMissing(img)) << shape;
        // The pixels are copied out, four bytes each, because the next catalogue replaces the
        // picture behind the reference. Each shape is then compared with all earlier ones, not
        // just its neighbour.
        const std::vector<uint8_t> bytes(img.bytes(), img.bytes() + img.pixels().size() * 4);
        for (const auto& before : seen) EXPECT_NE(bytes, before) << "shape " << shape;
        seen.push_back(bytes);
    }
}

TEST(SpriteFactory, CatalogueValuesOutsideTheirRangeAreClamped) {
    SpriteCatalogue cat;
    // A grade of 99 must glow in the colour of grade 5, the top of the range. For the effect and
    // rarity values, the test asks only that a real picture is drawn.
    cat.weapon_grade = [](int) { return 99; };
    cat.artifact_effect = [](int) { return -3; };
    cat.totem_rarity = [](int) { return 0; };
    SpriteFactory f(cat);
    EXPECT_GT(GlowPixels(f.Get("WS002", 96), GradeColor(5)), 100);
    EXPECT_FALSE(LooksMissing(f.Get("AR4", 96)));
    EXPECT_FALSE(LooksMissing(f.Get("tb_4", 96)));
}

TEST(SpriteFactory, ColourFamiliesFollowTheRules) {
    SpriteFactory f;
    struct Case {
        const char* name;
        Color colour;
        int min_pixels;
    };
    const Case cases[] = {
        {"cs_2", GradeColor(2), 100},
        {"cs_4", GradeColor(4), 100},
        {"cs_5", GradeColor(5), 100},
        {"eq_13_3", GradeColor(3), 100},
        {"eq_13_6", GradeColor(6), 100},
        {"eq_17_9", AdventurerGradeColor(9), 40},
        {"eq_17_20", AdventurerGradeColor(9), 40},  // stage 20 shares base grade 9
        {"BTN_ON", palette::kSwitchOn, 400},
        {"BTN_OFF", palette::kSwitchOff, 400},
    };
    for (const auto& c : cases) {
        const Rgba8 want = c.colour.ToRgba8();
        // The wide tolerance of 40 accepts shaded variants of the family colour, and partly
        // transparent pixels count too. The minimum must be exceeded, not just reached.
        const int n =
            CountPixels(f.Get(c.name, 128), [&](Rgba8 p) { return p.a > 0 && Near(p, want, 40); });
        EXPECT_GT(n, c.min_pixels) << c.name;
    }
}

TEST(SpriteFactory, SwitchesStarsAndEmptySlots) {
    SpriteFactory f;
    // Samples the middle row of a 128 pixel picture. The white part of the switch sits at three
    // quarters of the width when on and at one quarter when off, so each state is checked at both
    // points.
    auto white_at = [&](const char* n, int x) {
        const Rgba8 p = f.Get(n, 128).At(x, 64);
        return p.a == 255 && p.r > 220 && p.g > 220 && p.b > 220;
    };
    EXPECT_TRUE(white_at("BTN_ON", 96));
    EXPECT_FALSE(white_at("BTN_ON", 32));
    EXPECT_TRUE(white_at("BTN_OFF", 32));
    EXPECT_FALSE(white_at("BTN_OFF", 96));

    // A point just below the centre lies inside the star: the full one is solid and yellowish
    // there, with high red and green and low blue.
    const Rgba8 full = f.Get("star_full", 128).At(64, 72);
    EXPECT_EQ(full.a, 255);
    EXPECT_GT(full.r, 200);
    EXPECT_GT(full.g, 150);
    EXPECT_LT(full.b, 120);
    EXPECT_EQ(f.Get("star_empty", 128).At(64, 72).a, 0);  // outline only

    // Empty slots are faint placeholders, far lighter than a real picture.
    for (auto [empty, real] : {std::pair{"WS000", "WS001"}, {"AR0", "AR1"}}) {
        // The empty slot's summed alpha must be under a third of the real picture's, so a total of
        // 3000 would allow at most 999.
        EXPECT_LT(test::AlphaSum(f.Get(empty, 64)) * 3, test::AlphaSum(f.Get(real, 64))) << empty;
    }
}

}  // namespace
}  // namespace dawnforge
