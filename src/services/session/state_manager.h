#pragma once

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

enum class STATE_SCENE { LOADING = 0, LOBBY = 1, GAME_BATTLE = 2, GAME_SURVIVAL = 3 };

// The global input gate and the readiness flags of the persistent managers. Lives on the
// persistent managers' object for the whole run.
class State_Manager : public Component, public ScreenSingleton<State_Manager> {
  public:
    bool UI_ACTIVE = true;
    STATE_SCENE State_Scene_This = STATE_SCENE::LOADING;
    bool ON_DataManager = false;
    bool ON_DataTableManager = false;
    bool ON_DataBaseManager = false;
    bool ON_DataStreamManager = false;

    void Awake() override;
};

}  // namespace dawnforge
