#pragma once

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class PreferenceStore;

// Applies the player's frame-rate choice ("fps": 0 → 60, 1 → 30, 2 → 15).
class FrameManager : public Component, public ScreenSingleton<FrameManager> {
  public:
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    void Awake() override;
    void SetFrame();
};

// The frame rate of a scene that does not follow the player's choice.
class FPS60 : public Component {
  public:
    int FrameRate = 60;
    void Start() override;
};

// The target frame rate for an "fps" value, or 0 for a value that leaves it unchanged.
int FrameRateForPreference(int fps);

}  // namespace dawnforge
