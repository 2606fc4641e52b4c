/*
 * Turns the end of a fade into a scene load, delayed by WaitTime after a fade-out.
 */
#include "boot/next_scene_alpha.h"

#include "platform/engine/engine.h"

namespace dawnforge {

void NextScene_Alpha::OnFadeEnd(bool faded_in) {
    if (faded_in) {
        engine().LoadScene(NextScne);
    } else {
        After(WaitTime, [this] { engine().LoadScene(NextScne); });
    }
}

}  // namespace dawnforge
