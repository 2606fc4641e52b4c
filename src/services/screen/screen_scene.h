#pragma once

#include <string>

namespace dawnforge {

class Engine;
class GameObject;

// The frame a lobby-side screen scene is built in: the backdrop behind everything and the
// root object, a panel stretched over the window, that the screen's widgets hang from.
GameObject& BeginScreenScene(Engine& engine, const std::string& root_name);

// What such a scene does once its widgets stand: the effect manager, the player's language
// font on every label under `root`, and the lobby music (muted as the player set it).
void FinishScreenScene(Engine& engine, GameObject& root);

}  // namespace dawnforge
