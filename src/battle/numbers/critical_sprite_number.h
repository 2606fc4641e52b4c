#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/screen/battle_screen.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "services/effects/number_display.h"

namespace dawnforge {

// The critical number: centred, and shown in thousands with a K mark from 7 digits on.
class CriticalSpriteNumber : public Component, public NumberDisplay {
  public:
    std::vector<HudSlot> NumberRender = std::vector<HudSlot>(6);
    std::array<std::string, 10> Sprite{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    ObjectRef CRI_TEXT_POS, OB_K, OB_K_Deactive;
    CriticalSpriteNumber() { OnMessage<&CriticalSpriteNumber::SetTextData>("SetTextData"); }
    void SetTextData(int GetNumber) override;
};

}  // namespace dawnforge
