/*
 * Marks the battle loop as playing on start, mutes it when the "bgmoff" preference is nonzero, and
 * passes each change to the shared channel through ApplyMusic.
 */
#include "battle/music/battle_music.h"

#include "battle/world/battle_preferences.h"
#include "platform/engine/engine.h"

namespace dawnforge {

void BattleMusic::Start() {
    RegisterInstance(this);
    PlayAsPreferred();
}

void BattleMusic::PlayAsPreferred() {
    thisaudio.playing = true;
    thisaudio.muted = BattlePreference(engine(), Prefs, "bgmoff") != 0;
    ApplyMusic(engine(), thisaudio);
}

void BattleMusic::MuteMusic() {
    thisaudio.muted = true;
    ApplyMusic(engine(), thisaudio);
}

}  // namespace dawnforge
