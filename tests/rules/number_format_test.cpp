/*
 * Pins the exact text made from amounts, clock times and floats. Most cases are rows of input and
 * expected strings put through the free functions; a RulesFixture then checks that the GameRules
 * methods of the same purpose agree and follow the culture object they were built with.
 */
#include "rules/number_format.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules_fixture.h"

namespace dawnforge::rules_test {
namespace {

TEST(NumberFormat, GroupedAmounts) {
    // A default culture groups with commas. The true flag switches the separator to U+00A0, the
    // no-break space, so an ordinary space would fail the comparison.
    const NumberCulture english;
    const NumberCulture russian{true};
    struct Case {
        double x;
        const char* english;
        const char* russian;
    };
    const std::vector<Case> cases = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999, "999", "999"},
        {1000, "1,000", "1\u00A0000"},
        {6660, "6,660", "6\u00A0660"},
        {1234567, "1,234,567", "1\u00A0234\u00A0567"},
        {1000000000, "1,000,000,000", "1\u00A0000\u00A0000\u00A0000"},
        {-30250, "-30,250", "-30\u00A0250"},
        {2.5, "3", "3"},  // no decimals: halves round away from zero
        {0.4, "0", "0"},  // never an empty text
        {-0.4, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FormatAmount(c.x, english), c.english);
        EXPECT_EQ(FormatAmount(c.x, russian), c.russian);
    }
}

TEST(NumberFormat, TheRulesUseTheCurrentCulture) {
    RulesFixture f;
    EXPECT_EQ(f.rules.FormatAmount(18700), "18,700");
    // The rules hold a pointer to this culture, so the change must show on the next call without
    // rebuilding them.
    f.culture.russian = true;
    EXPECT_EQ(f.rules.FormatAmount(18700), "18\u00A0700");
    // Built without the optional events and culture pointers; the grouping then falls back to
    // commas.
    GameRules without_culture(f.record, f.tables, f.random);
    EXPECT_EQ(without_culture.FormatAmount(18700), "18,700");
}

TEST(NumberFormat, Clocks) {
    struct Case {
        int32_t seconds;
        const char* short_form;
        const char* long_form;
    };
    // Zero and negative times give the one-digit 0:00 in both forms, while positive times are
    // padded to two digits. For example 40000 = 11 x 3600 + 6 x 60 + 40, which gives 11:06:40.
    const std::vector<Case> cases = {
        {0, "0:00", "0:00"},
        {-5, "0:00", "0:00"},
        {5, "00:05", "00:00:05"},
        {100, "01:40", "00:01:40"},
        {510, "08:30", "00:08:30"},
        {3599, "59:59", "00:59:59"},
        {3600, "00:00", "01:00:00"},
        {3700, "01:40", "01:01:40"},  // whole hours dropped from the short form
        {35999, "59:59", "09:59:59"},
        {36000, "00:00", "10:00:00"},
        {40000, "06:40", "11:06:40"},
        {360000, "00:00", "100:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FormatMinutesSeconds(c.seconds), c.short_form);
        EXPECT_EQ(FormatHoursMinutesSeconds(c.seconds), c.long_form);
    }
    RulesFixture f;
    EXPECT_EQ(f.rules.FormatMinutesSeconds(3700), "01:40");
    EXPECT_EQ(f.rules.FormatHoursMinutesSeconds(3700), "01:01:40");
    EXPECT_EQ(f.rules.Get_String_Sec(), "T621");
}

TEST(NumberFormat, FloatTextIsShortest) {
    // 1.1f is not exactly 1.1, so printing extra digits would expose the difference; the expected
    // text stops at the shortest digits that still identify the float.
    EXPECT_EQ(FloatText(55.0f), "55");
    EXPECT_EQ(FloatText(7.5f), "7.5");
    EXPECT_EQ(FloatText(1.1f), "1.1");
    EXPECT_EQ(FloatText(0.0f), "0");
}

}  // namespace
}  // namespace dawnforge::rules_test
