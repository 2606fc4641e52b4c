#pragma once

#include <array>

#include "content/templates/attack_templates.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

struct BattleWorld;
class Collider2D;

// What every attack object carries: the battle it strikes in, its bullet case and damage,
// its collider and the values it sends with a hit.
class Hitbox : public Component {
  public:
    BattleWorld* world = nullptr;
    BulletCase BC = BulletCase::NORMAL;
    int Damage = 0;
    ComponentRef<Collider2D> Collider_This;
    std::array<int, 3> SendData{};
};

}  // namespace dawnforge
