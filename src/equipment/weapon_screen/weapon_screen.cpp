/*
 * Runs the weapon screen: input handlers check that input is open, change the player record, save
 * it and redraw what depends on it. WS_STATE, WS_S_STATE and WS_S_SELL_STATE hold the open tab,
 * the inventory page and the sell pop-up, and SetPanels turns them into visible panels. Weapon
 * drawing goes through SelectWeaponSlot, which refreshes WeaponBagMirror from the record and then
 * recomputes figures, prices and buttons for one slot. Slot 0 is treated as the equipped weapon
 * throughout. Armor pieces and upgrade tracks have their own purchase paths, which check level cap
 * and price against the record before spending.
 */
#include "equipment/weapon_screen/weapon_screen.h"

#include <algorithm>

#include "equipment/item_slot/item_slot_button.h"
#include "equipment/weapon_screen/weapon_bag.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"
#include "services/clock/offer_clock.h"
#include "services/effects/effect_manager.h"
#include "services/effects/upgrade_effects.h"
#include "services/notices/red_dots.h"
#include "services/session/player_frame_rate.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace inv = weapon_bag;
using record_read::At;
using rules_math::Trunc;

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0x7ee07e);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.2f);
constexpr float kUnaffordable = 0.3f;

// Texts of the refusals and of the screen (the tables carry them in every language).
enum TextId {
    kNoGold = 2600,
    kNoBossCoins = 2601,
    kAtCap = 2602,
    kEquippedStays = 2603,
    kLockedStays = 2604,
    kEmptySlot = 2605,
    kNoneOfGrade = 2606,
    kChanged = 2607,
    kNotSaved = 2608,
    kNoTrack = 2609,
    kNoGems = 2030,
};

using ui::SetAlpha;
using ui::SetText;
using ui::Show;

// What the weapon bag says when a sale or a break is refused.
constexpr BagScreen::Texts kTexts = {
    .empty = kEmptySlot,
    .empty_fallback = "There is no weapon in this slot.",
    .worn = kEquippedStays,
    .worn_fallback = "The equipped weapon cannot be sold or broken.",
    .locked = kLockedStays,
    .locked_fallback = "Unlock this weapon first.",
    .changed = kChanged,
    .changed_fallback = "Your weapons changed. Check the amounts again.",
    .none_of_grade = kNoneOfGrade,
    .none_of_grade_fallback = "No other unlocked weapon of this grade.",
    .all_of_grade = 319,
    .key_message_kind = 1,
};

// Null entries are skipped, and a chosen index outside the list, negative ones included, simply
// leaves all tabs in the off colour.
void Tint(const std::vector<Sprite*>& tabs, int chosen) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] != nullptr) tabs[i]->color = static_cast<int>(i) == chosen ? kTabOn : kTabOff;
    }
}

// May return null, so callers test the result before playing an effect.
UpgradeEffects* Effects() {
    return UpgradeEffects::instance;
}

}  // namespace

// --- WeaponBagMirror

void WeaponBagMirror::Awake() {
    RegisterInstance(this);
    // A Data that is already set is kept; otherwise the service is fetched here, before the first
    // copy is made.
    if (Data == nullptr) Data = engine().EnsureService<RecordService>();
    RefreshFromRecord();
}

// Copies weapon index and level per slot into two parallel arrays, so entry k of both belongs to
// slot k. The lock flag is not copied, which is why the screen reads it from the record. The copy
// goes stale with each change to the record until this runs again.
void WeaponBagMirror::RefreshFromRecord() {
    if (Data == nullptr) return;
    for (int k = 0; k < inv::kSlots; ++k) {
        const inv::Slot s = inv::Read(Data->gameData, k);
        SwordNum[static_cast<size_t>(k)] = s.index;
        Pluse[static_cast<size_t>(k)] = s.plus;
    }
}

// --- ArmorPictures

std::string ArmorPictures::ArmorPicture(int type, int lv) {
    static constexpr const char* kPrefix[8] = {"eq_11_", "eq_3_", "eq_9_", "eq_4_",
                                               "eq_5_",  "sd_",   "PA",    "eq_8_"};
    // An unknown type gives an empty name instead of reading past the eight prefixes.
    if (type < 0 || type >= 8) return {};
    // The picture number is held within 1 to 30: type 0 at lv 0 gives "eq_11_1", and type 2 at lv
    // 31 gives "eq_9_30". Callers pass the armor level plus one, so a piece at level 0 shows
    // picture 1 and levels from 29 up share picture 30.
    return kPrefix[type] + std::to_string(std::clamp(lv, 1, 30));
}

