#pragma once

#include <array>
#include <vector>

#include "equipment/equipment_slots/equipment_panel_base.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The skin panel: every skin, the selected one in detail; wearing, levelling with spare
// copies and breaking spare copies. A skin adds its values to the hero's combat values.
// Every change is saved when it is made, so leaving the screen never loses it.
class SkinPanel : public EquipmentPanelBase, public ScreenSingleton<SkinPanel> {
  public:
    static constexpr int EQ_TYPE = 2;

    int Selected_EQ = 1;

    Label* Label_Name = nullptr;
    Label* Label_Rare = nullptr;
    Label* Label_Plus = nullptr;
    Label* Label_Have = nullptr;
    Sprite* Sprite_EQ = nullptr;
    Sprite* Sprite_EQ_Upgrade = nullptr;
    std::array<Panel*, 2> Sprite_Flame{};
    Label* Label_Dam = nullptr;
    Label* Label_Spd = nullptr;
    Label* Label_CriDam = nullptr;
    Label* Label_Passive = nullptr;
    Label* Label_Price = nullptr;
    Label* Label_MaxLv = nullptr;
    Label* Label_Source = nullptr;  // skins have no source yet: said while one is not owned
    GameObject* BTN_EQUIP = nullptr;
    GameObject* OB_EQUIPED = nullptr;
    GameObject* BTN_UPGRADE = nullptr;
    GameObject* OB_MAX = nullptr;
    GameObject* BTN_BREAK = nullptr;
    GameObject* BTN_BREAK_ALL = nullptr;
    GameObject* UIOB_LOCK = nullptr;
    std::vector<EquipmentSlotButton*> DIV_EQ_INVENS;

    SkinPanel();
    void Awake() override;
    void Start() override;

    void SelectItem(int n);
    void EquipSelected();
    void UpgradeSelected();
    void BreakOneSpare();
    void BreakAllSpares();
    void SetUI() override;

  private:
    void Break(bool all);
    void After(int effect);
};

class SkinSlotButton : public EquipmentSlotButton {
  protected:
    Look Read() const override;
};

}  // namespace dawnforge
