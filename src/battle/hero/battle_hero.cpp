/*
 * Runs the player's hero in a battle: movement, attacks, skill and potion cooldowns, damage,
 * healing, death and reaching the flag. LoadHeroStats turns rules and saved data into a stat
 * block, which Start copies into the hero's working fields. From then on Update moves the hero and
 * advances the cooldown clocks while the battle is in its playing phase. Attacks start from
 * HeroAttackSensor touching an enemy and run as a timed chain, fire, AttackSwing, AttackEnd,
 * guarded by the shared Attacking flag. Death and the flag both end play by changing the game
 * state on the world context.
 */
#include "battle/hero/battle_hero.h"

#include <algorithm>

#include "battle/world/battle_rules.h"
#include "battle/world/battle_sprite.h"
#include "battle/world/battle_world.h"
#include "persistence/game_data.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "rules/game_rules/game_rules.h"

namespace dawnforge {

namespace {
// Seconds between potions; GetPlayerData stores it as the cooldown of slot 3.
constexpr float kPotionCooldown = 1.5f;
// Seconds that starting an attack adds to the cooldown clocks, so attacking often brings skills
// and potions back sooner.
constexpr float kAttackCooldownGain = 0.3f;
}  // namespace

HeroStats LoadHeroStats(const GameRules& rules, const GameData& record) {
    HeroStats s;
    s.HP = rules.TotalHp();
    s.DAMAGE = rules.TotalDamage();
    s.DEFENSE = rules.TotalDefense();
    s.AT_SPEED = rules.BaseAttackInterval();
    s.CRITICAL = static_cast<int>(rules.TotalCriticalChance());
    s.CRITICAL_DAMAGE = static_cast<int>(rules.TotalCriticalDamage());
    s.MAGICFIND = rules.TotalMagicFind();
    s.GET_GOLD = rules.TotalGoldBonus();
    s.LIFE_STEAL = rules.TotalLifeSteal();
    s.POTION_HEALING = rules.TotalPotionStrength();
    s.POTION = record.player_potion;
    s.MOVE_SPEED = rules.BaseMoveSpeed();
    // With no sword entry in the record, index 0 is looked up instead.
    s.WeaponTYPE = rules.WeaponSkillId(record.Sword_Index.empty() ? 0 : record.Sword_Index[0]);
    const std::array<int32_t, 3> ws = rules.WeaponSkillValues(s.WeaponTYPE);
    s.Weapon_Skill_Index = ws[0];
    s.Weapon_Skill_Persent = static_cast<float>(ws[1]);
    // Multiplies before dividing because ws[2] is an integer percentage: 50 damage at 150 gives
    // 75, whereas 150 / 100 first would give 1 and lose the bonus.
    s.Weapon_Skill_Damage = s.DAMAGE * ws[2] / 100;
    s.MOVE_SPEED_FLOAT_UP = rules.PercentToFactor(rules.MoveSpeedBonus());
    for (size_t i = 0; i < 3; ++i) {
        // A slot missing from the record becomes 0, which Skill treats as nothing to cast.
        s.Skill_Num[i] = i < record.Selected_Skill.size() ? record.Selected_Skill[i] : 0;
        s.Skill_ColdTime[i] = rules.HeroSkillCooldown(s.Skill_Num[i]);
    }
    s.Selected_Pet = record.Selected_Pet;
    return s;
}

// Other objects reach these handlers by name, so the strings must match what senders use.
BattleHero::BattleHero() {
    OnMessage<&BattleHero::Hit>("Hit");
    OnMessage<&BattleHero::Skill_Heal>("Skill_Heal");
    OnMessage<&BattleHero::Skill_Undead>("Skill_Undead");
    OnMessage<&BattleHero::GetPotion>("GetPotion");
    OnMessage<&BattleHero::GetScroll>("GetScroll");
}

void BattleHero::Start() {
    RegisterInstance(this);
    GetPlayerData();
}

// Copies stats into working fields, so spending potions or losing HP in battle leaves the loaded
// block unchanged. stats and world must be set before Start gets here.
void BattleHero::GetPlayerData() {
    ALIVE = true;
    Selected_Pet = stats.Selected_Pet;
    HP = stats.HP;
    DAMAGE = stats.DAMAGE;
    DEFENSE = stats.DEFENSE;
    AT_SPEED = stats.AT_SPEED;
    CRITICAL = stats.CRITICAL;
    CRITICAL_DAMAGE = stats.CRITICAL_DAMAGE;
    MAGICFIND = stats.MAGICFIND;
    GET_GOLD = stats.GET_GOLD;
    LIFE_STEAL = stats.LIFE_STEAL;
    POTION_HEALING = stats.POTION_HEALING;
    POTION = stats.POTION;
    MOVE_SPEED = stats.MOVE_SPEED;
    WeaponTYPE = stats.WeaponTYPE;
    Weapon_Skill_Index = stats.Weapon_Skill_Index;
    Weapon_Skill_Persent = stats.Weapon_Skill_Persent;
    Weapon_Skill_Damage = stats.Weapon_Skill_Damage;
    MOVE_SPEED_FLOAT_UP = stats.MOVE_SPEED_FLOAT_UP;
    // In these settings 0 means on, as it does for potion_auto in Update.
    AutoMove = world->settings.autoplay == 0;
    SetTime_Scale();
    for (size_t i = 0; i < 3; ++i) {
        Skill_Num[i] = stats.Skill_Num[i];
        ColdTime[i] = stats.Skill_ColdTime[i];
    }
    ColdTime[3] = kPotionCooldown;
    MOVE_ = 0.0f;
    Attacking = false;
    // Must follow the HP copy and precede RefreshHpBar, which divides by Max_HP.
    Max_HP = HP;
    RefreshHpBar();
    // Clocks count up from zero, so a skill or potion has to wait out its cooldown before its
    // first use too.
    ColdTime_Stream = {};
}

// A setting outside 0 to 2 leaves the current time scale as it is.
void BattleHero::SetTime_Scale() {
    switch (world->settings.fastplay) {
        case 0:
            engine().SetTimeScale(1.0f);
            break;
        case 1:
            engine().SetTimeScale(1.5f);
            break;
        case 2:
            engine().SetTimeScale(2.0f);
            break;
        default:
            break;
    }
}

// Falls back to a point 0.3 above the hero when no ping object is set.
Vec3 BattleHero::PingAt() const {
    if (const GameObject* at = PingPos.get()) return at->transform().position();
    return transform().position() + Vec3{0.0f, 0.3f, 0.0f};
}

// Outside the playing phase nothing here runs, so movement, cooldown clocks and automatic potions
// stop together.
void BattleHero::Update() {
    if (world->context->GameState() != BattlePhase::kPlaying) return;
    if (AutoMove && !Bool_Use_Joystick) rightmove();
    if (BattleAnimator* a = PlayerAni.get()) a->SetBool("walk", MOVE_ != 0.0f);
    // The factor 60 makes MOVE_SPEED a distance per sixtieth of a second: 0.02 with a bonus factor
    // of 1 moves 1.2 units per second at any frame rate.
    transform().Translate(
        {MOVE_ * MOVE_SPEED * MOVE_SPEED_FLOAT_UP * engine().deltaTime() * 60.0f, 0, 0});
    for (float& t : ColdTime_Stream) t += engine().deltaTime();
    // value_hp is a fraction of full health, so potion_float is compared on a 0 to 1 scale.
    // Calling this on successive frames is fine because skill4 checks its own cooldown and stock.
    if (world->settings.potion_auto == 0 && value_hp < world->settings.potion_float) skill4();
}

void BattleHero::rightmove() {
    // Stands still during an attack; automatic movement resumes once AttackEnd clears the flag.
    if (Attacking) {
        MOVE_ = 0.0f;
        return;
    }
    if (GameObject* sprite = PlayerOb.get()) sprite->transform().SetLocalScale({1, 1, 1});
    MOVE_ = 1.0f;
}

void BattleHero::leftmove() {
    if (GameObject* sprite = PlayerOb.get()) sprite->transform().SetLocalScale({-1, 1, 1});
    MOVE_ = -1.0f;
}

// Starts one attack and ignores calls while another is running. AT_SPEED is the full length in
// seconds: at 1.0 the swing lands after 0.35 and the attack ends 0.65 later.
void BattleHero::fire() {
    if (Attacking || !ALIVE) return;
    Attacking = true;
    if (world->EffectsOn()) world->effects->PlayAttackSound();
    for (float& t : ColdTime_Stream) t += kAttackCooldownGain;
    if (BattleAnimator* a = PlayerAni.get()) a->SetTrigger("attack");
    After(AT_SPEED * 0.35, [this] { AttackSwing(); });
    if (Selected_Pet == 3) {
        skill1();
        skill2();
        skill3();
    }
}

void BattleHero::AttackSwing() {
    if (AttackHitbox) {
        GameObject* at = Bimpos.get();
        GameObject& swing = engine().Instantiate(
            AttackHitbox, at ? at->transform().position() : transform().position(),
            transform().rotation(), at);
        swing.SendMessage("SetDamage", DAMAGE);
        swing.transform().SetLocalScale({1, 1, 1});
    }
    // Life steal is a flat heal per swing, given without waiting to see whether the swing hits.
    if (LIFE_STEAL > 0) Skill_Heal(LIFE_STEAL);
    After(AT_SPEED * 0.65, [this] { AttackEnd(); });
}

void BattleHero::AttackEnd() {
    // Weapon types 0 and 1 have no skill, so they skip the roll. For others, a value of 25
    // triggers on roughly a quarter of attacks.
    if (WeaponTYPE != 0 && WeaponTYPE != 1 &&
        engine().random().Range(0.0f, 100.0f) <= Weapon_Skill_Persent) {
        const size_t index = static_cast<size_t>(Weapon_Skill_Index);
        world->effects->ShowCastPing(0, PingAt());
        if (world->context) world->context->AddWeaponSkillTrigger();
        if (index < S_Skillob.size() && S_Skillob[index]) {
            GameObject* at = Bimpos.get();
            engine()
                .Instantiate(S_Skillob[index],
                             at ? at->transform().position() : transform().position())
                .SendMessage("SetDamage", Weapon_Skill_Damage);
        }
    }
    Attacking = false;
    // Undoes the disabling in HeroAttackSensor; without this the sensor could not start another
    // attack.
    if (GameObject* sensor = AttackTrigger.get()) {
        if (auto* c = sensor->GetComponent<Collider2D>()) c->SetEnabled(true);
    }
}

// Casts the skill in slot 0 to 2 if its clock has passed the cooldown and the slot is filled. The
// clock restarts at the call, not when the effect appears 0.3 seconds later.
void BattleHero::Skill(int slot) {
    const size_t i = static_cast<size_t>(slot);
    if (!(ColdTime[i] < ColdTime_Stream[i]) || Skill_Num[i] == 0) return;
    if (ALIVE) {
        const int number = Skill_Num[i];
        world->effects->ShowCastPing(1, PingAt());
        // number is captured by value, so the delayed cast keeps the skill chosen at the call,
        // while DAMAGE is read when the effect spawns.
        After(0.3, [this, number] {
            if (BattleAnimator* a = PlayerAni.get()) a->SetTrigger("skill");
            const size_t n = static_cast<size_t>(number);
            if (n >= Skillob.size() || !Skillob[n]) return;
            GameObject* at = Bimpos.get();
            engine()
                .Instantiate(Skillob[n], at ? at->transform().position() : transform().position(),
                             transform().rotation())
                .SendMessage("SetDamage", DAMAGE);
        });
    }
    ColdTime_Stream[i] = 0.0f;
}

// Drinks a potion unless it is cooling down, none are left or health is full, so none is wasted at
// full HP. Healing is capped: 90 of 100 HP plus 30 gives 100.
void BattleHero::skill4() {
    if (!(ColdTime[3] < ColdTime_Stream[3]) || POTION <= 0 || HP >= Max_HP) return;
    if (ALIVE) {
        world->effects->ShowPotionSparkle(transform().position());
        --POTION;
        HP = std::min(HP + POTION_HEALING, Max_HP);
        RefreshHpBar();
    }
    ColdTime_Stream[3] = 0.0f;
}

void BattleHero::Hit(int Damaged) {
    if (UNDEAD || !ALIVE) return;
    const int damage = battle_rules::Get_Damage_By_Defense(engine().random(), Damaged, DEFENSE);
    Final_Get_Dam = damage;
    world->effects->Make_Damage_Txt(damage, 9, transform().position());
    HP -= damage;
    // Set before the death check because Death_Player hides the bar again.
    Hpbar_Shown = true;
    if (HP <= 0) {
        Death_Player();
    } else {
        RefreshHpBar();
        if (auto* body = object().GetComponent<Rigidbody2D>()) body->AddForce({-30.0f, 30.0f});
    }
    if (world->CamShakeOn()) {
        if (BattleAnimator* cam = Cam_Ani.get()) cam->SetTrigger("HIT");
    }
    if (world->EffectsOn()) world->effects->PlayCombatSound(0);
}

void BattleHero::Skill_Heal(int healint) {
    if (!ALIVE) return;
    // A heal that reaches the maximum takes the other branch, which caps HP and shows no number:
    // 95 of 100 plus 5 sets 100 silently.
    if (HP + healint < Max_HP) {
        HP += healint;
        world->effects->Make_Heal_Txt(healint, transform().position());
    } else {
        HP = Max_HP;
    }
    RefreshHpBar();
}

void BattleHero::Skill_Undead(float undeadtime) {
    if (!ALIVE) return;
    UNDEAD = true;
    After(undeadtime, [this] { UNDEAD = false; });
}

void BattleHero::GetScroll(int SCR) {
    world->context->AddScroll(SCR);
}

void BattleHero::RefreshHpBar() {
    // The zero check avoids dividing by zero before Max_HP is known.
    value_hp = Max_HP > 0 ? static_cast<float>(HP) / static_cast<float>(Max_HP) : 0.0f;
}

// The ending state halts Update at once, and the defeat state follows 3 seconds later. Making the
// body kinematic and disabling its collider takes the hero out of physics in the meantime.
void BattleHero::Death_Player() {
    if (!ALIVE) return;
    ALIVE = false;
    if (BattleAnimator* a = PlayerAni.get()) a->SetBool("death_", true);
    fight_state = FightState::kDead;
    Hpbar_Shown = false;
    if (auto* body = object().GetComponent<Rigidbody2D>()) body->SetKinematic(true);
    if (auto* c = object().GetComponent<Collider2D>()) c->SetEnabled(false);
    world->context->SetGameState(BattlePhase::kEnding);
    After(3.0, [this] { world->context->SetGameState(BattlePhase::kDefeated); });
}

// Accepted only while playing, so touching the flag again or after dying cannot start a second
// ending.
void BattleHero::ReachFlag() {
    if (world->context->GameState() != BattlePhase::kPlaying) return;
    world->context->SetGameState(BattlePhase::kEnding);
    After(2.0, [this] { world->context->SetGameState(BattlePhase::kCleared); });
}

void HeroFlagSensor::OnTriggerEnter2D(GameObject& other) {
    if (!other.CompareTag("Flag")) return;
    if (BattleHero* p = player.get()) p->ReachFlag();
}

void HeroAttackSensor::OnTriggerEnter2D(GameObject& other) {
    if (!other.CompareTag("Enemy")) return;
    BattleHero* p = player.get();
    if (!p) return;
    // Switched off before fire so that further enemies do not trigger it mid-attack; AttackEnd
    // switches it back on.
    if (auto* c = object().GetComponent<Collider2D>()) c->SetEnabled(false);
    p->fire();
}

}  // namespace dawnforge
