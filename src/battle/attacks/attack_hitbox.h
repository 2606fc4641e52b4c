#pragma once

#include <array>

#include "content/templates/attack_templates.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

struct BattleWorld;
class Collider2D;

// A plain attack object: the hero's swing, a monster's swing or missile. It, not its
// creator, finds what it hits.
class AttackHitbox : public Component {
  public:
    AttackHitbox();

    BattleWorld* world = nullptr;
    BulletCase BC = BulletCase::NORMAL;
    int Damage = 0;
    float Destime = 0.3f;
    float Speed = 0.0f;  // per frame along its own x axis, missiles only
    bool Attack_Player_Melee = false;
    ComponentRef<Collider2D> Collider_This;
    std::array<int, 3> SendData{};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(GameObject& other) override;

    void SetDamage(int intdam) { Damage = intdam; }
};

}  // namespace dawnforge