// --- WeaponScreen: entry and frame

WeaponScreen::WeaponScreen() : BagScreen(inv::Model(), kTexts) {
    OnMessage<&WeaponScreen::ClickSlot>("SelectSword_Btn");
    OnMessage<&WeaponScreen::SelectTab>("SelectTap");
    OnMessage<&WeaponScreen::SelectTrackTab>("SelectTap_Orbs");
    OnMessage<&WeaponScreen::SelectEquipmentTab>("SelectTap_Equipment");
    OnMessage<&WeaponScreen::SelectArmorPiece>("SelectAmmo");
    OnMessage<&WeaponScreen::UpgradeGemTrack>("Upgrade_Gem_Charm");
    OnMessage<&WeaponScreen::UpgradeBossCoinTrack>("Upgrade_Pupple_Charm");
}

void WeaponScreen::Awake() {
    RegisterInstance(this);
    // Set before the screen starts, so the first DrawSubTabs opens the third equipment sub-tab.
    State_4_Eq = 2;
    ScreenController::Awake();
    Enter({"5_Weapon"});
}

// Dims the two gold buttons by comparing gold with the last computed prices. Price_Upgrade belongs
// to the weapon and Upgrade_Price to the armor piece; the names are easy to swap. This changes
// only the look: UpgradeWeapon and toupgrade check the gold again themselves.
void WeaponScreen::DrawAffordability() {
    if (Data == nullptr) return;
    const GameData& g = record();
    SetAlpha(BTN_UPGRADE, g.gold < Price_Upgrade ? kUnaffordable : 1.0f);
    SetAlpha(BTN_AMMO_UPGRADE, g.gold < Upgrade_Price ? kUnaffordable : 1.0f);
}

void WeaponScreen::Start() {
    // Registered so that a change of money redraws the dimming without reselecting a weapon; the
    // callback uses whatever prices were computed last.
    RedrawOnMoneyChange([this] { DrawAffordability(); });
    WS_STATE = WS_S_STATE = WS_S_SELL_STATE = 0;
    UpgradeBool = true;
    selected_slot = 0;
    SelectWeaponSlot(0);
    GameData& r = record();
    // Older or shorter level lists are grown to one entry per armor piece, the new ones at level
    // 0. A longer list is left alone.
    if (r.AmmoLv.size() < static_cast<size_t>(inv::kArmorPieces)) {
        r.AmmoLv.resize(inv::kArmorPieces);
    }
    // Points at the vector inside the record, not at a copy, so it must be taken again whenever
    // the record is reloaded, as BeforeParting does.
    Ammo_Lv = &r.AmmoLv;
    Ammo_State = 1;
    DrawArmorPanel();
    Equiped_Skin = r.Equiped_Char;
    if (Sprite_Hero != nullptr && rules() != nullptr) {
        Sprite_Hero->SetSprite(rules()->HeroSprite(Equiped_Skin));
    }
    DrawSubTabs();
    SetPanels();
    if (Service<PlayerFrameRate>() != nullptr) Service<PlayerFrameRate>()->ApplyFrameRate();
    RedDots();
}

void WeaponScreen::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
    // Panels are set from the state fields on each update, so hiding or showing one directly
    // elsewhere lasts only until the next call. Change the state field instead.
    SetPanels();
}

// The pop-up and UI_ALL exclude each other: sell state 0 shows the main interface, 1 shows the
// pop-up. The order of the panels array must match the tab numbers that SelectTab accepts. The
// inventory grid is touched only while the weapon tab, number 0, is open.
void WeaponScreen::SetPanels() {
    Tint(Sprite_Taps, WS_STATE);
    Show(UI_ALL, WS_S_SELL_STATE == 0);
    Show(UI_POPUP_SELL, WS_S_SELL_STATE == 1);
    GameObject* panels[kTabs] = {UI_WEAPON, UI_EQUIPMENT, UI_POTION, UI_ARTIFACT, UI_ETC};
    for (int i = 0; i < kTabs; ++i) Show(panels[i], i == WS_STATE);
    if (WS_STATE != 0) return;
    Grid.Show(WS_S_STATE, false);
}

