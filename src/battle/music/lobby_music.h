#pragma once

#include "battle/music/music_source.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class PreferenceStore;

// The lobby's music; it lives across scenes and is silenced while a battle plays.
class LobbyMusic : public Component, public ScreenSingleton<LobbyMusic> {
  public:
    MusicSource thisaudio{MusicId::kLobby};
    PreferenceStore* Prefs = nullptr;

    void Start() override;
    void PlayAsPreferred();
};

}  // namespace dawnforge
