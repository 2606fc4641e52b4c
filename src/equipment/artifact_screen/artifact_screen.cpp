/*
 * Runs the screen where artifacts are worn, upgraded, sold and broken. Two numbers hold the focus:
 * Artifact_1_State picks a worn slot, and Artifact_Numb_State is either a bag slot or the
 * worn-focus value, which stands for that worn slot. Button handlers check that input is open,
 * change the state or the saved record, and then call SetUI, which redraws the detail view or the
 * pop-up from the current state. The slot buttons hold no copy of the focus; they read the record
 * and this screen's numbers when they draw, so a focus change has to be followed by a redraw.
 */
#include "equipment/artifact_screen/artifact_screen.h"

#include "equipment/artifact_screen/artifact_bag.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_helpers.h"
#include "rules/ability_panels.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/effects/upgrade_effects.h"

namespace dawnforge {

namespace bag = artifact_bag;

// A reference to the singleton's own pointer, not a second pointer: setting or clearing either
// name changes both.
ArtifactScreen*& ArtifactScreen::intance = ScreenSingleton<ArtifactScreen>::instance;

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0x7ee07e);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.2f);
constexpr UiColor kGrey = UiColor::Hex(0x8a8fa8);
// Opacity only. A dimmed upgrade button can still call its handler, so toupgrade checks the keys
// itself.
constexpr float kUnaffordable = 0.3f;

// Texts of the refusals (the tables carry them in every language).
enum TextId {
    kNoKeys = 2860,
    kWornStays = 2861,
    kLockedStays = 2862,
    kEmptySlot = 2863,
    kNoneOfGrade = 2864,
    kChanged = 2865,
    kChooseInBag = 2866,
    kEmptyScreen = 2867,
    kAtCap = 2602,
};

using ui::SetAlpha;
using ui::SetText;
using ui::Show;

// What the artifact bag says when a sale or a break is refused.
constexpr BagScreen::Texts kTexts = {
    .empty = kEmptySlot,
    .empty_fallback = "There is no artifact in this slot.",
    .worn = kWornStays,
    .worn_fallback = "Worn artifacts cannot be sold or broken.",
    .locked = kLockedStays,
    .locked_fallback = "Unlock this artifact first.",
    .changed = kChanged,
    .changed_fallback = "Your artifacts changed. Check the amounts again.",
    .none_of_grade = kNoneOfGrade,
    .none_of_grade_fallback = "No unlocked artifact of this grade.",
    .all_of_grade = 320,
    .key_message_kind = 0,
};

UiColor ToUi(ColorRgba c) {
    return {c.r, c.g, c.b, c.a};
}

UpgradeEffects* Effects() {
    return UpgradeEffects::instance;
}

// Turns a stored slot into what a slot button shows. Without GameRules the result is the default
// content, so the button draws as if nothing had been read.
ItemSlotButton::Content SlotContent(const bag::Slot& s) {
    ItemSlotButton::Content c;
    const GameRules* rules = GameRules::instance;
    if (rules == nullptr) return c;
    c.occupied = !s.empty();
    c.level = s.level;
    c.locked = s.lock;
    c.star = s.empty() ? 0 : rules->ArtifactGrade(s.index);
    c.picture = rules->ArtifactSprite(s.index);
    // The plate colour is looked up from the star count, so the star has to be filled in first; an
    // empty slot takes the colour of grade 0.
    c.plate = ToUi(rules->GradeLabelColor(c.star));
    return c;
}

// Points into the record service's live data rather than at a copy, so a button redrawn after a
// change reads the new values. Null when there is no service.
const GameData* Record(Engine& e) {
    RecordService* data = e.EnsureService<RecordService>();
    return data != nullptr ? &data->gameData : nullptr;
}

}  // namespace

// --- the worn strip and the slot buttons

WornArtifactsStrip::WornArtifactsStrip() {
    // DrawDetail sends this message to the strip's object at each redraw, so the two strings must
    // stay the same.
    OnMessage<&WornArtifactsStrip::DrawWornArtifacts>("SetUI_Artifact");
}

void WornArtifactsStrip::DrawWornArtifacts() {
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr) return;
    const auto slots = PlayerArtifact(*rules);
    // The widget arrays hold three entries and are indexed by the same i, so PlayerArtifact must
    // not return more than three.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (Sprite_Artifact[i] != nullptr) Sprite_Artifact[i]->SetSprite(slots[i].sprite);
        if (Label_Artifact[i] != nullptr) Label_Artifact[i]->SetText(slots[i].label);
    }
}

ItemSlotButton::Content ArtifactSlotButton::Read() {
    const GameData* r = Record(engine());
    return r != nullptr ? SlotContent(bag::Bag(*r, Weapon_num)) : Content{};
}

