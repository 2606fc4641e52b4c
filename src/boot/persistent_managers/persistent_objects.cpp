/*
 * At start, asks the engine to keep the owning object loaded.
 */
#include "boot/persistent_managers/persistent_objects.h"

#include "platform/engine/engine.h"

namespace dawnforge {

void PersistentObjects::Start() {
    engine().DontDestroyOnLoad(object());
}

}  // namespace dawnforge
