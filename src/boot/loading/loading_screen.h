#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

class PreferenceStore;

// A loading screen: shows a progress bar for Time_Next seconds, then asks for its scene,
// once, however many frames pass before the switch.
class loading : public Component {
  public:
    float Time_Next = 1.0f;
    std::string NextScene;
    // The progress slider, 0 to 1; the scene builder points it at a widget.
    std::function<void(float)> persent_bar;
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    void Awake() override;
    void Start() override;
    void Update() override;

    float progress() const { return progress_; }

  private:
    float streamtime = 0.0f;
    bool boolscene = true;
    float progress_ = 0.0f;
};

}  // namespace dawnforge
