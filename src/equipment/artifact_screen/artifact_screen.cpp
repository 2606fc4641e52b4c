#include "equipment/artifact_screen/artifact_screen.h"

#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/upgrade_effects/upgrade_effects.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "rules/ability_panels.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace bag = artifact_bag;

ArtifactScreen*& ArtifactScreen::intance = ScreenSingleton<ArtifactScreen>::instance;

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0x7ee07e);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.2f);
constexpr UiColor kGrey = UiColor::Hex(0x8a8fa8);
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
    kAtCap = 2602,
};

void Show(GameObject* o, bool on) {
    if (o != nullptr && o->activeSelf() != on) o->SetActive(on);
}

void SetText(Label* l, std::string text) {
    if (l != nullptr) l->SetText(std::move(text));
}

void SetAlpha(GameObject* o, float alpha) {
    if (o == nullptr) return;
    if (auto* w = o->GetComponent<Widget>()) w->alpha = alpha;
}

UiColor ToUi(ColorRgba c) {
    return {c.r, c.g, c.b, c.a};
}

EffectManager* Fx() {
    return EffectManager::instance;
}

UpgradeEffects* Effects() {
    return UpgradeEffects::instance;
}

// Scenes the back key must not return to: a battle is over once the player leaves it, the
// loading and start-up screens only pass through, and the book is this screen's own page.
bool PassThrough(const std::string& scene) {
    return scene.empty() || scene == "GamePlay" || scene == "8_Loading_togame" ||
           scene == "9_Loading_tolobby" || scene == "0_Logo" || scene == "1_AD" ||
           scene == "GDPR_DAWNFORGE" || scene == "12_Artifact" || scene == "13_Book";
}

ItemSlotButton::Content SlotContent(const bag::Slot& s) {
    ItemSlotButton::Content c;
    const GameRules* rules = GameRules::instance;
    if (rules == nullptr) return c;
    c.occupied = !s.empty();
    c.level = s.level;
    c.locked = s.lock;
    c.star = s.empty() ? 0 : rules->ArtifactGrade(s.index);
    c.picture = rules->ArtifactSprite(s.index);
    c.plate = ToUi(rules->GradeLabelColor(c.star));
    return c;
}

const GameData* Record(Engine& e) {
    RecordService* data = e.EnsureService<RecordService>();
    return data != nullptr ? &data->gameData : nullptr;
}

}  // namespace

// --- the worn strip and the slot buttons

WornArtifactsStrip::WornArtifactsStrip() {
    OnMessage<&WornArtifactsStrip::DrawWornArtifacts>("SetUI_Artifact");
}

void WornArtifactsStrip::DrawWornArtifacts() {
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr) return;
    const auto slots = PlayerArtifact(*rules);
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
    return SlotContent(bag::Worn(*r, a->Artifact_1_State));
}

bool WornArtifactSlotButton::Selected() const {
    return Service<ArtifactScreen>() != nullptr &&
           Service<ArtifactScreen>()->Artifact_Numb_State == Weapon_num;
}

// --- entry and frame

ArtifactScreen::ArtifactScreen() {
    OnMessage<&ArtifactScreen::SelectBagSlot>("SelectArti");
    OnMessage<&ArtifactScreen::SelectWornSlot>("tochangetop");
}

void ArtifactScreen::Awake() {
    RegisterInstance(this);
    if (Data == nullptr) Data = engine().EnsureService<RecordService>();
    const std::string& from = engine().previousSceneName();
    if (!PassThrough(from) && engine().HasScene(from)) BackScene = from;
    if (Service<SessionState>() != nullptr) {
        Service<SessionState>()->input_open = true;
        Service<SessionState>()->scene_kind = SceneKind::kLobbyScene;
    }
}

void ArtifactScreen::Start() {
    Artifact_State = 0;
    Artifact_1_State = 0;
    Artifact_Inven_State = 0;
    Artifact_Numb_State = bag::kWornFocus;
    SetUI();
}

void ArtifactScreen::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
}

void ArtifactScreen::OnBackKey() {
    if (!InputOpen()) return;
    if (Artifact_State == 1) {
        tox();
        return;
    }
    GoBack();
}

void ArtifactScreen::GoBack() {
    if (!InputOpen()) return;
    Click();
    engine().LoadScene(BackScene);
}

void ArtifactScreen::tobook() {
    if (!InputOpen()) return;
    Click();
    if (engine().HasScene("13_Book")) engine().LoadScene("13_Book");
}

// --- helpers

