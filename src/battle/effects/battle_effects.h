#pragma once

#include <vector>

#include "battle/world/effect_sink.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class EffectManager;
class PreferenceStore;

// The battle's effects and sounds: hit effects, pings, dust and the battle sounds. Numbers
// go to the scene's message service, whose damage and heal templates draw them.
class BattleEffects : public Component, public ScreenSingleton<BattleEffects>, public EffectSink {
  public:
    Template FX_HIT_ENEMY, FX_HIT_PLAYER, FX_GET_POTION;
    // The hit-effect and dust lists; their plain names are the sink's operations.
    std::vector<Template> FX_HIT_ETC_Ob, FX_DUST_DEATH_Ob, FX_PING;
    float rotation = 0.0f;
    PreferenceStore* Prefs = nullptr;
    ComponentRef<EffectManager> Messages;  // none: no numbers

    void Start() override { RegisterInstance(this); }

    void ShowHitEffect(int bool_player_bim, Vec3 at) override;
    void ShowSkillHitEffect(int bool_player_bim, Vec3 at) override {
        ShowHitEffect(bool_player_bim, at);
    }
    void SpawnPropHitEffect(int index, Vec3 at);
    void ShowPotionSparkle(Vec3 at) override;
    void ShowCastPing(int ping_index, Vec3 at) override;
    void PlayAttackSound() override;
    void PlaySFX(int Numb_SFX);

    // --- EffectSink
    void Make_Damage_Txt(int damage, int kind, Vec3 at) override;
    void Make_Damage_Txt_Last(int damage, int kind, Vec3 at) override;
    void Make_Heal_Txt(int amount, Vec3 at) override;
    void ShowDeathDust(int index, Vec3 at) override;
    void ShowPropHitEffect(int index, Vec3 at) override { SpawnPropHitEffect(index, at); }
    void PlayBattleSound(int index) override { PlaySFX(index); }
    void PlayCombatSound(int index) override;
    void PlayCoinSound() override;

  private:
    bool Silent() const;
    void Make(const std::vector<Template>& list, int index, Vec3 at);
};

}  // namespace dawnforge
