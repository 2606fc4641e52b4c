/*
 * Runs the hero screen, where heroes and pets are viewed, bought and chosen across three tabs.
 * Messages from the buttons reach handlers that first check the input gate; those that buy or
 * choose also test the record, change it, save it and redraw from it. SelectedChar and Select_Pet
 * hold what is in view, while Equiped_Char and Selected_Pet in the record hold the player's
 * choice, so looking at a hero or pet saves nothing. Awake grants the free pets before Start takes
 * the view from the record. Pet buttons draw themselves from the same two sources.
 */
#include "equipment/character_screen/character_screen.h"

#include "equipment/character_screen/battle_skills_panel.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/effects/hero_figure.h"
#include "services/localization/localization.h"
#include "services/session/player_frame_rate.h"
#include "services/session/session_state.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace roster = character_roster;

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0x7ee07e);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.2f);
// Opacity of a buy button the player cannot pay. The button is only dimmed, so a press still
// reaches the handler, which answers with the "not enough gems" refusal.
constexpr float kHeroUnaffordable = 0.4f;
constexpr float kPetUnaffordable = 0.35f;
constexpr float kHeroLocked = 0.3f;
constexpr int kTabs = 3;
constexpr int kHeroAchievement = 14;

// Texts of the refusals (the tables carry them in every language).
enum TextId {
    kNoGems = 2030,
    kHeroOwned = 3152,
    kPetOwned = 3153,
    kHeroFirst = 3154,
    kPetFirst = 3156,
    kNoSuchPet = 3157,
    kNoSuchHero = 3158,
};

using ui::SetAlpha;
using ui::SetText;
using ui::Show;

// Scenes the back key must not return to: a battle is over once the player leaves it, and
// the loading and start-up screens only pass through.
bool PassThrough(const std::string& scene) {
    // This screen is in the list too, so reloading it cannot make the back key lead to itself. For
    // a listed scene Awake leaves BackScene at its default, "3_Lobby".
    return scene.empty() || scene == "GamePlay" || scene == "8_Loading_togame" ||
           scene == "9_Loading_tolobby" || scene == "0_Logo" || scene == "1_AD" ||
           scene == "GDPR_DAWNFORGE" || scene == "6_Character";
}

// May be null when the record service is not to be had, so callers test the result before reading.
const GameData* Record(Engine& e) {
    RecordService* data = e.EnsureService<RecordService>();
    return data != nullptr ? &data->gameData : nullptr;
}

}  // namespace

// --- the pet buttons and the pet figure

void PetSlotButton::Redraw() {
    const GameData* r = Record(engine());
    if (r == nullptr) return;
    // Without the screen the button still shows its chosen and locked marks, just no selection.
    // With pet 2 in view and pet 1 in the record, button 2 is marked selected and button 1 chosen.
    const CharacterScreen* c = Service<CharacterScreen>();
    Draw("pet_" + std::to_string(Pet_num), c != nullptr && c->Select_Pet == Pet_num,
         r->Selected_Pet == Pet_num, roster::OwnsPet(*r, Pet_num));
}

PetFigure::PetFigure() {
    // CharacterScreen::ViewPet sends this message, with the pet number, to the object the figure
    // sits on.
    OnMessage<&PetFigure::ShowPet>("SetPET");
}

void PetFigure::ShowPet(int pet) {
    Shown = pet;
    // The sprite is looked up on first use and then kept; Shown is updated even when there is no
    // sprite to draw on.
    if (Figure == nullptr) Figure = object().GetComponent<Sprite>();
    if (Figure == nullptr) return;
    Figure->SetSprite("pet_" + std::to_string(pet));
    // Pet 0 is "no pet": nothing stands there.
    Figure->alpha = pet > 0 ? 1.0f : 0.0f;
}

// --- entry and frame

