/*
 * Applies a skill to the hero once, in Start, by sending him a message, then hangs its own object
 * under an anchor until its lifetime runs out. The sound component works separately and plays when
 * its object wakes.
 */
#include "battle/attacks/self_cast_skill.h"

#include "battle/world/battle_world.h"
#include "platform/engine/engine.h"

namespace dawnforge {

SelfCastSkill::SelfCastSkill() {
    OnMessage<&SelfCastSkill::SetDamage>("SetDamage");
}

void SelfCastSkill::Start() {
    Engine& e = engine();
    GameObject* anchor = e.Find("Player_Skill_Pos");
    Parentob = anchor ? anchor->ref() : ObjectRef{};
    e.Destroy(object(), DesTime);
    GameObject* hero = e.FindWithTag("Player");
    switch (This_Skill_type) {
        case SkillEffect::HEAL:
            if (hero) hero->SendMessage("Skill_Heal", Skill_Value);
            if (world->EffectsOn()) world->effects->PlayBattleSound(1);
            // Made before the parenting below, so the number appears where this object was spawned
            // and not at the anchor.
            world->effects->Make_Heal_Txt(Skill_Value, transform().position());
            break;
        case SkillEffect::UNDEAD:
            // The hero receives the same DesTime that was handed to Destroy above.
            if (hero) hero->SendMessage("Skill_Undead", DesTime);
            break;
        case SkillEffect::SHIELD:
            break;
    }
    if (anchor) {
        transform().SetParent(anchor, false);
        transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

void SkillSound::Awake() {
    if (world && world->EffectsOn()) world->effects->PlayCombatSound(SFXNUM);
}

}  // namespace dawnforge
