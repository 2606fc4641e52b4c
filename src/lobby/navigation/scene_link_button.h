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
    // The values index the table of tab preferences in the .cpp.
    enum class ShopTab {
        kGold = 0,
        kGems = 1,
        kFree = 2,
        kSpecial = 3,
        kRealSpecial = 4,
        kWeapons = 5,
        kPotions = 6,
        kUpgrades = 7,
        kTickets = 8,
        kArtifacts = 9,
        kTotems = 10,
        kCoupons = 11,
    };
    ShopTab target_tab = ShopTab::kGold;
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    ShopLinkButton();
    void Awake() override;
    void OnClick();
};

// Opens the shop; the item-shop page it names is written as a hint.
class ItemShopLinkButton : public Component {
  public:
    enum class ShopTab { kWeapons = 0, kPotions = 1, kUpgrades = 2, kTickets = 3, kArtifacts = 4 };
    ShopTab target_tab = ShopTab::kWeapons;
    int UP_STATE_ALL = 0;
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    ItemShopLinkButton();
    void Awake() override;
    void OnClick();
};

// Whether a screen's buttons may act now: the global input gate of SessionState.
bool LobbyInputOpen();

}  // namespace dawnforge
