#pragma once

// The small synthesiser behind SoundSynth; not part of the sound API.

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sound/sound_synth.h"

namespace dawnforge::synth {

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise };

// One note or noise burst: an oscillator with a pitch sweep, an envelope that always ends
// at zero (so nothing clicks), an optional low-pass sweep and a stereo position.
struct Tone {
    Wave wave = Wave::kSine;
    double start = 0;  // seconds
    double dur = 0.1;  // seconds, envelope included
    double f0 = 440;   // Hz at the start
    double f1 = 0;     // Hz at the end (0: same as f0); the sweep is exponential
    double gain = 0.5;
    double attack = 0.005;
    double curve = 1.5;  // decay shape: 1 linear, higher falls faster
    double cutoff0 = 0;  // low-pass Hz at the start (0: no filter)
    double cutoff1 = 0;  // at the end (0: same as cutoff0)
    double pan = 0;      // -1 left .. 1 right
    double duty = 0.5;   // square waves
    double detune = 0;   // cents of a second oscillator mixed in (0: none)
};

// A float stereo mix that tones are added into.
class Mix {
  public:
    // `frames` long; when `wrap` is set, tones that run past the end continue at the start,
    // which makes a seamless loop.
    Mix(std::size_t frames, bool wrap);
    void Add(const Tone& t, std::uint32_t seed);
    std::size_t frames() const { return left_.size(); }
    // Scales the peak down to `ceiling` when it is above, then converts to 16 bits.
    PcmBuffer Finish(double ceiling, bool loops) const;

  private:
    std::vector<float> left_;
    std::vector<float> right_;
    bool wrap_;
};

inline double Note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

PcmBuffer RenderMusic(MusicId id);
PcmBuffer RenderSound(SoundId id);

}  // namespace dawnforge::synth
