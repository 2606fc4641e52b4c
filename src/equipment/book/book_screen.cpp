/*
 * Runs the collection book: which tab, page and entry are chosen, and how slots and detail panels
 * show them. A click changes the selection or page state first, then SetTabs applies visibility
 * and switches the visible pages off and on, which makes each slot redraw through OnEnable. Slots
 * take their state from shared places: the selection from BookScreen, ownership from the saved
 * record and the catalogue size from GameRules. SetWeapon and SetArtifact fill the detail panels
 * separately. On waking, the screen may first mark what the player already holds in the record.
 */
#include "equipment/book/book_screen.h"

#include "content/tables/data_table_manager.h"
#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/weapon_screen/weapon_bag.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {

using record_read::Row;

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0x7ee07e);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.2f);
constexpr UiColor kSelected = UiColor::Hex(0x7ee07e);
constexpr UiColor kFrame = UiColor::Hex(0xffffff);

using ui::SetText;
using ui::Show;

UiColor ToUi(ColorRgba c) {
    return {c.r, c.g, c.b, c.a};
}

void Click() {
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay(0);
}

// Sets a flag and never clears one, so marking the same entry twice is harmless. Valid numbers are
// 1 to 499; 0 and anything from 500 up are ignored.
void Mark(std::vector<bool>& book, int32_t index) {
    if (index <= 0 || index >= book_rules::kEntries) return;
    // A shorter list from the record grows to full size before the write; the flags already in it
    // are kept.
    if (book.size() < static_cast<size_t>(book_rules::kEntries)) book.resize(book_rules::kEntries);
    book[static_cast<size_t>(index)] = true;
}

// Gives null when the record service is not available, and the Owned methods then answer false.
const GameData* Record(Engine& e) {
    RecordService* data = e.EnsureService<RecordService>();
    return data != nullptr ? &data->gameData : nullptr;
}

// Scenes the back button must not return to: loading, start-up and gameplay scenes, the book
// itself, or no previous scene. For these BackScene keeps its default.
bool PassThrough(const std::string& scene) {
    return scene.empty() || scene == "GamePlay" || scene == "8_Loading_togame" ||
           scene == "9_Loading_tolobby" || scene == "0_Logo" || scene == "1_AD" ||
           scene == "GDPR_DAWNFORGE" || scene == "13_Book";
}

}  // namespace

// --- rules

namespace book_rules {

void MarkOwned(GameData& record) {
    for (int k = 0; k < weapon_bag::kSlots; ++k) {
        Mark(record.Weapon_Book, weapon_bag::Read(record, k).index);
    }
    for (int k = 0; k < artifact_bag::kSlots; ++k) {
        Mark(record.Artifact_Book, artifact_bag::Bag(record, k).index);
    }
    for (int j = 0; j < artifact_bag::kWorn; ++j) {
        Mark(record.Artifact_Book, artifact_bag::Worn(record, j).index);
    }
}

// Rounds up: 40 entries give (40 + 19) / 20 = 2 pages, 41 give 3. A count of 0 or less still gives
// one page, so the page lists are never empty.
int Pages(int count) {
    return count <= 0 ? 1 : (count + kSlotsPerPage - 1) / kSlotsPerPage;
}

// When the rules have no icon name, one is made from the number, such as "WS12" for 12.
std::string WeaponPicture(const GameRules& rules, int index) {
    std::string name = rules.WeaponIconSprite(index);
    return name.empty() ? "WS" + std::to_string(index) : name;
}

std::string WeaponName(const GameRules& rules, int index) {
    return rules.Tables().ContentName(Row(rules.Tables().weapon_rows, index).ITEM_NAME_int);
}

}  // namespace book_rules

// --- slot buttons

void BookSlotButton::Start() {
    ItemSlotButton::Start();
    Dress();
}

// SetTabs relies on this: switching a page off and on lands here and redraws its slots. Dress
// comes after the base call so that its colours are written last.
void BookSlotButton::OnEnable() {
    ItemSlotButton::OnEnable();
    Dress();
}

