/*
 * Passes the UI pointer to the battle screen on a press; releases, and presses without a
 * BattleScreen service, do nothing.
 */
#include "battle/screen/tap_forwarder.h"

#include "battle/screen/battle_screen.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {

void TapForwarder::OnPress(bool down) {
    if (!down) return;
    if (BattleScreen* g = Service<BattleScreen>())
        g->PointerDown(engine().GetSystem<UiSystem>().pointer());
}

}  // namespace dawnforge