GameData& ArtifactScreen::record() const {
    return Data->gameData;
}

const GameRules* ArtifactScreen::rules() const {
    return Service<GameRules>();
}

bool ArtifactScreen::InputOpen() const {
    return Service<SessionState>() == nullptr || Service<SessionState>()->input_open;
}

void ArtifactScreen::Click() {
    if (Fx()) Fx()->AudioPlay(0);
}

std::string ArtifactScreen::Text(int id, const char* fallback) const {
    std::string s = engine().GetSystem<Localization>().Text(id);
    return s.empty() ? std::string(fallback) : s;
}

void ArtifactScreen::Refuse(int text, const char* fallback) {
    if (!Fx()) return;
    Fx()->SystemMessage(Text(text, fallback), 2);
    Fx()->AudioPlay_Error();
}

void ArtifactScreen::Saved() {
    Data->SaveData();
}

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

void ArtifactScreen::Draw(ArtifactWidgets& w, int a, int L, bool worn_slot) {
    const GameRules& r = *rules();
    const bag::ArtifactFigures f = bag::Figures(r, a, L);
    const UiColor grade = a > 0 ? ToUi(r.GradeLabelColor(f.grade)) : kGrey;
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
    for (GameObject* page : Ob_UI_Inventory) {
        if (page != nullptr && page->activeSelf()) {
            page->SetActive(false);
            page->SetActive(true);
        }
    }
    if (Selected_Slot != nullptr) Selected_Slot->Redraw();
}

void ArtifactScreen::DrawDetail() {
    const GameRules* rp = rules();
    if (rp == nullptr) return;
    const GameRules& r = *rp;
    Selected_New_Artipact_Index = 0;
    Selected_New_Artipact_Star = 0;
    if (Strip != nullptr) Strip->object().SendMessage("SetUI_Artifact");
    for (size_t i = 0; i < Sprite_Tops.size(); ++i) {
        if (Sprite_Tops[i] != nullptr) {
            Sprite_Tops[i]->color = static_cast<int>(i) == Artifact_1_State ? kTabOn : kTabOff;
        }
    }
    const int pages = static_cast<int>(Ob_UI_Inventory.size());
    for (int p = 0; p < pages; ++p) {
        Show(Ob_UI_Inventory[static_cast<size_t>(p)], p == Artifact_Inven_State);
    }
    Show(BTN_LEFT, Artifact_Inven_State > 0);
    Show(BTN_RIGHT, Artifact_Inven_State < pages - 1);
    SetText(Label_Page,
            "(" + std::to_string(Artifact_Inven_State + 1) + "/" + std::to_string(pages) + ")");
    DrawActionButtons();

    const bag::Slot s =
        Worn() ? bag::Worn(record(), Artifact_1_State) : bag::Bag(record(), Artifact_Numb_State);
    const int a = s.empty() ? 0 : s.index;
    Draw(Detail, a, s.level, Worn());
    if (a > 0) {
        const bag::ArtifactFigures f = bag::Figures(r, a, s.level);
        Selected_New_Artipact_Index = a;
        Selected_New_Artipact_Star = f.grade;
        Price_Upgrade = f.price_upgrade;
        SetText(Label_Price_Upgrade, r.FormatAmount(Price_Upgrade));
        SetAlpha(BTN_UPGRADE, record().s_key < Price_Upgrade ? kUnaffordable : 1.0f);
        SetText(Label_Next, f.next_value ? bag::EffectText(*f.next_value, f.type) : "MAX");
        SetText(Label_MaxLv, "MAX LV : " + std::to_string(f.cap));
    } else {
        Price_Upgrade = 0;
        SetText(Label_Next, "");
        SetText(Label_MaxLv, "");
    }
    RedrawSlots();
}

