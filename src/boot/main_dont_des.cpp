/*
 * Marks the owning object as persistent when the component starts.
 */
#include "boot/main_dont_des.h"

#include "platform/engine/engine.h"

namespace dawnforge {

void Main_DontDes::Start() {
    engine().DontDestroyOnLoad(object());
}

}  // namespace dawnforge
