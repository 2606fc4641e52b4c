/*
 * Reads the stored USERID, or draws and stores one, both when the component wakes and when it
 * starts.
 */
#include "boot/logo/local_player_id.h"

#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"

namespace dawnforge {

void LocalPlayerId::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
    EnsurePlayerId();
}

void LocalPlayerId::Start() {
    EnsurePlayerId();
}

void LocalPlayerId::EnsurePlayerId() {
    if (Prefs == nullptr) return;
    std::string id = Prefs->GetString("USERID");
    // An empty value counts as no identifier; a draw of 42 stores "42Player", without padding.
    if (id.empty()) {
        id = std::to_string(engine().random().Range(0, 999'999)) + "Player";
        Prefs->SetString("USERID", id);
    }
    UserID = std::move(id);
}

}  // namespace dawnforge
