/*
 * Puts the input gate, scene state and four readiness flags back to their starting values on
 * waking.
 */
#include "services/session/state_manager.h"

namespace dawnforge {

void State_Manager::Awake() {
    RegisterInstance(this);
    UI_ACTIVE = true;
    State_Scene_This = STATE_SCENE::LOADING;
    ON_DataManager = false;
    ON_DataTableManager = false;
    ON_DataBaseManager = false;
    ON_DataStreamManager = false;
}

}  // namespace dawnforge
