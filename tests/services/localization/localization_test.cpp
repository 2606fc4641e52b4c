/*
 * Checks how labels get their text and font from the player's language. The fixture feeds
 * Localization from small functions that read `code`, attaches a component to a fresh label, and
 * steps one frame in which the component writes to it. Labels begin with the text "before" and
 * font 9, so a value that is still there afterwards shows that the component left it alone.
 */
#include "services/localization/localization.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/ui_builder.h"

namespace dawnforge {
namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    Engine engine;
    // Read when Localization asks, not copied into it. Setting it alone changes nothing on screen,
    // because the language is kept until a refresh or a new scene.
    int32_t code = 0;

    LocalizationTest() {
        Localization& loc = engine.GetSystem<Localization>();
        loc.language = [this] { return code; };
        // Text n of language c, with the tables' English fallback for code 6 (flag off).
        loc.text = [this](int32_t n) {
            // Number 0 means no text. Other results name their source: text 5 is "t5@1" in
            // language 1 and "t5@0" in language 6.
            if (n == 0) return std::string();
            return "t" + std::to_string(n) + "@" + std::to_string(code == 6 ? 0 : code);
        };
        loc.system_language = [] { return std::string("Korean"); };
    }

    // `C` has to be named at the call, since it cannot be deduced from a lambda. `setup` runs
    // right after the component is added and before any frame, so its fields are filled in by the
    // time it starts.
    template <class C>
    Label& LabelWith(std::function<void(C&)> setup, int start_font = 9) {
        Label& l = ui::AddLabel(engine, nullptr, "Label", "before", Anchor::kCenter, {}, {200, 40});
        l.font = start_font;
        setup(l.object().AddComponent<C>());
        return l;
    }
    void Start() { engine.Step(1.0 / 60.0); }
    // The player's choice, as a screen that changes it passes it on.
    void Use(int32_t c) {
        code = c;
        engine.GetSystem<Localization>().Refresh();
    }
};

TEST_F(LocalizationTest, TableLabelsTakeTextAndFontOfTheLanguage) {
    struct Case {
        int32_t code;
        const char* csv;
        const char* add;
        const char* plus;
        const char* mix;
        int font;
    };
    // Text and font are chosen apart: code 9 has its own text but font 0, and code 12 still asks
    // for its text although the font table ends before it.
    const std::vector<Case> cases = {
        {0, "t5@0", "<t5@0>", "(t5@0)", "<t5@0|t6@0>", 0},
        {1, "t5@1", "<t5@1>", "(t5@1)", "<t5@1|t6@1>", 1},
        {4, "t5@4", "<t5@4>", "(t5@4)", "<t5@4|t6@4>", 4},
        {6, "t5@0", "<t5@0>", "(t5@0)", "<t5@0|t6@0>", 0},  // flag off: English text
        {9, "t5@9", "<t5@9>", "(t5@9)", "<t5@9|t6@9>", 0},
        {12, "t5@12", "<t5@12>", "(t5@12)", "<t5@12|t6@12>", 0},  // no font past the table
    };
    for (const Case& c : cases) {
        Use(c.code);
        Label& csv = LabelWith<TextIdLabel>([](auto& x) { x.CSVNUM = 5; });
        // An id of 0 clears the label; "before" does not stay.
        Label& none = LabelWith<TextIdLabel>([](auto& x) { x.CSVNUM = 0; });
        Label& add = LabelWith<AffixedTextIdLabel>([](auto& x) {
            x.F_AddString = "<";
            x.CSVNUM = 5;
            x.B_AddString = ">";
        });
        Label& plus = LabelWith<WrappedTextIdLabel>([](auto& x) {
            x.PRI = "(";
            x.CSVNUM = 5;
            x.BACK = ")";
        });
        // The parts are joined in order: "<", text 5, "|", text 6, ">", which gives "<t5@1|t6@1>"
        // in language 1.
        Label& mix = LabelWith<TwoTextIdLabel>([](auto& x) {
            x.F_AddString = "<";
            x.CSVNUM = 5;
            x.M_AddString = "|";
            x.CSVNUM2 = 6;
            x.B_AddString = ">";
        });
        Start();
        EXPECT_EQ(csv.text(), c.csv) << c.code;
        EXPECT_EQ(none.text(), "") << c.code;
        EXPECT_EQ(add.text(), c.add) << c.code;
        EXPECT_EQ(plus.text(), c.plus) << c.code;
        EXPECT_EQ(mix.text(), c.mix) << c.code;
        // `none` is left out, so nothing is claimed about the font of a label without a text id.
        for (Label* l : {&csv, &add, &plus, &mix}) EXPECT_EQ(l->font, c.font) << c.code;
        // Set once: a later change of language leaves the labels as they are.
        Use(2);
        Start();
        EXPECT_EQ(csv.text(), c.csv);
    }
}

