#pragma once

#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

// A number as world text.
class WorldNumberLabel : public Component {
  public:
    std::string Label_Text;
    WorldNumberLabel() { OnMessage<&WorldNumberLabel::SetDamage>("SetDamage"); }
    void SetDamage(int i) { Label_Text = std::to_string(i); }
};

}  // namespace dawnforge
