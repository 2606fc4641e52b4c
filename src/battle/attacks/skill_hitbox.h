#pragma once

#include "battle/attacks/hitbox.h"

namespace dawnforge {

class Engine;

// A moving skill object: it passes through enemies and hits every one it touches while
// its collider is on.
class SkillHitbox : public Hitbox {
  public:
    SkillHitbox();

    float AddedDamage = 0.0f;
    bool WeaponSkill = false;
    float Speed = 0.0f;  // per second along x
    float DesTime = 0.5f;
    float Collider_DesTime = 0.15f;
    bool Forward = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(GameObject& other) override;

    void SetDamage(int intdam);
};

// Whether the hero faces right: the hero object "Player" mirrors its child "PlayerOb"
// (or itself when it has no such child).
bool HeroFacesRight(const Engine& engine);

}  // namespace dawnforge
