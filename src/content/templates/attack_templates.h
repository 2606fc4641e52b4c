#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/content_error.h"
#include "content/ini_document.h"

namespace dawnforge {

// How an attack or skill object behaves when it touches something.
enum class BulletCase {
    NORMAL = 0,
    KNOCKBACK = 1,
    PASS = 2,
    PASSKNOCKBACK = 3,
    ENEMY_NORMAL = 4,
    ENEMY_RANGE = 5
};
enum class SkillEffect { HEAL = 0, UNDEAD = 1, SHIELD = 2 };

// A plain attack object ([bimob NAME] in attacks.ini): the hero's swing, a monster's
// swing or missile.
struct AttackHitboxTemplate {
    std::string name;
    BulletCase BC = BulletCase::NORMAL;
    float Destime = 0.3f;
    float Speed = 0;  // per frame along its own x axis (missiles only)
    bool Attack_Player_Melee = false;
    float width = 0.2f, height = 0.2f;  // its box collider
    std::string look;                   // what the sprite factory draws
    int line = 0;
};

// A skill object ([skill N] for hero skill N, [weaponskill N] for weapon-skill object N).
struct SkillTemplate {
    enum class Behaviour { SkillHitbox, SelfCastSkill };
    int number = 0;
    bool weapon_skill = false;
    Behaviour behaviour = Behaviour::SkillHitbox;
    // SkillHitbox
    BulletCase BC = BulletCase::NORMAL;
    float AddedDamage = 0;  // extra damage as a fraction of the caster's damage
    bool WeaponSkill = false;
    float Speed = 0;  // per second along x
    float DesTime = 0.5f;
    float Collider_DesTime = 0.15f;
    float width = 0.3f, height = 0.3f;
    // SelfCastSkill
    SkillEffect This_Skill_type = SkillEffect::HEAL;
    int Skill_Value = 0;
    // both
    int SFXNUM = 0;
    std::string look;
    int line = 0;
};

struct AttackCatalogue {
    std::map<std::string, AttackHitboxTemplate> hitboxes;
    std::map<int, SkillTemplate> skills;         // by hero skill number
    std::map<int, SkillTemplate> weapon_skills;  // by weapon-skill object number
    std::string hero_swing;                      // the AttackHitbox the hero attacks with
};

AttackCatalogue LoadAttackCatalogue(const IniDocument& doc, std::vector<ContentError>& errors);

}  // namespace dawnforge
