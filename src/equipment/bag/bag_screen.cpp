/*
 * Runs what a bag screen does whatever its items are: paging, the way back, locking, and the sales
 * and breaks of the pop-up. The derived screen supplies the slots and the redrawing through
 * virtual hooks, and the bag applies the changes to the record. A sale or break checks that input
 * and pop-up are open, asks BeforeParting, compares the bag with what was shown, pays the wallet,
 * removes the items and ends in AfterParting. The bulk actions rely on DrawBulk having run, as it
 * stores the grade, count, gold and keys they check and pay.
 */
#include "equipment/bag/bag_screen.h"

#include "equipment/item_slot/item_slot_button.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/session/session_state.h"

namespace dawnforge {

// --- SlotPages

void SlotPages::Show(int shown, bool parenthesised) const {
    for (int p = 0; p < Count(); ++p) ui::Show(pages[static_cast<size_t>(p)], p == shown);
    // Pages count from 0 inside and from 1 on the label: shown = 1 of five pages gives "2/5".
    const std::string n = std::to_string(shown + 1) + "/" + std::to_string(Count());
    ui::SetText(label, parenthesised ? "(" + n + ")" : n);
}

void SlotPages::RedrawShown() const {
    for (GameObject* page : pages) {
        if (page == nullptr || !page->activeSelf()) continue;
        // Switching the page off and on makes its cells draw again. Hidden pages can wait, since
        // their cells redraw once shown.
        page->SetActive(false);
        page->SetActive(true);
    }
}

// --- BagScreen

namespace {

// Scenes the back key must not return to: a battle is over once the player leaves it, and
// the loading and start-up screens only pass through.
bool PassThrough(std::string_view scene) {
    return scene.empty() || scene == "GamePlay" || scene == "8_Loading_togame" ||
           scene == "9_Loading_tolobby" || scene == "0_Logo" || scene == "1_AD" ||
           scene == "GDPR_DAWNFORGE";
}

}  // namespace

void BagScreen::Enter(std::initializer_list<std::string_view> own) {
    const std::string& from = engine().previousSceneName();
    bool mine = false;
    for (std::string_view scene : own) mine = mine || scene == from;
    // If the previous scene is one of the screen's own, a pass-through or one the engine does not
    // have, BackScene keeps the value it had, "3_Lobby" by default.
    if (!mine && !PassThrough(from) && engine().HasScene(from)) BackScene = from;
    if (Service<SessionState>() != nullptr) {
        Service<SessionState>()->input_open = true;
        Service<SessionState>()->scene_kind = SceneKind::kLobbyScene;
    }
}

void BagScreen::GoBack() {
    if (!InputOpen()) return;
    Click();
    engine().LoadScene(BackScene);
}

void BagScreen::OnBackKey() {
    if (!InputOpen()) return;
    if (PopupOpen()) {
        tox();
        // Stops here so that one press closes the pop-up without also leaving the screen.
        return;
    }
    GoBack();
}

void BagScreen::Click() {
    if (Fx()) Fx()->AudioPlay(0);
}

void BagScreen::SetLock(bool locked) {
    if (!InputOpen()) return;
    BagSlot s = Subject();
    if (s.empty()) {
        Refuse(texts_.empty, texts_.empty_fallback);
        return;
    }
    // Subject returned a copy, so the new lock counts only after WriteSubject, which therefore has
    // to come before Save.
    s.lock = locked;
    WriteSubject(s);
    Save();
    Click();
    RedrawSubject();
}

UiColor BagScreen::GradeColour(const GameRules& rules, int grade) {
    const ColorRgba c = rules.GradeLabelColor(grade);
    return {c.r, c.g, c.b, c.a};
}

PartRefusal BagScreen::Refusal() const {
    return bag_.CanPart(record(), PartedSlot());
}

bool BagScreen::CanPart() {
    switch (Refusal()) {
        case PartRefusal::kNone:
            return true;
        case PartRefusal::kEmpty:
            Refuse(texts_.empty, texts_.empty_fallback);
            return false;
        case PartRefusal::kWorn:
            Refuse(texts_.worn, texts_.worn_fallback);
            return false;
        case PartRefusal::kLocked:
            Refuse(texts_.locked, texts_.locked_fallback);
            return false;
    }
    // Reached only by a value outside the listed refusals, which counts as a refusal.
    return false;
}

bool BagScreen::StillShown() {
    const BagSlot s = bag_.Read(record(), PartedSlot());
    // Index and level are also the two inputs of the sell price. If the pop-up was drawn for index
    // 12 at level 3 and the slot now holds 12 at level 4, the sale is refused and the screen
    // redrawn. The lock is not compared here because CanPart reads it afresh.
    if (s.index == shown_index_ && s.level == shown_level_) return true;
    Refuse(texts_.changed, texts_.changed_fallback);
    RedrawChanged(false);
    return false;
}

// The bulk pop-up pays what it showed; when the bag no longer matches that (another screen
// changed it since), the preview is drawn again instead.
bool BagScreen::BulkStillAsShown() {
    // Passes false so no keys are drawn: a new draw need not equal the one on display, so only
    // count and gold are compared.
    const PartingPreview now = bag_.PreviewAllOfGrade(record(), *rules(), Select_wp_star, false);
    if (now.count != Sell_All_Numb || now.gold != Price_Sell_All) {
        Refuse(texts_.changed, texts_.changed_fallback);
        RedrawChanged(true);
        return false;
    }
    // Comes after the comparison, so it means the row already showed zero items and still does.
    if (now.count == 0) {
        Refuse(texts_.none_of_grade, texts_.none_of_grade_fallback);
        return false;
    }
    return true;
}

void BagScreen::DrawBulk(int grade) {
    const GameRules& r = *rules();
    Select_wp_star = grade;
    // The only draw of keys for the bulk row. The result is kept in Price_Break_All, and
    // BreakAllOfGrade pays exactly that.
    const PartingPreview bulk = bag_.PreviewAllOfGrade(record(), r, grade, true);
    Price_Sell_All = bulk.gold;
    Price_Break_All = bulk.keys;
    Sell_All_Numb = bulk.count;
    if (Bulk.count != nullptr) {
        Bulk.count->SetText(Text(texts_.all_of_grade, "All of this grade") + " (" +
                            std::to_string(Sell_All_Numb) + ")");
        Bulk.count->color = GradeColour(r, grade);
    }
    ui::SetText(Bulk.sell_all, r.FormatAmount(Price_Sell_All));
    ui::SetText(Bulk.break_all_silver, "+" + std::to_string(Price_Break_All[0]));
    ui::SetText(Bulk.break_all_gold, "+" + std::to_string(Price_Break_All[1]));
    // Keys of {4, 0} show "+4" for silver and hide the whole gold part.
    ui::Show(Bulk.gold_keys, Price_Break_All[1] != 0);
    if (Bulk.stars != nullptr) Bulk.stars->SetStar(grade);
}

void BagScreen::SellSelected() {
    if (!InputOpen() || !PopupOpen()) return;
    // The order matters: the first check that fails stops the rest, so an emptied slot is reported
    // as empty by CanPart before StillShown can call it changed.
    if (!BeforeParting() || !CanPart() || !StillShown()) return;
    const int k = PartedSlot();
    if (Fx()) Fx()->AudioPlay(1);
    // Pays the stored figure instead of working out a new price; StillShown has just confirmed the
    // item it belongs to.
    Data->wallet().Gain(Currency::kGold, Price_Sell);
    if (Fx()) Fx()->SystemMessage_gold(EffectManager::PlusAmount(Price_Sell));
    bag_.Remove(record(), k);
    AfterParting(Parting::kSoldOne, k);
}

void BagScreen::SellAllOfGrade() {
    if (!InputOpen() || !PopupOpen()) return;
    if (!BeforeParting() || !BulkStillAsShown()) return;
    if (Fx()) Fx()->AudioPlay(1);
    Data->wallet().Gain(Currency::kGold, Price_Sell_All);
    if (Fx()) Fx()->SystemMessage_gold(EffectManager::PlusAmount(Price_Sell_All));
    // Uses the grade that BulkStillAsShown has just counted, so the items removed are the ones
    // paid for.
    bag_.RemoveAllOfGrade(record(), *rules(), Select_wp_star);
    AfterParting(Parting::kAllOfGrade, PartedSlot());
}

void BagScreen::BreakSelected() {
    if (!InputOpen() || !PopupOpen()) return;
    if (!BeforeParting() || !CanPart() || !StillShown()) return;
    const int k = PartedSlot();
    // The keys of one break are drawn now, not when the pop-up opened.
    const auto keys = bag_.PreviewOne(record(), *rules(), k, true).keys;
    if (Fx()) {
        Fx()->AudioPlay(4);
        Fx()->SystemMessage_KeyGet(keys[0], keys[1], texts_.key_message_kind);
    }
    // Either part may be zero, and then the wallet is not called for that currency.
    if (keys[0] > 0) Data->wallet().Gain(Currency::kSilverKey, keys[0]);
    if (keys[1] > 0) Data->wallet().Gain(Currency::kGoldKey, keys[1]);
    bag_.Remove(record(), k);
    AfterParting(Parting::kBrokeOne, k);
}

void BagScreen::BreakAllOfGrade() {
    if (!InputOpen() || !PopupOpen()) return;
    if (!BeforeParting() || !BulkStillAsShown()) return;
    // Takes the keys drawn by DrawBulk; drawing again here could pay something other than the
    // labels promised.
    const auto keys = Price_Break_All;
    if (Fx()) {
        Fx()->AudioPlay(4);
        Fx()->SystemMessage_KeyGet(keys[0], keys[1], texts_.key_message_kind);
    }
    if (keys[0] > 0) Data->wallet().Gain(Currency::kSilverKey, keys[0]);
    if (keys[1] > 0) Data->wallet().Gain(Currency::kGoldKey, keys[1]);
    bag_.RemoveAllOfGrade(record(), *rules(), Select_wp_star);
    AfterParting(Parting::kAllOfGrade, PartedSlot());
}

}  // namespace dawnforge
