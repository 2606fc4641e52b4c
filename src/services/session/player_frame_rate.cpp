/*
 * Turns the stored frame-rate choice into the engine's target rate on waking and at each call of
 * ApplyFrameRate, while FrameRateLimiter sets its own fixed rate.
 */
#include "services/session/player_frame_rate.h"

#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"

namespace dawnforge {

int FrameRateForPreference(int fps) {
    switch (fps) {
        case 0:
            return 60;
        case 1:
            return 30;
        case 2:
            return 15;
        default:
            return 0;
    }
}

void PlayerFrameRate::Awake() {
    RegisterInstance(this);
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
    ApplyFrameRate();
}

void PlayerFrameRate::ApplyFrameRate() {
    engine().SetVSyncCount(0);
    engine().SetNeverSleep(true);
    // No store counts as choice 0, so 60. A value such as 3 maps to 0, and the engine keeps its
    // current target.
    const int rate = FrameRateForPreference(Prefs != nullptr ? Prefs->GetInt("fps") : 0);
    if (rate != 0) engine().SetTargetFrameRate(rate);
}

void FrameRateLimiter::Start() {
    engine().SetVSyncCount(0);
    engine().SetTargetFrameRate(FrameRate);
}

}  // namespace dawnforge