void WeaponScreen::DrawSubTabs() {
    // Hides the whole row first and then shows the chosen panel, so a choice outside the list
    // leaves the row empty with its tabs in the off colour.
    const auto row = [](const std::vector<GameObject*>& panels, const std::vector<Sprite*>& tabs,
                        int chosen) {
        for (GameObject* p : panels) Show(p, false);
        if (chosen >= 0 && static_cast<size_t>(chosen) < panels.size()) {
            Show(panels[static_cast<size_t>(chosen)], true);
        }
        Tint(tabs, chosen);
    };
    row(Inven_Orbs, Sprite_Orbs, State_Orbs);
    row(Inven_4_Eq, Sprite_4_Eq, State_4_Eq);
}

// --- helpers

bool WeaponScreen::BeforeParting() {
    // Progress is saved before it is reloaded, since loading first could drop changes not yet
    // stored. If the save fails the player is told, nothing is reloaded, and false is returned.
    if (!Save()) {
        Refuse(kNotSaved, "Your progress could not be saved. Try again.");
        return false;
    }
    Data->LoadData();
    // The reload may replace the level list, so the pointer is renewed, and the mirror below is
    // refreshed for the same reason.
    if (Ammo_Lv != nullptr) Ammo_Lv = &record().AmmoLv;
    if (Service<WeaponBagMirror>() != nullptr) Service<WeaponBagMirror>()->RefreshFromRecord();
    return true;
}

// After a single change, a selected slot that is now empty gives way to slot 0, the equipped
// weapon: with slot 7 selected and emptied, slot 0 is drawn. After a bulk change the selected slot
// is passed on as it is.
void WeaponScreen::RedrawChanged(bool bulk) {
    const bool gone = inv::Read(record(), selected_slot).empty();
    SelectWeaponSlot(!bulk && gone ? 0 : selected_slot);
}

// Returns the screen to a known state after a sale or a break: first page, slot 0 selected, pop-up
// closed. The selection has to move because the slot that was selected may no longer hold a
// weapon.
void WeaponScreen::AfterParting(Parting, int) {
    if (Service<WeaponBagMirror>() != nullptr) Service<WeaponBagMirror>()->RefreshFromRecord();
    Save();
    WS_S_STATE = 0;
    SelectWeaponSlot(0);
    WS_S_SELL_STATE = 0;
    SetPanels();
    RedDots();
}

void WeaponScreen::RedDots() {
    if (RedOn != nullptr) RedOn->RefreshRedDots();
    if (RedOn_Equipment != nullptr) RedOn_Equipment->RefreshRedDots();
}

// The dots are refreshed whether or not the save succeeded; the result is passed back for the
// caller to judge.
bool WeaponScreen::SaveAndRefreshRedDots() {
    const bool saved = Save();
    RedDots();
    return saved;
}

void WeaponScreen::RefreshAfterRecordChange() {
    if (Service<WeaponBagMirror>() != nullptr) Service<WeaponBagMirror>()->RefreshFromRecord();
    RedDots();
}

void WeaponScreen::RedrawPage() {
    Grid.RedrawShown();
}

// --- selecting a weapon

void WeaponScreen::DrawWeapon(WeaponWidgets& w, int index, int level, float damage, int speed) {
    // Fills either the detail panel or the pop-up, whichever widget set is passed. The rules are
    // dereferenced without a test, so the caller must have checked them, as SelectWeaponSlot does.
    const GameRules& r = *rules();
    const UiColor grade = GradeColour(r, r.WeaponGrade(index));
    if (w.Name != nullptr) {
        w.Name->SetText(r.WeaponDisplayName(index));
        w.Name->color = grade;
    }
    SetText(w.Plus, "+" + std::to_string(level));
    SetText(w.Damage, inv::DamageText(damage));
    SetText(w.Speed, std::to_string(speed));
    // For an index of 1000 or more the picture is left as it was.
    if (w.Picture != nullptr && index < 1000) w.Picture->SetSprite(r.WeaponIconSprite(index));
    for (Panel* f : w.Frames) {
        if (f != nullptr) f->color = grade;
    }
}

