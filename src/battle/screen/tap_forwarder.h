#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

// A press anywhere on the battlefield (not on a button) is the controller's tap.
class TapForwarder : public Component {
  public:
    TapForwarder() { OnMessage<&TapForwarder::OnPress>("OnPress"); }
    void OnPress(bool down);
};

}  // namespace dawnforge
