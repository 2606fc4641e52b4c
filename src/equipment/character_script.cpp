/*
 * Runs the hero screen by keeping two sets of choices apart: the hero, pet and tab in view live in
 * this component, while the equipped hero, chosen pet, gems and ownership live in the saved
 * record. The button handlers check that input is open, then the index, ownership or gems, and
 * only then change anything. Changes to the record are followed by SaveData and a redraw through
 * SETUI or SetUI_Pet. Awake must find the data manager before Start reads the record. Pet buttons
 * draw themselves from the same record and from the live screen instance.
 */
#include "equipment/character_script.h"

#include <cstdio>

#include "equipment/skill_script_hero.h"
#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/data_base_script.h"
#include "services/effects/effect_manager.h"
#include "services/effects/lobby_cha.h"
#include "services/localization/localization.h"
#include "services/session/frame_manager.h"
#include "services/session/state_manager.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace roster = character_roster;

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0x7ee07e);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.2f);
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

// Accepts null, so a scene may leave a widget unbound. An object already in the wanted state is
// left alone, so a redraw does not toggle it again.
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

EffectManager* Fx() {
    return EffectManager::instance;
}

// Scenes the back key must not return to: a battle is over once the player leaves it, and
// the loading and start-up screens only pass through.
bool PassThrough(const std::string& scene) {
    return scene.empty() || scene == "GamePlay" || scene == "8_Loading_togame" ||
           scene == "9_Loading_tolobby" || scene == "0_Logo" || scene == "1_AD" ||
           scene == "GDPR_DAWNFORGE" || scene == "6_Character";
}

// Points into the live record, not a copy, and is null without a data manager. The pet buttons use
// it because they have no Data pointer of their own.
const GameData* Record(Engine& e) {
    DataManager* data = Singleton<DataManager>::Instance(e);
    return data != nullptr ? &data->gameData : nullptr;
}

}  // namespace

// --- the pet buttons and the pet figure

void BTN_Pet::Start() {
    // Set before drawing so that OnEnable may redraw from now on. An enable that comes before
    // Start is ignored, and Start does the first drawing in its place.
    started_ = true;
    Redraw();
}

void BTN_Pet::OnEnable() {
    if (started_) Redraw();
}

void BTN_Pet::Redraw() {
    const GameData* r = Record(engine());
    const Character_Script* c = Character_Script::instance;
    if (r == nullptr) return;
    if (Sprite_Pet != nullptr) Sprite_Pet->SetSprite("pet_" + std::to_string(Pet_num));
    // The pet in view comes from the screen and the chosen pet from the save, so one button can
    // carry both markers. With no screen instance, no button is marked as in view.
    Show(OB_SELECTED, c != nullptr && c->Select_Pet == Pet_num);
    Show(OB_CHOSEN, r->Selected_Pet == Pet_num);
    Show(OB_LOCK, !roster::OwnsPet(*r, Pet_num));
}

Pet_Figure::Pet_Figure() {
    OnMessage<&Pet_Figure::SetPET>("SetPET");
}

void Pet_Figure::SetPET(int pet) {
    // Recorded first, so Shown holds the requested pet even when no sprite is found and nothing
    // can be drawn.
    Shown = pet;
    if (Figure == nullptr) Figure = object().GetComponent<Sprite>();
    if (Figure == nullptr) return;
    Figure->SetSprite("pet_" + std::to_string(pet));
    // Pet 0 is "no pet": nothing stands there.
    Figure->alpha = pet > 0 ? 1.0f : 0.0f;
}

// --- entry and frame

Character_Script::Character_Script() {
    OnMessage<&Character_Script::SetChar>("SetChar");
    OnMessage<&Character_Script::Selectbot>("Selectbot");
    OnMessage<&Character_Script::SetSoul>("SetSoul");
}