// Draws one slot and makes it the selected one. Missing rules, a slot out of range or an empty
// slot end the call before selected_slot and the prices change, so these keep describing the
// weapon still on display.
void WeaponScreen::SelectWeaponSlot(int s) {
    const GameRules* rp = rules();
    WeaponBagMirror* mirror = Service<WeaponBagMirror>();
    if (rp == nullptr || !inv::InRange(s)) return;
    // Must come before the reads below, which prefer the mirror; otherwise a weapon just upgraded
    // or moved would be drawn with its old level or index. Without a mirror the record is read
    // directly.
    if (mirror != nullptr) mirror->RefreshFromRecord();
    const int w =
        mirror != nullptr ? mirror->SwordNum[static_cast<size_t>(s)] : inv::Read(record(), s).index;
    const int L =
        mirror != nullptr ? mirror->Pluse[static_cast<size_t>(s)] : inv::Read(record(), s).plus;
    if (w <= 0) return;
    const GameRules& r = *rp;
    selected_slot = s;
    // Keeps the index and level now on display. The third value is passed as false whatever the
    // record holds; the real lock is read further down.
    RememberShown({w, L, false});
    const inv::WeaponFigures f = inv::Figures(r, w, L);
    Price_Upgrade = f.price_upgrade;
    Price_Sell = f.price_sell;

    DrawWeapon(Detail, w, L, f.damage, f.speed);
    // A weapon without a next level has no next_damage, and "MAX" takes its place.
    SetText(Label_NextDamage, f.next_damage ? inv::DamageText(*f.next_damage) : "MAX");
    SetText(Label_MaxLv, "MAX LV : " + std::to_string(f.cap));
    SetText(Label_Price_Upgrade, r.FormatAmount(Price_Upgrade));
    DrawAffordability();
    const int type = r.WeaponSkillId(w);
    if (Label_Skill != nullptr) {
        Label_Skill->SetText(r.WeaponSkillText(type));
        // Skill types 0 and 1 use the normal text colour, higher ones the warning colour.
        Label_Skill->color = type > 1 ? ui_palette::kWarning : ui_palette::kText;
    }

    DrawBulk(f.grade);
    SetText(Label_Pop_Sell, r.FormatAmount(Price_Sell));
    if (Star_Popup != nullptr) Star_Popup->SetStar(f.grade);
    DrawWeapon(Popup, w, L, f.damage, f.speed);

    Dps_Int = f.dps;
    SetText(Label_Dps, std::to_string(Dps_Int));
    if (Star_Detail != nullptr) Star_Detail->SetStar(f.grade);

    // Slot 0 shows the equipped mark and offers neither equipping nor selling; a locked weapon
    // elsewhere can be equipped but not sold. Lock and unlock form a pair of which one is shown,
    // and so do the upgrade button and the max mark: at a cap of 10, level 9 still shows the
    // button and level 10 the mark.
    const bool locked = inv::Read(record(), s).lock;
    Show(BTN_EQUIP, s != 0);
    Show(OB_EQUIPED, s == 0);
    Show(BTN_SELL, s != 0 && !locked);
    Show(BTN_UNLOCK, locked);
    Show(BTN_LOCK, !locked);
    Show(BTN_UPGRADE, L < f.cap);
    Show(OB_MAX, L >= f.cap);
    RedrawPage();
}

void WeaponScreen::ClickSlot(int s) {
    if (!InputOpen()) return;
    Click();
    // The range test comes first so that Read is not called with a bad slot. The click has already
    // sounded by then, so tapping an empty slot is heard but leaves the selection alone.
    if (!inv::InRange(s) || inv::Read(record(), s).empty()) return;
    SelectWeaponSlot(s);
    if (Effects()) Effects()->PlayWeaponPick();
}

// --- equipping, upgrading, locking

void WeaponScreen::EquipSelected() {
    if (!InputOpen()) return;
    Click();
    const int s = selected_slot;
    if (!inv::InRange(s) || inv::Read(record(), s).empty()) {
        Refuse(kEmptySlot, "There is no weapon in this slot.");
        return;
    }
    // Once equipped, the weapon is looked up in slot 0, so the page goes back to the first one and
    // slot 0 is selected instead of s.
    inv::Equip(record(), s);
    if (Service<WeaponBagMirror>() != nullptr) Service<WeaponBagMirror>()->RefreshFromRecord();
    Save();
    WS_S_STATE = 0;
    SetPanels();
    SelectWeaponSlot(0);
    if (RedOn != nullptr) RedOn->RefreshRedDots();
    if (Effects()) Effects()->PlayWeaponPick();
}