CharacterScreen::CharacterScreen() {
    // Senders know these strings, not the methods, and two of them differ from the method names.
    // Changing one here means changing it at each sender.
    OnMessage<&CharacterScreen::SetChar>("SetChar");
    OnMessage<&CharacterScreen::SelectTab>("Selectbot");
    OnMessage<&CharacterScreen::ViewPet>("SetSoul");
}

void CharacterScreen::Awake() {
    RegisterInstance(this);
    ScreenController::Awake();
    const std::string& from = engine().previousSceneName();
    // A scene the engine does not have is ignored, so GoBack does not try to load it.
    if (!PassThrough(from) && engine().HasScene(from)) BackScene = from;
    if (Service<SessionState>() != nullptr) {
        Service<SessionState>()->input_open = true;
        Service<SessionState>()->scene_kind = SceneKind::kLobbyScene;
    }
    if (Data == nullptr) return;
    // Every player has "no pet", and the spell-casting pet is a gift of this screen; neither
    // gift changes the pet the player chose.
    GameData& g = record();
    if (!roster::OwnsPet(g, 0)) roster::GrantPet(g, 0);
    // Index 3 must exist before it is set. A list of two entries grows to four, and a longer one
    // keeps its length.
    if (g.Pet_Have.size() < 4) g.Pet_Have.resize(4);
    g.Pet_Have[3] = true;
    Save();
}

void CharacterScreen::DrawAffordability() {
    if (Data == nullptr) return;
    const GameData& g = record();
    // SelectedChar indexes Char_Price, so a number that is not a hero leaves the button as it was.
    if (roster::IsHero(SelectedChar)) {
        SetAlpha(BTN_BUY,
                 g.gem < Char_Price[static_cast<size_t>(SelectedChar)] ? kHeroUnaffordable : 1.0f);
    }
    // Having exactly the price is enough: at a price of 100, 100 gems give full opacity and 99
    // give 0.35. The price is the one stored by the last DrawPetDetail or BuyPet.
    SetAlpha(BTN_BUY_SOUL, g.gem < Price_Buy_Soul ? kPetUnaffordable : 1.0f);
}

void CharacterScreen::Start() {
    if (Data == nullptr) return;
    RedrawOnMoneyChange([this] { DrawAffordability(); });
    // A number in the record that is not a hero falls back to hero 0, because DrawHero uses
    // SelectedChar as an array index without testing it.
    SelectedChar = roster::IsHero(record().Equiped_Char) ? record().Equiped_Char : 0;
    Select_Pet = roster::IsPet(record().Selected_Pet) ? record().Selected_Pet : 0;
    DrawHero();
    if (Service<PlayerFrameRate>() != nullptr) Service<PlayerFrameRate>()->ApplyFrameRate();
    tab = Tab::kHeroes;
    DrawTabs();
    // Comes after DrawHero, which already dims the buttons while the pet price is still 0. This
    // call sets the price and dims them again.
    DrawPetDetail();
}

void CharacterScreen::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
}

void CharacterScreen::OnBackKey() {
    GoBack();
}

void CharacterScreen::GoBack() {
    if (!InputOpen()) return;
    Sound(0);
    engine().LoadScene(BackScene);
}

// --- helpers

void CharacterScreen::Sound(int n) const {
    if (Fx()) Fx()->AudioPlay(n);
}

// --- drawing

