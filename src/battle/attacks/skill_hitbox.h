#pragma once

#include <array>

#include "content/templates/attack_templates.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

struct BattleWorld;
class Collider2D;

// A moving skill object: it passes through enemies and hits every one it touches while
// its collider is on.
class SkillHitbox : public Component {
  public:
    SkillHitbox();

    BattleWorld* world = nullptr;
    BulletCase BC = BulletCase::NORMAL;
    int Damage = 0;
    float AddedDamage = 0.0f;
    bool WeaponSkill = false;
    float Speed = 0.0f;  // per second along x
    float DesTime = 0.5f;
    float Collider_DesTime = 0.15f;
    bool Forward = true;
    ComponentRef<Collider2D> Collider_This;
    std::array<int, 3> SendData{};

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