TEST_F(LocalizationTest, InlineTextsFallBackToEnglishAndIgnoreUnknownCodes) {
    struct Case {
        int32_t code;
        const char* text;
        int font;
    };
    // Code 5 has no text set and takes the English one with font 0. Codes 10 and -1 lie outside
    // the known languages, so both text and font stay untouched.
    const std::vector<Case> cases = {
        {0, "Sword", 0},  {1, "검", 1},  {3, "剑", 3},      {5, "Sword", 0},  // empty FR: ENG
        {6, "Espada", 0}, {9, "Меч", 0}, {10, "before", 9}, {-1, "before", 9},
    };
    for (const Case& c : cases) {
        Use(c.code);
        Label& l = LabelWith<PerLanguageLabel>([](PerLanguageLabel& s) {
            s.ENG = "Sword";
            s.KOR = "검";
            s.CHA = "剑";
            s.SP = "Espada";
            s.RUA = "Меч";
        });
        // With `Bool_Just_Font` set the English text is ignored, but the font still follows the
        // language by the same table.
        Label& font_only = LabelWith<PerLanguageLabel>([](PerLanguageLabel& s) {
            s.Bool_Just_Font = true;
            s.ENG = "Sword";
        });
        Start();
        EXPECT_EQ(l.text(), c.text) << c.code;
        EXPECT_EQ(l.font, c.font) << c.code;
        EXPECT_EQ(font_only.text(), "before") << c.code;
        EXPECT_EQ(font_only.font, c.font) << c.code;
    }
}

TEST_F(LocalizationTest, FontOnlyComponentsAndTheFontManager) {
    struct Case {
        int32_t code;
        bool on;
        int font;
    };
    // This component knows one code more than PerLanguageLabel: 10 sets font 0 here, while 11
    // leaves the 9 in place. With the switch off, language 2 changes nothing.
    const std::vector<Case> cases = {
        {2, true, 2}, {7, true, 0}, {10, true, 0}, {11, true, 9}, {2, false, 9},
    };
    for (const Case& c : cases) {
        Use(c.code);
        Label& l = LabelWith<LanguageFontLabel>([&](LanguageFontLabel& j) { j.JUSTFONT = c.on; });
        Start();
        EXPECT_EQ(l.font, c.font) << c.code << c.on;
        EXPECT_EQ(l.text(), "before");
    }

    // The manager's table decides the table labels' fonts while it exists.
    GameObject& holder = engine.CreateObject("FontManager");
    FontManager& fm = holder.AddComponent<FontManager>();
    // Without a manager language 7 has font 0, so the 3 can only come from this entry. A code
    // outside the table, such as 42, gives 0 even with a manager.
    fm.Font_UI[7] = 3;
    EXPECT_EQ(FontManager::Instance, &fm);
    EXPECT_EQ(FontManager::FontFor(7), 3);
    EXPECT_EQ(FontManager::FontFor(42), 0);
    engine.Destroy(holder);
    // The frame lets the destruction finish; after it `Instance` is cleared and the built-in fonts
    // apply again.
    Start();
    EXPECT_EQ(FontManager::Instance, nullptr);
    EXPECT_EQ(FontManager::FontFor(7), 0);
}