void CharacterScreen::DrawHero() {
    const GameRules* r = rules();
    if (r == nullptr || Data == nullptr) return;
    const GameData& g = record();
    const int h = SelectedChar;
    const size_t hi = static_cast<size_t>(h);
    for (int i = 0; i < roster::kHeroes; ++i) {
        const HeroButton& b = Hero_Buttons[static_cast<size_t>(i)];
        const bool owned = roster::OwnsHero(g, i);
        // The selected mark follows the view and the chosen mark follows the record, so they can
        // sit on two different buttons.
        Show(b.OB_SELECTED, i == h);
        Show(b.OB_LOCK, !owned);
        SetAlpha(b.Button, owned ? 1.0f : kHeroLocked);
        Show(b.OB_CHOSEN, i == g.Equiped_Char);
    }
    SetText(Label_Price, r->FormatAmount(Char_Price[hi]));
    DrawAffordability();
    const bool owned = roster::OwnsHero(g, h);
    // Exactly one of the three is shown: the chosen mark for the equipped hero, the select button
    // for another owned hero, the buy button for one not owned.
    Show(OB_CHOSEN, owned && g.Equiped_Char == h);
    Show(BTN_SELECT, owned && g.Equiped_Char != h);
    Show(BTN_BUY, !owned);
    const auto skills = r->HeroSkills(h);
    const std::string cooldown_word = Text(329, "Cooldown");
    const std::string seconds = Text(621, "s");
    for (size_t i = 0; i < skills.size(); ++i) {
        const SkillRow& row = Hero_Skills[i];
        // Skill 0 stands for an empty slot: its description is cleared and its picture hidden, so
        // nothing stays from the hero viewed before.
        const int s = skills[i];
        const auto text = r->HeroSkillText(s);
        SetText(row.Name, text[0]);
        SetText(row.Description,
                s != 0 ? text[1] + "\n(" + roster::CooldownText(*r, s, cooldown_word, seconds) + ")"
                       : "");
        if (row.Picture != nullptr) {
            row.Picture->SetSprite("S" + std::to_string(s));
            Show(&row.Picture->object(), s != 0);
        }
    }
    SetText(Label_Name, HeroName[hi]);
}

void CharacterScreen::DrawTabs() {
    // Everything is hidden first and then one entry of each list is shown. The lists may differ in
    // length, so each is checked against the tab number separately.
    for (size_t i = 0; i < UI_INVEN_RIGHT.size(); ++i) Show(UI_INVEN_RIGHT[i], false);
    for (size_t i = 0; i < UI_INVEN_BOT.size(); ++i) Show(UI_INVEN_BOT[i], false);
    for (Sprite* s : Sprite_Tabs) {
        if (s != nullptr) s->color = kTabOff;
    }
    const size_t k = static_cast<size_t>(tab);
    if (k < UI_INVEN_RIGHT.size()) Show(UI_INVEN_RIGHT[k], true);
    if (k < UI_INVEN_BOT.size()) Show(UI_INVEN_BOT[k], true);
    if (k < Sprite_Tabs.size() && Sprite_Tabs[k] != nullptr) Sprite_Tabs[k]->color = kTabOn;
}

void CharacterScreen::DrawPetDetail() {
    const GameRules* r = rules();
    if (r == nullptr || Data == nullptr) return;
    const GameData& g = record();
    const int p = Select_Pet;
    // Select_Pet must already be set, since the pet buttons read it when they redraw. The toggle
    // is skipped while the list is not visible; otherwise a list that had been switched off would
    // be switched on here.
    if (UI_PET != nullptr && UI_PET->activeInHierarchy()) {
        UI_PET->SetActive(false);
        UI_PET->SetActive(true);
    }
    const auto text = r->PetTexts(p);
    SetText(Label_Pet_Name, text[0]);
    SetText(Label_Pet_Desc, text[1]);
    // Stored before DrawAffordability runs, which compares the gems with this field.
    Price_Buy_Soul = r->PetValues(p)[0];
    SetText(Label_Price_Soul, r->FormatAmount(Price_Buy_Soul));
    const bool owned = roster::OwnsPet(g, p);
    Show(BTN_BUY_SOUL, !owned);
    DrawAffordability();
    Show(OB_CHOSEN_SOUL, owned && g.Selected_Pet == p);
    Show(BTN_SELECT_SOUL, owned && g.Selected_Pet != p);
}

// --- heroes

void CharacterScreen::SetChar(int charnum) {
    if (!InputOpen()) return;
    if (!roster::IsHero(charnum)) {
        Refuse(kNoSuchHero, "There is no such hero.");
        return;
    }
    Sound(0);
    SelectedChar = charnum;
    // A hero not owned may be viewed as well; the record changes only in Select and BuyHero.
    if (Hero_Figure != nullptr) Hero_Figure->object().SendMessage("SetChar", charnum);
    DrawHero();
}