void ArtifactScreen::DrawActionButtons() {
    const GameRules* rp = rules();
    if (rp == nullptr) return;
    const bag::Slot s =
        Worn() ? bag::Worn(record(), Artifact_1_State) : bag::Bag(record(), Artifact_Numb_State);
    const bool held = !s.empty();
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
    shown_index_ = s.index;
    shown_level_ = s.level;
    Select_wp_star = f.grade;
    Price_Sell = f.price_sell;
    Draw(Popup, s.index, s.level, false);
    // The pop-up's name is the plain one: the picture and the stars say which it is.
    SetText(Popup.Name, bag::Name(r, s.index));
    SetText(Label_Pop_Sell, std::to_string(Price_Sell));
    // A fresh count and a fresh draw of the keys every time the pop-up opens.
    const bag::BulkPreview bulk = bag::Preview(record(), r, f.grade, true);
    Price_Sell_All = bulk.gold;
    Price_Break_All = bulk.keys;
    Sell_All_Numb = bulk.count;
    const UiColor grade = ToUi(r.GradeLabelColor(f.grade));
    if (Label_Pop_Count != nullptr) {
        Label_Pop_Count->SetText(Text(320, "All of this grade") + " (" +
                                 std::to_string(Sell_All_Numb) + ")");
        Label_Pop_Count->color = grade;
    }
    SetText(Label_Pop_Sell_All, r.FormatAmount(Price_Sell_All));
    SetText(Label_Pop_Break_All_S, "+" + std::to_string(Price_Break_All[0]));
    SetText(Label_Pop_Break_All_G, "+" + std::to_string(Price_Break_All[1]));
    Show(OB_POP_BREAK_ALL_G, Price_Break_All[1] != 0);
    if (Star_Bulk != nullptr) Star_Bulk->SetStar(f.grade);
}

// --- focusing and pages

void ArtifactScreen::SelectBagSlot(int k) {
    if (!InputOpen()) return;
    Click();
    if (k != bag::kWornFocus && (!bag::InBag(k) || bag::Bag(record(), k).empty())) return;
    Artifact_Numb_State = k;
    SetUI();
    if (Effects()) Effects()->PlayArtifactPick();
}

void ArtifactScreen::SelectWornSlot(int j) {
    if (!InputOpen() || !bag::InWorn(j)) return;
    Click();
    Artifact_1_State = j;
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
    if (!InputOpen() || Artifact_Inven_State >= static_cast<int>(Ob_UI_Inventory.size()) - 1) {
        return;
    }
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
    if (!bag::Wear(record(), Artifact_1_State, Artifact_Numb_State)) {
        Refuse(kEmptySlot, "There is no artifact in this slot.");
        return;
    }
    Artifact_Numb_State = bag::kWornFocus;
    SetUI();
    Saved();
    Click();
    if (Effects()) Effects()->PlayArtifactPick();
}

void ArtifactScreen::toupgrade() {
    if (!InputOpen() || rules() == nullptr) return;
    const bag::Slot s =
        Worn() ? bag::Worn(record(), Artifact_1_State) : bag::Bag(record(), Artifact_Numb_State);
    if (s.empty()) {
        Refuse(kEmptySlot, "There is no artifact in this slot.");
        return;
    }
    // The cap and the price of the artifact there now, not of the one last drawn.
    const bag::ArtifactFigures f = bag::Figures(*rules(), s.index, s.level);
    Price_Upgrade = f.price_upgrade;
    if (s.level >= f.cap) {
        Refuse(kAtCap, "This is already the highest level.");
        return;
    }
    if (Price_Upgrade <= 0 || record().s_key < Price_Upgrade) {
        Refuse(kNoKeys, "Not enough silver keys.");
        return;
    }
    Data->Minus_S_Key(Price_Upgrade);
    const bag::Slot up{s.index, s.level + 1, s.lock};
    if (Worn()) {
        bag::SetWorn(record(), Artifact_1_State, up);
    } else {
        bag::SetBag(record(), Artifact_Numb_State, up);
    }
    Saved();
    SetUI();
    if (Fx()) Fx()->AudioPlay(1);
    if (FX_UPGRADE != nullptr) FX_UPGRADE->RestartAnimation();
    if (Effects()) Effects()->BurstOnArtifact();
}

void ArtifactScreen::LockSelected() {
    if (!InputOpen()) return;
    bag::Slot s =
        Worn() ? bag::Worn(record(), Artifact_1_State) : bag::Bag(record(), Artifact_Numb_State);
    if (s.empty()) {
        Refuse(kEmptySlot, "There is no artifact in this slot.");
        return;
    }
    s.lock = true;
    if (Worn()) {
        bag::SetWorn(record(), Artifact_1_State, s);
    } else {
        bag::SetBag(record(), Artifact_Numb_State, s);
    }
    Saved();
    SetUI();
    Click();
}

void ArtifactScreen::UnlockSelected() {
    if (!InputOpen()) return;
    bag::Slot s =
        Worn() ? bag::Worn(record(), Artifact_1_State) : bag::Bag(record(), Artifact_Numb_State);
    if (s.empty()) {
        Refuse(kEmptySlot, "There is no artifact in this slot.");
        return;
    }
    s.lock = false;
    if (Worn()) {
        bag::SetWorn(record(), Artifact_1_State, s);
    } else {
        bag::SetBag(record(), Artifact_Numb_State, s);
    }
    Saved();
    SetUI();
    Click();
}

