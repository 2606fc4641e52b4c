#pragma once

#include <functional>

#include "platform/engine/component.h"

namespace dawnforge {

class GameObject;
class Label;

// The lobby's mine indicator: shown while the mine works, with the gems mined so far. The
// mine itself comes with its own screen; until then nothing reports it working.
class Lobby_Mine : public Component {
  public:
    GameObject* BTN_WORKING = nullptr;
    Label* Label_NowNum = nullptr;
    std::function<bool()> Mine_Active;  // unset: the mine is not running
    std::function<int()> GetGem;

    void Awake() override;
    void Update() override;
};

}  // namespace dawnforge
