#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The battle scene's pickup templates.
class ItemManager : public Component, public ScreenSingleton<ItemManager> {
  public:
    static constexpr int kGold = 0, kPotion = 1, kGem = 2, kPurple = 3;

    std::array<Template, 4> ItemOb;    // gold coin, potion, gem, purple coin
    std::array<Template, 4> ScrollOb;  // scroll kinds normal, magic, rare, unique
    std::array<Template, 7> CharmOb;   // charm pickup by grade 1 to 6

    void Awake() override { RegisterInstance(this); }
};

}  // namespace dawnforge
