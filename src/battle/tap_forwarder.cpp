/*
 * Passes a press, but not its release, to the current GameScript with the UI pointer; without one,
 * nothing happens.
 */
#include "battle/tap_forwarder.h"

#include "battle/game_script.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {

void TapForwarder::OnPress(bool down) {
    if (!down) return;
    if (GameScript* g = GameScript::instance)
        g->PointerDown(engine().GetSystem<UiSystem>().pointer());
}

}  // namespace dawnforge
