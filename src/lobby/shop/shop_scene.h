#pragma once

#include <functional>

namespace dawnforge {

class Engine;
class GameObject;

// The pages other screens put into the shop: each fills the area it is given. A page
// without its builder keeps its place and its tab stays hidden.
struct ShopDrawPages {
    std::function<void(Engine&, GameObject* area)> weapons;
    std::function<void(Engine&, GameObject* area)> artifacts;
};

// The shop "4_Shop": currency bar, top tabs, the pages of the three groups, the coupon tab's
// place and the loading overlay, bound to ShopScreen, ItemShopPanel, PotionShop and
// ScrollExchangePanel.
void BuildShopScene(Engine& engine, const ShopDrawPages& pages = {});
// The same shop opened on the item-shop group ("11_ItemShop").
void BuildItemShopScene(Engine& engine, const ShopDrawPages& pages = {});

}  // namespace dawnforge
