#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

class GameObject;
class Label;

// The lobby's free-gem video offer: shown while the clock's cool-down slot 2 is ready; a
// paid reward of type 2 gives GiveGem gems and starts the 500 s cool-down.
class LobbyFreeGemOffer : public Component {
  public:
    static constexpr int kRewardType = 2;
    static constexpr int kSlot = 2;
    static constexpr float kCooldownSeconds = 500.0f;

    GameObject* FREEGOLDOB = nullptr;
    Label* Label_Gem = nullptr;
    int GiveGem = 20;

    void Start() override;
    void View_Video_InLobby_end();
};

}  // namespace dawnforge
