/*
 * Leaves the removal to the engine as one delayed Destroy, so nothing needs counting per frame.
 */
#include "battle/effects/delayed_removal.h"

#include "platform/engine/engine.h"

namespace dawnforge {

void DelayedRemoval::Start() {
    engine().Destroy(object(), remove_after);
}

}  // namespace dawnforge
