#pragma once

#include <array>
#include <functional>
#include <vector>

#include "equipment/equipment_slots/equipment_panel_base.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The charm panel of the weapon screen: every charm of the catalogue on pages, the selected
// one in detail with its two special abilities. Charms are won in battle and all owned ones
// work at once, so there is nothing to wear, level or break here.
class CharmPanel : public EquipmentPanelBase, public ScreenSingleton<CharmPanel> {
  public:
    static constexpr int EQ_TYPE = 13;
    static constexpr int kPerPage = 30;

    int Index_This = 1;
    int State_Tap = 0;

    Label* Label_Name = nullptr;
    Label* Label_Rare = nullptr;
    Sprite* Sprite_EQ = nullptr;
    std::array<Panel*, 2> Sprite_Flame{};
    GameObject* OB_SP1 = nullptr;
    GameObject* OB_SP2 = nullptr;
    Label* Label_SP1 = nullptr;
    Label* Label_SP2 = nullptr;
    GameObject* UI_EQUIPED = nullptr;
    GameObject* UIOB_LOCK = nullptr;
    std::vector<GameObject*> INVEN_TAPS;  // the pages of the list
    std::vector<Sprite*> Sprite_Taps;     // their tabs
    std::vector<EquipmentSlotButton*> DIV_INVENS;
    // Builds the slots of page n; each page is built once, the first time it is shown.
    std::function<void(int)> MakePage;

    CharmPanel();
    void Awake() override;
    void Start() override;

    void SelectItem(int n);
    void SelectPage(int n);

    void SetUI() override;
    void DrawPageTabs();
    int Pages() const { return static_cast<int>(INVEN_TAPS.size()); }

  private:
    void RedrawButtons();
    std::vector<bool> built_;
};

// A charm slot: its index is the page offset plus its place on the page.
class CharmSlotButton : public EquipmentSlotButton {
  public:
    int Plus_Index = 0;
    int CharmIndex() const { return Index_This + Plus_Index; }

  protected:
    Look Read() const override;
};

}  // namespace dawnforge
