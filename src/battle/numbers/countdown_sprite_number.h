/*
 * Declares a countdown display that is driven either through NumberDisplay or by the "SetTextData"
 * message, both ending in the same method.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/screen/battle_screen.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "services/effects/number_display.h"

namespace dawnforge {

class BattleAnimator;

// A countdown: two digits, the units turning red at 5 or less.
class CountdownSpriteNumber : public Component, public NumberDisplay {
  public:
    // Slot 0 holds the units and slot 1 the tens.
    std::vector<HudSlot> NumberRender = std::vector<HudSlot>(2);
    // Indexed by digit value, so the order matters.
    std::array<std::string, 10> Sprite{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    ComponentRef<BattleAnimator> AniThis;
    CountdownSpriteNumber() { OnMessage<&CountdownSpriteNumber::SetTextData>("SetTextData"); }
    void SetTextData(int GetNumber) override;
};

}  // namespace dawnforge
