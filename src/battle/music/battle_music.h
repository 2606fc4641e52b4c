/*
 * Holds the battle's music source and the calls that start or mute it; changed flags are heard
 * only once ApplyMusic has run.
 */
#pragma once

#include "battle/music/music_source.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class PreferenceStore;

// The battle's music.
class BattleMusic : public Component, public ScreenSingleton<BattleMusic> {
  public:
    MusicSource thisaudio{MusicId::kBattle};
    PreferenceStore* Prefs = nullptr;

    void Start() override;
    void PlayAsPreferred();
    void MuteMusic();
};

}  // namespace dawnforge