bool ArtifactSlotButton::Selected() const {
    return Service<ArtifactScreen>() != nullptr &&
           Service<ArtifactScreen>()->Artifact_Numb_State == Weapon_num;
}

ItemSlotButton::Content WornArtifactSlotButton::Read() {
    const GameData* r = Record(engine());
    const ArtifactScreen* a = Service<ArtifactScreen>();
    if (r == nullptr || a == nullptr) return {};
    // The slot comes from the screen's Artifact_1_State, not from the button's own number, so one
    // button serves all three worn slots and must be redrawn when that focus moves.
    Content c = SlotContent(bag::Worn(*r, a->Artifact_1_State));
    c.level_zero_shown = true;  // the worn artifact says "+0" too
    return c;
}

bool WornArtifactSlotButton::Selected() const {
    return Service<ArtifactScreen>() != nullptr &&
           Service<ArtifactScreen>()->Artifact_Numb_State == Weapon_num;
}

// --- entry and frame

ArtifactScreen::ArtifactScreen() : BagScreen(bag::Model(), kTexts) {
    OnMessage<&ArtifactScreen::SelectBagSlot>("SelectArti");
    OnMessage<&ArtifactScreen::SelectWornSlot>("tochangetop");
}

void ArtifactScreen::Awake() {
    RegisterInstance(this);
    ScreenController::Awake();
    // The book is this screen's own page.
    Enter({"12_Artifact", "13_Book"});
}

void ArtifactScreen::DrawAffordability() {
    if (Data == nullptr) return;
    // Compares with the price left by the last DrawDetail. With a price of 50, 49 keys dim the
    // button and 50 leave it at full opacity.
    SetAlpha(BTN_UPGRADE, record().s_key < Price_Upgrade ? kUnaffordable : 1.0f);
}

void ArtifactScreen::Start() {
    RedrawOnMoneyChange([this] { DrawAffordability(); });
    Artifact_State = 0;
    Artifact_1_State = 0;
    Artifact_Inven_State = 0;
    // Worn() compares with the literal 999, so kWornFocus has to keep that value or the screen
    // would take the worn focus for a bag slot.
    Artifact_Numb_State = bag::kWornFocus;
    SetUI();
}

void ArtifactScreen::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
}

void ArtifactScreen::tobook() {
    if (!InputOpen()) return;
    Click();
    if (engine().HasScene("13_Book")) engine().LoadScene("13_Book");
}

// --- helpers

void ArtifactScreen::RemoveFromBag(int start_int) {
    bag::Remove(record(), start_int);
}

// --- drawing

void ArtifactScreen::SetUI() {
    Show(UI_ALL[0], Artifact_State == 0);
    Show(UI_ALL[1], Artifact_State == 1);
    if (Artifact_State == 1) {
        DrawSellPopup();
    } else {
        DrawDetail();
    }
}

// Fills either the detail panel or the pop-up. An index of 0 means no artifact: grey tint, blank
// texts, stars and picture hidden. It dereferences rules() unchecked, so callers must test it
// first, as both do.
void ArtifactScreen::Draw(ArtifactWidgets& w, int a, int L, bool worn_slot) {
    const GameRules& r = *rules();
    const bag::ArtifactFigures f = bag::Figures(r, a, L);
    const UiColor grade = a > 0 ? GradeColour(r, f.grade) : kGrey;
    if (w.Name != nullptr) {
        w.Name->SetText(a > 0 ? r.ArtifactName(a) : (worn_slot ? "NONE" : "None"));
        w.Name->color = grade;
    }
    for (Panel* p : w.Frames) {
        if (p != nullptr) p->color = grade;
    }
    SetText(w.Effect, a > 0 ? r.ArtifactEffectName(f.type) : "");
    SetText(w.Value, a > 0 ? bag::EffectText(f.value, f.type) : "");
    SetText(w.Plus, a > 0 ? "+" + std::to_string(L) : "");
    if (w.Stars != nullptr) {
        Show(&w.Stars->object(), a > 0);
        if (a > 0) w.Stars->SetStar(f.grade);
    }
    if (w.Picture != nullptr) {
        Show(&w.Picture->object(), a > 0);
        w.Picture->SetSprite(r.ArtifactSprite(a));
    }
}

void ArtifactScreen::RedrawSlots() {
    // The visible bag page and the focused worn slot draw themselves when shown again.
    Grid.RedrawShown();
    if (Selected_Slot != nullptr) Selected_Slot->Redraw();
}

