/*
 * Declares a component that registers itself as the shared instance on waking and offers scene
 * changes by name or to two fixed scenes.
 */
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// Scene loads for buttons and timed routines.
class SceneSwitcher : public Component, public ScreenSingleton<SceneSwitcher> {
  public:
    void Awake() override { RegisterInstance(this); }

    void toLoadScene_Auto(const std::string& string_name);
    void toLoadScene_Btn(const std::string& string_name);
    void toLoadScene_tolobby();
    void toLoadScene_toGame();
};

}  // namespace dawnforge
