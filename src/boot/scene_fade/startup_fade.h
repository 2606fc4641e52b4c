#pragma once

#include <string>

#include "boot/scene_fade/scene_fade.h"

namespace dawnforge {

class PreferenceStore;

// The start-up fade: from opaque to clear (or back), a wait, then the consent scene or,
// once consent has been given, the promotion splash.
class StartupFade : public SceneFade {
  public:
    StartupFade() {
        TransTime = 2.5f;
        WaitTime = 1.5f;
        NextScne = "GDPR_DAWNFORGE";
    }

    std::string NextScne_Agreed = "1_AD";
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    void Awake() override;

    void toscene_go();

  protected:
    void OnFadeEnd(bool faded_in) override;
};

}  // namespace dawnforge
