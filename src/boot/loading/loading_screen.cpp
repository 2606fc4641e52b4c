#include "boot/loading/loading_screen.h"

#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"

namespace dawnforge {

void loading::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void loading::Start() {
    engine().SetTimeScale(1.0f);
    if (Prefs != nullptr) Prefs->SetInt("bgm", 0);
    streamtime = 0.0f;
    boolscene = true;
}

void loading::Update() {
    streamtime += engine().deltaTime();
    progress_ = Time_Next > 0.0f ? streamtime / Time_Next : 1.0f;
    if (persent_bar) persent_bar(progress_);
    if (boolscene && streamtime >= Time_Next) {
        boolscene = false;
        engine().LoadScene(NextScene);
    }
}

}  // namespace dawnforge
