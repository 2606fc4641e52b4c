#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

class BattleAnimator;
class Camera;
class BattleHero;

// Follows the hero with the view ahead of him, never past the left end of the floor, and
// shakes on the controller's CAM_0..CAM_2 triggers.
class BattleCameraRig : public Component {
  public:
    ComponentRef<BattleHero> hero;
    ComponentRef<BattleAnimator> shaker;
    ComponentRef<Camera> camera;

    void LateUpdate() override;

  private:
    float x_ = 0.0f;
    bool started_ = false;
    int seen_[3] = {0, 0, 0};
    int seen_hits_ = 0;
    float amplitude_ = 0.0f;
};

}  // namespace dawnforge
