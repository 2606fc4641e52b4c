/*
 * Plain functions over a GameData record and the hero table of GameRules, with no state of their
 * own. Ownership checks go through Has, which answers false for an index outside the list, while
 * writes go through Set or FitSlots first, so a short list is grown before it is touched. Saving
 * the record and redrawing are left to the caller.
 */
#include "equipment/character_screen/character_roster.h"

#include <algorithm>
#include <cstdio>

#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"

namespace dawnforge::character_roster {

namespace {

bool Has(const std::vector<bool>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() && v[static_cast<size_t>(i)];
}

// Growing fills the gap with false: setting index 4 in a list of 2 gives size 5, with 2 and 3
// still not owned. A negative index is ignored.
void Set(std::vector<bool>& v, int i) {
    if (i < 0) return;
    const size_t k = static_cast<size_t>(i);
    if (v.size() <= k) v.resize(k + 1);
    v[k] = true;
}

// Only ever grows the list. New slots hold 0, the empty skill, and a longer list keeps its extra
// entries.
void FitSlots(GameData& record) {
    if (record.Selected_Skill.size() < static_cast<size_t>(kSlots)) {
        record.Selected_Skill.resize(kSlots);
    }
}

}  // namespace

bool IsHero(int hero) {
    return hero >= 0 && hero < kHeroes;
}

bool IsPet(int pet) {
    return pet >= 0 && pet < kPets;
}

bool IsSkill(int skill) {
    return skill >= 0 && skill <= kLastSkill;
}

bool OwnsHero(const GameData& record, int hero) {
    return IsHero(hero) && Has(record.CharHave, hero);
}

bool OwnsPet(const GameData& record, int pet) {
    return IsPet(pet) && Has(record.Pet_Have, pet);
}

bool OwnsSkill(const GameData& record, int skill) {
    return IsSkill(skill) && Has(record.Skill_Have, skill);
}

int SlotSkill(const GameData& record, int slot) {
    if (slot < 0 || slot >= kSlots || static_cast<size_t>(slot) >= record.Selected_Skill.size()) {
        return 0;
    }
    return record.Selected_Skill[static_cast<size_t>(slot)];
}

std::vector<int> SkillList(const GameRules& rules) {
    std::vector<int> out;
    for (int h = 0; h < kHeroes; ++h) {
        for (int s : rules.HeroSkills(h)) {
            // The linear search keeps first-seen order, which a sorted set would lose.
            if (s != 0 && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
        }
    }
    return out;
}

void GrantHeroSkills(GameData& record, const GameRules& rules) {
    for (int h = 0; h < kHeroes; ++h) {
        if (!OwnsHero(record, h)) continue;
        for (int s : rules.HeroSkills(h)) Set(record.Skill_Have, s);
    }
}

void TakeHero(GameData& record, const GameRules& rules, int hero) {
    if (!IsHero(hero)) return;
    Set(record.CharHave, hero);
    FitSlots(record);
    const auto skills = rules.HeroSkills(hero);
    for (size_t i = 0; i < skills.size(); ++i) record.Selected_Skill[i] = skills[i];
}

void GrantPet(GameData& record, int pet) {
    if (IsPet(pet)) Set(record.Pet_Have, pet);
}

void TakePet(GameData& record, int pet) {
    if (!IsPet(pet)) return;
    GrantPet(record, pet);
    record.Selected_Pet = pet;
}

std::string CooldownText(const GameRules& rules, int skill, const std::string& cooldown_word,
                         const std::string& seconds) {
    char cd[32];
    // %g drops trailing zeros: 4.0 prints as 4 and 2.5 as 2.5.
    std::snprintf(cd, sizeof cd, "%g", static_cast<double>(rules.HeroSkillCooldown(skill)));
    return cooldown_word + " : " + cd + seconds;
}

void PutSkill(GameData& record, int slot, int skill) {
    if (slot < 0 || slot >= kSlots) return;
    FitSlots(record);
    auto& slots = record.Selected_Skill;
    const size_t t = static_cast<size_t>(slot);
    // Skill 0 skips the search, so several slots can be empty at once.
    if (skill != 0) {
        for (size_t j = 0; j < static_cast<size_t>(kSlots); ++j) {
            if (slots[j] == skill) {
                // With slots 3, 7, 9, putting 9 into slot 0 gives 9, 7, 3. If the skill is already
                // in the target slot, both writes change nothing.
                slots[j] = slots[t];
                slots[t] = skill;
                return;
            }
        }
    }
    slots[t] = skill;
}

}  // namespace dawnforge::character_roster
