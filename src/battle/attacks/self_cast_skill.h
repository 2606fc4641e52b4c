#pragma once

#include "content/templates/attack_templates.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

struct BattleWorld;

// A skill the hero casts on himself: heal, invulnerability or a shield he carries along.
class SelfCastSkill : public Component {
  public:
    SelfCastSkill();

    BattleWorld* world = nullptr;
    SkillEffect This_Skill_type = SkillEffect::HEAL;
    int Skill_Value = 0;
    float DesTime = 1.0f;
    ObjectRef Parentob;

    void Start() override;
    void SetDamage(int) {}
};

// Plays its sound when a skill object appears.
class SkillSound : public Component {
  public:
    BattleWorld* world = nullptr;
    int SFXNUM = 0;
    void Awake() override;
};

}  // namespace dawnforge