void CharacterScreen::Select() {
    if (!InputOpen()) return;
    const int h = SelectedChar;
    if (!roster::OwnsHero(record(), h)) {
        Refuse(kHeroFirst, "Buy this hero first.");
        return;
    }
    record().Equiped_Char = h;
    Save();
    Sound(0);
    DrawHero();
}

void CharacterScreen::BuyHero() {
    if (!InputOpen() || rules() == nullptr) return;
    const int h = SelectedChar;
    if (!roster::IsHero(h)) return;
    // Ownership is tested before the gems, so an owner who is short of gems is told that the hero
    // is already owned.
    if (roster::OwnsHero(record(), h)) {
        Refuse(kHeroOwned, "You already own this hero.");
        return;
    }
    const int price = Char_Price[static_cast<size_t>(h)];
    if (record().gem < price) {
        Refuse(kNoGems, "Not enough gems");
        return;
    }
    // Payment and hero both go into the record before the single Save, so that save holds the two
    // together.
    Data->wallet().Spend(Currency::kGem, price);
    roster::TakeHero(record(), *rules(), h);
    Save();
    DrawHero();
    Sound(1);
    if (Fx()) Fx()->SYSMSG_BUY_SUCCESS();
    // The skills panel is told only after the hero has been taken, and is passed over when it does
    // not exist.
    if (Service<BattleSkillsPanel>() != nullptr)
        Service<BattleSkillsPanel>()->GrantHeroSkillsAndRedraw();
    SocialManager* social = Service<SocialManager>() != nullptr
                                ? Service<SocialManager>()
                                : engine().EnsureService<SocialManager>();
    if (social != nullptr) social->AchieveEnd(kHeroAchievement);
}

void CharacterScreen::SelectTab(int numb) {
    // kTabs must match the number of values in Tab, because the number is cast to it directly.
    if (!InputOpen() || numb < 0 || numb >= kTabs) return;
    tab = static_cast<Tab>(numb);
    DrawTabs();
    Sound(0);
}

// --- pets

void CharacterScreen::ViewPet(int pet_index) {
    if (!InputOpen()) return;
    if (!roster::IsPet(pet_index)) {
        Refuse(kNoSuchPet, "This pet cannot be had.");
        return;
    }
    Select_Pet = pet_index;
    if (Pet_Ob != nullptr) Pet_Ob->object().SendMessage("SetPET", pet_index);
    DrawPetDetail();
    Sound(0);
}

void CharacterScreen::BuyPet() {
    if (!InputOpen() || rules() == nullptr) return;
    const int p = Select_Pet;
    if (!roster::IsPet(p)) {
        Refuse(kNoSuchPet, "This pet cannot be had.");
        return;
    }
    if (roster::OwnsPet(record(), p)) {
        Refuse(kPetOwned, "You already own this pet.");
        return;
    }
    // The price of the pet as it is now, not as last drawn.
    Price_Buy_Soul = rules()->PetValues(p)[0];
    if (record().gem < Price_Buy_Soul) {
        Refuse(kNoGems, "Not enough gems");
        return;
    }
    // Uses the price just read from the rules, the same one the gems were tested against.
    Data->wallet().Spend(Currency::kGem, Price_Buy_Soul);
    roster::TakePet(record(), p);
    Save();
    DrawPetDetail();
    Sound(1);
}

void CharacterScreen::ChoosePet() {
    if (!InputOpen()) return;
    const int p = Select_Pet;
    // Pet 0, "no pet", passes this test because Awake grants it, which is how a player can put a
    // pet away.
    if (!roster::OwnsPet(record(), p)) {
        Refuse(kPetFirst, "Buy this pet first.");
        return;
    }
    record().Selected_Pet = p;
    Save();
    DrawPetDetail();
    Sound(0);
}

}  // namespace dawnforge
