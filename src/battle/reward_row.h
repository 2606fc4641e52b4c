#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

// Lays out the shown reward icons left to right, centred, in a row.
class RewardRow : public Component {
  public:
    float step = 112.0f;
    void LateUpdate() override;
};

}  // namespace dawnforge
