#pragma once

#include <array>
#include <vector>

#include "equipment/equipment_slots/equipment_panel_base.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The totem panel: every totem, the selected one in detail; wearing, levelling for gold,
// merging five spare copies into the next index and breaking spare copies, each saved at once.
class TotemPanel : public EquipmentPanelBase, public ScreenSingleton<TotemPanel> {
  public:
    static constexpr int EQ_TYPE = 18;

    int selected_totem = 1;

    Label* Label_Name = nullptr;
    Label* Label_Rare = nullptr;
    Label* Label_Plus = nullptr;
    Label* Label_Have = nullptr;
    Sprite* Sprite_EQ = nullptr;
    Sprite* Sprite_Merge_From = nullptr;
    Sprite* Sprite_Merge_To = nullptr;
    std::array<Panel*, 2> Sprite_Flame{};
    Label* Label_Dam = nullptr;
    Label* Label_Hp = nullptr;
    Label* Label_Price = nullptr;
    Label* Label_Merge = nullptr;
    Label* Label_MaxLv = nullptr;
    GameObject* BTN_EQUIP = nullptr;
    GameObject* OB_EQUIPED = nullptr;
    GameObject* BTN_UPGRADE = nullptr;
    GameObject* OB_MAX = nullptr;
    GameObject* BTN_MERGE = nullptr;
    GameObject* OB_MERGE = nullptr;  // the merge row: source, result and button
    GameObject* BTN_BREAK = nullptr;
    GameObject* UIOB_LOCK = nullptr;
    GameObject* Label_Break_Note = nullptr;  // beside the break button, shown with it
    Label* Label_Source = nullptr;           // where totems come from, while one is not owned
    std::vector<EquipmentSlotButton*> totem_slot_buttons;

    TotemPanel();
    void Awake() override;
    void Start() override;

    void SelectItem(int n);
    void EquipSelected();
    void UpgradeSelected();
    void MergeSelected();
    void BreakOneSpare();
    void SetUI() override;

  private:
    void After(bool effect);
};

class TotemSlotButton : public EquipmentSlotButton {
  protected:
    Look Read() const override;
};

}  // namespace dawnforge