void BookSlotButton::Dress() {
    const bool in_catalogue = Weapon_num >= 1 && Weapon_num <= Max();
    // Ownership is only asked for numbers inside the catalogue.
    const bool owned = in_catalogue && Owned();
    if (Label_Num != nullptr) Label_Num->SetText("no." + std::to_string(Weapon_num));
    if (Sprite_Flame != nullptr) {
        // Colour and strength are independent: a chosen entry that is not owned has a green frame
        // at 0.3 alpha.
        Sprite_Flame->color = Selected() ? kSelected : kFrame;
        Sprite_Flame->alpha = owned ? 1.0f : 0.3f;
    }
    if (Sprite_Color != nullptr) Sprite_Color->alpha = 0.2f;
    if (Sprite_Item != nullptr) {
        // An entry not yet obtained appears as a half-transparent black silhouette of its picture.
        Sprite_Item->color = owned ? UiColor::Hex(0xffffff) : UiColor::Hex(0x000000);
        Sprite_Item->alpha = owned ? 1.0f : 0.5f;
        if (!in_catalogue) {
            Show(&Sprite_Item->object(), true);
            Sprite_Item->SetSprite("AR0");
        }
    }
    Show(OB_HAVE, owned);
    // Past the catalogue both marks are hidden, since owned is false there as well.
    Show(OB_DONTHAVE, in_catalogue && !owned);
}

ItemSlotButton::Content BookWeaponSlotButton::Read() {
    Content c;
    const GameRules* rules = Service<GameRules>();
    // Without rules, or outside 1 to Max, the untouched default Content is returned.
    if (rules == nullptr || Weapon_num < 1 || Weapon_num > Max()) return c;
    c.occupied = true;
    c.star = rules->WeaponGrade(Weapon_num);
    c.picture = book_rules::WeaponPicture(*rules, Weapon_num);
    // The plate colour is derived from the grade, so c.star must be set first.
    c.plate = ToUi(rules->GradeLabelColor(c.star));
    return c;
}

bool BookWeaponSlotButton::Selected() const {
    return Service<BookScreen>() != nullptr &&
           Service<BookScreen>()->SelectedWeaponNum == Weapon_num;
}

bool BookWeaponSlotButton::Owned() const {
    const GameData* r = Record(engine());
    return r != nullptr && record_read::At(r->Weapon_Book, Weapon_num);
}

// Without rules this is 0, which puts every number outside the catalogue.
int BookWeaponSlotButton::Max() const {
    return Service<GameRules>() != nullptr ? Service<GameRules>()->MaxWeaponNumber : 0;
}

ItemSlotButton::Content BookArtifactSlotButton::Read() {
    Content c;
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr || Weapon_num < 1 || Weapon_num > Max()) return c;
    c.occupied = true;
    c.star = rules->ArtifactGrade(Weapon_num);
    c.picture = rules->ArtifactSprite(Weapon_num);
    c.plate = ToUi(rules->GradeLabelColor(c.star));
    return c;
}

bool BookArtifactSlotButton::Selected() const {
    return Service<BookScreen>() != nullptr &&
           Service<BookScreen>()->SelectedArtifactNum == Weapon_num;
}

bool BookArtifactSlotButton::Owned() const {
    const GameData* r = Record(engine());
    return r != nullptr && record_read::At(r->Artifact_Book, Weapon_num);
}

int BookArtifactSlotButton::Max() const {
    return Service<GameRules>() != nullptr ? Service<GameRules>()->MaxArtifactNumber : 0;
}

// --- BookScreen

BookScreen::BookScreen() {
    // The number in the button's message arrives as the handler's int argument: a tab position for
    // SelectTab, a catalogue number for ClickSlot.
    OnMessage<&BookScreen::SelectTab>("Btn_T");
    OnMessage<&BookScreen::ClickSlot>("SelectSword_Btn");
}

void BookScreen::Awake() {
    // From here on the slots can find this screen through Service to ask what is selected.
    RegisterInstance(this);
    ScreenController::Awake();
    // A store assigned beforehand is kept.
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
    const std::string& from = engine().previousSceneName();
    // The previous scene becomes the way back only if it is not a pass-through and the engine
    // knows it.
    if (!PassThrough(from) && engine().HasScene(from)) BackScene = from;
    if (Service<SessionState>() != nullptr) Service<SessionState>()->input_open = true;
    // Before the slots first draw themselves.
    MarkOwnedOnFirstOpening();
}

