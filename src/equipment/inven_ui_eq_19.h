#pragma once

#include <array>
#include <vector>

#include "equipment/eq_slot_panel.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The adventurer gear panel: every gear of the catalogue, the selected one in detail, and
// wearing it (saved at once).
class INVEN_UI_EQ_19 : public EqPanelBase, public ScreenSingleton<INVEN_UI_EQ_19> {
  public:
    static constexpr int EQ_TYPE = 19;

    int Index_This = 1;
    int MAX_INDEX = 0;  // the last gear the panel lists, set with the scene
    int damup = 0, spdup = 0, tpup = 0;

    Label* Label_Name = nullptr;
    Sprite* Sprite_EQ = nullptr;
    std::array<Panel*, 2> Sprite_Flame{};
    Label* Label_Dam = nullptr;
    Label* Label_Hp = nullptr;
    Label* Label_CriDam = nullptr;
    GameObject* BTN_EQUIP = nullptr;
    GameObject* OB_EQUIPED = nullptr;
    GameObject* UIOB_LOCK = nullptr;
    std::vector<EqSlotButton*> DIV_EQ_INVENS;

    INVEN_UI_EQ_19();
    void Awake() override;
    void Start() override;

    void toselect_eq(int n);
    void toequip_eq();
    void SetUI();

  private:
    bool InRange(int n) const { return n >= 1 && n <= MAX_INDEX; }
};

class BTN_19 : public EqSlotButton {
  protected:
    Look Read() const override;
};

}  // namespace dawnforge
