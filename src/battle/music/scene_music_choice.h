#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

class PreferenceStore;

// Placed in a scene to say which music it wants.
class SceneMusicChoice : public Component {
  public:
    enum class MusicTarget { kToBattle = 0, kToLobby = 1 };
    MusicTarget music_target = MusicTarget::kToLobby;
    PreferenceStore* Prefs = nullptr;
    void Start() override;
};

}  // namespace dawnforge
