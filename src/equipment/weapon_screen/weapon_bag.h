#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "equipment/bag/item_bag.h"

namespace dawnforge {

class GameRules;
struct GameData;

// The weapon inventory: the bag model over the record's sword arrays, whose slot 0 is the
// equipped weapon (the bag proper starts at slot 1), with the weapons' grade, price and cap
// rules; and the figures of the detail panel. Kept apart from the screen so each can be
// checked on a bare record.
namespace weapon_bag {

inline constexpr int kSlots = 60;
inline constexpr int kPages = 5;
inline constexpr int kSlotsPerPage = kSlots / kPages;
inline constexpr int kArmorPieces = 8;

struct Slot {
    int32_t index = 0;  // catalogue index; 0 = empty
    int32_t plus = 0;
    bool lock = false;
    bool empty() const { return index <= 0; }
};

// The bag model these functions speak for.
const ItemBag& Model();

bool InRange(int slot);
Slot Read(const GameData& record, int slot);
// Grows the three weapon arrays to the full inventory (never shrinks them).
void Fit(GameData& record);
void Write(GameData& record, int slot, const Slot& s);

// The weapon of slot s becomes slot 0; slots 0 to s - 1 move up one; the rest stay. An
// empty slot is not equipped.
void Equip(GameData& record, int s);
// Slots k + 1 to 59 move down one; slot 59 becomes empty, unlocked, level 0.
void Remove(GameData& record, int k);
// Every unlocked weapon of `grade` in slots 1 to 59, removed from the back; the count.
int RemoveAllOfGrade(GameData& record, const GameRules& rules, int grade);
// Whether slot k would go in a sell-all or break-all of `grade`.
bool InBulk(const GameData& record, const GameRules& rules, int k, int grade);

// What selling all or breaking all of a grade would grant. The keys are drawn once per
// weapon here, when the weapon is selected, and the pop-up pays exactly these.
using BulkPreview = PartingPreview;
BulkPreview Preview(const GameData& record, const GameRules& rules, int grade, bool draw_keys);

// The numbers the detail panel shows for a weapon at a level.
struct WeaponFigures {
    int32_t grade = 1;
    int32_t cap = 10;
    float damage = 0.0f;
    float interval = 0.0f;
    std::optional<float> next_damage;  // none at the cap
    int32_t speed = 0;                 // attacks per minute
    int32_t dps = 0;
    int32_t price_upgrade = 0;
    int32_t price_sell = 0;
};
WeaponFigures Figures(const GameRules& rules, int32_t index, int32_t level);

// A damage figure as the game prints a float: up to seven significant digits, no trailing
// zeros ("50", "52.5").
std::string DamageText(float damage);

}  // namespace weapon_bag
}  // namespace dawnforge
