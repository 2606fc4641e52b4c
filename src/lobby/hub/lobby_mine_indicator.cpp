#include "lobby/hub/lobby_mine_indicator.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"

namespace dawnforge {

void LobbyMineIndicator::Start() {
    Update();
}

// Followed every frame rather than once: the producer can start while the lobby is shown
// (its delayed start after launch).
void LobbyMineIndicator::Update() {
    const bool running = Running();
    if (BTN_WORKING != nullptr && BTN_WORKING->activeSelf() != running) {
        BTN_WORKING->SetActive(running);
    }
    if (!running || Label_NowNum == nullptr) return;
    Label_NowNum->SetText("+" + std::to_string(GetGem ? GetGem() : 0));
}

}  // namespace dawnforge
