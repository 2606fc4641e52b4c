/*
 * Follows the end of the fade with a WaitTime pause and then picks a scene by the stored consent
 * flag. The flag is read after the pause, and having no store counts as no consent.
 */
#include "boot/next_scene_alpha_main.h"

#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"

namespace dawnforge {

void NextScene_Alpha_Main::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void NextScene_Alpha_Main::OnFadeEnd(bool /*faded_in*/) {
    After(WaitTime, [this] { toscene_go(); });
}

void NextScene_Alpha_Main::toscene_go() {
    const bool agreed = Prefs != nullptr && Prefs->GetInt("GDPR_COUNTY_AGREE") != 0;
    engine().LoadScene(agreed ? NextScne_Agreed : NextScne);
}

}  // namespace dawnforge