void ArtifactScreen::DrawDetail() {
    const GameRules* rp = rules();
    if (rp == nullptr) return;
    const GameRules& r = *rp;
    // Cleared before the subject is read, so an empty slot cannot leave the previous artifact's
    // index and grade behind.
    Selected_New_Artipact_Index = 0;
    Selected_New_Artipact_Star = 0;
    if (Strip != nullptr) Strip->object().SendMessage("SetUI_Artifact");
    for (size_t i = 0; i < Sprite_Tops.size(); ++i) {
        if (Sprite_Tops[i] != nullptr) {
            Sprite_Tops[i]->color = static_cast<int>(i) == Artifact_1_State ? kTabOn : kTabOff;
        }
    }
    Grid.Show(Artifact_Inven_State, true);
    Show(BTN_LEFT, Artifact_Inven_State > 0);
    // Pages count from 0: with 5 pages the right arrow shows on pages 0 to 3 and hides on 4, the
    // same limit NextPage applies.
    Show(BTN_RIGHT, Artifact_Inven_State < Grid.Count() - 1);
    DrawActionButtons();

    const bag::Slot s = Subject();
    const int a = s.empty() ? 0 : s.index;
    Draw(Detail, a, s.level, Worn());
    if (a > 0) {
        const bag::ArtifactFigures f = bag::Figures(r, a, s.level);
        Selected_New_Artipact_Index = a;
        Selected_New_Artipact_Star = f.grade;
        // Must be set before DrawAffordability, which reads this field and not the figures.
        Price_Upgrade = f.price_upgrade;
        SetText(Label_Price_Upgrade, r.FormatAmount(Price_Upgrade));
        DrawAffordability();
        SetText(Label_Next, f.next_value ? bag::EffectText(*f.next_value, f.type) : "MAX");
        SetText(Label_MaxLv, "MAX LV : " + std::to_string(f.cap));
    } else {
        Price_Upgrade = 0;
        SetText(Label_Next, "");
        SetText(Label_MaxLv, "");
        // Nothing to show: say what comes here, or where the artifacts already had are.
        const bool bag_empty = bag::Bag(record(), 0).empty();
        // Slot 0 can speak for the whole bag because the bag closes up when an artifact leaves, so
        // there are no gaps before a filled slot.
        SetText(Label_Empty, bag_empty
                                 ? Text(kEmptyScreen, "Your artifacts will appear here.")
                                 : Text(kChooseInBag, "Choose an artifact in the bag to wear."));
    }
    if (Label_Empty != nullptr) Show(&Label_Empty->object(), a <= 0);
    Show(Label_Next_Caption, a > 0);
    RedrawSlots();
}

void ArtifactScreen::DrawActionButtons() {
    const GameRules* rp = rules();
    if (rp == nullptr) return;
    const bag::Slot s = Subject();
    const bool held = !s.empty();
    // For a held artifact exactly one of the upgrade button and the MAX sign shows. With a cap of
    // 20, level 19 gives the button and level 20 the sign.
    const bool below = held && s.level < rp->ArtifactLevelCap(rp->ArtifactGrade(s.index));
    Show(BTN_EQUIP, !Worn() && held);
    Show(OB_EQUIPED, Worn());
    Show(BTN_UPGRADE, below);
    Show(OB_MAX, held && !below);
    Show(BTN_LOCK, held && !s.lock);
    Show(BTN_UNLOCK, held && s.lock);
    Show(BTN_SELL, !Worn() && held && !s.lock);
}

void ArtifactScreen::DrawSellPopup() {
    const GameRules* rp = rules();
    if (rp == nullptr || Worn()) return;
    const GameRules& r = *rp;
    const bag::Slot s = bag::Bag(record(), Artifact_Numb_State);
    if (s.empty()) return;
    const bag::ArtifactFigures f = bag::Figures(r, s.index, s.level);
    RememberShown(s);
    Price_Sell = f.price_sell;
    // Draw writes Popup.Name as well, so it has to run before the plain name is set, or it would
    // overwrite it.
    Draw(Popup, s.index, s.level, false);
    // The pop-up's name is the plain one: the picture and the stars say which it is.
    SetText(Popup.Name, bag::Name(r, s.index));
    SetText(Label_Pop_Sell, std::to_string(Price_Sell));
    // A fresh count and a fresh draw of the keys every time the pop-up opens.
    DrawBulk(f.grade);
}

// --- focusing and pages

void ArtifactScreen::SelectBagSlot(int k) {
    if (!InputOpen()) return;
    Click();
    // The range test comes before the read, so a number outside the bag is never looked up. The
    // worn focus passes without either test; an empty slot clicks but leaves the focus where it
    // was.
    if (k != bag::kWornFocus && (!bag::InBag(k) || bag::Bag(record(), k).empty())) return;
    Artifact_Numb_State = k;
    SetUI();
    if (Effects()) Effects()->PlayArtifactPick();
}

