/*
 * Checks two small display rules without building a screen: a star row fills from the left and
 * holds at most five, and an armour picture's name follows from the piece number and the level.
 */
#include "equipment/item_slot/item_slot_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/weapon_screen/weapon_screen.h"
#include "platform/engine/engine.h"
#include "platform/ui/widget.h"

namespace dawnforge {
namespace {

TEST(GradeStars, FullStarsFirstAndNeverMoreThanFive) {
    Engine engine;
    GameObject& o = engine.CreateObject("Stars");
    auto& stars = o.AddComponent<GradeStars>();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 5; ++i) {
        GameObject& s = engine.CreateObject("Star_" + std::to_string(i), &o);
        sprites.push_back(&s.AddComponent<Sprite>());
        stars.Sprite_Star[static_cast<size_t>(i)] = sprites.back();
    }
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "....."}, {1, "*...."}, {3, "***.."}, {5, "*****"}, {7, "*****"}, {-2, "....."}};
    for (const auto& [n, want] : cases) {
        o.SendMessage("SetStar", n);  // the way the slot buttons reach it
        // Reading the row slot by slot makes a full star in the wrong place fail, not just a wrong
        // count.
        std::string seen;
        for (Sprite* s : sprites) seen += s->spriteName == "star_full" ? "*" : ".";
        EXPECT_EQ(seen, want) << n;
    }
}

TEST(ArmorPictures, ArmorPictureNames) {
    // The level is held to 1 to 30, so 31 and 100 give 30 while 0 and -3 give 1; piece numbers
    // outside 0 to 7 give an empty name.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {0, 1, "eq_11_1"}, {1, 5, "eq_3_5"}, {2, 30, "eq_9_30"}, {3, 31, "eq_4_30"},
        {4, 0, "eq_5_1"},  {5, -3, "sd_1"},  {6, 12, "PA12"},    {7, 100, "eq_8_30"},
        {8, 1, ""},        {-1, 1, ""},
    };
    for (const auto& [piece, lv, name] : cases) {
        EXPECT_EQ(ArmorPictures::ArmorPicture(piece, lv), name) << piece << " " << lv;
    }
}

}  // namespace
}  // namespace dawnforge
