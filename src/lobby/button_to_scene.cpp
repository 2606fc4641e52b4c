/*
 * Moves the player between scenes from buttons and the back key. Each handler first asks
 * LobbyInputOpen, then plays the click and loads its scene. The two shop buttons also write
 * preferences that name the page to open, and do so before loading the shop.
 */
#include "lobby/button_to_scene.h"

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"
#include "services/session/state_manager.h"

namespace dawnforge {

namespace {

void Click() {
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay_Click(0);
}

}  // namespace

bool LobbyInputOpen() {
    // A scene without a State_Manager counts as open, so its buttons still work.
    return State_Manager::instance == nullptr || State_Manager::instance->UI_ACTIVE;
}

Button_ToScene::Button_ToScene() {
    OnMessage<&Button_ToScene::OnClick>("OnClick");
}

void Button_ToScene::OnClick() {
    if (!LobbyInputOpen()) return;
    Click();
    engine().LoadScene(NEXTSCENE);
}

void ToBackBtn::Update() {
    if (!LobbyInputOpen() || !engine().GetSystem<InputState>().BackKeyDown()) return;
    Click();
    engine().LoadScene(BackScene);
}

Button_ToShop::Button_ToShop() {
    OnMessage<&Button_ToShop::OnClick>("OnClick");
}

void Button_ToShop::Awake() {
    // A store wired beforehand is kept. If none is found either way, OnClick does nothing, not
    // even the scene change.
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void Button_ToShop::OnClick() {
    if (!LobbyInputOpen() || Prefs == nullptr) return;
    // "SHOP", "SHOP_0", "SHOP_1"; -1 leaves a key as it is.
    struct Tabs {
        int shop, shop0, shop1;
    };
    // Rows follow the order of State_Toshop, so a new state needs its row at the same position.
    // WEAPON is 5 and gives {1, 4, 2}: SHOP 1, SHOP_0 4, SHOP_1 2. UPGRADE writes nothing, and
    // COUPON writes only SHOP as 3.
    static constexpr Tabs kTabs[] = {
        {0, 1, 2}, {0, 1, 2},    {0, 2, 2}, {0, 3, 2}, {0, 4, 2}, {1, 4, 2},
        {1, 4, 0}, {-1, -1, -1}, {1, 4, 1}, {1, 4, 4}, {1, 4, 3}, {3, -1, -1},
    };
    const Tabs t = kTabs[static_cast<int>(STATE_IGAWDA)];
    if (t.shop >= 0) Prefs->SetInt("SHOP", t.shop);
    if (t.shop0 >= 0) Prefs->SetInt("SHOP_0", t.shop0);
    if (t.shop1 >= 0) Prefs->SetInt("SHOP_1", t.shop1);
    Click();
    engine().LoadScene("4_Shop");
}

Button_ToItemShop::Button_ToItemShop() {
    OnMessage<&Button_ToItemShop::OnClick>("OnClick");
}

void Button_ToItemShop::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void Button_ToItemShop::OnClick() {
    if (!LobbyInputOpen() || Prefs == nullptr) return;
    // Indexed by this class's own State_Toshop, whose numbers differ from those of Button_ToShop:
    // here WEAPON is 0 and writes 2.
    static constexpr int kTab[] = {2, 0, 3, 1, 4};
    Prefs->SetInt("ITEMSHOP", kTab[static_cast<int>(STATE_IGAWDA)]);
    Prefs->SetInt("ITEMSHOP_ALL", UP_STATE_ALL);
    Click();
    engine().LoadScene("4_Shop");
}

}  // namespace dawnforge
