/*
 * Writes the scene's choice to "bgm", 0 for the lobby and 1 for the battle, before LobbyMusic
 * reads that key to mute or resume.
 */
#include "battle/music/scene_music_choice.h"

#include "battle/music/lobby_music.h"
#include "battle/world/battle_preferences.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

void SceneMusicChoice::Start() {
    if (PreferenceStore* s = BattlePreferences(engine(), Prefs)) {
        s->SetInt("bgm", music_target == MusicTarget::kToLobby ? 0 : 1);
    }
    if (LobbyMusic* m = Service<LobbyMusic>()) m->PlayAsPreferred();
}

}  // namespace dawnforge
