#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace dawnforge {

class GameRules;
struct GameData;

// One slot of a bag as the record holds it: three parallel arrays.
struct BagSlot {
    int32_t index = 0;  // catalogue index; 0 = empty
    int32_t level = 0;
    bool lock = false;
    bool empty() const { return index <= 0; }
};

// Which record arrays hold a run of slots, and how many the game writes.
struct BagArrays {
    std::vector<int32_t> GameData::*index = nullptr;
    std::vector<int32_t> GameData::*level = nullptr;
    std::vector<bool> GameData::*lock = nullptr;
    int slots = 0;
};

// What tells one bag from another: its arrays, where the bag proper starts (the slots before
// it are the worn ones, which bulk actions and sales never take), the arrays of worn slots it
// has on its own (none when the worn ones lead the bag), and its grade, sell-price and cap
// rules.
struct BagDescription {
    BagArrays bag;
    int first_bag_slot = 0;
    BagArrays worn;  // slots == 0: the worn slots are the bag's first ones
    int32_t (GameRules::*grade)(int32_t index) const = nullptr;
    int32_t (GameRules::*sell_price)(int32_t index, int32_t level) const = nullptr;
    int32_t (GameRules::*level_cap)(int32_t grade) const = nullptr;
};

// Why a slot may not be sold or broken.
enum class PartRefusal { kNone, kEmpty, kWorn, kLocked };

// What a sale or a break grants: gold, the count of items, and keys (silver, gold).
struct PartingPreview {
    int32_t gold = 0;
    int32_t count = 0;
    std::array<int32_t, 2> keys{};
};

// A bag's rules on a bare record: the occupied slots are packed from slot 0, a removal closes
// the gap, and the worn items are either the first slots or slots of their own. A loaded
// record may carry shorter arrays than the game writes: reads past their end see an empty
// slot, and every write first grows them (never shrinks them).
class ItemBag {
  public:
    constexpr explicit ItemBag(const BagDescription& description) : d_(description) {}

    int Slots() const { return d_.bag.slots; }
    int FirstBagSlot() const { return d_.first_bag_slot; }
    bool InRange(int k) const { return k >= 0 && k < d_.bag.slots; }
    bool InWorn(int j) const;
    BagSlot Read(const GameData& record, int k) const;
    void Write(GameData& record, int k, const BagSlot& s) const;
    // Grows the bag's arrays to the full bag.
    void Fit(GameData& record) const;
    // The worn slot j: one of the worn arrays, or slot j of the bag when the worn lead it.
    BagSlot ReadWorn(const GameData& record, int j) const;
    void WriteWorn(GameData& record, int j, const BagSlot& s) const;

    int32_t Grade(const GameRules& rules, int32_t index) const;
    int32_t LevelCap(const GameRules& rules, int32_t index) const;
    int32_t SellPrice(const GameRules& rules, const BagSlot& s) const;

    // Puts bag slot k on in worn slot j. When the worn lead the bag, the item of slot k becomes
    // slot 0 and slots 0 to k - 1 move up one. Otherwise the two slots trade items with their
    // levels and locks, and when the worn slot was empty the bag closes up behind the item.
    // False (and no change) when a slot is out of range, is itself worn, or holds nothing.
    bool Equip(GameData& record, int j, int k) const;
    // Slots k + 1 to the last move down one; the last becomes empty, unlocked, level 0.
    void Remove(GameData& record, int k) const;

    // Whether slot k may be sold or broken.
    PartRefusal CanPart(const GameData& record, int k) const;
    // What selling slot k grants (its price) and what breaking it grants (the keys of its
    // grade, drawn here when asked).
    PartingPreview PreviewOne(const GameData& record, const GameRules& rules, int k,
                              bool draw_keys) const;
    // Whether slot k would go in a sell-all or break-all of `grade`: a bag slot, occupied,
    // unlocked, of that grade.
    bool InBulk(const GameData& record, const GameRules& rules, int k, int grade) const;
    // What selling all or breaking all of a grade grants. The keys are drawn once per item
    // here, two separate draws for the silver and the gold part; the pop-up pays these.
    PartingPreview PreviewAllOfGrade(const GameData& record, const GameRules& rules, int grade,
                                     bool draw_keys) const;
    // Every item InBulk for `grade`, removed from the back; the count.
    int RemoveAllOfGrade(GameData& record, const GameRules& rules, int grade) const;

  private:
    bool WornLead() const { return d_.worn.slots == 0; }

    BagDescription d_;
};

}  // namespace dawnforge
