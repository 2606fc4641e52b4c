/*
 * Applies a self-cast skill once at Start by messaging the hero, then hangs the object on his
 * skill anchor until DesTime removes it. Skill_Value and DesTime must therefore be set before
 * Start; the damage message is accepted but ignored.
 */
#include "battle/skill_ob_etc.h"

#include "battle/battle_world.h"
#include "platform/engine/engine.h"

namespace dawnforge {

SkillOb_Etc::SkillOb_Etc() {
    OnMessage<&SkillOb_Etc::SetDamage>("SetDamage");
}

void SkillOb_Etc::Start() {
    Engine& e = engine();
    GameObject* anchor = e.Find("Player_Skill_Pos");
    Parentob = anchor ? anchor->ref() : ObjectRef{};
    e.Destroy(object(), DesTime);
    GameObject* hero = e.FindWithTag("Player");
    switch (This_Skill_type) {
        case SKILL_TYPE::HEAL:
            if (hero) hero->SendMessage("Skill_Heal", Skill_Value);
            if (world->EffectsOn()) world->effects->PlayBattleSound(1);
            world->effects->Make_Heal_Txt(Skill_Value, transform().position());
            break;
        case SKILL_TYPE::UNDEAD:
            // The invulnerability is given the same duration as the object's own life.
            if (hero) hero->SendMessage("Skill_Undead", DesTime);
            break;
        case SKILL_TYPE::SHIELD:
            break;
    }
    if (anchor) {
        transform().SetParent(anchor, false);
        // Zeroed after parenting, so that the effect sits exactly on the anchor and moves with it.
        transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

void SFX_Skill::Awake() {
    if (world && world->EffectsOn()) world->effects->PlayBattleSound2(SFXNUM);
}

}  // namespace dawnforge
