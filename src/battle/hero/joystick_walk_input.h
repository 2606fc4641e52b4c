#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

class Joystick;
class BattleHero;
struct BattleWorld;

// The joystick and the keyboard stick turned into walk commands (while playing).
class JoystickWalkInput : public Component {
  public:
    ComponentRef<Joystick> Joystick_Controller;
    ComponentRef<BattleHero> player;
    BattleWorld* world = nullptr;
    float Posx = 0.0f;

    void Update() override;
};

}  // namespace dawnforge
