#pragma once

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

enum class SceneKind { kLoadingScene = 0, kLobbyScene = 1, kBattleScene = 2, kSurvivalScene = 3 };

// The global input gate and the readiness flags of the persistent managers. Lives on the
// persistent managers' object for the whole run.
class SessionState : public Component, public ScreenSingleton<SessionState> {
  public:
    bool input_open = true;
    SceneKind scene_kind = SceneKind::kLoadingScene;
    bool record_ready = false;
    bool tables_ready = false;
    bool rules_ready = false;
    bool clock_ready = false;

    void Awake() override;
};

}  // namespace dawnforge
