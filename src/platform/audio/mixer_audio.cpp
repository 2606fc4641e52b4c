#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <dlfcn.h>

namespace dawnforge {

namespace {

void Quiet(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its own lines to stderr when it finds no sound card, before SDL can report
// the failure once. Its handler is set on the library SDL itself loads (the same handle),
// which stays loaded for the process; without ALSA there is nothing to quiet.
void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&Quiet);
}

}  // namespace

MixerAudio::MixerAudio() {
    QuietAlsa();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("dawnforge: no audio (%s); playing silent", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kSynthSampleRate, AUDIO_S16SYS, kSynthChannels, 1024) != 0) {
        SDL_Log("dawnforge: no audio device (%s); playing silent", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(16);
    // Channel 0 is the music loop; effects overlap on the rest.
    Mix_ReserveChannels(1);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : sounds_) {
        if (c) Mix_FreeChunk(c);
    }
    for (Mix_Chunk* c : music_) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
}

// The synth keeps its buffers for its lifetime, so the chunk can point at them.
Mix_Chunk* MixerAudio::Chunk(const PcmBuffer& pcm, Mix_Chunk*& slot) {
    if (!slot && !pcm.samples.empty()) {
        slot = Mix_QuickLoad_RAW(const_cast<Uint8*>(pcm.bytes()),
                                 static_cast<Uint32>(pcm.byte_size()));
    }
    return slot;
}

void MixerAudio::PlaySound(SoundId id) {
    if (!open_) return;
    const auto i = static_cast<size_t>(id);
    if (i >= sounds_.size()) return;
    if (Mix_Chunk* c = Chunk(synth_.Sound(id), sounds_[i])) Mix_PlayChannel(-1, c, 0);
}

void MixerAudio::PlayMusic(MusicId id) {
    if (!open_) return;
    const auto i = static_cast<size_t>(id);
    if (i >= music_.size()) return;
    if (Mix_Chunk* c = Chunk(synth_.Music(id), music_[i])) {
        Mix_PlayChannel(kMusicChannel, c, -1);
        Mix_Volume(kMusicChannel, MIX_MAX_VOLUME / 2);
        if (muted_) Mix_Pause(kMusicChannel);
    }
}

void MixerAudio::StopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
}

// Muted music is paused rather than mixed at volume 0: a silent loop then costs nothing.
void MixerAudio::SetMusicMuted(bool muted) {
    muted_ = muted;
    if (!open_) return;
    if (muted) {
        Mix_Pause(kMusicChannel);
    } else {
        Mix_Resume(kMusicChannel);
    }
}

}  // namespace dawnforge