void WeaponScreen::UpgradeWeapon() {
    // UpgradeBool blocks a second upgrade during the short pause after a successful one. Refusals
    // do not start the pause.
    if (!InputOpen() || !UpgradeBool) return;
    const GameRules* r = rules();
    const int s = selected_slot;
    const inv::Slot slot = inv::Read(record(), s);
    if (r == nullptr || slot.empty()) {
        Refuse(kEmptySlot, "There is no weapon in this slot.");
        return;
    }
    // The price and the cap of the weapon in the slot now, not of the one last drawn.
    const inv::WeaponFigures f = inv::Figures(*r, slot.index, slot.plus);
    Price_Upgrade = f.price_upgrade;
    // The cap is tested before the price, so a weapon at its highest level gets that message and
    // not the one about gold.
    if (slot.plus >= f.cap) {
        Refuse(kAtCap, "This is already the highest level.");
        return;
    }
    // A price of zero or less is refused as well, so a missing price never becomes a free upgrade.
    if (Price_Upgrade <= 0 || record().gold < Price_Upgrade) {
        Refuse(kNoGold, "Not enough gold.");
        return;
    }
    GameData& g = record();
    // Counted only after all refusals, so a failed attempt adds nothing. The entry is skipped when
    // the list has fewer than six values.
    if (g.Quest_Daily_Value.size() > 5) g.Quest_Daily_Value[5] += 1;
    Data->wallet().Spend(Currency::kGold, Price_Upgrade);
    // Writes the slot back one level higher with its lock flag carried over. Payment and level are
    // both in place before Save, so the saved record holds the two together.
    inv::Write(g, s, {slot.index, slot.plus + 1, slot.lock});
    Save();
    if (Service<WeaponBagMirror>() != nullptr) Service<WeaponBagMirror>()->RefreshFromRecord();
    SelectWeaponSlot(s);
    // slot is the copy read before the write and still holds the old level, so this is true only
    // on the step from 4 to 5. The social service is created if it is not there yet.
    if (slot.plus + 1 == 5) {
        SocialManager* social = Service<SocialManager>() != nullptr
                                    ? Service<SocialManager>()
                                    : engine().EnsureService<SocialManager>();
        if (social != nullptr) social->AchieveEnd(11);
    }
    // Reopened by the delayed callback, which also plays the sound. Until it runs, further weapon
    // upgrades are ignored without a message.
    UpgradeBool = false;
    After(kUpgradeLockSeconds, [this] {
        if (Fx()) Fx()->AudioPlay(1);
        UpgradeBool = true;
    });
    RedDots();
    if (FX_UPGRADE != nullptr) {
        if (auto* m = FX_UPGRADE->GetComponent<ShowAnimator>()) m->RestartAnimation();
    }
    if (Effects()) Effects()->BurstOnWeapon();
}

// --- selling and breaking

void WeaponScreen::OpenSellPopup() {
    if (!InputOpen()) return;
    Click();
    // CanPart decides whether the selected weapon may be sold or broken; if not, the pop-up stays
    // closed.
    if (!CanPart()) return;
    WS_S_SELL_STATE = 1;
    SetPanels();
}

// Closes the sell pop-up without parting with anything; the selected weapon and the page stay as
// they were.
void WeaponScreen::tox() {
    if (!InputOpen()) return;
    Click();
    WS_S_SELL_STATE = 0;
    SetPanels();
}

// --- pages and tabs

void WeaponScreen::PreviousPage() {
    if (!InputOpen()) return;
    // Pages do not wrap round. At the first page here, and at the last one in NextPage, the page
    // stays put and a different sound plays.
    if (WS_S_STATE > 0) {
        --WS_S_STATE;
        Click();
        SetPanels();
    } else if (Fx()) {
        Fx()->AudioPlay(2);
    }
}

void WeaponScreen::NextPage() {
    if (!InputOpen()) return;
    if (WS_S_STATE < inv::kPages - 1) {
        ++WS_S_STATE;
        Click();
        SetPanels();
    } else if (Fx()) {
        Fx()->AudioPlay(2);
    }
}

