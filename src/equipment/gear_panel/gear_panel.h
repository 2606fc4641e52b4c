#pragma once

#include <array>
#include <vector>

#include "equipment/equipment_slots/equipment_panel_base.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The adventurer gear panel: every gear of the catalogue, the selected one in detail, and
// wearing it (saved at once).
class GearPanel : public EquipmentPanelBase, public ScreenSingleton<GearPanel> {
  public:
    static constexpr int EQ_TYPE = 19;

    int Index_This = 1;
    int MAX_INDEX = 0;  // the last gear the panel lists, set with the scene

    Label* Label_Name = nullptr;
    Sprite* Sprite_EQ = nullptr;
    std::array<Panel*, 2> Sprite_Flame{};
    Label* Label_Dam = nullptr;
    Label* Label_Hp = nullptr;
    Label* Label_CriDam = nullptr;
    GameObject* BTN_EQUIP = nullptr;
    GameObject* OB_EQUIPED = nullptr;
    GameObject* UIOB_LOCK = nullptr;
    std::vector<EquipmentSlotButton*> DIV_EQ_INVENS;

    GearPanel();
    void Awake() override;
    void Start() override;

    void SelectItem(int n);
    void EquipSelected();
    void SetUI() override;

  private:
    bool InRange(int n) const { return n >= 1 && n <= MAX_INDEX; }
};

class GearSlotButton : public EquipmentSlotButton {
  protected:
    Look Read() const override;
};

}  // namespace dawnforge
