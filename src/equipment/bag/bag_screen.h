#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "equipment/bag/item_bag.h"
#include "platform/ui/ui_types.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class GameObject;
class GradeStars;
class Label;

// The pages of a slot grid, one shown at a time, and the label with its number.
struct SlotPages {
    std::vector<GameObject*> pages;
    Label* label = nullptr;

    int Count() const { return static_cast<int>(pages.size()); }
    // Shows page `shown` alone; the label reads "2/5", or "(2/5)" when `parenthesised`.
    void Show(int shown, bool parenthesised) const;
    // The cells of the shown page draw themselves again (a cell redraws when shown).
    void RedrawShown() const;
};

// The bulk row of the sell/break pop-up: how many items of the grade a sale or a break of all
// takes, their stars, the gold of the sale and the keys of the break.
struct BagBulkRow {
    Label* count = nullptr;
    GradeStars* stars = nullptr;
    Label* sell_all = nullptr;
    Label* break_all_silver = nullptr;
    Label* break_all_gold = nullptr;
    GameObject* gold_keys = nullptr;  // hidden when the break gives no gold keys
};

// What the weapon screen and the artifact screen share: a bag in a paged slot grid, the
// detail of the chosen item, and the sell/break pop-up, which pays what it showed and
// refuses (drawing itself again) when the bag changed since.
class BagScreen : public ScreenController {
  public:
    // The figures the pop-up shows: the grade of the bulk row, the price of one, and the
    // gold, count and keys (drawn when the row was drawn) of all of the grade.
    int Select_wp_star = 1;
    int Price_Sell = 0;
    int Price_Sell_All = 0;
    int Sell_All_Numb = 0;
    std::array<int32_t, 2> Price_Break_All{};

    BagBulkRow Bulk;
    SlotPages Grid;
    // Where the back key and the back button go: the screen the player came from, or the
    // lobby when that was a battle, a loading screen or a page of this screen.
    std::string BackScene = "3_Lobby";

    // --- the detail panel's buttons
    void LockSelected() { SetLock(true); }
    void UnlockSelected() { SetLock(false); }
    void GoBack();
    // The back key closes the pop-up first.
    void OnBackKey();

    // --- the pop-up's buttons
    void SellSelected();
    void SellAllOfGrade();
    void BreakSelected();
    void BreakAllOfGrade();
    virtual void OpenSellPopup() = 0;
    virtual void tox() = 0;
    // --- the grid's paging buttons
    virtual void PreviousPage() = 0;
    virtual void NextPage() = 0;

    // The refusals and captions of one bag, in the player's language by id.
    struct Texts {
        int empty;
        const char* empty_fallback;
        int worn;
        const char* worn_fallback;
        int locked;
        const char* locked_fallback;
        int changed;
        const char* changed_fallback;
        int none_of_grade;
        const char* none_of_grade_fallback;
        int all_of_grade;      // the bulk row's caption
        int key_message_kind;  // how the key message names what was broken
    };

  protected:
    enum class Parting { kSoldOne, kBrokeOne, kAllOfGrade };

    BagScreen(const ItemBag& bag, const Texts& texts) : bag_(bag), texts_(texts) {}

    // Opens the input and picks BackScene; `own` are the scenes that belong to this screen.
    void Enter(std::initializer_list<std::string_view> own);

    virtual bool PopupOpen() const = 0;
    // The item the detail panel is for (a bag slot, or a worn one) and how it is written back.
    virtual BagSlot Subject() const = 0;
    virtual void WriteSubject(const BagSlot& s) = 0;
    virtual void RedrawSubject() = 0;
    // The bag slot the pop-up is for.
    virtual int PartedSlot() const = 0;
    // Why the pop-up's item may not go; the bag's own answer unless the screen knows more.
    virtual PartRefusal Refusal() const;
    // Runs first in every sale and break; false stops it (the screen has said why).
    virtual bool BeforeParting() { return true; }
    // The pop-up's figures no longer match the bag: the screen draws itself again.
    virtual void RedrawChanged(bool bulk) = 0;
    // After the items went and the player was paid.
    virtual void AfterParting(Parting what, int slot) = 0;

    void Click();
    // Locks or unlocks the subject and saves; refused on an empty slot.
    void SetLock(bool locked);
    // The pop-up's item may go; otherwise the player is told why.
    bool CanPart();
    // The slot still holds the item the pop-up was drawn for (another screen may have changed
    // the stored record since).
    bool StillShown();
    bool BulkStillAsShown();
    // Remembers the item the pop-up is drawn for.
    void RememberShown(const BagSlot& s) {
        shown_index_ = s.index;
        shown_level_ = s.level;
    }
    // Counts all of `grade`, draws their keys, and fills the bulk row.
    void DrawBulk(int grade);
    static UiColor GradeColour(const GameRules& rules, int grade);

    const ItemBag& bag_;
    Texts texts_;
    int shown_index_ = 0;
    int shown_level_ = 0;
};

}  // namespace dawnforge