void WeaponScreen::SelectTab(int tab) {
    if (!InputOpen() || tab < 0 || tab >= kTabs) return;
    Click();
    WS_STATE = tab;
    // Changing tabs also closes the sell pop-up, which would otherwise keep UI_ALL hidden. The
    // inventory page is not reset, so coming back to the weapon tab shows the same one.
    WS_S_SELL_STATE = 0;
    SetPanels();
}

void WeaponScreen::SelectTrackTab(int sub) {
    // The limit is the number of panels actually wired. The negative test must come before the
    // cast, which would turn -1 into a huge size.
    if (!InputOpen() || sub < 0 || static_cast<size_t>(sub) >= Inven_Orbs.size()) return;
    Click();
    State_Orbs = sub;
    DrawSubTabs();
}

void WeaponScreen::SelectEquipmentTab(int sub) {
    if (!InputOpen() || sub < 0 || static_cast<size_t>(sub) >= Inven_4_Eq.size()) return;
    Click();
    State_4_Eq = sub;
    DrawSubTabs();
}

// --- armor

void WeaponScreen::DrawArmorPanel() {
    // Redraws the whole armor tab from the record for the piece in Ammo_State, and recomputes
    // Upgrade_Price on the way. It must therefore run after each change of piece or level, or the
    // price and its dimming would belong to the previous one.
    const GameRules* rp = rules();
    if (rp == nullptr) return;
    const GameRules& r = *rp;
    const GameData& g = record();
    const int n = Ammo_State;
    for (size_t i = 0; i < Ammo_Rings.size(); ++i) Show(Ammo_Rings[i], static_cast<int>(i) == n);
    const int lv = At(g.AmmoLv, n);
    SetText(Label_Ammo_Lv, "+" + std::to_string(lv));
    for (size_t i = 0; i < Label_Ammo_Lvs.size(); ++i) {
        const int li = At(g.AmmoLv, static_cast<int>(i));
        // Pieces still at level 0 get a blank label instead of "+0".
        SetText(Label_Ammo_Lvs[i], li < 1 ? "" : "+" + std::to_string(li));
    }
    // The first three values are the piece's bonuses at its present level, the third shown as a
    // percentage; the fourth is the price of the next level. Fractions are cut off for display and
    // for the price alike.
    const auto stats = r.ArmorValues(n, lv);
    SetText(Label_Ammo_Name, r.ArmorName(n));
    SetText(Label_Ammo_Def, "+" + std::to_string(Trunc(stats[0])));
    SetText(Label_Ammo_Hp, "+" + std::to_string(Trunc(stats[1])));
    SetText(Label_Ammo_Mf, "+" + std::to_string(Trunc(stats[2])) + "%");
    Upgrade_Price = Trunc(stats[3]);
    SetText(Label_Ammo_Price, r.FormatAmount(Upgrade_Price));
    DrawAffordability();
    for (size_t i = 0; i < Sprite_Ammos.size(); ++i) {
        if (Sprite_Ammos[i] == nullptr) continue;
        const int li = At(g.AmmoLv, static_cast<int>(i));
        // Pictures count from 1 and levels from 0, hence the added one: piece 1 at level 4 shows
        // "eq_3_5".
        Sprite_Ammos[i]->SetSprite(ArmorPictures::ArmorPicture(static_cast<int>(i), li + 1));
    }
    if (Sprite_Ammo_Big != nullptr) {
        Sprite_Ammo_Big->SetSprite(ArmorPictures::ArmorPicture(n, lv + 1));
    }
    const bool below = lv < r.MaxArmorUpgradeNumber;
    Show(BTN_AMMO_UPGRADE, below);
    Show(OB_AMMO_MAX, !below);
}

void WeaponScreen::SelectArmorPiece(int piece) {
    if (!InputOpen() || piece < 0 || piece >= inv::kArmorPieces) return;
    Click();
    Ammo_State = piece;
    DrawArmorPanel();
}

