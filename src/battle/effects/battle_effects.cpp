/*
 * Carries out the battle's requests for spawned effects, sounds and floating numbers. Effects are
 * built from templates with one shared rotation, sounds go to the sound player by group and index,
 * and numbers are passed on to the effect manager. An unset template, an index outside its list or
 * an absent manager makes the request do nothing, so callers need not check first.
 */
#include "battle/effects/battle_effects.h"

#include <string>

#include "battle/world/battle_preferences.h"
#include "platform/engine/engine.h"
#include "platform/ui/sound_player.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

// --- effects and sounds

bool BattleEffects::Silent() const {
    // Read again for each sound, so a changed preference counts from the next one. Only sounds ask
    // this; effects and numbers appear either way.
    return BattlePreference(engine(), Prefs, "effectoff") != 0;
}

void BattleEffects::Make(const std::vector<Template>& list, int index, Vec3 at) {
    // The negative test comes first because a negative index cast to size_t would turn into a huge
    // number.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    const Template& t = list[static_cast<size_t>(index)];
    if (t) engine().Instantiate(t, at, rotation);
}

void BattleEffects::ShowHitEffect(int bool_player_bim, Vec3 at) {
    // Nonzero picks the effect for a struck enemy, zero the one for the struck player.
    const Template& t = bool_player_bim != 0 ? FX_HIT_ENEMY : FX_HIT_PLAYER;
    if (t) engine().Instantiate(t, at, rotation);
}

void BattleEffects::SpawnPropHitEffect(int index, Vec3 at) {
    Make(FX_HIT_ETC_Ob, index, at);
}
void BattleEffects::ShowDeathDust(int index, Vec3 at) {
    Make(FX_DUST_DEATH_Ob, index, at);
}
void BattleEffects::ShowCastPing(int ping_index, Vec3 at) {
    Make(FX_PING, ping_index, at);
}

void BattleEffects::ShowPotionSparkle(Vec3 at) {
    if (FX_GET_POTION) engine().Instantiate(FX_GET_POTION, at, rotation);
}

void BattleEffects::PlaySFX(int Numb_SFX) {
    if (Silent()) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kBattle, Numb_SFX));
}

void BattleEffects::PlayCombatSound(int index) {
    if (Silent()) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kHeroHit, index));
}

void BattleEffects::PlayAttackSound() {
    if (Silent()) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kAttack, 0));
}

void BattleEffects::PlayCoinSound() {
    if (Silent()) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kCoinBox, 0));
}

void BattleEffects::Make_Damage_Txt(int damage, int kind, Vec3 at) {
    // The reference is resolved on each call, so a manager that has been destroyed just means no
    // number.
    if (EffectManager* m = Messages.get()) m->Make_Damage_Txt(damage, kind, at);
}
void BattleEffects::Make_Damage_Txt_Last(int damage, int kind, Vec3 at) {
    if (EffectManager* m = Messages.get()) m->Make_Damage_Txt_Last(damage, kind, at);
}
void BattleEffects::Make_Heal_Txt(int amount, Vec3 at) {
    if (EffectManager* m = Messages.get()) m->Make_Heal_Txt(amount, at);
}

}  // namespace dawnforge