// --- selling and breaking

bool ArtifactScreen::CanPart() {
    if (Worn()) {
        Refuse(kWornStays, "Worn artifacts cannot be sold or broken.");
        return false;
    }
    const bag::Slot s = bag::Bag(record(), Artifact_Numb_State);
    if (s.empty()) {
        Refuse(kEmptySlot, "There is no artifact in this slot.");
        return false;
    }
    if (s.lock) {
        Refuse(kLockedStays, "Unlock this artifact first.");
        return false;
    }
    return true;
}

bool ArtifactScreen::StillShown() {
    const bag::Slot s = bag::Bag(record(), Artifact_Numb_State);
    if (s.index == shown_index_ && s.level == shown_level_) return true;
    Refuse(kChanged, "Your artifacts changed. Check the amounts again.");
    SetUI();
    return false;
}

bool ArtifactScreen::BulkStillAsShown() {
    const bag::BulkPreview now = bag::Preview(record(), *rules(), Select_wp_star, false);
    if (now.count != Sell_All_Numb || now.gold != Price_Sell_All) {
        Refuse(kChanged, "Your artifacts changed. Check the amounts again.");
        SetUI();
        return false;
    }
    if (now.count == 0) {
        Refuse(kNoneOfGrade, "No unlocked artifact of this grade.");
        return false;
    }
    return true;
}

void ArtifactScreen::OpenSellPopup() {
    if (!InputOpen()) return;
    Click();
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

void ArtifactScreen::SellSelected() {
    if (!InputOpen() || Artifact_State != 1 || rules() == nullptr) return;
    if (!CanPart() || !StillShown()) return;
    if (Fx()) Fx()->AudioPlay(1);
    RemoveFromBag(Artifact_Numb_State);
    Artifact_Numb_State = bag::kWornFocus;
    Data->Plus_Gold(Price_Sell);
    Saved();
    if (Fx()) Fx()->SystemMessage_gold(EffectManager::PlusAmount(Price_Sell));
    Artifact_State = 0;
    SetUI();
}

void ArtifactScreen::SellAllOfGrade() {
    if (!InputOpen() || Artifact_State != 1 || rules() == nullptr) return;
    if (!BulkStillAsShown()) return;
    if (Fx()) Fx()->AudioPlay(1);
    bag::RemoveAllOfGrade(record(), *rules(), Select_wp_star);
    Artifact_Numb_State = bag::kWornFocus;
    Data->Plus_Gold(Price_Sell_All);
    Saved();
    if (Fx()) Fx()->SystemMessage_gold(EffectManager::PlusAmount(Price_Sell_All));
    Artifact_State = 0;
    SetUI();
}

void ArtifactScreen::BreakSelected() {
    if (!InputOpen() || Artifact_State != 1 || rules() == nullptr) return;
    if (!CanPart() || !StillShown()) return;
    const int k = Artifact_Numb_State;
    const bag::Slot s = bag::Bag(record(), k);
    const auto keys = rules()->KeysFromBreaking(rules()->ArtifactGrade(s.index));
    if (Fx()) {
        Fx()->AudioPlay(4);
        Fx()->SystemMessage_KeyGet(keys[0], keys[1], 0);
    }
    if (keys[0] > 0) Data->Plus_S_Key(keys[0]);
    if (keys[1] > 0) Data->Plus_G_Key(keys[1]);
    RemoveFromBag(k);
    Saved();
    Artifact_State = 0;
    // The focus stays near the place the artifact left, on one that is still there.
    Artifact_Numb_State = k > 0 ? k - 1 : bag::kWornFocus;
    SetUI();
}

void ArtifactScreen::BreakAllOfGrade() {
    if (!InputOpen() || Artifact_State != 1 || rules() == nullptr) return;
    if (!BulkStillAsShown()) return;
    const auto keys = Price_Break_All;
    if (Fx()) Fx()->AudioPlay(4);
    bag::RemoveAllOfGrade(record(), *rules(), Select_wp_star);
    if (Fx()) Fx()->SystemMessage_KeyGet(keys[0], keys[1], 0);
    if (keys[0] > 0) Data->Plus_S_Key(keys[0]);
    if (keys[1] > 0) Data->Plus_G_Key(keys[1]);
    Saved();
    Artifact_Numb_State = bag::kWornFocus;
    Artifact_State = 0;
    SetUI();
}

}  // namespace dawnforge
