/*
 * Moves a skill's hit object along x and deals its damage through trigger contacts. Awake opens a
 * short hit window by enabling the collider, Start fixes direction and lifetime, and contacts then
 * act by the tag of what was touched and the bullet case.
 */
#include "battle/attacks/skill_hitbox.h"

#include "battle/world/battle_world.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"

namespace dawnforge {

namespace {
constexpr double kRemoveAfterHit = 0.1;
}  // namespace

// Only an x scale of exactly 1 counts as right; -1 or another value reads as left. Without a hero
// the answer is right.
bool HeroFacesRight(const Engine& engine) {
    GameObject* hero = engine.Find("Player");
    if (!hero) return true;
    GameObject* sprite = hero->transform().Find("PlayerOb");
    const GameObject* facing = sprite ? sprite : hero;
    return facing->transform().localScale().x == 1.0f;
}

SkillHitbox::SkillHitbox() {
    OnMessage<&SkillHitbox::SetDamage>("SetDamage");
}

void SkillHitbox::Awake() {
    if (auto* c = object().GetComponent<Collider2D>()) {
        Collider_This = ComponentRef<Collider2D>(object().ref(), c);
        c->SetEnabled(true);
        // Only what it touches in this first moment is hit.
        After(Collider_DesTime, [this] {
            if (Collider2D* own = Collider_This.get()) own->SetEnabled(false);
        });
    }
}

void SkillHitbox::Start() {
    engine().Destroy(object(), DesTime);
    // Read once, so the hero turning round later does not reverse a skill already in flight.
    Forward = HeroFacesRight(engine());
}

void SkillHitbox::Update() {
    const float step = Speed * engine().deltaTime();
    transform().Translate({Forward ? step : -step, 0.0f, 0.0f});
}

void SkillHitbox::SetDamage(int intdam) {
    Damage = intdam;
    // The bonus is cut to a whole number before it is added: AddedDamage 0.5 on 15 gives 7.5, so
    // 7, and Damage becomes 22. A weapon skill keeps 15.
    if (!WeaponSkill) Damage = intdam + static_cast<int>(AddedDamage * static_cast<float>(intdam));
}

void SkillHitbox::OnTriggerEnter2D(GameObject& other) {
    if (other.CompareTag("Enemy")) {
        if (BC == BulletCase::NORMAL || BC == BulletCase::KNOCKBACK) {
            SendData = {Damage, 1, BC == BulletCase::KNOCKBACK ? 1 : 0};
            other.SendMessage("GetDamage_Hit", SendData);
        }
        world->effects->ShowSkillHitEffect(1, other.transform().position());
        if (world->CamShakeOn()) world->context->ShakeCamera(0);
        return;
    }
    if (other.CompareTag("Player") && BC == BulletCase::ENEMY_NORMAL) {
        // A hit on the hero costs at least 1.
        if (Damage <= 0) Damage = 1;
        other.SendMessage("Hit", Damage);
        world->effects->ShowSkillHitEffect(0, other.transform().position());
        engine().Destroy(object(), kRemoveAfterHit);
    }
}

}  // namespace dawnforge
