#pragma once

#include "platform/sound/sound_synth.h"

namespace dawnforge {

class Engine;

// One music source of a scene: which loop it plays and whether it is muted. The engine's
// sound player has one music channel; the audible source owns it.
struct MusicSource {
    MusicId id = MusicId::kLobby;
    bool playing = false;
    bool muted = false;
};

// Gives the engine's music channel to `source` if it should be heard, or mutes the channel
// if `source` holds it and should not.
void ApplyMusic(Engine& engine, const MusicSource& source);

}  // namespace dawnforge
