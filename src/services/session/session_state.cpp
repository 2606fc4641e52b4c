/*
 * Registers the running session state and puts the input gate, scene kind and readiness flags at
 * their starting values.
 */
#include "services/session/session_state.h"

namespace dawnforge {

void SessionState::Awake() {
    RegisterInstance(this);
    input_open = true;
    scene_kind = SceneKind::kLoadingScene;
    record_ready = false;
    tables_ready = false;
    rules_ready = false;
    clock_ready = false;
}

}  // namespace dawnforge