// Fills both detail panels, the hidden one too. That is why SelectTab can switch tabs with SetTabs
// alone.
void BookScreen::Start() {
    SelectedArtifactNum = 1;
    tab = Tab::kWeapons;
    WeaponState = 0;
    SelectedWeaponNum = 1;
    ArtifactState = 0;
    SetTabs();
    SetWeapon();
    SetArtifact();
}

void BookScreen::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) GoBack();
}

void BookScreen::GoBack() {
    if (!InputOpen()) return;
    Click();
    engine().LoadScene(BackScene);
}

// Runs while the preference is 0 or 1 and then stores 2, which stops later openings. Without a
// preference store it runs at each opening, which does no harm because marking only sets flags.
void BookScreen::MarkOwnedOnFirstOpening() {
    if (Data == nullptr) return;
    const int first = Prefs != nullptr ? Prefs->GetInt("FIRSTBOOK") : 0;
    if (first != 0 && first != 1) return;
    book_rules::MarkOwned(record());
    // The record is saved before the preference is written. If the game stopped in between, the
    // marking would simply run again.
    Save();
    if (Prefs != nullptr) Prefs->SetInt("FIRSTBOOK", 2);
}

// The state counts from 0 and the label from 1: state 0 of three pages reads "1/3".
void BookScreen::ShowPages(const std::vector<GameObject*>& pages, int state, Label* label) {
    for (size_t p = 0; p < pages.size(); ++p) Show(pages[p], static_cast<int>(p) == state);
    SetText(label, std::to_string(state + 1) + "/" + std::to_string(pages.size()));
}

// Must be called after tab, page state or selection has changed, because the slots read those
// values while redrawing.
void BookScreen::SetTabs() {
    for (size_t i = 0; i < UI_Tabs.size(); ++i) {
        const bool on = static_cast<int>(i) == static_cast<int>(tab);
        Show(UI_Tabs[i], on);
        if (i < Sprite_Tabs.size() && Sprite_Tabs[i] != nullptr) {
            Sprite_Tabs[i]->color = on ? kTabOn : kTabOff;
        }
    }
    ShowPages(UI_INVEN_WEAPON, WeaponState, Label_Page_Weapon);
    ShowPages(UI_INVEN_ARTIFACT, ArtifactState, Label_Page_Artifact);
    // The selection frame moved: the visible pages draw themselves again.
    for (const auto* pages : {&UI_INVEN_WEAPON, &UI_INVEN_ARTIFACT}) {
        // Only pages visible in the hierarchy are toggled. Hidden ones redraw through OnEnable
        // when their tab or page is shown.
        for (GameObject* p : *pages) {
            if (p != nullptr && p->activeInHierarchy()) {
                p->SetActive(false);
                p->SetActive(true);
            }
        }
    }
}

void BookScreen::SetWeapon() {
    const GameRules* rp = Service<GameRules>();
    if (rp == nullptr) return;
    const GameRules& r = *rp;
    const int w = SelectedWeaponNum;
    // The level cap depends on the weapon's grade; the "max" figures are those at that level, the
    // others at level 0.
    const int cap = r.WeaponLevelCap(r.WeaponGrade(w));
    const weapon_bag::WeaponFigures base = weapon_bag::Figures(r, w, 0);
    const weapon_bag::WeaponFigures top = weapon_bag::Figures(r, w, cap);
    SetText(Weapon.Name, book_rules::WeaponName(r, w));
    SetText(Weapon.MaxLv, "MAX LV : " + std::to_string(cap));
    SetText(Weapon.Damage, weapon_bag::DamageText(base.damage));
    // The cast drops any fraction, so 153.8 would read 153.
    SetText(Weapon.MaxDamage, std::to_string(static_cast<int>(top.damage)));
    SetText(Weapon.Speed, weapon_bag::DamageText(base.interval));
    SetText(Weapon.Dps, std::to_string(base.dps));
    SetText(Weapon.MaxDps, std::to_string(top.dps));
    const int type = r.WeaponSkillId(w);
    if (Weapon.Skill != nullptr) {
        Weapon.Skill->SetText(r.WeaponSkillText(type));
        Weapon.Skill->color = type > 1 ? ui_palette::kWarning : ui_palette::kText;
    }
    if (Weapon.Stars != nullptr) Weapon.Stars->SetStar(base.grade);
    if (Weapon.Picture != nullptr) Weapon.Picture->SetSprite(book_rules::WeaponPicture(r, w));
    if (Weapon.Name != nullptr) Weapon.Name->color = ToUi(r.GradeLabelColor(base.grade));
}

