/*
 * Forwards scene changes to the engine: two calls take the scene name from the caller and two use
 * the fixed lobby and gameplay names.
 */
#include "boot/scene_manager.h"

#include "platform/engine/engine.h"

namespace dawnforge {

void Scene_Manager::toLoadScene_Auto(const std::string& string_name) {
    engine().LoadScene(string_name);
}
void Scene_Manager::toLoadScene_Btn(const std::string& string_name) {
    engine().LoadScene(string_name);
}
void Scene_Manager::toLoadScene_tolobby() {
    engine().LoadScene("3_Lobby");
}
void Scene_Manager::toLoadScene_toGame() {
    engine().LoadScene("GamePlay");
}

}  // namespace dawnforge
