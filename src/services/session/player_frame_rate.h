#pragma once

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class PreferenceStore;

// Applies the player's frame-rate choice ("fps": 0 → 60, 1 → 30, 2 → 15).
class PlayerFrameRate : public Component, public ScreenSingleton<PlayerFrameRate> {
  public:
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    void Awake() override;
    void ApplyFrameRate();
};

// The frame rate of a scene that does not follow the player's choice.
class FrameRateLimiter : public Component {
  public:
    int FrameRate = 60;
    void Start() override;
};

// The target frame rate for an "fps" value, or 0 for a value that leaves it unchanged.
int FrameRateForPreference(int fps);

}  // namespace dawnforge