void BookScreen::SetArtifact() {
    const GameRules* rp = Service<GameRules>();
    if (rp == nullptr) return;
    const GameRules& r = *rp;
    const int a = SelectedArtifactNum;
    // The level 0 figures also carry the cap, so they must be fetched before the top figures.
    const artifact_bag::ArtifactFigures base = artifact_bag::Figures(r, a, 0);
    const artifact_bag::ArtifactFigures top = artifact_bag::Figures(r, a, base.cap);
    SetText(Artifact.MaxLv, "MAX LV : " + std::to_string(base.cap));
    if (Artifact.Stars != nullptr) Artifact.Stars->SetStar(base.grade);
    if (Artifact.Picture != nullptr) {
        Artifact.Picture->SetSprite(r.ArtifactSprite(a));
    }
    SetText(Artifact.Name, artifact_bag::Name(r, a));
    if (Artifact.Name != nullptr) Artifact.Name->color = ToUi(r.GradeLabelColor(base.grade));
    SetText(Artifact.Effect, r.ArtifactEffectName(base.type));
    SetText(Artifact.EffectMax, r.ArtifactEffectName(base.type));
    SetText(Artifact.Base, artifact_bag::EffectText(base.value, base.type));
    SetText(Artifact.Max, artifact_bag::EffectText(top.value, base.type));
}

void BookScreen::SelectTab(int n) {
    // Tab has just the values 0 and 1, so a higher number is refused even if UI_Tabs were longer.
    if (!InputOpen() || n < 0 || n >= static_cast<int>(UI_Tabs.size()) || n > 1) return;
    Click();
    tab = static_cast<Tab>(n);
    SetTabs();
}

// Weapon and artifact slots send the same message, so the open tab decides which catalogue the
// number belongs to. Slots past its end are ignored without a sound.
void BookScreen::ClickSlot(int index) {
    if (!InputOpen()) return;
    const GameRules* r = rules();
    if (tab == Tab::kWeapons) {
        if (index < 1 || index > r->MaxWeaponNumber) return;
        Click();
        SelectedWeaponNum = index;
        SetTabs();
        SetWeapon();
    } else {
        if (index < 1 || index > r->MaxArtifactNumber) return;
        Click();
        SelectedArtifactNum = index;
        SetTabs();
        SetArtifact();
    }
}

// Shared by the four paging buttons; state refers to the page number of one tab. With three pages,
// a step of 1 from state 2 gives 3 and is refused, leaving state unchanged. Paging does not alter
// the selected entry.
bool BookScreen::Page(int& state, int step, int count) {
    if (!InputOpen()) return false;
    const int next = state + step;
    if (next < 0 || next >= count) return false;
    Click();
    state = next;
    SetTabs();
    return true;
}

void BookScreen::NextPage() {
    Page(WeaponState, 1, static_cast<int>(UI_INVEN_WEAPON.size()));
}
void BookScreen::PreviousPage() {
    Page(WeaponState, -1, static_cast<int>(UI_INVEN_WEAPON.size()));
}
void BookScreen::NextArtifactPage() {
    Page(ArtifactState, 1, static_cast<int>(UI_INVEN_ARTIFACT.size()));
}
void BookScreen::PreviousArtifactPage() {
    Page(ArtifactState, -1, static_cast<int>(UI_INVEN_ARTIFACT.size()));
}

}  // namespace dawnforge