void ArtifactScreen::SelectWornSlot(int j) {
    if (!InputOpen() || !bag::InWorn(j)) return;
    Click();
    Artifact_1_State = j;
    // Focusing a worn slot also returns the bag to its first page, whereas picking a bag slot
    // keeps the current page.
    Artifact_Inven_State = 0;
    Artifact_Numb_State = bag::kWornFocus;
    SetUI();
}

void ArtifactScreen::PreviousPage() {
    if (!InputOpen() || Artifact_Inven_State <= 0) return;
    Click();
    --Artifact_Inven_State;
    SetUI();
}

void ArtifactScreen::NextPage() {
    if (!InputOpen() || Artifact_Inven_State >= Grid.Count() - 1) return;
    Click();
    ++Artifact_Inven_State;
    SetUI();
}

// --- wearing, upgrading, locking

void ArtifactScreen::toequip() {
    if (!InputOpen()) return;
    if (Worn()) {
        Refuse(kChooseInBag, "Choose an artifact in the bag to wear.");
        return;
    }
    // Puts the focused bag slot into the focused worn slot. A false result is reported as an empty
    // slot, and then nothing is saved or redrawn.
    if (!bag::Wear(record(), Artifact_1_State, Artifact_Numb_State)) {
        Refuse(kEmptySlot, "There is no artifact in this slot.");
        return;
    }
    // The focus follows the artifact to its worn slot; the old bag number may no longer stand for
    // it.
    Artifact_Numb_State = bag::kWornFocus;
    SetUI();
    Save();
    Click();
    if (Effects()) Effects()->PlayArtifactPick();
}

void ArtifactScreen::toupgrade() {
    if (!InputOpen() || rules() == nullptr) return;
    const bag::Slot s = Subject();
    if (s.empty()) {
        Refuse(kEmptySlot, "There is no artifact in this slot.");
        return;
    }
    // The cap and the price of the artifact there now, not of the one last drawn.
    const bag::ArtifactFigures f = bag::Figures(*rules(), s.index, s.level);
    Price_Upgrade = f.price_upgrade;
    // Tested before the keys, so a player at the cap is told about the level even when short of
    // keys.
    if (s.level >= f.cap) {
        Refuse(kAtCap, "This is already the highest level.");
        return;
    }
    // A price of zero or less is refused too, so an upgrade is never free. With a price of 30, 30
    // keys are enough and 29 are not.
    if (Price_Upgrade <= 0 || record().s_key < Price_Upgrade) {
        Refuse(kNoKeys, "Not enough silver keys.");
        return;
    }
    Data->wallet().Spend(Currency::kSilverKey, Price_Upgrade);
    // Only the level moves, from 3 to 4 for example; index and lock are carried over. Payment and
    // new level are both in the record before Save, so one save holds both.
    const bag::Slot up{s.index, s.level + 1, s.lock};
    WriteSubject(up);
    Save();
    SetUI();
    if (Fx()) Fx()->AudioPlay(1);
    if (FX_UPGRADE != nullptr) FX_UPGRADE->RestartAnimation();
    if (Effects()) Effects()->BurstOnArtifact();
}

// Returns the slot by value, so changing the result does not touch the record; the change has to
// go back through WriteSubject.
BagSlot ArtifactScreen::Subject() const {
    return Worn() ? bag_.ReadWorn(record(), Artifact_1_State)
                  : bag_.Read(record(), Artifact_Numb_State);
}

// Chooses its target by the focus at the time of the call, so the focus must not move between
// Subject and this, or the artifact would be written over another slot.
void ArtifactScreen::WriteSubject(const BagSlot& s) {
    if (Worn()) {
        bag_.WriteWorn(record(), Artifact_1_State, s);
    } else {
        bag_.Write(record(), Artifact_Numb_State, s);
    }
}

// --- selling and breaking

PartRefusal ArtifactScreen::Refusal() const {
    // The worn focus is settled here first, so the base class's checks run only when a bag slot is
    // focused.
    return Worn() ? PartRefusal::kWorn : BagScreen::Refusal();
}

void ArtifactScreen::OpenSellPopup() {
    if (!InputOpen()) return;
    Click();
    // On a refusal Artifact_State is still 0, so the main view stays up and the pop-up is not
    // drawn.
    if (!CanPart()) return;
    Artifact_State = 1;
    SetUI();
}

void ArtifactScreen::tox() {
    if (!InputOpen()) return;
    Click();
    Artifact_State = 0;
    SetUI();
}

void ArtifactScreen::AfterParting(Parting what, int slot) {
    Save();
    Artifact_State = 0;
    // Breaking slot 5 focuses slot 4, which did not move when the bag closed up. Breaking slot 0
    // has nothing before it and goes to the worn slot, as does every other kind of parting.
    Artifact_Numb_State = what == Parting::kBrokeOne && slot > 0 ? slot - 1 : bag::kWornFocus;
    SetUI();
}

}  // namespace dawnforge
