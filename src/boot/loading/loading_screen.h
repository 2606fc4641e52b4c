#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

class PreferenceStore;

// A loading screen: shows a progress bar for Time_Next seconds, then asks for its scene,
// once, however many frames pass before the switch.
class LoadingScreen : public Component {
  public:
    float Time_Next = 1.0f;
    std::string NextScene;
    // The progress slider, 0 to 1; the scene builder points it at a widget.
    std::function<void(float)> show_progress;
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    void Awake() override;
    void Start() override;
    void Update() override;

    float progress() const { return progress_; }

  private:
    float elapsed_ = 0.0f;
    bool scene_asked_ = false;
    float progress_ = 0.0f;
};

}  // namespace dawnforge
