/*
 * Pins the fixed catalogue of hero skills and pets, including what ids outside it return. A hero
 * index leads to three skill ids, and each id leads to a name, a description and a cooldown; pets
 * have a triple of values and a pair of texts. The fixture's language table makes the text ids
 * visible in the results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules_fixture.h"

namespace dawnforge::rules_test {
namespace {

TEST(SkillCatalogue, HeroSkills) {
    RulesFixture f;
    using S = std::array<int32_t, 3>;
    // A 0 fills an unused skill slot, and skill 0 itself reads as empty texts with no cooldown.
    // Heroes past either end get three zeros.
    EXPECT_EQ(f.rules.HeroSkills(0), (S{1, 0, 0}));
    EXPECT_EQ(f.rules.HeroSkills(2), (S{3, 11, 19}));
    EXPECT_EQ(f.rules.HeroSkills(8), (S{26, 27, 28}));
    EXPECT_EQ(f.rules.HeroSkills(9), (S{0, 0, 0}));
    EXPECT_EQ(f.rules.HeroSkills(-1), (S{0, 0, 0}));
}

TEST(SkillCatalogue, TextsAndCooldowns) {
    RulesFixture f;
    struct Case {
        int32_t skill;
        const char* name;
        const char* description;
        float cooldown;
    };
    // Each T number is a language text id, so T31T34 is texts 31 and 34 joined without a space.
    const std::vector<Case> cases = {
        {1, "T10", "+200% T31T34", 4},
        {4, "T13", "+250% T31", 10},
        {13, "T21", "+150% T31T35", 5},
        {14, "T22", "T32 +20HP", 12},
        {22, "T28", "T33(3Sec)", 20},
        {24, "T30", "+600% T31T34", 15},
        {26, "T296", "+210% T31T34", 4},
        {28, "T298", "+210% T31T34", 10},
        {0, "", "", 0},
        {9, "", "", 0},
        {17, "", "", 0},
        {18, "", "", 0},
        {25, "", "", 10},  // a cooldown but no texts
        {29, "", "", 0},
        {-1, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(f.rules.HeroSkillText(c.skill),
                  (std::array<std::string, 2>{c.name, c.description}));
        // Exact float comparison works here because whole seconds this small are represented
        // exactly.
        EXPECT_EQ(f.rules.HeroSkillCooldown(c.skill), c.cooldown);
    }
}

TEST(SkillCatalogue, Pets) {
    RulesFixture f;
    struct Case {
        int32_t pet;
        std::array<int32_t, 3> data;
        std::array<std::string, 2> texts;
    };
    // For pets 1 and 2 the third value is the percentage shown in the description: 20 becomes
    // +20%. Unknown pets read {0, 1, 1}, not all zeros.
    const std::vector<Case> cases = {
        {0, {0, 0, 0}, {"T49", ""}},
        {1, {200, 1, 20}, {"T323", "T31 +20%"}},
        {2, {100, 2, 30}, {"T324", "T50 +30%"}},
        {3, {500, 3, 0}, {"T325", "T327"}},
        {4, {500, 4, 0}, {"T326", "T328"}},
        {5, {2000, 5, 0}, {"", ""}},
        {6, {0, 1, 1}, {"", ""}},
        {-1, {0, 1, 1}, {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        EXPECT_EQ(f.rules.PetValues(c.pet), c.data);
        EXPECT_EQ(f.rules.PetTexts(c.pet), c.texts);
    }
}

}  // namespace
}  // namespace dawnforge::rules_test
