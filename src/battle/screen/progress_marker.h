#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

// Moves the progress marker widget with the x that the map builder gives its transform.
class ProgressMarker : public Component {
  public:
    float base = 0.0f;
    void LateUpdate() override;
};

}  // namespace dawnforge
