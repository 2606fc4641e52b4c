/*
 * Declares a screen component with one label for each of the log's ten lines, which are matched to
 * the log by index.
 */
#pragma once

#include <array>
#include <string>

#include "battle/results/reward_log.h"
#include "battle/screen/battle_screen.h"
#include "platform/engine/component.h"

namespace dawnforge {

// Shows the reward log.
class RewardLogScreen : public Component {
  public:
    std::array<HudSlot, 10> Labels;
    std::string BackScene = "3_Lobby";
    RewardLog* Manager = nullptr;  // Service<RewardLog>() when empty

    void Start() override;
    void Update() override;
    void GoBack();
};

}  // namespace dawnforge
