/*
 * Picks the lobby loop's state from two preferences: "bgm" at 1 silences it, at 0 "bgmoff"
 * decides, and other values change nothing.
 */
#include "battle/music/lobby_music.h"

#include "battle/world/battle_preferences.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

void LobbyMusic::Start() {
    RegisterInstance(this);
    // Written before PlayAsPreferred reads the key, so a 1 left by a battle doesn't mute the
    // lobby.
    if (PreferenceStore* s = BattlePreferences(engine(), Prefs)) s->SetInt("bgm", 0);
    PlayAsPreferred();
}

void LobbyMusic::PlayAsPreferred() {
    const int bgm = BattlePreference(engine(), Prefs, "bgm");
    if (bgm == 1) {
        thisaudio.playing = true;
        thisaudio.muted = true;
    } else if (bgm == 0) {
        thisaudio.playing = true;
        thisaudio.muted = BattlePreference(engine(), Prefs, "bgmoff") != 0;
    } else {
        return;
    }
    ApplyMusic(engine(), thisaudio);
}

}  // namespace dawnforge
