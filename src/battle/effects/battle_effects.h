#pragma once

#include <array>
#include <vector>

#include "battle/screen/battle_screen.h"
#include "battle/world/effect_sink.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"
#include "platform/sound/sound_synth.h"
#include "services/effects/number_display.h"

namespace dawnforge {

class BattleAnimator;
class EffectManager;
class PreferenceStore;

// One music source of a scene: which loop it plays and whether it is muted. The engine's
// sound player has one music channel; the audible source owns it.
struct MusicSource {
    MusicId id = MusicId::kLobby;
    bool playing = false;
    bool muted = false;
};

// The battle's music.
class BattleMusic : public Component, public ScreenSingleton<BattleMusic> {
  public:
    MusicSource thisaudio{MusicId::kBattle};
    PreferenceStore* Prefs = nullptr;

    void Start() override;
    void PlayAsPreferred();
    void MuteMusic();
};

// The lobby's music; it lives across scenes and is silenced while a battle plays.
class LobbyMusic : public Component, public ScreenSingleton<LobbyMusic> {
  public:
    MusicSource thisaudio{MusicId::kLobby};
    PreferenceStore* Prefs = nullptr;

    void Start() override;
    void PlayAsPreferred();
};

// Placed in a scene to say which music it wants.
class SceneMusicChoice : public Component {
  public:
    enum class MusicTarget { kToBattle = 0, kToLobby = 1 };
    MusicTarget music_target = MusicTarget::kToLobby;
    PreferenceStore* Prefs = nullptr;
    void Start() override;
};

// The battle's automatic-play, speed and automatic-potion buttons.
class BattleOptionsPanel : public Component, public ScreenSingleton<BattleOptionsPanel> {
  public:
    HudSlot Label_AUTO, Sprite_Btn_auto;
    ObjectRef UI_AUTOUI;
    HudSlot Label_2X, Sprite_Btn_2x;
    HudSlot Label_AUTO_POTION, Sprite_Btn_auto_potion, Sprite_icon_auto_potion;
    PreferenceStore* Prefs = nullptr;

    void Awake() override { RegisterInstance(this); }
    void Start() override { SetUI(); }
    void SetUI();
};

// Removes its object a while after its first frame.
class DelayedRemoval : public Component {
  public:
    float remove_after = 1.0f;
    void Start() override;
};

// Spins its object about the up axis, 7 degrees per second of game time. The world is flat,
// so the turn shows as the width of the object (its x scale follows the cosine).
class RotateObject : public Component {
  public:
    static constexpr float kDegreesPerSecond = 7.0f;
    bool rotate = true;
    float angle = 0.0f;  // about the up axis
    void Start() override { rotate = true; }
    void Update() override;
};

// A number shown with sprite digits, units first; saturates at 999999.
class SpriteNumber : public Component, public NumberDisplay {
  public:
    std::vector<HudSlot> NumberRender = std::vector<HudSlot>(6);
    std::array<std::string, 10> Sprite{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    SpriteNumber() { OnMessage<&SpriteNumber::SetTextData>("SetTextData"); }
    void SetTextData(int GetNumber) override;
};

// The critical number: centred, and shown in thousands with a K mark from 7 digits on.
class CriticalSpriteNumber : public Component, public NumberDisplay {
  public:
    std::vector<HudSlot> NumberRender = std::vector<HudSlot>(6);
    std::array<std::string, 10> Sprite{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    ObjectRef CRI_TEXT_POS, OB_K, OB_K_Deactive;
    CriticalSpriteNumber() { OnMessage<&CriticalSpriteNumber::SetTextData>("SetTextData"); }
    void SetTextData(int GetNumber) override;
};

// A countdown: two digits, the units turning red at 5 or less.
class CountdownSpriteNumber : public Component, public NumberDisplay {
  public:
    std::vector<HudSlot> NumberRender = std::vector<HudSlot>(2);
    std::array<std::string, 10> Sprite{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    ComponentRef<BattleAnimator> AniThis;
    CountdownSpriteNumber() { OnMessage<&CountdownSpriteNumber::SetTextData>("SetTextData"); }
    void SetTextData(int GetNumber) override;
};

// A number as world text.
class WorldNumberLabel : public Component {
  public:
    std::string Label_Text;
    WorldNumberLabel() { OnMessage<&WorldNumberLabel::SetDamage>("SetDamage"); }
    void SetDamage(int i) { Label_Text = std::to_string(i); }
};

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
