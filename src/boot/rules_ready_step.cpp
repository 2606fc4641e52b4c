/*
 * Raises State_Manager's ON_DataBaseManager flag on start, if that singleton exists.
 */
#include "boot/rules_ready_step.h"

#include "boot/state_manager.h"

namespace dawnforge {

void RulesReadyStep::Start() {
    if (State_Manager::instance != nullptr) State_Manager::instance->ON_DataBaseManager = true;
}

}  // namespace dawnforge
