/*
 * Gives other code one shared object to ask for scene changes. Awake registers the instance, so
 * callers can reach it through the singleton from then on.
 */
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// Scene loads for buttons and timed routines.
class Scene_Manager : public Component, public ScreenSingleton<Scene_Manager> {
  public:
    void Awake() override { RegisterInstance(this); }

    void toLoadScene_Auto(const std::string& string_name);
    void toLoadScene_Btn(const std::string& string_name);
    void toLoadScene_tolobby();
    void toLoadScene_toGame();
};

}  // namespace dawnforge
