#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class BattleAnimator;
struct BattleWorld;
class GameRules;
struct GameData;

// The hero's combat values at the start of a stage, as the stat rules give them.
struct HeroStats {
    int HP = 100;
    int DAMAGE = 10;
    int DEFENSE = 0;
    float AT_SPEED = 1.0f;
    int CRITICAL = 0;
    int CRITICAL_DAMAGE = 0;
    int MAGICFIND = 0;
    int GET_GOLD = 0;
    int LIFE_STEAL = 0;
    int POTION = 0;
    int POTION_HEALING = 0;
    float MOVE_SPEED = 6.0f;
    float MOVE_SPEED_FLOAT_UP = 1.0f;
    int WeaponTYPE = 0;
    int Weapon_Skill_Index = 0;
    float Weapon_Skill_Persent = 0.0f;
    int Weapon_Skill_Damage = 0;
    std::array<int, 3> Skill_Num{};
    std::array<float, 3> Skill_ColdTime{};
    int Selected_Pet = 0;
};

// Reads the hero's values from the rules and the record.
HeroStats LoadHeroStats(const GameRules& rules, const GameData& record);

// The hero in battle: walks right, attacks what enters his sensor, casts skills, drinks
// potions, takes hits and dies, or reaches the flag.
class BattleHero : public Component, public ScreenSingleton<BattleHero> {
  public:
    enum class FightState { kIdle = 0, kAttacking = 1, kHurt = 2, kWalking = 3, kDead = 4 };

    BattleHero();

    BattleWorld* world = nullptr;
    HeroStats stats;  // set by the scene before the first frame

    bool ALIVE = true;
    FightState fight_state = FightState::kIdle;
    int HP = 0, Max_HP = 0;
    float value_hp = 1.0f;
    int DAMAGE = 0, DEFENSE = 0, CRITICAL = 0, CRITICAL_DAMAGE = 0;
    float AT_SPEED = 1.0f;
    float MOVE_SPEED = 6.0f;
    float MOVE_SPEED_FLOAT_UP = 1.0f;
    int LIFE_STEAL = 0, GET_GOLD = 0, MAGICFIND = 0, POTION = 0, POTION_HEALING = 0;
    int WeaponTYPE = 0, Weapon_Skill_Index = 0, Weapon_Skill_Damage = 0;
    float Weapon_Skill_Persent = 0.0f;
    std::array<int, 3> Skill_Num{};
    std::array<float, 4> ColdTime{};
    std::array<float, 4> ColdTime_Stream{};
    float MOVE_ = 0.0f;
    bool Attacking = false;
    bool UNDEAD = false;
    bool AutoMove = true;
    bool Bool_Use_Joystick = false;
    int Selected_Pet = 0;
    int Final_Get_Dam = 1;
    // The small health bar over the hero: shown from his first hit until his death.
    bool Hpbar_Shown = false;

    // Scene references.
    ComponentRef<BattleAnimator> PlayerAni;  // "walk", "death_", "attack", "skill"
    ComponentRef<BattleAnimator> Cam_Ani;    // the camera's "kHurt" shake
    ObjectRef PlayerOb;                      // the mirrored sprite object
    ObjectRef PingPos;                       // where the cast ping shows
    ObjectRef Bimpos;                        // where swings and skills appear
    ObjectRef AttackTrigger;                 // the attack sensor
    Template AttackHitbox;                   // the swing
    std::array<Template, 64> Skillob{};      // skill objects by skill number
    std::array<Template, 16> S_Skillob{};    // weapon-skill objects by index

    void Start() override;
    void Update() override;

    void GetPlayerData();
    void SetTime_Scale();
    void rightmove();
    void leftmove();
    void moveout() { MOVE_ = 0.0f; }
    void fire();
    void skill1() { Skill(0); }
    void skill2() { Skill(1); }
    void skill3() { Skill(2); }
    void skill4();
    void Hit(int Damaged);
    void Skill_Heal(int healint);
    void Skill_Undead(float undeadtime);
    void GetPotion() { ++POTION; }
    void GetScroll(int SCR);
    // The hero's end trigger touched the flag.
    void ReachFlag();

  private:
    Vec3 PingAt() const;
    void Skill(int slot);
    void RefreshHpBar();
    void Death_Player();
    void AttackSwing();
    void AttackEnd();
};

// The hero's end trigger: the flag, touched while playing, clears the stage.
class HeroFlagSensor : public Component {
  public:
    ComponentRef<BattleHero> player;
    void OnTriggerEnter2D(GameObject& other) override;
};

// The hero's attack sensor.
class HeroAttackSensor : public Component {
  public:
    ComponentRef<BattleHero> player;
    void OnTriggerEnter2D(GameObject& other) override;
};

}  // namespace dawnforge
