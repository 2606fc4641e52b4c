#pragma once

#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

class PreferenceStore;

// Goes to NEXTSCENE when its button is clicked and input is open. Sits on a button's object
// and answers its "OnClick".
class SceneLinkButton : public Component {
  public:
    std::string NEXTSCENE;

    SceneLinkButton();
    void OnClick();
};

// The device back key goes to BackScene while input is open.
class BackKeyLink : public Component {
  public:
    std::string BackScene;

    void Update() override;
};

// Opens the shop on a chosen tab: writes the shop's tab preferences first.
class ShopLinkButton : public Component {
  public:
    enum class ShopTab {
        GOLD = 0,
        GEM = 1,
        FREE = 2,
        SPEACIAL = 3,
        REALSPEACIAL = 4,
        WEAPON = 5,
        POTION = 6,
        UPGRADE = 7,
        TICKET = 8,
        ARTIPACT = 9,
        TB = 10,
        COUPON = 11,
    };
    ShopTab target_tab = ShopTab::GOLD;
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    ShopLinkButton();
    void Awake() override;
    void OnClick();
};

// Opens the shop; the item-shop page it names is written as a hint.
class ItemShopLinkButton : public Component {
  public:
    enum class ShopTab { WEAPON = 0, POTION = 1, UPGRADE = 2, TICKET = 3, ARTIPACT = 4 };
    ShopTab target_tab = ShopTab::WEAPON;
    int UP_STATE_ALL = 0;
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    ItemShopLinkButton();
    void Awake() override;
    void OnClick();
};

// Whether a screen's buttons may act now: the global input gate of SessionState.
bool LobbyInputOpen();

}  // namespace dawnforge
