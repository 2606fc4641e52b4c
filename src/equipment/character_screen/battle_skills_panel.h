#pragma once

#include <array>
#include <vector>

#include "equipment/character_screen/character_roster.h"
#include "equipment/character_screen/roster_slot_button.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class GameObject;
class Label;
class Sprite;

// A skill of the list: picture "S" + `Skill_Index`, marked while in view and while in a battle
// slot, and locked while not owned. Always clickable: unowned skills can be looked at.
class SkillListButton : public RosterSlotButton {
  public:
    int Skill_Index = 0;

    void Redraw() override;
};

// The three battle skill slots of the hero screen: a slot in view, a skill in view, and the
// list of every skill the heroes bring, in pages. One per scene.
class BattleSkillsPanel : public ScreenController, public ScreenSingleton<BattleSkillsPanel> {
  public:
    // --- state
    int Top_numb = 0;            // visible page of the list
    int Select_Tap = 0;          // battle slot in view
    int Select_Skill_Inven = 0;  // skill in view

    // --- widgets
    std::vector<GameObject*> UI_INVEN_SKILLS;  // the list's pages
    std::array<GameObject*, 2> UI_ONOFF{};     // slot row and list: shown again to redraw
    struct SlotTab {
        Sprite* Picture = nullptr;
        GameObject* OB_SELECTED = nullptr;
    };
    std::array<SlotTab, character_roster::kSlots> Slot_Tabs{};
    Sprite* Sprite_Skill = nullptr;
    Label* Label_Name = nullptr;
    Label* Label_Desc = nullptr;
    Label* Label_Cooldown = nullptr;
    Label* Label_Page = nullptr;
    GameObject* BTN_SELECT = nullptr;
    GameObject* OB_CHOSEN = nullptr;
    GameObject* OB_LOCK = nullptr;
    GameObject* BTN_LEFT = nullptr;
    GameObject* BTN_RIGHT = nullptr;

    BattleSkillsPanel();
    void Awake() override;
    void Start() override;

    // --- button handlers
    void SelectBattleSlot(int numb);
    void ViewSkill(int numb_index);
    void PutSkillInSlot();
    void PreviousPage();
    void NextPage();

    // Grants the skills of every owned hero, saves and redraws.
    void GrantHeroSkillsAndRedraw();
    void SetUI();

  private:
    int Pages() const { return static_cast<int>(UI_INVEN_SKILLS.size()); }
};

}  // namespace dawnforge
