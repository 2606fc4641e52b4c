#include "battle/music/music_source.h"

#include "platform/engine/engine.h"
#include "platform/ui/sound_player.h"

namespace dawnforge {

void ApplyMusic(Engine& engine, const MusicSource& source) {
    SoundPlayer& player = engine.GetSystem<SoundPlayer>();
    if (source.playing && !source.muted) {
        // Skipped when this loop already holds the channel, so a repeated call only unmutes it.
        if (!player.musicPlaying() || player.music() != source.id) player.PlayMusic(source.id);
        player.SetMusicMuted(false);
    } else if (player.musicPlaying() && player.music() == source.id) {
        player.SetMusicMuted(true);
    }
}

}  // namespace dawnforge