void Character_Script::Awake() {
    RegisterInstance(this);
    if (Data == nullptr) Data = Singleton<DataManager>::Instance(engine());
    const std::string& from = engine().previousSceneName();
    // BackScene changes only for a scene the player may return to and the engine has. Coming from
    // "GamePlay", for example, keeps the value set before, which is "3_Lobby" by default.
    if (!PassThrough(from) && engine().HasScene(from)) BackScene = from;
    if (State_Manager::instance != nullptr) {
        // InputOpen reads this flag. If it were still false from an earlier screen, the handlers
        // here would ignore their buttons.
        State_Manager::instance->UI_ACTIVE = true;
        State_Manager::instance->State_Scene_This = STATE_SCENE::LOBBY;
    }
    if (Data == nullptr) return;
    // Every player has "no pet", and the spell-casting pet is a gift of this screen.
    GameData& g = record();
    // Owning pet 0 lets "no pet" pass the ownership check in Select_Soul like any other pet.
    if (!roster::OwnsPet(g, 0)) roster::TakePet(g, 0);
    // Index 3 needs at least four entries. The size check makes this grow a short list only; a
    // longer one keeps its entries.
    if (g.Pet_Have.size() < 4) g.Pet_Have.resize(4);
    g.Pet_Have[3] = true;
    Data->SaveData();
}

void Character_Script::Start() {
    if (Data == nullptr) return;
    // A saved number outside the valid range shows hero 0 instead, because SelectedChar indexes
    // Char_Price and HeroName directly. The record itself is not corrected here. The pet below is
    // treated the same way.
    SelectedChar = roster::IsHero(record().Equiped_Char) ? record().Equiped_Char : 0;
    Select_Pet = roster::IsPet(record().Selected_Pet) ? record().Selected_Pet : 0;
    SETUI();
    if (FrameManager::instance != nullptr) FrameManager::instance->SetFrame();
    UI_State = 0;
    SetUI_Tabs();
    SetUI_Pet();
}

void Character_Script::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
}

void Character_Script::OnBackKey() {
    toback();
}

void Character_Script::toback() {
    if (!InputOpen()) return;
    Sound(0);
    engine().LoadScene(BackScene);
}

// --- helpers

GameData& Character_Script::record() const {
    // Dereferences Data without a check, so callers first test Data or call InputOpen.
    return Data->gameData;
}

const DataBaseScript* Character_Script::rules() const {
    return DataBaseScript::instance;
}

bool Character_Script::InputOpen() const {
    // A missing state manager counts as open, but missing Data counts as closed. Handlers rely on
    // this to call record() straight after the check.
    return Data != nullptr &&
           (State_Manager::instance == nullptr || State_Manager::instance->UI_ACTIVE);
}

void Character_Script::Sound(int n) {
    if (Fx()) Fx()->AudioPlay(n);
}

std::string Character_Script::Text(int id, const char* fallback) const {
    std::string s = engine().GetSystem<Localization>().Text(id);
    return s.empty() ? std::string(fallback) : s;
}

void Character_Script::Refuse(int text, const char* fallback) {
    // Without the effect service the refusal is silent; the callers return all the same, so
    // nothing is bought or chosen.
    if (!Fx()) return;
    Fx()->SystemMessage(Text(text, fallback), 2);
    Fx()->AudioPlay_Error();
}

// --- drawing

