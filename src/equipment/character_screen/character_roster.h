#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dawnforge {

class GameRules;
struct GameData;

// The rules of heroes, battle skills and pets on a bare record, apart from the screen so
// each can be checked alone. A loaded record may carry shorter arrays than the game writes:
// reads past their end see "not owned", and every write first grows the array.
namespace character_roster {

inline constexpr int kHeroes = 9;
inline constexpr int kSlots = 3;       // battle skill slots
inline constexpr int kLastSkill = 28;  // skill numbers run 0 .. 28
// The pets the screen offers: 0 (none) to 4. Pet 5 has a price but neither a name nor an
// effect, and numbers past it would be free: neither is sold.
inline constexpr int kPets = 5;

bool IsHero(int hero);
bool IsPet(int pet);
bool IsSkill(int skill);

bool OwnsHero(const GameData& record, int hero);
bool OwnsPet(const GameData& record, int pet);
bool OwnsSkill(const GameData& record, int skill);
int SlotSkill(const GameData& record, int slot);  // 0 for a slot the record lacks

// Every skill a hero can bring, in hero order, each once, without the empty 0.
std::vector<int> SkillList(const GameRules& rules);

// Marks the skills of every owned hero owned (a 0 entry marks skill 0).
void GrantHeroSkills(GameData& record, const GameRules& rules);

// The hero becomes owned and his three skills fill the battle slots; the chosen hero stays.
void TakeHero(GameData& record, const GameRules& rules, int hero);
// The pet becomes owned; the chosen pet stays.
void GrantPet(GameData& record, int pet);
// The pet becomes owned and chosen (a bought pet goes along at once).
void TakePet(GameData& record, int pet);

// "Cooldown : 4s" for skill `skill`, in the words given (the player's language).
std::string CooldownText(const GameRules& rules, int skill, const std::string& cooldown_word,
                         const std::string& seconds);

// Puts `skill` into battle slot `slot`. A non-empty skill already in another slot trades
// places with what `slot` held, so no skill is ever in two slots.
void PutSkill(GameData& record, int slot, int skill);

}  // namespace character_roster
}  // namespace dawnforge
