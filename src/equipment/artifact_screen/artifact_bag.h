#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "equipment/bag/item_bag.h"

namespace dawnforge {

class GameRules;
struct GameData;

// The artifact bag: the bag model over the record's artifact arrays, packed from slot 0, with
// three worn slots of their own and the artifacts' grade, price and cap rules; and the
// figures of the detail panel. Kept apart from the screen so each can be checked on a bare
// record.
namespace artifact_bag {

inline constexpr int kSlots = 60;
inline constexpr int kWorn = 3;
inline constexpr int kPages = 5;
inline constexpr int kSlotsPerPage = kSlots / kPages;
// The focus value that makes the focused worn slot the subject of the screen.
inline constexpr int kWornFocus = 999;

using Slot = BagSlot;

// The bag model these functions speak for.
const ItemBag& Model();

bool InBag(int k);
bool InWorn(int j);
Slot Bag(const GameData& record, int k);
Slot Worn(const GameData& record, int j);
void SetBag(GameData& record, int k, const Slot& s);
void SetWorn(GameData& record, int j, const Slot& s);

// Bag slots k + 1 to 59 move down one; slot 59 becomes empty, unlocked, level 0.
void Remove(GameData& record, int k);
// Bag slot k and worn slot j trade artifacts with their levels and locks; when the worn
// slot was empty, the emptied bag slot is removed so the bag stays packed. False (and no
// change) when either slot is out of range or the bag slot is empty.
bool Wear(GameData& record, int j, int k);
// Whether bag slot k would go in a sell-all or break-all of `grade`.
bool InBulk(const GameData& record, const GameRules& rules, int k, int grade);
// Every unlocked bag artifact of `grade`, removed from the back; the count.
int RemoveAllOfGrade(GameData& record, const GameRules& rules, int grade);

// What selling all or breaking all of a grade would grant. The keys are drawn here, once
// per artifact, when the pop-up opens; the pop-up pays exactly these.
using BulkPreview = PartingPreview;
BulkPreview Preview(const GameData& record, const GameRules& rules, int grade, bool draw_keys);

// The numbers the detail panel shows for an artifact at a level.
struct ArtifactFigures {
    int32_t grade = 1;
    int32_t cap = 5;
    int32_t type = 0;
    int32_t value = 0;
    std::optional<int32_t> next_value;  // none at the cap
    int32_t price_upgrade = 0;          // silver keys
    int32_t price_sell = 0;             // gold
};
ArtifactFigures Figures(const GameRules& rules, int32_t index, int32_t level);

// "+12%", or "+3" for life steal, which is a plain number.
std::string EffectText(int32_t value, int32_t type);

// The artifact's name in the player's language, without the catalogue number.
std::string Name(const GameRules& rules, int32_t index);

}  // namespace artifact_bag
}  // namespace dawnforge
