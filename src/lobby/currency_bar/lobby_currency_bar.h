#pragma once

#include "services/currency_bar/currency_bar.h"

namespace dawnforge {

class Engine;
class GameObject;

// The lobby-side screens' currency bar: gold and gems with their "+" shortcuts to the shop's
// gold and gem tabs (once the shop exists), both keys, and the potions under it when asked.
CurrencyBar& BuildLobbyCurrencyBar(Engine& engine, GameObject* parent, bool potions);

}  // namespace dawnforge
