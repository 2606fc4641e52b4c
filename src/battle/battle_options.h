#pragma once

#include "battle/game_script.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "platform/sound/sound_synth.h"

namespace dawnforge {

class PreferenceStore;

// One music source of a scene: which loop it plays and whether it is muted. The engine's
// sound player has one music channel; the audible source owns it.
struct MusicSource {
    MusicId id = MusicId::kLobby;
    bool playing = false;
    bool muted = false;
};

// The battle's music.
class InGameBgm : public Component, public ScreenSingleton<InGameBgm> {
  public:
    MusicSource thisaudio{MusicId::kBattle};
    PreferenceStore* Prefs = nullptr;

    void Start() override;
    void SetBgm();
    void OFFBGM();
};

// The lobby's music; it lives across scenes and is silenced while a battle plays.
class BGM_MANAGER : public Component, public ScreenSingleton<BGM_MANAGER> {
  public:
    MusicSource thisaudio{MusicId::kLobby};
    PreferenceStore* Prefs = nullptr;

    void Start() override;
    void SetBgm();
};

// Placed in a scene to say which music it wants.
class BGM_SET : public Component {
  public:
    enum class State_BGM { TOGAME = 0, TOLOBBY = 1 };
    State_BGM STATE_BGM_ = State_BGM::TOLOBBY;
    PreferenceStore* Prefs = nullptr;
    void Start() override;
};

// The battle's automatic-play, speed and automatic-potion buttons.
class Option_InGame : public Component, public ScreenSingleton<Option_InGame> {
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
class Des_Second : public Component {
  public:
    float Des_Time = 1.0f;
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

}  // namespace dawnforge
