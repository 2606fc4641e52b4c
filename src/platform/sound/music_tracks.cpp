// The music loops: a tiny step sequencer over chord progressions, rendered into a buffer
// whose end wraps to its start, so every loop joins without a seam.

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/sound/synth_dsp.h"

namespace dawnforge::synth {

namespace {

// A triad: the fifth is fixed at 7 semitones above the root, and minor only picks a third of 3
// semitones instead of 4. In kLobby, {9, true} over key 60 gives notes 69, 72 and 76.
struct Chord {
    int root;  // semitones above the key
    bool minor;
};

struct Track {
    double bpm;
    int key;  // MIDI note of the key's root
    std::vector<Chord> bars;
    std::string_view bass;  // 16 steps per bar: x root, o fifth, h octave, . rest
    Wave bass_wave;
    double bass_cutoff;
    std::string_view lead;  // x a melody note
    Wave lead_wave;
    double lead_gain;
    std::string_view kick, snare, hat;
    // Besides adding the held chords, this selects the softer balance in RenderMusic: longer,
    // louder bass notes with quieter kick and hat.
    bool pad;
    std::uint32_t seed;
};

// The tables are function-local statics, built on the first call, so the returned reference stays
// valid for the rest of the program. An id without its own case, kCount included, gets the lobby
// track.
const Track& TrackFor(MusicId id) {
    static const Track kLobby{96,
                              60,
                              {{0, false},
                               {9, true},
                               {5, false},
                               {7, false},
                               {0, false},
                               {9, true},
                               {2, true},
                               {7, false}},
                              "x.......o...x...",
                              Wave::kSine,
                              0,
                              "x.x.x.x.x.x.x.x.",
                              Wave::kTriangle,
                              0.16,
                              "x.......x.......",
                              "................",
                              "....x.......x...",
                              true,
                              11};
    static const Track kBattle{138,
                               57,
                               {{0, true},
                                {8, false},
                                {3, false},
                                {10, false},
                                {0, true},
                                {8, false},
                                {5, true},
                                {7, false}},
                               "x.x.x.x.x.xhx.o.",
                               Wave::kSaw,
                               900,
                               "x..x..x.x.x.x...",
                               Wave::kSquare,
                               0.12,
                               "x...x...x...x...",
                               "....x.......x...",
                               ".x.x.x.x.x.x.x.x",
                               false,
                               23};
    static const Track kBoss{156,
                             50,
                             {{0, true},
                              {0, true},
                              {8, false},
                              {10, false},
                              {0, true},
                              {5, true},
                              {7, false},
                              {0, true}},
                             "xxxxxxxxxhxxoxxx",
                             Wave::kSaw,
                             700,
                             "x.xx.x.xx.x.x.xx",
                             Wave::kSaw,
                             0.1,
                             "x..x..x.x..x..x.",
                             "....x.......x..x",
                             "xxxxxxxxxxxxxxxx",
                             false,
                             37};
    switch (id) {
        case MusicId::kBattle:
            return kBattle;
        case MusicId::kBoss:
            return kBoss;
        default:
            return kLobby;
    }
}

// Any character but a dot counts as a hit, and a pattern shorter than 16 steps repeats within the
// bar. An empty pattern has no hits; that test must come first, or the modulo would divide by
// zero.
bool On(std::string_view pattern, int step) {
    return !pattern.empty() && pattern[static_cast<std::size_t>(step) % pattern.size()] != '.';
}

}  // namespace

PcmBuffer RenderMusic(MusicId id) {
    const Track& tr = TrackFor(id);
    // Whole frames per step, so every bar starts on an exact frame and the loop is exact.
    const auto step_frames =
        static_cast<long long>(std::llround(kSynthSampleRate * 60.0 / tr.bpm / 4));
    // Timing is derived back from the rounded frame count, not from bpm, so the notes stay on the
    // buffer's grid. For kLobby a step is 6890.625 frames, rounded to 6891; the raw value would
    // end the loop 48 frames early after 128 steps.
    const double step = static_cast<double>(step_frames) / kSynthSampleRate;
    const int steps_per_bar = 16;
    const int bars = static_cast<int>(tr.bars.size());
    Mix mix(static_cast<std::size_t>(step_frames * steps_per_bar * bars), true);
    std::uint32_t seed = tr.seed * 1000u;
    // The melody has its own generator, apart from the per-tone noise seeds, so adding a drum hit
    // does not change the tune. An xorshift state of zero would stay zero; the + 1 keeps a track
    // seed of 0 from starting there.
    std::uint32_t walk = tr.seed * 2654435761u + 1;
    auto rnd = [&walk]() {
        walk ^= walk << 13;
        walk ^= walk >> 17;
        walk ^= walk << 5;
        return walk;
    };
    // An index into the six-note pool, where 3 is the chord's root in the upper octave. It lives
    // outside the bar loop so the tune carries on from the same position when the chord changes.
    int melody_pos = 3;

    for (int b = 0; b < bars; ++b) {
        const Chord ch = tr.bars[static_cast<std::size_t>(b)];
        const int root = tr.key + ch.root;
        const int third = ch.minor ? 3 : 4;
        const double bar_start = step * steps_per_bar * b;
        if (tr.pad) {
            for (int iv : {0, third, 7}) {
                Tone t;
                t.wave = Wave::kTriangle;
                t.start = bar_start;
                t.dur = step * steps_per_bar + 0.25;  // overlaps the next chord a little
                t.f0 = Note(root + iv);
                t.gain = 0.09;
                // The fade-in lasts as long as the overlap, so a new chord swells while the old
                // one dies away.
                t.attack = 0.25;
                t.curve = 1.0;
                t.cutoff0 = 2500;
                t.pan = iv == third ? -0.4 : (iv == 7 ? 0.4 : 0);
                mix.Add(t, ++seed);
            }
        }
        // Melody pool: the chord's tones over two octaves above the key.
        std::vector<int> pool;
        for (int oct = 0; oct < 2; ++oct) {
            for (int iv : {0, third, 7}) pool.push_back(root + 12 + 12 * oct + iv);
        }
        // Ascending order makes a move of one index a move to the neighbouring chord tone. The
        // first kLobby bar gives 72, 76, 79, 84, 88, 91.
        std::sort(pool.begin(), pool.end());
        for (int s = 0; s < steps_per_bar; ++s) {
            const double at = bar_start + step * s;
            // The character itself matters here, so On is not used; the modulo needs a bass
            // pattern that is not empty.
            const char bc = tr.bass[static_cast<std::size_t>(s) % tr.bass.size()];
            if (bc != '.') {
                // Two octaves below the chord root, plus 7 for o or 12 for h. With root 57 in
                // kBattle, x plays 33, o plays 40 and h plays 45.
                const int n = root - 24 + (bc == 'o' ? 7 : bc == 'h' ? 12 : 0);
                Tone t;
                t.wave = tr.bass_wave;
                t.start = at;
                t.dur = step * (tr.pad ? 6 : 1.8);
                t.f0 = Note(n);
                t.gain = tr.pad ? 0.3 : 0.22;
                t.attack = 0.004;
                t.curve = 1.3;
                t.cutoff0 = tr.bass_cutoff;
                t.detune = tr.bass_wave == Wave::kSaw ? 8 : 0;
                mix.Add(t, ++seed);
            }
            if (On(tr.lead, s)) {
                // A random walk over the chord tones: mostly steps, sometimes a leap.
                const int move = static_cast<int>(rnd() % 5) - 2;
                // The move lies between -2 and 2. Clamping holds the walk at the pool's ends: from
                // 5, a move of 2 stays at 5.
                melody_pos = std::clamp(melody_pos + move, 0, static_cast<int>(pool.size()) - 1);
                // Looks ahead to the next lead hit, stopping at the bar line, so the note fills
                // 90% of the gap. The kBattle hit on step 12 has none after it, so next reaches 16
                // and the note lasts 3.6 steps.
                int next = s + 1;
                while (next < steps_per_bar && !On(tr.lead, next)) ++next;
                Tone t;
                t.wave = tr.lead_wave;
                t.start = at;
                t.dur = step * (next - s) * 0.9;
                t.f0 = Note(pool[static_cast<std::size_t>(melody_pos)]);
                t.gain = tr.lead_gain;
                t.attack = 0.006;
                t.curve = 1.6;
                t.cutoff0 = tr.lead_wave == Wave::kTriangle ? 0 : 3200;
                t.pan = 0.25;
                t.duty = 0.35;
                t.detune = tr.lead_wave == Wave::kSaw ? 10 : 0;
                mix.Add(t, ++seed);
            }
            if (On(tr.kick, s)) {
                Tone t;
                t.wave = Wave::kSine;
                t.start = at;
                t.dur = 0.2;
                t.f0 = 150;
                t.f1 = 42;
                t.gain = tr.pad ? 0.3 : 0.55;
                t.attack = 0.002;
                t.curve = 2.0;
                mix.Add(t, ++seed);
            }
            if (On(tr.snare, s)) {
                Tone n;
                n.wave = Wave::kNoise;
                n.start = at;
                n.dur = 0.16;
                n.gain = 0.3;
                n.attack = 0.001;
                n.curve = 2.5;
                n.cutoff0 = 6000;
                n.cutoff1 = 2500;
                mix.Add(n, ++seed);
                // The copy keeps the noise layer's start, attack and curve. Both cutoffs go back
                // to 0 so the sine body skips the filter.
                Tone body = n;
                body.wave = Wave::kSine;
                body.f0 = 210;
                body.f1 = 160;
                body.dur = 0.08;
                body.gain = 0.25;
                body.cutoff0 = 0;
                body.cutoff1 = 0;
                mix.Add(body, ++seed);
            }
            if (On(tr.hat, s)) {
                Tone h;
                h.wave = Wave::kNoise;
                h.start = at;
                // Odd steps ring slightly longer, which gives the unbroken hats of kBoss a slight
                // sway.
                h.dur = s % 2 ? 0.05 : 0.035;
                h.gain = tr.pad ? 0.06 : 0.09;
                h.attack = 0.001;
                h.curve = 3.0;
                h.cutoff0 = 12000;
                h.pan = 0.3;
                mix.Add(h, ++seed);
            }
        }
    }
    return mix.Finish(0.85, true);
}

}  // namespace dawnforge::synth
