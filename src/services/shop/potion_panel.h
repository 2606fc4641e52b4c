#pragma once

#include "platform/ui/screen_builder.h"

namespace dawnforge {

class Engine;
class GameObject;
class PotionShop;
struct GameContent;

// The potion panel: the potions carried, one for gold, a refill for a video, and the capacity
// and strength upgrades, every button wired to `potions`. The shop's potion page and the
// weapon screen's potion tab are this one panel, built into `page` (672 wide, 750 high).
void BuildPotionPanel(Engine& e, GameObject* page, PotionShop& potions, const GameContent* content,
                      const TextLookup& text);

}  // namespace dawnforge
