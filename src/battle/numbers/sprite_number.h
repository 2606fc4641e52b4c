#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/screen/battle_screen.h"
#include "platform/engine/component.h"
#include "services/effects/number_display.h"

namespace dawnforge {

// A number shown with sprite digits, units first; saturates at 999999.
class SpriteNumber : public Component, public NumberDisplay {
  public:
    std::vector<HudSlot> NumberRender = std::vector<HudSlot>(6);
    std::array<std::string, 10> Sprite{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    SpriteNumber() { OnMessage<&SpriteNumber::SetTextData>("SetTextData"); }
    void SetTextData(int GetNumber) override;
};

}  // namespace dawnforge
