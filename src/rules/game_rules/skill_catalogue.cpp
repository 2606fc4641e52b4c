// Which skills each hero brings, what they are called and how long they recharge, and what
// each pet costs and gives. Fixed data of the game, not content tables.
#include "rules/game_rules/game_rules.h"

namespace dawnforge {

namespace {

// The parts of a skill description: a literal lead, then up to two language texts, then a
// literal tail, joined without blanks.
struct SkillEntry {
    // HeroSkillText treats 0 here as an empty row and returns two empty strings without reading
    // the other texts. HeroSkillCooldown ignores this field, so a row without a name can still
    // carry a cooldown.
    int32_t name_text;  // 0: no texts
    const char* lead;
    int32_t text1, text2;  // 0: none
    const char* tail;
    float cooldown;
};

// The position in the table is the skill number, which both kHeroSkills and the callers of the
// lookups use. Inserting or removing a row in the middle would renumber the skills after it, and
// the upper bound 28 in both lookups must follow the size.
constexpr SkillEntry kSkills[29] = {
    {0, "", 0, 0, "", 0},             // 0
    {10, "+200% ", 31, 34, "", 4},    // 1
    {11, "+220% ", 31, 34, "", 7},    // 2
    {12, "+150% ", 31, 34, "", 5},    // 3
    {13, "+250% ", 31, 0, "", 10},    // 4
    {14, "+400% ", 31, 34, "", 4},    // 5
    {15, "+300% ", 31, 34, "", 3},    // 6
    {16, "+220% ", 31, 0, "", 6},     // 7
    {17, "+300% ", 31, 0, "", 2},     // 8
    {0, "", 0, 0, "", 0},             // 9
    {18, "+100% ", 31, 0, "", 6},     // 10
    {19, "+150% ", 31, 0, "", 10},    // 11
    {20, "+200% ", 31, 0, "", 8},     // 12
    {21, "+150% ", 31, 35, "", 5},    // 13
    {22, "", 32, 0, " +20HP", 12},    // 14
    {23, "+100% ", 31, 0, "", 3},     // 15
    {24, "+300% ", 31, 0, "", 5},     // 16
    {0, "", 0, 0, "", 0},             // 17
    {0, "", 0, 0, "", 0},             // 18
    {25, "", 32, 0, " +35HP", 10},    // 19
    {26, "", 32, 0, " +40HP", 15},    // 20
    {27, "+500% ", 31, 0, "", 12},    // 21
    {28, "", 33, 0, "(3Sec)", 20},    // 22
    {29, "+250% ", 31, 35, "", 20},   // 23
    {30, "+600% ", 31, 34, "", 15},   // 24
    {0, "", 0, 0, "", 10},            // 25: a cooldown but no texts
    {296, "+210% ", 31, 34, "", 4},   // 26
    {297, "+500% ", 31, 0, "", 5},    // 27
    {298, "+210% ", 31, 34, "", 10},  // 28
};

// One row per hero, 0 to 8; the cells are indices into kSkills and 0 fills a slot without a skill.
// Hero 2, for example, has skills 3, 11 and 19.
constexpr std::array<std::array<int32_t, 3>, 9> kHeroSkills = {{
    {1, 0, 0},
    {2, 10, 0},
    {3, 11, 19},
    {4, 12, 20},
    {5, 13, 21},
    {6, 14, 22},
    {7, 15, 23},
    {8, 16, 24},
    {26, 27, 28},
}};

}  // namespace

std::array<int32_t, 3> GameRules::HeroSkills(int32_t hero) const {
    if (hero < 0 || hero > 8) return {0, 0, 0};
    return kHeroSkills[static_cast<size_t>(hero)];
}

// Returns the name first, then the description. Skill 14 gives Text(22) and Text(32) followed by "
// +20HP"; skill 1 gives "+200% " followed by Text(31) and Text(34). Blanks have to be part of the
// lead, the tail or the language texts.
std::array<std::string, 2> GameRules::HeroSkillText(int32_t n) const {
    if (n < 0 || n > 28) return {"", ""};
    const SkillEntry& s = kSkills[n];
    if (s.name_text == 0) return {"", ""};
    std::string description = s.lead;
    if (s.text1) description += Text(s.text1);
    if (s.text2) description += Text(s.text2);
    description += s.tail;
    return {Text(s.name_text), description};
}

float GameRules::HeroSkillCooldown(int32_t n) const {
    if (n < 1 || n > 28) return 0.0f;
    return kSkills[n].cooldown;
}

// The 20 of pet 1 and the 30 of pet 2 are repeated as literals in PetTexts, Get_Damage_Soul and
// Get_Hp_Soul, so a balance change has to touch all of these.
std::array<int32_t, 3> GameRules::PetValues(int32_t p) const {
    switch (p) {
        case 0:
            return {0, 0, 0};
        case 1:
            return {200, 1, 20};
        case 2:
            return {100, 2, 30};
        case 3:
            return {500, 3, 0};
        case 4:
            return {500, 4, 0};
        case 5:
            return {2000, 5, 0};
        default:
            return {0, 1, 1};
    }
}

std::array<std::string, 2> GameRules::PetTexts(int32_t p) const {
    switch (p) {
        case 0:
            return {Text(49), ""};
        case 1:
            return {Text(323), Text(31) + " +20%"};
        case 2:
            return {Text(324), Text(50) + " +30%"};
        case 3:
            return {Text(325), Text(327)};
        case 4:
            return {Text(326), Text(328)};
        default:
            return {"", ""};
    }
}

}  // namespace dawnforge
