/*
 * Moves one attack, passes on its damage when it touches a target, and removes it. BC decides
 * which tag it can hurt and whether it travels. Damage is read at the moment of contact, so
 * SetDamage has to arrive before that.
 */
#include "battle/attacks/attack_hitbox.h"

#include <cmath>

#include "battle/world/battle_world.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"

namespace dawnforge {

namespace {
constexpr double kRemoveAfterHit = 0.1;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

AttackHitbox::AttackHitbox() {
    OnMessage<&AttackHitbox::SetDamage>("SetDamage");
}

void AttackHitbox::Awake() {
    // A collider assigned beforehand is kept; otherwise the object's own is used, if it has one.
    if (!Collider_This) {
        if (auto* c = object().GetComponent<Collider2D>()) {
            Collider_This = ComponentRef<Collider2D>(object().ref(), c);
        }
    }
}

void AttackHitbox::Start() {
    // Sets the longest life at the start; a hit on an enemy can shorten it.
    engine().Destroy(object(), Destime);
}

void AttackHitbox::Update() {
    if (BC != BulletCase::ENEMY_RANGE) return;
    // Along its own x axis: its rotation, mirrored when its scale is.
    const float angle = transform().rotation() * kDegToRad;
    const float facing = transform().localScale().x < 0.0f ? -1.0f : 1.0f;
    // Speed is distance per Update, not per second: at rotation 0 and Speed 0.2 it moves 0.2 along
    // x, or -0.2 when mirrored.
    transform().Translate({std::cos(angle) * Speed * facing, std::sin(angle) * Speed * facing, 0});
}

void AttackHitbox::OnTriggerEnter2D(GameObject& other) {
    if (other.CompareTag("Enemy")) {
        if (BC == BulletCase::KNOCKBACK || BC == BulletCase::NORMAL) {
            SendData = {Damage, 0, BC == BulletCase::KNOCKBACK ? 1 : 0};
            other.SendMessage("GetDamage_Hit", SendData);
            world->effects->ShowHitEffect(1, other.transform().position());
            if (BC == BulletCase::NORMAL && Attack_Player_Melee) {
                // One swing, one enemy: the swing stays for its look but hits no more.
                if (Collider2D* c = Collider_This.get()) c->SetEnabled(false);
            } else {
                engine().Destroy(object(), kRemoveAfterHit);
            }
        }
        return;
    }
    if (other.CompareTag("Player") &&
        (BC == BulletCase::ENEMY_NORMAL || BC == BulletCase::ENEMY_RANGE)) {
        // A player hit costs at least 1. Unlike a hit on an enemy, it neither removes the hitbox
        // nor disables its collider.
        if (Damage <= 0) Damage = 1;
        other.SendMessage("Hit", Damage);
        world->effects->ShowHitEffect(0, other.transform().position());
    }
}

}  // namespace dawnforge
