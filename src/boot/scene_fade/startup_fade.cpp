/*
 * Follows the finished fade with a timed wait, then picks one of two scenes by the stored consent
 * value.
 */
#include "boot/scene_fade/startup_fade.h"

#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"

namespace dawnforge {

void StartupFade::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void StartupFade::OnFadeEnd(bool /*faded_in*/) {
    After(WaitTime, [this] { toscene_go(); });
}

void StartupFade::toscene_go() {
    // Read after the wait; without a store, consent counts as not given.
    const bool agreed = Prefs != nullptr && Prefs->GetInt("GDPR_COUNTY_AGREE") != 0;
    engine().LoadScene(agreed ? NextScne_Agreed : NextScne);
}

}  // namespace dawnforge
