#pragma once

#include "battle/attacks/hitbox.h"

namespace dawnforge {

// A plain attack object: the hero's swing, a monster's swing or missile. It, not its
// creator, finds what it hits.
class AttackHitbox : public Hitbox {
  public:
    AttackHitbox();

    float Destime = 0.3f;
    float Speed = 0.0f;  // per frame along its own x axis, missiles only
    bool Attack_Player_Melee = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(GameObject& other) override;

    void SetDamage(int intdam) { Damage = intdam; }
};

}  // namespace dawnforge