void Character_Script::SETUI() {
    // Redraws the hero tab from SelectedChar and the record. It changes neither, so it can be
    // called after any change, and it does nothing until both rules and data exist.
    const DataBaseScript* r = rules();
    if (r == nullptr || Data == nullptr) return;
    const GameData& g = record();
    const int h = SelectedChar;
    const size_t hi = static_cast<size_t>(h);
    for (int i = 0; i < roster::kHeroes; ++i) {
        const HeroButton& b = Hero_Buttons[static_cast<size_t>(i)];
        const bool owned = roster::OwnsHero(g, i);
        Show(b.OB_SELECTED, i == h);
        Show(b.OB_LOCK, !owned);
        SetAlpha(b.Button, owned ? 1.0f : kHeroLocked);
        Show(b.OB_CHOSEN, i == g.Equiped_Char);
    }
    SetText(Label_Price, r->Get_String_Number_Gold(Char_Price[hi]));
    // Only dims the button: it can still be pressed, and tobuy does the refusing. With a price of
    // 100, 99 gems dim it and 100 do not.
    SetAlpha(BTN_BUY, g.gem < Char_Price[hi] ? kHeroUnaffordable : 1.0f);
    const bool owned = roster::OwnsHero(g, h);
    // One of the three widgets shows at a time: buy when not owned, the chosen mark when owned and
    // equipped, select when owned but not equipped.
    Show(OB_CHOSEN, owned && g.Equiped_Char == h);
    Show(BTN_SELECT, owned && g.Equiped_Char != h);
    Show(BTN_BUY, !owned);
    const auto skills = r->PlayerCharacterSkillGet(h);
    const std::string cooldown_word = Text(329, "Cooldown");
    const std::string seconds = Text(621, "s");
    // The same index walks the skills and the rows of Hero_Skills, so the rules must not return
    // more skills than there are rows.
    for (size_t i = 0; i < skills.size(); ++i) {
        const SkillRow& row = Hero_Skills[i];
        const int s = skills[i];
        const auto text = r->PlayerSkillText(s);
        SetText(row.Name, text[0]);
        std::string description;
        // Skill 0 is an empty slot: its description stays blank and its picture is hidden. For
        // others %g drops trailing zeros, so a cooldown of 8.0 with the fallback words reads
        // "(Cooldown : 8s)" and 2.5 reads "(Cooldown : 2.5s)".
        if (s != 0) {
            char cd[32];
            std::snprintf(cd, sizeof cd, "%g", static_cast<double>(r->PlayerSkillCooldown(s)));
            description = text[1] + "\n(" + cooldown_word + " : " + cd + seconds + ")";
        }
        SetText(row.Description, description);
        if (row.Picture != nullptr) {
            row.Picture->SetSprite("S" + std::to_string(s));
            Show(&row.Picture->object(), s != 0);
        }
    }
    SetText(Label_Name, HeroName[hi]);
}

void Character_Script::SetUI_Tabs() {
    // Hides everything first, then shows the panel at UI_State in each row. The lists are
    // bounds-checked one by one, so a row with fewer panels than tabs is simply left empty.
    for (size_t i = 0; i < UI_INVEN_RIGHT.size(); ++i) Show(UI_INVEN_RIGHT[i], false);
    for (size_t i = 0; i < UI_INVEN_BOT.size(); ++i) Show(UI_INVEN_BOT[i], false);
    for (Sprite* s : Sprite_Tabs) {
        if (s != nullptr) s->color = kTabOff;
    }
    const size_t k = static_cast<size_t>(UI_State);
    if (k < UI_INVEN_RIGHT.size()) Show(UI_INVEN_RIGHT[k], true);
    if (k < UI_INVEN_BOT.size()) Show(UI_INVEN_BOT[k], true);
    if (k < Sprite_Tabs.size() && Sprite_Tabs[k] != nullptr) Sprite_Tabs[k]->color = kTabOn;
}

void Character_Script::SetUI_Pet() {
    const DataBaseScript* r = rules();
    if (r == nullptr || Data == nullptr) return;
    const GameData& g = record();
    const int p = Select_Pet;
    // Switching the list off and on runs OnEnable on the pet buttons in it, which redraws their
    // markers. A hidden list is skipped, as its buttons redraw when their tab is next shown.
    if (UI_PET != nullptr && UI_PET->activeInHierarchy()) {
        UI_PET->SetActive(false);
        UI_PET->SetActive(true);
    }
    const auto text = r->Get_Data_Pet_String(p);
    SetText(Label_Pet_Name, text[0]);
    SetText(Label_Pet_Desc, text[1]);
    // Kept for the label and the dimming below; tobuy_Soul reads the price again before charging.
    Price_Buy_Soul = r->Get_Data_Pet(p)[0];
    SetText(Label_Price_Soul, r->Get_String_Number_Gold(Price_Buy_Soul));
    const bool owned = roster::OwnsPet(g, p);
    Show(BTN_BUY_SOUL, !owned);
    SetAlpha(BTN_BUY_SOUL, g.gem < Price_Buy_Soul ? kPetUnaffordable : 1.0f);
    Show(OB_CHOSEN_SOUL, owned && g.Selected_Pet == p);
    Show(BTN_SELECT_SOUL, owned && g.Selected_Pet != p);
}

// --- heroes

