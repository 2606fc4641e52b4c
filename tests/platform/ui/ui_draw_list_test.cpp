/*
 * Checks the fingerprint that stands for a whole list of draw commands. Lists with equal content
 * must give equal values wherever their strings are stored, and a visible change must give a
 * different one. Both tests build their lists with the same helper and compare the results.
 */
#include "platform/ui/ui_draw_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dawnforge {
namespace {

// The order is fixed, and the changes below rely on it: 0 is the rectangle, 1 the sprite, 2 the
// text and 3 the figure. The rectangle leaves kind at its default.
UiDrawList OneOfEach(const std::string& text, const std::string& sprite) {
    UiDrawList list;
    DrawCommand rect;
    rect.rect = {10, 20, 30, 40};
    rect.radius = 8;
    list.commands.push_back(rect);
    DrawCommand pic;
    pic.kind = DrawKind::kSprite;
    pic.sprite = sprite;
    list.commands.push_back(pic);
    DrawCommand words;
    words.kind = DrawKind::kText;
    words.text = text;
    list.commands.push_back(words);
    DrawCommand figure;
    figure.kind = DrawKind::kFigure;
    list.commands.push_back(figure);
    return list;
}

TEST(DrawListFingerprint, TextsAndNamesCountByContentNotByWhereTheyAre) {
    // Separate strings with equal text have their characters at different addresses, so a
    // fingerprint that took in pointers would differ here.
    const std::string a = "Stage 1F", b = "Stage 1F";
    const std::string s1 = "hero_1", s2 = "hero_1";
    EXPECT_EQ(Fingerprint(OneOfEach(a, s1)), Fingerprint(OneOfEach(b, s2)));
}

// Every change a player could see changes the fingerprint.
TEST(DrawListFingerprint, AnyVisibleChangeChangesIt) {
    // Two of the changes capture other_text and other_sprite by reference, so these must outlive
    // the table.
    const std::string text = "Stage 1F", sprite = "hero_1", other_text = "Stage 2F",
                      other_sprite = "hero_2";
    const uint64_t base = Fingerprint(OneOfEach(text, sprite));
    const std::vector<std::pair<const char*, std::function<void(UiDrawList&)>>> changes = {
        {"moved", [](UiDrawList& l) { l.commands[0].rect.x += 1; }},
        {"faded", [](UiDrawList& l) { l.commands[0].color.a = 0.5f; }},
        {"rounder", [](UiDrawList& l) { l.commands[0].radius = 9; }},
        {"bordered", [](UiDrawList& l) { l.commands[0].border_width = 2; }},
        {"turned", [](UiDrawList& l) { l.commands[1].rotation = 5; }},
        {"other picture", [&](UiDrawList& l) { l.commands[1].sprite = other_sprite; }},
        {"cool-down fill", [](UiDrawList& l) { l.commands[1].fill = 0.5f; }},
        {"flipped", [](UiDrawList& l) { l.commands[1].flip_x = true; }},
        {"other text", [&](UiDrawList& l) { l.commands[2].text = other_text; }},
        {"bigger text", [](UiDrawList& l) { l.commands[2].font_size = 40; }},
        {"walk phase", [](UiDrawList& l) { l.commands[3].pose.walk = 0.25f; }},
        {"other monster", [](UiDrawList& l) { l.commands[3].figure.index = 3; }},
        {"one more", [](UiDrawList& l) { l.commands.push_back(l.commands[0]); }},
        {"reordered", [](UiDrawList& l) { std::swap(l.commands[0], l.commands[1]); }},
    };
    for (const auto& [what, change] : changes) {
        // Built anew for each change, so that one change cannot hide behind another. "reordered"
        // keeps the same four commands, so it would fail if they were combined without regard to
        // order, as in a plain sum.
        UiDrawList list = OneOfEach(text, sprite);
        change(list);
        EXPECT_NE(Fingerprint(list), base) << what;
    }
}

}  // namespace
}  // namespace dawnforge
