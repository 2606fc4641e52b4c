/*
 * Sets the button's visibility once, in Awake; Update rewrites the count while the mine works, as
 * +0 when GetGem is unset.
 */
#include "lobby/lobby_mine.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"

namespace dawnforge {

void Lobby_Mine::Awake() {
    if (BTN_WORKING != nullptr) BTN_WORKING->SetActive(Mine_Active && Mine_Active());
}

void Lobby_Mine::Update() {
    if (!Mine_Active || !Mine_Active() || Label_NowNum == nullptr) return;
    Label_NowNum->SetText("+" + std::to_string(GetGem ? GetGem() : 0));
}

}  // namespace dawnforge
