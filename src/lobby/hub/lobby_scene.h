#pragma once

namespace dawnforge {

class Engine;

// The lobby hub "3_Lobby": the currency bar, the main tabs, the hero, the event banner and
// the panels of the lobby's states, bound to LobbyScreen.
void BuildLobbyScene(Engine& engine);

}  // namespace dawnforge
