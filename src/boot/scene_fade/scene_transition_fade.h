#pragma once

#include "boot/scene_fade/scene_fade.h"

namespace dawnforge {

// The general fade between two scenes. A fade-in that reaches opaque loads the next scene
// at once; a fade-out that reaches clear waits first. The scene that uses it sets every
// setting.
class SceneTransitionFade : public SceneFade {
  protected:
    void OnFadeEnd(bool faded_in) override;
};

}  // namespace dawnforge
