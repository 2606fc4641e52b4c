/*
 * Forwards scene requests to the engine: two methods take the name from the caller, the other two
 * have the lobby and stage names fixed.
 */
#include "boot/persistent_managers/scene_switcher.h"

#include "platform/engine/engine.h"

namespace dawnforge {

void SceneSwitcher::toLoadScene_Auto(const std::string& string_name) {
    engine().LoadScene(string_name);
}
void SceneSwitcher::toLoadScene_Btn(const std::string& string_name) {
    engine().LoadScene(string_name);
}
void SceneSwitcher::toLoadScene_tolobby() {
    engine().LoadScene("3_Lobby");
}
void SceneSwitcher::toLoadScene_toGame() {
    engine().LoadScene("GamePlay");
}

}  // namespace dawnforge
