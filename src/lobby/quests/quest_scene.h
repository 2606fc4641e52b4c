#pragma once

#include "platform/ui/screen_builder.h"

namespace dawnforge {

class GameObject;
class LobbyScreen;
class QuestPanel;
struct GameContent;

// The lobby's quest tab under `tab`: the three sub-tabs (daily, gifts, levels) with their
// tab buttons and rows; the controller sits on its own object under `root`.
QuestPanel& BuildQuestTab(Engine& e, GameObject* root, GameObject* tab, LobbyScreen& lobby,
                          const GameContent* content);
// The collapsible quick-quest bar of the home tab.
void BuildFastQuestBar(Engine& e, GameObject* home, const GameContent* content);
// The check-in button of the home tab and its panel over the lobby.
void BuildCheckIn(Engine& e, GameObject* root, GameObject* home, const GameContent* content);

}  // namespace dawnforge
