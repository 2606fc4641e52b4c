#pragma once

#include <array>

#include "content/templates/monster_templates.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"

namespace dawnforge {

struct BattleWorld;
class BattleAnimator;
class BattleLabel;
class BattleSprite;
class Rigidbody2D;
class Collider2D;

// Every monster and boss of a stage: scaled by the stage level when the spawner sets it,
// wakes when the hero comes near, walks left, attacks what enters its sensor, takes hits,
// dies once with its loot.
class Enemy : public Component, public MonsterValues {
  public:
    enum class FightState { kIdle = 0, kAttacking = 1, kHurt = 2, kWalking = 3, kDead = 4 };

    Enemy();

    BattleWorld* world = nullptr;

    bool Bool_LastMonster = false;
    bool Die_This = false;
    int LV = 0;
    int Max_HP = 0;
    FightState fight_state = FightState::kIdle;
    bool Attacking = false;
    float value_hp = 1.0f;
    int getdam_ins = 0, getdam_type = 0, getdam_knockback = 0;
    bool getdam_cri_bool = false;
    int Final_Get_Dam = 1;

    // Scene references, filled by the template.
    ObjectRef EnemyAni;  // holds the animator and the sprite
    ObjectRef Hpbar_P;
    ObjectRef Hpbar;
    ObjectRef AttackTrigger;
    ObjectRef Bimpos;
    ObjectRef Label_Text;
    Template AttackHitbox;
    ObjectRef Playerob;

    void Awake() override;
    void Update() override;

    void SetLevel(int getlv);
    void SetLastMonster();
    void Attack();
    void GetDamage_Hit(std::array<int, 3> getdata);
    void Hit(int Damaged, int Type, int Knockback);
    void DropItems();

  private:
    void RefreshHpBar();
    void Hit_Flash();
    void Death_This_Enemy();
    void AttackStrike();
    void AttackEnd();
    BattleAnimator* Animator() const;
    BattleSprite* Sprite() const;

    ComponentRef<BattleSprite> Sprite_Enemy;
};

// The monster's attack sensor: the hero walking in starts one attack cycle.
class EnemyAttackSensor : public Component {
  public:
    ComponentRef<Enemy> P_Ob;
    void OnTriggerEnter2D(GameObject& other) override;
};

}  // namespace dawnforge
