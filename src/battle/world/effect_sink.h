#pragma once

#include "platform/engine/vec.h"

namespace dawnforge {

// Where the battle's pieces send numbers, effects and sounds. The battle's effect and
// message managers implement it; headless runs use NullEffectSink.
class EffectSink {
  public:
    virtual ~EffectSink() = default;

    // Damage numbers; kind 0 normal, 1 critical, 2 skill, 3 critical skill, 9 hero hit.
    virtual void Make_Damage_Txt(int damage, int kind, Vec3 position) = 0;
    virtual void Make_Damage_Txt_Last(int damage, int kind, Vec3 position) = 0;
    virtual void Make_Heal_Txt(int amount, Vec3 position) = 0;
    // which = 1 the enemy-hit effect, 0 the hero-hit effect.
    virtual void ShowHitEffect(int which, Vec3 position) = 0;
    virtual void ShowSkillHitEffect(int which, Vec3 position) = 0;
    // 0 normal monster, 1 mid-boss, 2 boss.
    virtual void ShowDeathDust(int index, Vec3 position) = 0;
    // 0 a pot breaking.
    virtual void ShowPropHitEffect(int index, Vec3 position) = 0;
    // Battle sounds (1 heal, 2 pickup) and the second battle sound set (skills, hero hits).
    // Callers have already checked "effectoff".
    virtual void PlayBattleSound(int index) = 0;
    virtual void PlayCombatSound(int index) = 0;
    // The collection box's coin sound.
    virtual void PlayCoinSound() = 0;
    // The hero's swing sound. Callers have already checked "effectoff".
    virtual void PlayAttackSound() {}
    // The ping over the hero when he casts: 1 a skill, 0 a weapon skill going off.
    virtual void ShowCastPing(int /*ping_index*/, Vec3 /*position*/) {}
    // The potion's sparkle on the hero.
    virtual void ShowPotionSparkle(Vec3 /*position*/) {}
};

class NullEffectSink : public EffectSink {
  public:
    void Make_Damage_Txt(int, int, Vec3) override {}
    void Make_Damage_Txt_Last(int, int, Vec3) override {}
    void Make_Heal_Txt(int, Vec3) override {}
    void ShowHitEffect(int, Vec3) override {}
    void ShowSkillHitEffect(int, Vec3) override {}
    void ShowDeathDust(int, Vec3) override {}
    void ShowPropHitEffect(int, Vec3) override {}
    void PlayBattleSound(int) override {}
    void PlayCombatSound(int) override {}
    void PlayCoinSound() override {}
};

}  // namespace dawnforge
