/*
 * Turns button clicks and the device back key into scene changes, each behind the same input gate.
 * The button classes bind their handler to the "OnClick" message in the constructor, while the
 * back key is polled every Update. The two shop links also write tab preferences, and they do so
 * before loading the scene.
 */
#include "lobby/navigation/scene_link_button.h"

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

void Click() {
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay_Click(0);
}

}  // namespace

// With no SessionState present the gate counts as open, so a scene without one still responds.
bool LobbyInputOpen() {
    return SessionState::instance == nullptr || SessionState::instance->input_open;
}

SceneLinkButton::SceneLinkButton() {
    OnMessage<&SceneLinkButton::OnClick>("OnClick");
}

void SceneLinkButton::OnClick() {
    if (!LobbyInputOpen()) return;
    Click();
    engine().LoadScene(NEXTSCENE);
}

void BackKeyLink::Update() {
    if (!LobbyInputOpen() || !engine().GetSystem<InputState>().BackKeyDown()) return;
    Click();
    engine().LoadScene(BackScene);
}

ShopLinkButton::ShopLinkButton() {
    OnMessage<&ShopLinkButton::OnClick>("OnClick");
}

void ShopLinkButton::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void ShopLinkButton::OnClick() {
    if (!LobbyInputOpen() || Prefs == nullptr) return;
    // "SHOP", "SHOP_0", "SHOP_1"; -1 leaves a key as it is.
    struct Tabs {
        int shop, shop0, shop1;
    };
    static constexpr Tabs kTabs[] = {
        {0, 1, 2}, {0, 1, 2},    {0, 2, 2}, {0, 3, 2}, {0, 4, 2}, {1, 4, 2},
        {1, 4, 0}, {-1, -1, -1}, {1, 4, 1}, {1, 4, 4}, {1, 4, 3}, {3, -1, -1},
    };
    // The enum value is the row index, so the two must keep the same order. kTickets is 8 and
    // writes SHOP 1, SHOP_0 4 and SHOP_1 1; kCoupons is 11 and writes only SHOP 3.
    const Tabs t = kTabs[static_cast<int>(target_tab)];
    if (t.shop >= 0) Prefs->SetInt("SHOP", t.shop);
    if (t.shop0 >= 0) Prefs->SetInt("SHOP_0", t.shop0);
    if (t.shop1 >= 0) Prefs->SetInt("SHOP_1", t.shop1);
    Click();
    engine().LoadScene("4_Shop");
}

ItemShopLinkButton::ItemShopLinkButton() {
    OnMessage<&ItemShopLinkButton::OnClick>("OnClick");
}

void ItemShopLinkButton::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void ItemShopLinkButton::OnClick() {
    if (!LobbyInputOpen() || Prefs == nullptr) return;
    // Maps this class's enum order to the stored page number: kUpgrades is 2 and stores 3.
    static constexpr int kTab[] = {2, 0, 3, 1, 4};
    Prefs->SetInt("ITEMSHOP", kTab[static_cast<int>(target_tab)]);
    Prefs->SetInt("ITEMSHOP_ALL", UP_STATE_ALL);
    Click();
    engine().LoadScene("4_Shop");
}

}  // namespace dawnforge
