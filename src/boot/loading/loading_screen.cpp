/*
 * Adds up frame time against Time_Next, passes the ratio to the progress callback and requests the
 * next scene.
 */
#include "boot/loading/loading_screen.h"

#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"

namespace dawnforge {

void LoadingScreen::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void LoadingScreen::Start() {
    engine().SetTimeScale(1.0f);
    if (Prefs != nullptr) Prefs->SetInt("bgm", 0);
    elapsed_ = 0.0f;
    scene_asked_ = false;
}

void LoadingScreen::Update() {
    elapsed_ += engine().deltaTime();
    // Zero or less skips the division and counts as complete; otherwise 0.75 s of 1.5 s gives 0.5.
    progress_ = Time_Next > 0.0f ? elapsed_ / Time_Next : 1.0f;
    if (show_progress) show_progress(progress_);
    if (!scene_asked_ && elapsed_ >= Time_Next) {
        scene_asked_ = true;
        engine().LoadScene(NextScene);
    }
}

}  // namespace dawnforge
