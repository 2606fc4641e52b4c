#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

// Removes its object a while after its first frame.
class DelayedRemoval : public Component {
  public:
    float remove_after = 1.0f;
    void Start() override;
};

}  // namespace dawnforge
