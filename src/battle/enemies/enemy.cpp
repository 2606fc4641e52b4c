/*
 * Carries one monster from spawn to corpse. Messages bring in its level, the last-monster mark and
 * the hits; Update waits for the hero and then walks left, and the attack sensor starts a cycle
 * that runs on two timers. A hit passes through GetDamage_Hit and Hit, and the blow that empties
 * HP goes on to Death_This_Enemy, which pays out the loot. Once Die_This is set, further hits and
 * attacks are ignored. The world pointer has to be set before the level or a hit arrives, as
 * neither path checks it.
 */
#include "battle/enemies/enemy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/pickups/item_manager.h"
#include "battle/world/battle_rules.h"
#include "battle/world/battle_sprite.h"
#include "battle/world/battle_world.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace dawnforge {

namespace {

constexpr float kFlashTime = 0.15f;
constexpr double kRemoveAfterDeath = 5.0;

float DistanceXY(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// The strings are the contract with the senders: MonsterSpawner posts SetLv and SetLastMonster by
// exactly these names.
Enemy::Enemy() {
    OnMessage<&Enemy::SetLevel>("SetLv");
    OnMessage<&Enemy::SetLastMonster>("SetLastMonster");
    OnMessage<&Enemy::Attack>("Attack");
    OnMessage<&Enemy::GetDamage_Hit>("GetDamage_Hit");
}

void Enemy::Awake() {
    if (GameObject* ani = EnemyAni.get()) {
        if (auto* sprite = ani->GetComponent<BattleSprite>()) {
            Sprite_Enemy = ComponentRef<BattleSprite>(ani->ref(), sprite);
        }
    }
    Die_This = false;
}

BattleAnimator* Enemy::Animator() const {
    GameObject* ani = EnemyAni.get();
    return ani ? ani->GetComponent<BattleAnimator>() : nullptr;
}

BattleSprite* Enemy::Sprite() const {
    return Sprite_Enemy.get();
}

// Scales the template's values in place, so a second call would scale numbers that are already
// scaled. Max_HP is taken afterwards, which makes the bar start full.
void Enemy::SetLevel(int getlv) {
    LV = getlv;
    const EnemyScaling s =
        ScaleEnemyByLevel(HP, DAMAGE, Gold_Num, Pupple_Num, LV, world->settings.Mode,
                          world->settings.difficult, world->settings.Stage);
    HP = s.HP;
    DAMAGE = s.DAMAGE;
    Gold_Num = s.Gold_Num;
    Pupple_Num = s.Pupple_Num;
    if (s.shown_level) {
        if (GameObject* label = Label_Text.get()) {
            if (auto* text = label->GetComponent<BattleLabel>()) {
                text->text = "LV." + std::to_string(*s.shown_level);
            }
        }
    }
    Max_HP = HP;
    RefreshHpBar();
    if (GameObject* hero = engine().FindWithTag("Player")) Playerob = hero->ref();
    Attacking = false;
}

void Enemy::SetLastMonster() {
    Bool_LastMonster = true;
}

void Enemy::Update() {
    if (Die_This) return;
    switch (fight_state) {
        case FightState::kIdle:
            if (GameObject* hero = Playerob.get()) {
                if (DistanceXY(hero->transform().position(), transform().position()) <= ActiveDis) {
                    fight_state = FightState::kWalking;
                    if (BOSS_THIS && world && world->on_boss_appears) world->on_boss_appears(*this);
                }
            }
            break;
        case FightState::kWalking:
            // Per frame, as the monsters were tuned; only the time scale changes the pace.
            transform().Translate({-MOVE_SPEED * engine().timeScale(), 0.0f, 0.0f});
            if (!IMGTYPE) {
                if (auto* ani = Animator()) ani->SetBool("walk", true);
            }
            break;
        case FightState::kAttacking:
            if (!IMGTYPE) {
                if (auto* ani = Animator()) ani->SetBool("walk", false);
            }
            break;
        default:
            break;
    }
}

// Attacking stays set until AttackEnd, so one cycle has to finish before the next starts. With
// AT_SPEED at 2 the strike comes at 0.9 and the end at 2.0.
void Enemy::Attack() {
    if (Attacking || Die_This) return;
    Attacking = true;
    fight_state = FightState::kAttacking;
    if (!IMGTYPE) {
        if (auto* ani = Animator()) ani->SetTrigger("attack");
    }
    After(AT_SPEED * 0.45, [this] { AttackStrike(); });
}

void Enemy::AttackStrike() {
    // A monster killed during the wind-up strikes no blow, but the cycle still runs on to
    // AttackEnd.
    if (!Die_This && AttackHitbox) {
        GameObject* at = Bimpos.get();
        const Vec3 pos = at ? at->transform().position() : transform().position();
        GameObject& shot = engine().Instantiate(AttackHitbox, pos, transform().rotation());
        // Monsters face the hero on their left, so their swings and missiles are mirrored.
        const Vec3 s = shot.transform().localScale();
        shot.transform().SetLocalScale({-s.x, s.y, s.z});
        shot.SendMessage("SetDamage", DAMAGE);
    }
    After(AT_SPEED * 0.55, [this] { AttackEnd(); });
}

void Enemy::AttackEnd() {
    Attacking = false;
    if (GameObject* sensor = AttackTrigger.get()) {
        // Undoes the switch-off in EnemyAttackSensor; without it the sensor would start no second
        // attack.
        if (auto* c = sensor->GetComponent<Collider2D>()) c->SetEnabled(true);
    }
    if (!Die_This) fight_state = FightState::kWalking;
}

// getdata holds the base damage, a source kind and the knockback. The critical roll comes first,
// then Hit applies the defence to the result.
void Enemy::GetDamage_Hit(std::array<int, 3> getdata) {
    Random& random = engine().random();
    int damage = getdata[0];
    const int knockback = getdata[2];
    bool critical = false;
    if (battle_rules::Check_Critical_Attack(random, world->context->HeroCritical())) {
        critical = true;
        damage =
            battle_rules::Get_Damage_by_Critical(getdata[0], world->context->HeroCriticalDamage());
    }
    // Source 0 gives kinds 0 and 1, source 1 gives 2 and 3, the odd number being the critical one;
    // with another source the kind stays 0.
    int kind = 0;
    if (getdata[1] == 0)
        kind = critical ? 1 : 0;
    else if (getdata[1] == 1)
        kind = critical ? 3 : 2;
    getdam_ins = damage;
    getdam_type = kind;
    getdam_knockback = knockback;
    getdam_cri_bool = critical;
    Hit(damage, kind, knockback);
}

void Enemy::Hit(int Damaged, int Type, int Knockback) {
    // Blows landing after the killing one (same frame) would show the bar of a corpse again.
    if (Die_This) return;
    const int final_damage =
        battle_rules::Get_Damage_By_Defense(engine().random(), Damaged, DEFENSE);
    Final_Get_Dam = final_damage;
    HP -= final_damage;
    RefreshHpBar();
    if (GameObject* bar = Hpbar_P.get()) bar->SetActive(true);
    const Vec3 here = transform().position();
    // The killing blow leaves here, so it brings neither knockback nor the wake-up below;
    // Death_This_Enemy does its own flash.
    if (HP <= 0) {
        world->effects->Make_Damage_Txt_Last(final_damage, Type, here);
        Death_This_Enemy();
        return;
    }
    world->effects->Make_Damage_Txt(final_damage, Type, here);
    if (Knockback > 0) {
        if (auto* body = object().GetComponent<Rigidbody2D>()) body->AddForce({70.0f, 70.0f});
    }
    // A hit from beyond ActiveDis wakes a waiting monster.
    if (fight_state == FightState::kIdle) fight_state = FightState::kWalking;
    Hit_Flash();
}

void Enemy::Hit_Flash() {
    BattleSprite* sprite = Sprite();
    if (!sprite) return;
    sprite->color = BattleSprite::kRed;
    // The sprite is looked up again when the timer fires, as it may be gone by then.
    After(kFlashTime, [this] {
        if (BattleSprite* s = Sprite()) s->color = BattleSprite::kWhite;
    });
}

void Enemy::RefreshHpBar() {
    // The clamp catches overkill: 30 of 120 gives 0.25, while -10 of 120 gives 0. The test on
    // Max_HP avoids dividing by zero.
    value_hp = Max_HP > 0
                   ? std::clamp(static_cast<float>(HP) / static_cast<float>(Max_HP), 0.0f, 1.0f)
                   : 0.0f;
    if (GameObject* fill = Hpbar.get()) fill->transform().SetLocalScale({value_hp, 1.0f, 1.0f});
}

void Enemy::Death_This_Enemy() {
    if (Die_This) return;
    // Set before anything else, so that timers still pending and later hits see a dead monster.
    Die_This = true;
    if (IMGTYPE || !Bool_Die_Ani) {
        if (GameObject* ani = EnemyAni.get()) ani->SetActive(false);
    } else if (auto* ani = Animator()) {
        ani->SetTrigger("death");
    }
    fight_state = FightState::kDead;
    // With the collider off nothing would hold the body up, so it is made kinematic to stay where
    // it died.
    if (auto* body = object().GetComponent<Rigidbody2D>()) body->SetKinematic(true);
    if (auto* collider = object().GetComponent<Collider2D>()) collider->SetEnabled(false);
    if (GameObject* bar = Hpbar_P.get()) bar->SetActive(false);

    const Vec3 here = transform().position();
    if (world->CamShakeOn()) world->context->ShakeCamera(BOSS_THIS ? 2 : 1);
    world->effects->ShowDeathDust(BOSS_THIS ? 2 : (MID_THIS ? 1 : 0), here);

    DropItems();

    if (BOSS_THIS)
        world->context->AddBossKill();
    else
        world->context->AddNormalKill();

    if (GameObject* label = Label_Text.get()) label->SetActive(false);
    engine().Destroy(object(), kRemoveAfterDeath);
    Hit_Flash();
}

// The random numbers are drawn whether or not the item template exists, so a missing template does
// not shift the rolls that follow.
void Enemy::DropItems() {
    Engine& e = engine();
    Random& random = e.random();
    const Vec3 here = transform().position();
    ItemManager* items = e.Service<ItemManager>();

    const int cap = EnemyGoldCap(world->settings.difficult);
    if (Gold_Num > cap) Gold_Num = cap;
    const CoinSplit split = SplitGold(random, Gold_Num);
    auto scatter = [&] {
        // Two statements fix the order of the draws, x before y; the height lands between 0.09 and
        // 0.11 over the monster.
        const float a = random.Range(-0.01f, 0.01f);
        const float b = random.Range(-0.01f, 0.01f);
        return here + Vec3{a, b + 0.1f, 0.0f};
    };
    for (int i = 0; i < split.coins; ++i) {
        const Vec3 at = scatter();
        if (items && items->ItemOb[ItemManager::kGold]) {
            e.Instantiate(items->ItemOb[ItemManager::kGold], at)
                .SendMessage("Setgold", split.value);
        }
    }
    for (int i = 0; i < Pupple_Num; ++i) {
        const Vec3 at = scatter();
        if (items && items->ItemOb[ItemManager::kPurple]) {
            e.Instantiate(items->ItemOb[ItemManager::kPurple], at);
        }
    }
    // A chance of 0 never passes, and 99 or more always does.
    if (PotionPersent >= random.Range(1, 99)) {
        if (items && items->ItemOb[ItemManager::kPotion]) {
            e.Instantiate(items->ItemOb[ItemManager::kPotion], here);
        }
    }
    const int magic = world->context->HeroMagicFind();
    int* chances[4] = {&ScrollPersent, &ScrollPersent_2, &ScrollPersent_3, &ScrollPersent_4};
    for (size_t k = 0; k < 4; ++k) {
        // The roll is drawn before the chance is raised. A chance of 20 with a magic find of 50
        // becomes 30; whole-number division drops small gains, so 3 with 20 stays 3.
        const int r = random.Range(1, 99);
        *chances[k] += (*chances[k] * magic) / 100;
        if (*chances[k] >= r && items && items->ScrollOb[k])
            e.Instantiate(items->ScrollOb[k], here);
    }
    if (Bool_LastMonster) world->context->Death_Last_Monster_Pos(here);
}

void EnemyAttackSensor::OnTriggerEnter2D(GameObject& other) {
    if (!other.CompareTag("Player")) return;
    Enemy* enemy = P_Ob.get();
    if (!enemy) return;
    // Off until AttackEnd turns it on again, so one entry starts one cycle.
    if (auto* c = object().GetComponent<Collider2D>()) c->SetEnabled(false);
    enemy->Attack();
}

}  // namespace dawnforge