// Buys one level for the selected armor piece. Level and price are read afresh from the record and
// the rules, so an outdated label cannot decide what is charged.
void WeaponScreen::toupgrade() {
    if (!InputOpen() || rules() == nullptr) return;
    const int n = Ammo_State;
    if (n < 0 || n >= inv::kArmorPieces) return;
    GameData& g = record();
    const int lv = At(g.AmmoLv, n);
    if (lv >= rules()->MaxArmorUpgradeNumber) {
        Refuse(kAtCap, "This is already the highest level.");
        return;
    }
    Upgrade_Price = Trunc(rules()->ArmorValues(n, lv)[3]);
    if (Upgrade_Price <= 0 || g.gold < Upgrade_Price) {
        Refuse(kNoGold, "Not enough gold.");
        return;
    }
    Data->wallet().Spend(Currency::kGold, Upgrade_Price);
    // The list must reach index n before the write below. Growing it does not invalidate Ammo_Lv,
    // which points at the vector and not at its elements.
    if (g.AmmoLv.size() < static_cast<size_t>(inv::kArmorPieces)) {
        g.AmmoLv.resize(inv::kArmorPieces);
    }
    Ammo_Lv = &g.AmmoLv;
    g.AmmoLv[static_cast<size_t>(n)] = lv + 1;
    // Drawn after the level is raised, so the panel already shows the new bonuses and the price of
    // the following level.
    DrawArmorPanel();
    Save();
    if (Fx()) Fx()->AudioPlay(1);
    if (static_cast<size_t>(n) < FX_UPGRADE_ARMOR.size()) {
        if (GameObject* fx = FX_UPGRADE_ARMOR[static_cast<size_t>(n)]) {
            if (auto* m = fx->GetComponent<ShowAnimator>()) m->RestartAnimation();
        }
    }
    RedDots();
}

// --- upgrade tracks

void WeaponScreen::BuyTrack(int index, bool gems) {
    // Shared by both kinds of track: gems selects the price table, the level cap, the currency
    // spent and the refusal text. Levels of both kinds sit in the one Upgrade_Ability_Lv list, so
    // an index means the same entry whichever currency pays.
    if (!InputOpen() || rules() == nullptr) return;
    const GameRules& r = *rules();
    GameData& g = record();
    const int lv = At(g.Upgrade_Ability_Lv, index);
    const int price = gems ? r.GemUpgradePrice(index, lv) : r.BossCoinUpgradePrice(index, lv);
    const int cap = gems ? r.GemUpgradeLevelCap(index) : r.BossCoinUpgradeLevelCap(index);
    // Outside the table every price reads 0: that is no track, not a free level.
    if (index < 0 || price <= 0 || cap <= 0) {
        Refuse(kNoTrack, "This upgrade is not available.");
        return;
    }
    if (lv >= cap) {
        Refuse(kAtCap, "This is already the highest level.");
        return;
    }
    // Compares with the balance of the chosen currency before anything is spent, so a refusal
    // leaves the record unchanged.
    if ((gems ? g.gem : g.coin_boss) < price) {
        if (gems) {
            Refuse(kNoGems, "Not enough gems");
        } else {
            Refuse(kNoBossCoins, "Not enough boss coins.");
        }
        return;
    }
    if (gems) {
        Data->wallet().Spend(Currency::kGem, price);
    } else {
        Data->wallet().Spend(Currency::kBossCoin, price);
    }
    // The list grows only as far as needed: buying track 12 with 10 entries stored resizes it to
    // 13, leaving the entries in between at level 0.
    if (g.Upgrade_Ability_Lv.size() <= static_cast<size_t>(index)) {
        g.Upgrade_Ability_Lv.resize(static_cast<size_t>(index) + 1);
    }
    g.Upgrade_Ability_Lv[static_cast<size_t>(index)] = lv + 1;
    Save();
    // The panel is switched off and on again only if it is already open, so a purchase does not
    // open a closed one.
    if (UI_ALL_CHARM != nullptr && UI_ALL_CHARM->activeSelf()) {
        UI_ALL_CHARM->SetActive(false);
        UI_ALL_CHARM->SetActive(true);
    }
    if (Fx()) Fx()->AudioPlay(1);
    // The raid tracks change the ticket limits the clock counts with.
    if (gems && Service<OfferClock>() != nullptr) Service<OfferClock>()->RefreshTicketLimits();
    if (Effects()) Effects()->BurstOnTrack(index);
}

void WeaponScreen::UpgradeGemTrack(int index) {
    BuyTrack(index, true);
}

void WeaponScreen::UpgradeBossCoinTrack(int index) {
    BuyTrack(index, false);
}

}  // namespace dawnforge
