#pragma once

#include "platform/engine/engine.h"

namespace dawnforge {

// The start-up scene "0_Logo": the persistent managers (made once per run, in the order the
// game relies on), the start-up repairs and the logo fade. Services come from the engine's
// GameServices and PersistenceServices, filled in by the wiring beforehand.
void BuildLogoScene(Engine& engine);

// The loading screens before a stage and back to the lobby.
void BuildLoadingToGameScene(Engine& engine);
void BuildLoadingToLobbyScene(Engine& engine);

// How long each loading screen shows its bar.
inline constexpr float kLoadingToGameSeconds = 1.5f;
inline constexpr float kLoadingToLobbySeconds = 1.0f;

}  // namespace dawnforge
