/*
 * Takes the shared preference store on waking if none was set, then corrects two stored values at
 * start.
 */
#include "boot/logo/settings_repair.h"

#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"

namespace dawnforge {

void SettingsRepair::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void SettingsRepair::Start() {
    if (Prefs == nullptr) return;
    if (Prefs->GetInt("FIRSTRUN_") == 0) Prefs->SetInt("FIRSTRUN_", 1);
    // Code 9 is kept; 10 becomes 0.
    if (Prefs->GetInt("Language") > 9) Prefs->SetInt("Language", 0);
}

}  // namespace dawnforge