TEST_F(LocalizationTest, TheLanguageIsReadOncePerSceneAndOnRefresh) {
    Localization& loc = engine.GetSystem<Localization>();
    Use(2);
    code = 1;  // written behind the screens' back: this scene keeps its language
    EXPECT_EQ(loc.Language(), 2);
    EXPECT_EQ(loc.Font(), 2);
    // The scene may be empty: entering it is what makes Localization read the language again and
    // find the 1 set above.
    engine.RegisterScene("next", [](Engine&) {});
    engine.LoadScene("next");
    Start();
    EXPECT_EQ(loc.Language(), 1);
    code = 7;
    loc.Refresh();
    EXPECT_EQ(loc.Language(), 7);
    EXPECT_EQ(loc.Font(), 0);

    // A whole tree takes the font, except the parts that keep their own.
    Use(3);
    Label& top = ui::AddLabel(engine, nullptr, "Top", "", Anchor::kCenter, {}, {10, 10});
    Label& child = ui::AddLabel(engine, &top.object(), "Child", "", Anchor::kCenter, {}, {10, 10});
    Label& own = ui::AddLabel(engine, &top.object(), "Own", "", Anchor::kCenter, {}, {10, 10});
    Label& below = ui::AddLabel(engine, &own.object(), "Below", "", Anchor::kCenter, {}, {10, 10});
    own.font = below.font = 1;
    // The test is made on the way down, so a part that is kept shields everything under it:
    // "Below" has another name and still keeps font 1.
    ApplyLanguageFont(top.object(), [](const GameObject& o) { return o.name() == "Own"; });
    EXPECT_EQ(top.font, 3);
    EXPECT_EQ(child.font, 3);
    EXPECT_EQ(own.font, 1);
    EXPECT_EQ(below.font, 1);
}

TEST_F(LocalizationTest, SkillLabelsTestLookupsTipsAndTheDiagnosticLabel) {
    Use(1);
    GameObject& hero = engine.CreateObject("Character_Localize");
    HeroSkillLabelFonts& c = hero.AddComponent<HeroSkillLabelFonts>();
    std::vector<Label*> labels;
    for (int i = 0; i < 3; ++i) {
        c.Label_SkillName[i] =
            &ui::AddLabel(engine, &hero, "Name", "", Anchor::kCenter, {}, {10, 10});
        c.Label_SkillText[i] =
            &ui::AddLabel(engine, &hero, "Text", "", Anchor::kCenter, {}, {10, 10});
        // Name and text alternate, so entry 5 is the text of the third skill. It is taken out of
        // the component below, which is why its font stays 0 while entries 0 to 4 become 1.
        labels.push_back(c.Label_SkillName[i]);
        labels.push_back(c.Label_SkillText[i]);
    }
    c.Label_SkillText[2] = nullptr;  // a missing label is skipped
    Label& stamp = LabelWith<TimeAndLanguageLabel>([](auto&) {});
    std::vector<Label*> tips;
    // A tip number of 4 picks among texts 1 to 3, the bound itself excluded. Forty labels make it
    // very likely that all three turn up: with even picks, one is missing about three times in ten
    // million runs.
    for (int i = 0; i < 40; ++i) {
        Label& t =
            ui::AddLabel(engine, nullptr, "Label_TipText", "", Anchor::kCenter, {}, {10, 10});
        t.object().AddComponent<TipText>().TipTextNumber = 4;
        tips.push_back(&t);
    }
    Start();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(labels[i]->font, 1);
    EXPECT_EQ(labels[5]->font, 0);
    EXPECT_TRUE(stamp.text().ends_with(" - Korean")) << stamp.text();
    // The time itself changes from run to run, so only the length and the ending are checked.
    EXPECT_EQ(stamp.text().size(), std::string("2026-01-01 00:00:00 - Korean").size());
    std::set<std::string> seen;
    for (Label* t : tips) seen.insert(t->text());
    EXPECT_EQ(seen, (std::set<std::string>{"t1@1", "t2@1", "t3@1"}));

    struct Case {
        const char* codenum;
        int32_t code;
        const char* out;
    };
    // Languages 1 to 3 have their own words and the others get the English "TEST". An unknown or
    // empty key gives the error text in whatever language.
    const std::vector<Case> cases = {
        {"T001", 1, "테스트001"}, {"T001", 2, "テスト001"},  {"T001", 3, "测试001"},
        {"T001", 0, "TEST001"},   {"T001", 4, "TEST001"},    {"T002", 1, "테스트002"},
        {"T002", 9, "TEST002"},   {"T003", 1, "Error _001"}, {"", 0, "Error _001"},
    };
    for (const Case& k : cases) EXPECT_EQ(FixedTextLookup::OutText(k.codenum, k.code), k.out);
    Use(3);
    // The form without a code uses the current language, here 3.
    EXPECT_EQ(hero.AddComponent<FixedTextLookup>().OutText("T002"), "测试002");
}

}  // namespace
}  // namespace dawnforge
