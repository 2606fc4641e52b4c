#pragma once

#include <cstdint>
#include <vector>

namespace dawnforge {

class GameRules;
struct GameData;

// The collections of the equipment tab (skins, totems, charms, adventurer gear) on a bare
// record: which items are owned, their level, their spare copies and the one worn. A kind
// says which record arrays hold it and what its levels cost; the actions are the same for
// every kind that has them. A loaded record may carry shorter arrays than the game writes:
// reads past their end see nothing owned, and every write first grows them.
namespace collection {

// What a level costs: nothing to buy (no levels), spare copies of the item itself, or gold.
enum class Cost { kNone, kSpareCopies, kGold };

struct Kind {
    int32_t equipment_type = 0;  // the rules' key for names, pictures and grades
    // The highest index (the first is 1): from the rules, or `last_index` when that is empty.
    int32_t (*last)(const GameRules&) = nullptr;
    int32_t last_index = 0;
    std::vector<bool> GameData::*owned = nullptr;
    std::vector<int32_t> GameData::*level = nullptr;   // none: the items have no levels
    std::vector<int32_t> GameData::*spares = nullptr;  // none: no spare copies
    int32_t GameData::*worn = nullptr;                 // none: every owned item is at work
    Cost cost = Cost::kNone;
    int32_t (*cap)(const GameRules&, int32_t rare) = nullptr;
    int32_t (*price)(const GameRules&, int32_t level, int32_t rare) = nullptr;
    bool merges = false;  // spare copies merge into one copy of the next index
};

extern const Kind kSkins;
extern const Kind kTotems;
extern const Kind kCharms;
// Gear lists as far as the catalogue goes, so its last index is the caller's.
Kind Gear(int32_t last);

// Done, or why not: every refusal has its own words for the player (see Why).
enum class Outcome {
    kDone,
    kOutOfRange,
    kNotOwned,
    kAlreadyWorn,
    kNoGold,
    kAtCap,
    kTooFewCopies,
    kTooFewToMerge,
    kLastIndex,
    kNoSpare,
};

// The text that tells the player why an action was refused, with its English fallback.
struct Reason {
    int text = 0;
    const char* fallback = "";
};
Reason Why(Outcome outcome);

// One item as the record holds it, with its grade and the price of its next level.
struct Item {
    int32_t index = 0;
    bool owned = false;
    bool worn = false;  // as the record says: a new game wears skin 1 before owning it
    int32_t rare = 1;
    int32_t level = 0;
    int32_t have = 0;        // spare copies
    int32_t cap = 0;         // the highest level
    int32_t price = 0;       // of the next level, in the kind's cost
    int32_t merge = 0;       // spare copies per merge; 0 where the kind does not merge
    bool mergeable = false;  // a next index exists to merge into
};

bool InRange(const Kind& kind, const GameRules& rules, int32_t i);
Item Read(const Kind& kind, const GameData& record, const GameRules& rules, int32_t i);

// One copy of item i: owned from now on, or one spare copy more when it already was.
void Grant(const Kind& kind, GameData& record, int32_t i);

// Wearing the worn item again is refused as kAlreadyWorn, which a screen need not tell.
Outcome Wear(const Kind& kind, GameData& record, const GameRules& rules, int32_t i);
// One level for its price (spare copies of the item, or gold), up to the cap.
Outcome Upgrade(const Kind& kind, GameData& record, const GameRules& rules, int32_t i);
// As many merges as the spare copies allow, counted before the first; `made` gets their
// number. The last index has nothing to merge into: its copies stay where they are.
Outcome Merge(const Kind& kind, GameData& record, const GameRules& rules, int32_t i,
              int32_t* made = nullptr);
// One spare copy, or every one when `all`; nothing is granted for them.
Outcome Break(const Kind& kind, GameData& record, const GameRules& rules, int32_t i, bool all);

}  // namespace collection
}  // namespace dawnforge
