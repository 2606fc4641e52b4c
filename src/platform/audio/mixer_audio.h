#pragma once

#include <SDL_mixer.h>

#include <array>

#include "platform/sound/sound_synth.h"
#include "platform/ui/sound_player.h"

namespace dawnforge {

// Sound through SDL2_mixer from the synthesised buffers. With no audio device it stays
// silent and says so once; the game runs on.
class MixerAudio : public AudioBackend {
  public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool ok() const { return open_; }

    void PlaySound(SoundId id) override;
    void PlayMusic(MusicId id) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override;

  private:
    Mix_Chunk* Chunk(const PcmBuffer& pcm, Mix_Chunk*& slot);

    SoundSynth synth_;
    bool open_ = false;
    bool muted_ = false;
    std::array<Mix_Chunk*, static_cast<size_t>(SoundId::kCount)> sounds_{};
    std::array<Mix_Chunk*, static_cast<size_t>(MusicId::kCount)> music_{};
    static constexpr int kMusicChannel = 0;
};

}  // namespace dawnforge
