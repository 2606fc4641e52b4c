/*
 * Describes the lobby's currency bar as a layout of counters, positions and shop shortcuts, and
 * leaves the building to the shared BuildCurrencyBar.
 */
#include "lobby/currency_bar/lobby_currency_bar.h"

#include "lobby/navigation/scene_link_button.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace dawnforge {

CurrencyBar& BuildLobbyCurrencyBar(Engine& e, GameObject* parent, bool potions) {
    CurrencyBarLayout layout;
    // Counter, left edge and width: gold ends at 16 + 214 = 230 and gems start at 244, a gap of 14
    // that the other neighbours keep too.
    layout.row = {{BarCounter::kGold, 16.0f, 214.0f},
                  {BarCounter::kGem, 244.0f, 176.0f},
                  {BarCounter::kSilverKey, 434.0f, 130.0f},
                  {BarCounter::kGoldKey, 578.0f, 130.0f}};
    if (potions) layout.second_row = {{BarCounter::kPotions, 0.0f, 160.0f}};
    // Gold leads to the gold tab and any other counter given a "+" to the gem tab.
    layout.link_plus = [](GameObject& plus, BarCounter counter) {
        plus.AddComponent<ShopLinkButton>().target_tab = counter == BarCounter::kGold
                                                             ? ShopLinkButton::ShopTab::kGold
                                                             : ShopLinkButton::ShopTab::kGems;
    };
    // The shop is a later screen: its shortcuts only show once it exists.
    layout.plus_shown = e.HasScene("4_Shop");
    return BuildCurrencyBar(e, parent, layout);
}

}  // namespace dawnforge
