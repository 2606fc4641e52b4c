#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/sound/sound_synth.h"

namespace dawnforge {

// Where sounds go: the desktop's mixer, or nowhere (headless, tests).
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void PlaySound(SoundId id) = 0;
    virtual void PlayMusic(MusicId id) = 0;  // loops; replaces the music playing
    virtual void StopMusic() = 0;
    virtual void SetMusicMuted(bool muted) = 0;
};

// The game's way to make a sound: an engine system, so every component reaches it through
// its engine. Mute rules belong to the callers (the message service and the music managers
// read "effectoff" and "bgmoff"); this only plays. Without a backend it keeps a log of what
// would have played, which is what the headless tests check.
class SoundPlayer : public EngineSystem {
  public:
    explicit SoundPlayer(Engine&) {}

    void SetBackend(AudioBackend* backend) { backend_ = backend; }

    void PlaySound(SoundId id) {
        played_.push_back(id);
        if (played_.size() > 256) played_.erase(played_.begin(), played_.begin() + 128);
        if (backend_) backend_->PlaySound(id);
    }
    void PlayMusic(MusicId id) {
        music_ = id;
        music_playing_ = true;
        if (backend_) backend_->PlayMusic(id);
    }
    void StopMusic() {
        music_playing_ = false;
        if (backend_) backend_->StopMusic();
    }
    void SetMusicMuted(bool muted) {
        music_muted_ = muted;
        if (backend_) backend_->SetMusicMuted(muted);
    }

    const std::vector<SoundId>& played() const { return played_; }
    void ClearLog() { played_.clear(); }
    bool musicPlaying() const { return music_playing_; }
    bool musicMuted() const { return music_muted_; }
    MusicId music() const { return music_; }

  private:
    AudioBackend* backend_ = nullptr;
    std::vector<SoundId> played_;
    MusicId music_ = MusicId::kLobby;
    bool music_playing_ = false;
    bool music_muted_ = false;
};

}  // namespace dawnforge
