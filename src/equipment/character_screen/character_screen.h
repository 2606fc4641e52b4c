#pragma once

#include <array>
#include <string>
#include <vector>

#include "equipment/character_screen/character_roster.h"
#include "equipment/character_screen/roster_slot_button.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class GameObject;
class Label;
class HeroFigure;
class Sprite;

// A pet button: pet `Pet_num`, marked while in view, while chosen, and locked while not owned.
class PetSlotButton : public RosterSlotButton {
  public:
    int Pet_num = 0;

    void Redraw() override;
};

// The pet figure of the pet panel; "ShowPet" shows pet n ("pet_" + n; nothing for pet 0).
class PetFigure : public Component {
  public:
    Sprite* Figure = nullptr;
    int Shown = 0;

    PetFigure();
    void ShowPet(int pet);
};

// The hero screen "6_Character": view, buy and choose the nine heroes (gems), view, buy
// and choose pets, in two tab rows (details above, lists below) shared with the battle
// skill slots of BattleSkillsPanel. One per scene.
class CharacterScreen : public ScreenController, public ScreenSingleton<CharacterScreen> {
  public:
    // The visible tab of both rows; the numbers are the tab buttons' ("Selectbot:N").
    enum class Tab { kHeroes = 0, kSkills = 1, kPets = 2 };

    // --- state
    int SelectedChar = 0;  // hero in view
    Tab tab = Tab::kHeroes;
    int Select_Pet = 0;  // pet in view
    int Price_Buy_Soul = 0;

    // --- scene values
    std::array<int, character_roster::kHeroes> Char_Price{};
    std::array<std::string, character_roster::kHeroes> HeroName{};

    // --- widgets
    std::vector<GameObject*> UI_INVEN_RIGHT;  // detail panels by tab
    std::vector<GameObject*> UI_INVEN_BOT;    // list panels by tab
    std::vector<Sprite*> Sprite_Tabs;         // tab tints, one per tab
    struct HeroButton {
        GameObject* Button = nullptr;
        GameObject* OB_LOCK = nullptr;
        GameObject* OB_SELECTED = nullptr;
        GameObject* OB_CHOSEN = nullptr;
    };
    std::array<HeroButton, character_roster::kHeroes> Hero_Buttons{};
    HeroFigure* Hero_Figure = nullptr;
    Label* Label_Name = nullptr;
    Label* Label_Price = nullptr;
    GameObject* BTN_BUY = nullptr;
    GameObject* BTN_SELECT = nullptr;
    GameObject* OB_CHOSEN = nullptr;
    struct SkillRow {
        Sprite* Picture = nullptr;
        Label* Name = nullptr;
        Label* Description = nullptr;
    };
    std::array<SkillRow, character_roster::kSlots> Hero_Skills{};

    GameObject* UI_PET = nullptr;  // the pet list, redrawn by hiding and showing
    PetFigure* Pet_Ob = nullptr;
    Label* Label_Pet_Name = nullptr;
    Label* Label_Pet_Desc = nullptr;
    Label* Label_Price_Soul = nullptr;
    GameObject* BTN_BUY_SOUL = nullptr;
    GameObject* BTN_SELECT_SOUL = nullptr;
    GameObject* OB_CHOSEN_SOUL = nullptr;

    // --- wiring
    std::string BackScene = "3_Lobby";

    CharacterScreen();
    void Awake() override;
    void Start() override;
    // Dims the price buttons the player cannot pay now (also after a payment elsewhere).
    void DrawAffordability();
    void Update() override;

    // --- button handlers
    void SetChar(int charnum);
    void Select();
    void BuyHero();
    void SelectTab(int numb);
    void ViewPet(int pet_index);
    void BuyPet();
    void ChoosePet();
    void GoBack();
    void OnBackKey();

    // --- drawing, public for the screen's tests
    void DrawHero();
    void DrawTabs();
    void DrawPetDetail();

  private:
    void Sound(int n) const;
};

}  // namespace dawnforge
