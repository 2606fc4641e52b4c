/*
 * Holds what the potion shop shows: numbers worked out from the record and pointers to the widgets
 * that display them. The panel builder sets the widget pointers and the level cap, Refresh fills
 * the numbers, and the actions read both numbers and cap.
 */
#pragma once

#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class GameObject;
class Label;
class Widget;

// Potions: buy one for gold, refill to capacity for a video, and the capacity and strength
// upgrades (levels UpgradeLv[0] and UpgradeLv[1]).
class PotionShop : public ScreenController, public ScreenSingleton<PotionShop> {
  public:
    // Registration and request both use this number; the handler is found only while they agree.
    static constexpr int kVideoType = 92;
    // The purchase checks and charges this constant; Price_Potion is its copy for the label and
    // the dimming.
    static constexpr int kPotionPrice = 40;

    int MaxUpgradeLv_Potion = 50;
    // From here to potion_u2_value the fields are copies that Refresh overwrites; changing one
    // does not change the record.
    int Price_Potion = 0;
    int Price_P_UP1 = 0;
    int Price_P_UP2 = 0;
    int potion_num = 0;
    int potion_u1_lv = 0;
    int potion_u2_lv = 0;
    int potion_u1_value = 0;  // capacity
    int potion_u2_value = 0;  // hit points one potion heals

    // Widgets are pointed to, not owned, and stay null until a panel is built.
    Label* Label_Potion_Num = nullptr;
    Label* Label_Potion_U1_Num = nullptr;
    Label* Label_Potion_U2_Num = nullptr;
    Label* Label_Potion_Price = nullptr;
    Label* Label_Potion_U1_Price = nullptr;
    Label* Label_Potion_U2_Price = nullptr;
    Label* Label_Potion_U1_TEXT = nullptr;
    Label* Label_Potion_U2_TEXT = nullptr;
    GameObject* BTN_POTIONBUY = nullptr;
    GameObject* BTN_POTIONFULL = nullptr;
    GameObject* BTN_POTIONBUY_VIDEO = nullptr;
    GameObject* BTN_POTIONFULL_VIDEO = nullptr;
    GameObject* BTN_POTIONUP1 = nullptr;
    GameObject* BTN_POTIONUP1_MAX = nullptr;
    GameObject* BTN_POTIONUP2 = nullptr;
    GameObject* BTN_POTIONUP2_MAX = nullptr;
    Widget* Sprite_Btn_P_Buy = nullptr;
    Widget* Sprite_Btn_U_1 = nullptr;
    Widget* Sprite_Btn_U_2 = nullptr;

    void Awake() override;
    void Start() override;

    void Refresh();
    void Potion_Buy();
    void buy_potion_video();
    void ViewViedeo_potion_end();
    void Potion_Upgrade1();
    void Potion_Upgrade2();

  private:
    // The track is an index into UpgradeLv; the caller passes a freshly refreshed price.
    void Upgrade(int track, int price);
};

}  // namespace dawnforge
