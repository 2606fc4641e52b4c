#pragma once

#include <functional>

#include "platform/engine/component.h"

namespace dawnforge {

class GameObject;
class Label;

// The lobby's mine indicator: shown while the mine works, with the gems mined so far. It
// reads the producer through the two functions, so the lobby needs nothing of the mine but
// these.
class LobbyMineIndicator : public Component {
  public:
    GameObject* BTN_WORKING = nullptr;
    Label* Label_NowNum = nullptr;
    std::function<bool()> Mine_Active;  // unset: the mine is not running
    std::function<int()> GetGem;

    void Start() override;
    void Update() override;

  private:
    bool Running() const { return Mine_Active && Mine_Active(); }
};

}  // namespace dawnforge
