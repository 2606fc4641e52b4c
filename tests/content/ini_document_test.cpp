/*
 * Feeds short INI texts to ParseIni and IniReader and checks the values that come back as well as
 * the place and wording of each error. ParseIni appends syntax errors to the caller's vector and
 * returns the document. An IniReader over one section then appends its own errors while values are
 * asked for by key and type. A getter that meets a bad value still returns a fallback, so one pass
 * can gather several errors, and Finish closes the pass.
 */
#include "content/ini_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dawnforge {
namespace {

TEST(IniDocument, SectionsEntriesAndPositions) {
    std::vector<ContentError> errors;
    auto doc = ParseIni(
        "# comment\n[monster slime king]\n  HP = 60   # trailing comment\ncolor = 66CC66\n[map]\n",
        "m.ini", errors);
    ASSERT_TRUE(errors.empty()) << errors[0].ToString();
    ASSERT_EQ(doc.sections.size(), 2u);
    const IniSection& s = doc.sections[0];
    EXPECT_EQ(s.kind, "monster");
    // The first word of the header is the kind; the rest, with its inner blank, is the name.
    EXPECT_EQ(s.name, "slime king");
    EXPECT_EQ(s.line, 2);
    ASSERT_EQ(s.entries.size(), 2u);
    EXPECT_EQ(s.entries[0].key, "HP");
    EXPECT_EQ(s.entries[0].value, "60");
    EXPECT_EQ(s.entries[0].line, 3);
    EXPECT_EQ(s.entries[0].key_column, 3);
    // Columns count from 1 and include the indent: two blanks put "HP" at 3, and "HP = " puts the
    // value at 8.
    EXPECT_EQ(s.entries[0].value_column, 8);
    EXPECT_EQ(s.entries[1].value, "66CC66");  // "#" only starts a comment after a blank
    EXPECT_TRUE(doc.sections[1].entries.empty());
}

TEST(IniDocument, SyntaxErrorsNameLineAndColumn) {
    // Each text holds one fault. In the last, "a = 1" fills columns 1 to 5, so the carriage return
    // stands at 6.
    struct Case {
        const char* text;
        int line, column;
        const char* message_part;
    } cases[] = {
        {"HP = 1\n", 1, 1, "outside any [section]"},
        {"[map\n", 1, 1, "must end with ']'"},
        {"[ ]\n", 1, 1, "empty section header"},
        {"[map]\n  just words\n", 2, 3, "expected 'key = value'"},
        {"[map]\n = 4\n", 2, 2, "missing key"},
        {"[map]\na = 1\na = 2\n", 3, 1, "set twice in this section (first on line 2)"},
        {"[map]\na = 1\r\n", 2, 6, "carriage return"},
    };
    for (const auto& c : cases) {
        std::vector<ContentError> errors;
        ParseIni(c.text, "x.ini", errors);
        // Exactly one error: a bad line must not set off others.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].line, c.line) << c.text;
        EXPECT_EQ(errors[0].column, c.column) << c.text;
        EXPECT_NE(errors[0].message.find(c.message_part), std::string::npos)
            << c.text << ": " << errors[0].message;
    }
}

TEST(IniReader, TypedValuesReportBadOnesWhereTheyStand) {
    std::vector<ContentError> errors;
    auto doc = ParseIni(
        "[s]\nn = 12\nbig = 300\nf = 0.5\nb = yes\nlist = 1 2 x\nnames = A b | C\nkind = SHIELD\n"
        "typo = 1\n",
        "s.ini", errors);
    ASSERT_TRUE(errors.empty());
    IniReader r(doc, doc.sections[0], errors);
    EXPECT_EQ(r.Int("n", 0, 99), 12);
    EXPECT_EQ(r.Int("big", 0, 255), 0);
    EXPECT_FLOAT_EQ(r.Float("f", 0, 1), 0.5f);
    EXPECT_FALSE(r.Bool("b"));
    // The bad element becomes 0 in its place and its neighbours are kept. Its error points at the
    // element itself, column 12, not at the start of the list.
    EXPECT_EQ(r.Ints("list", 3, 0, 9), (std::vector<int>{1, 2, 0}));
    // "|" parts the texts; blanks around it are trimmed, those inside a text stay.
    EXPECT_EQ(r.Texts("names", 2), (std::vector<std::string>{"A b", "C"}));
    // The result is the index in the list given, so SHIELD, the third, is 2.
    EXPECT_EQ(r.Choice("kind", {"HEAL", "UNDEAD", "SHIELD"}), 2);
    EXPECT_EQ(r.Int("absent", 0, 9, 7), 7);  // a default makes a key optional
    // Without a default the key is required; its absence is reported at the section header, as
    // there is no line of its own to name.
    EXPECT_EQ(r.Int("needed", 0, 9), 0);
    r.Finish();
    std::vector<std::string> got;
    for (const auto& e : errors) got.push_back(e.ToString());
    EXPECT_EQ(got, (std::vector<std::string>{
                       "s.ini:3:7: big: '300' is not a whole number from 0 to 255",
                       "s.ini:5:5: b: 'yes' is not true or false",
                       "s.ini:6:12: list: 'x' is not a whole number from 0 to 9",
                       "s.ini:1:1: [s]: 'needed' is missing",
                       "s.ini:9:1: unknown key 'typo' in [s]",
                   }));
}

}  // namespace
}  // namespace dawnforge
