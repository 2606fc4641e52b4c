#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

// Lays out the shown reward cells left to right, centred, in rows of `columns` from the top
// (one row, centred, when `columns` is 0).
class RewardRow : public Component {
  public:
    float step = 112.0f;
    float row_step = 0.0f;
    int columns = 0;
    void LateUpdate() override;
};

}  // namespace dawnforge