void Character_Script::SetChar(int charnum) {
    // Changes only the hero in view. The equipped hero stays as saved until Select is called.
    if (!InputOpen()) return;
    if (!roster::IsHero(charnum)) {
        Refuse(kNoSuchHero, "There is no such hero.");
        return;
    }
    Sound(0);
    SelectedChar = charnum;
    if (Hero_Figure != nullptr) Hero_Figure->object().SendMessage("SetChar", charnum);
    SETUI();
}

// Equips the hero in view. The ownership check is needed because SetChar lets the player view
// heroes not yet bought.
void Character_Script::Select() {
    if (!InputOpen()) return;
    const int h = SelectedChar;
    if (!roster::OwnsHero(record(), h)) {
        Refuse(kHeroFirst, "Buy this hero first.");
        return;
    }
    record().Equiped_Char = h;
    Data->SaveData();
    Sound(0);
    SETUI();
}

// Buys the hero in view. Every refusal comes before the gems are touched, so a refused purchase
// leaves the record as it was.
void Character_Script::tobuy() {
    if (!InputOpen() || rules() == nullptr) return;
    const int h = SelectedChar;
    if (!roster::IsHero(h)) return;
    if (roster::OwnsHero(record(), h)) {
        Refuse(kHeroOwned, "You already own this hero.");
        return;
    }
    const int price = Char_Price[static_cast<size_t>(h)];
    if (record().gem < price) {
        Refuse(kNoGems, "Not enough gems");
        return;
    }
    Data->Minus_Gem(price);
    roster::TakeHero(record(), *rules(), h);
    // Saved after both the payment and the hero, so this save holds the two together.
    Data->SaveData();
    SETUI();
    Sound(1);
    if (Fx()) Fx()->SYSMSG_BUY_SUCCESS();
    // Runs once the hero is in the record, so the skill page sees the purchase when it reads it.
    // The page is optional.
    if (Skill_Script_hero::instance != nullptr)
        Skill_Script_hero::instance->Check_Skins_Get_Skills();
    SocialManager* social = SocialManager::instance != nullptr
                                ? SocialManager::instance
                                : Singleton<SocialManager>::Instance(engine());
    // Reported after each successful hero purchase, not just the first.
    if (social != nullptr) social->AchieveEnd(kHeroAchievement);
}

void Character_Script::Selectbot(int numb) {
    // Accepts tabs 0 to 2; any other number is dropped without a message or sound.
    if (!InputOpen() || numb < 0 || numb >= kTabs) return;
    UI_State = numb;
    SetUI_Tabs();
    Sound(0);
}

// --- pets

void Character_Script::SetSoul(int pet_index) {
    // Puts a pet in view without choosing it. The figure is told by message and the list by
    // SetUI_Pet, which reads Select_Pet and so must come after it is set.
    if (!InputOpen()) return;
    if (!roster::IsPet(pet_index)) {
        Refuse(kNoSuchPet, "This pet cannot be had.");
        return;
    }
    Select_Pet = pet_index;
    if (Pet_Ob != nullptr) Pet_Ob->object().SendMessage("SetPET", pet_index);
    SetUI_Pet();
    Sound(0);
}

// Follows the order of tobuy: refusals first, then payment, pet, save and redraw.
void Character_Script::tobuy_Soul() {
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
    Price_Buy_Soul = rules()->Get_Data_Pet(p)[0];
    if (record().gem < Price_Buy_Soul) {
        Refuse(kNoGems, "Not enough gems");
        return;
    }
    Data->Minus_Gem(Price_Buy_Soul);
    roster::TakePet(record(), p);
    Data->SaveData();
    SetUI_Pet();
    Sound(1);
}

// Makes the pet in view the chosen one. Pet 0 passes too, since Awake gives it to every player,
// and that is how a player goes back to having none.
void Character_Script::Select_Soul() {
    if (!InputOpen()) return;
    const int p = Select_Pet;
    if (!roster::OwnsPet(record(), p)) {
        Refuse(kPetFirst, "Buy this pet first.");
        return;
    }
    record().Selected_Pet = p;
    Data->SaveData();
    SetUI_Pet();
    Sound(0);
}

}  // namespace dawnforge
