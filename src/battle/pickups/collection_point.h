#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

class Camera;
class Widget;

// Keeps the coins' collection box under the screen's gold counter, wherever the camera is,
// so a coin is seen flying into the number it raises.
class CollectionPoint : public Component {
  public:
    ComponentRef<Widget> counter;
    ComponentRef<Camera> camera;

    void LateUpdate() override;
};

}  // namespace dawnforge
