/*
 * Loads NextScne once the fade is over, directly or through a timer, depending on the fade's
 * direction.
 */
#include "boot/scene_fade/scene_transition_fade.h"

#include "platform/engine/engine.h"

namespace dawnforge {

void SceneTransitionFade::OnFadeEnd(bool faded_in) {
    if (faded_in) {
        engine().LoadScene(NextScne);
    } else {
        After(WaitTime, [this] { engine().LoadScene(NextScne); });
    }
}

}  // namespace dawnforge
