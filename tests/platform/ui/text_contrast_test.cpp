/*
 * Checks the contrast arithmetic and the pass that puts an edge on texts too faint for what lies
 * under them. Panel and Text build draw commands by hand, so no engine or widget takes part. The
 * edge test lists commands back to front with the text last, runs GiveTextsContrast on the list in
 * place, then measures the result.
 */
#include "platform/ui/text_contrast.h"

#include <gtest/gtest.h>

#include <string>

namespace dawnforge {
namespace {

TEST(TextContrast, RatiosAsTheGuidelinesGiveThem) {
    struct Case {
        UiColor a, b;
        float ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance. Black and white give
    // 1.05 / 0.05 = 21; pure red has luminance 0.2126, so against black it is 0.2626 / 0.05 =
    // 5.25.
    const Case cases[] = {
        {UiColor::Hex(0x000000), UiColor::Hex(0xffffff), 21.0f},
        {UiColor::Hex(0xffffff), UiColor::Hex(0xffffff), 1.0f},
        {UiColor::Hex(0x777777), UiColor::Hex(0xffffff), 4.48f},
        {UiColor::Hex(0xff0000), UiColor::Hex(0x000000), 5.25f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.02f);
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.02f);  // either way round
    }
}

DrawCommand Panel(UiColor colour, float alpha = 1.0f) {
    DrawCommand c;
    c.kind = DrawKind::kRect;
    c.rect = {0, 0, 400, 100};
    c.color = colour.WithAlpha(alpha);
    return c;
}

// The rect lies wholly inside Panel's 400 by 100, so the panel is behind the whole text.
DrawCommand Text(const char* text, UiColor colour = ui_palette::kText, int size = 20) {
    DrawCommand c;
    c.kind = DrawKind::kText;
    c.rect = {10, 10, 300, 60};
    c.text = text;
    c.color = colour;
    c.font_size = size;
    return c;
}

// A text that reads on its panel is left alone; one that does not gets the edge that reads
// best against its own colours, which stay as the game set them.
TEST(TextContrast, FaintTextsGetAnEdgeAndKeepTheirColours) {
    const UiColor dark_red = UiColor::Hex(0x8b0000);
    DrawCommand picture;
    picture.kind = DrawKind::kSprite;
    picture.rect = {0, 0, 400, 100};
    picture.sprite = "tb_7";
    picture.color = {1, 1, 1, 1};
    struct Case {
        const char* what;
        std::vector<DrawCommand> under;
        DrawCommand text;
        bool edge;
        UiColor edge_colour;
    };
    // In the mark-up row the command's own colour is light; the red run inside is what calls for
    // the edge. In the last row black at 0.9 lets about a tenth of the lower panel through, so
    // light text reads although that panel has its own colour.
    const Case cases[] = {
        {"light text on the panel", {Panel(ui_palette::kPanel)}, Text("Play"), false, {}},
        {"dark red on navy",
         {Panel(ui_palette::kPanel)},
         Text("Unique", dark_red),
         true,
         ui_palette::kText},
        {"green on gold",
         {Panel(ui_palette::kGold)},
         Text("+20", ui_palette::kPositive),
         true,
         ui_palette::kOutline},
        {"red mark-up in a light text: too light for the house's dark edge",
         {Panel(ui_palette::kInset)},
         Text("Defeat ([FF0000]0[-] / 30)"),
         true,
         UiColor{0, 0, 0, 1}},
        {"over a picture",
         {Panel(ui_palette::kPanel), picture},
         Text("Play"),
         true,
         ui_palette::kOutline},
        {"a shade between the panel and the text counts",
         {Panel(ui_palette::kText), Panel(UiColor{0, 0, 0, 1}, 0.9f)},
         Text("Play"),
         false,
         {}},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        list.commands = c.under;
        list.commands.push_back(c.text);
        GiveTextsContrast(list);
        const DrawCommand& got = list.commands.back();
        EXPECT_EQ(got.outline, c.edge) << c.what;
        // Rows without an edge leave edge_colour as a filler, so it is not compared there.
        if (c.edge) {
            EXPECT_EQ(got.outline_color, c.edge_colour) << c.what;
        }
        EXPECT_EQ(got.color, c.text.color) << c.what;
        EXPECT_GE(TextContrast(list, list.commands.size() - 1), NeededContrast(got)) << c.what;
    }
}

TEST(TextContrast, LargeTextNeedsLess) {
    EXPECT_FLOAT_EQ(NeededContrast(Text("a", ui_palette::kText, 20)), 4.5f);
    EXPECT_FLOAT_EQ(NeededContrast(Text("a", ui_palette::kText, 24)), 3.0f);
    // Plain 20 still needs 4.5, so a smaller 19 passing at 3.0 shows that the weight counts as
    // well as the size.
    DrawCommand bold = Text("a", ui_palette::kText, 19);
    bold.bold = true;
    EXPECT_FLOAT_EQ(NeededContrast(bold), 3.0f);
}

}  // namespace
}  // namespace dawnforge
