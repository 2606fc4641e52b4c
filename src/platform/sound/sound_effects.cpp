// The parameter tables of the sound effects.

#include <vector>

#include "platform/sound/synth_dsp.h"

namespace dawnforge::synth {

namespace {

using W = Wave;

// A short note: wave, start, length, pitch, gain.
Tone N(W w, double start, double dur, double f, double gain, double cutoff = 0) {
    // Fields not set here keep the defaults of Tone; the helpers below build on this and override
    // single fields. A cutoff of 0 leaves the tone unfiltered.
    Tone t;
    t.wave = w;
    t.start = start;
    t.dur = dur;
    t.f0 = f;
    t.gain = gain;
    t.cutoff0 = cutoff;
    return t;
}

// A note whose pitch glides from f0 to f1 by equal ratios in equal times, as Mix::Add computes it:
// 900 to 620 Hz passes about 747 Hz at the midpoint. The cutoff moves the same way, and a cutoff1
// of 0 holds cutoff0 throughout.
Tone Sweep(W w, double start, double dur, double f0, double f1, double gain, double cutoff = 0,
           double cutoff1 = 0) {
    Tone t = N(w, start, dur, f0, gain, cutoff);
    t.f1 = f1;
    t.cutoff1 = cutoff1;
    return t;
}

// Filtered noise. The noise wave ignores phase, so the two 1000s do not colour the sound; they
// give Mix::Add a positive pitch for its f1 / f0 ratio. The timbre comes from the cutoffs, such as
// 7000 falling to 400 in kBreak.
Tone Burst(double start, double dur, double gain, double cutoff0, double cutoff1 = 0,
           double curve = 2.0) {
    Tone t = Sweep(W::kNoise, start, dur, 1000, 1000, gain, cutoff0, cutoff1);
    t.curve = curve;
    t.attack = 0.002;
    return t;
}

// A near-instant attack and a cubed decay make the strike: halfway through the decay the level is
// already 0.5^3 = 0.125.
Tone Bell(double start, double dur, double f, double gain, double pan = 0) {
    Tone t = N(W::kSine, start, dur, f, gain);
    t.curve = 3.0;
    t.attack = 0.002;
    t.pan = pan;
    return t;
}

// Plays MIDI notes step seconds apart, each lasting len, so a len above step makes them overlap.
// The pan moves right by 0.2 a note: four notes sit at -0.3, -0.1, 0.1 and 0.3.
std::vector<Tone> Arpeggio(W w, double start, double step, double len,
                           std::initializer_list<int> notes, double gain, double cutoff = 0) {
    std::vector<Tone> v;
    double at = start;
    double pan = -0.3;
    for (int n : notes) {
        Tone t = N(w, at, len, Note(n), gain, cutoff);
        t.pan = pan;
        pan += 0.2;
        v.push_back(t);
        at += step;
    }
    return v;
}

// seconds sets the buffer length independently of the tones. The mix does not wrap, so whatever a
// tone has left beyond that length is cut; when changing a start or duration, compare its end with
// this value.
struct Recipe {
    double seconds;
    std::vector<Tone> tones;
};

Recipe RecipeFor(SoundId id) {
    switch (id) {
        case SoundId::kButton:
            return {0.09, {Sweep(W::kSine, 0, 0.08, 900, 620, 0.6), Burst(0, 0.015, 0.15, 4000)}};
        case SoundId::kClick:
            return {0.05, {N(W::kSquare, 0, 0.03, 1400, 0.3, 3500), Bell(0, 0.04, 2400, 0.25)}};
        case SoundId::kReward: {
            auto v = Arpeggio(W::kSquare, 0, 0.06, 0.16, {76, 79, 84}, 0.25, 5000);
            v.push_back(Bell(0.12, 0.35, Note(96), 0.2));
            return {0.5, v};
        }
        case SoundId::kFailure:
            return {0.32,
                    {Sweep(W::kSquare, 0, 0.12, 233, 196, 0.35, 1800),
                     Sweep(W::kSquare, 0.15, 0.15, 196, 165, 0.35, 1800)}};
        case SoundId::kError: {
            Tone a = N(W::kSaw, 0, 0.16, 110, 0.5, 1400);
            a.detune = 25;
            // The copy repeats the buzz, detune included, 0.03 s after the first ends at 0.16 s.
            Tone b = a;
            b.start = 0.19;
            return {0.4, {a, b}};
        }
        case SoundId::kSuccess: {
            auto v = Arpeggio(W::kTriangle, 0, 0.08, 0.3, {72, 76, 79, 84}, 0.45);
            // Same notes and start times as v, so the quiet square only adds an edge to the
            // triangle. The bell follows in the slot after the fourth note, 4 * 0.08 = 0.32 s.
            auto w = Arpeggio(W::kSquare, 0, 0.08, 0.2, {72, 76, 79, 84}, 0.12, 3000);
            v.insert(v.end(), w.begin(), w.end());
            v.push_back(Bell(0.32, 0.5, Note(96), 0.2, 0.3));
            return {0.85, v};
        }
        case SoundId::kUpgrade: {
            std::vector<Tone> v = {Sweep(W::kSaw, 0, 0.32, 260, 1100, 0.35, 900, 5000)};
            v.push_back(Bell(0.3, 0.5, Note(91), 0.3, -0.2));
            v.push_back(Bell(0.36, 0.5, Note(96), 0.3, 0.2));
            return {0.9, v};
        }
        case SoundId::kEquip:
            return {0.3,
                    {Burst(0, 0.07, 0.35, 3500), N(W::kSquare, 0, 0.18, 440, 0.2, 2500),
                     Bell(0.01, 0.25, 1320, 0.3), Bell(0.02, 0.2, 1980, 0.15)}};
        case SoundId::kSell:
            return {0.4,
                    {Bell(0, 0.2, Note(88), 0.35, -0.2), Bell(0.08, 0.3, Note(93), 0.35, 0.2)}};
        case SoundId::kBreak:
            return {0.55,
                    {Burst(0, 0.35, 0.6, 7000, 400), Sweep(W::kSine, 0, 0.3, 140, 50, 0.6),
                     Bell(0.05, 0.4, 2600, 0.1)}};
        case SoundId::kCoin:
            return {0.3,
                    {N(W::kSquare, 0, 0.06, Note(83), 0.25, 6000),
                     N(W::kSquare, 0.06, 0.22, Note(88), 0.25, 6000)}};
        case SoundId::kGem:
            return {0.7,
                    {Bell(0, 0.6, Note(96), 0.3, -0.3), Bell(0.03, 0.6, Note(103), 0.25, 0.3),
                     Bell(0.06, 0.6, Note(108), 0.2)}};
        case SoundId::kPickup:
            return {0.14,
                    {Sweep(W::kSine, 0, 0.12, 600, 1500, 0.5),
                     Sweep(W::kTriangle, 0, 0.1, 1200, 3000, 0.15)}};
        case SoundId::kPotion: {
            std::vector<Tone> v;
            const double pitches[] = {420, 560, 480, 700, 620};
            for (int i = 0; i < 5; ++i) {
                // Each blip rises to 1.8 times its pitch, 420 to 756 Hz for the first, and
                // overlaps the next by 0.01 s. The last ends at 0.28 + 0.08 = 0.36 s, where the
                // falling sweep starts.
                v.push_back(Sweep(W::kSine, i * 0.07, 0.08, pitches[i], pitches[i] * 1.8, 0.35));
            }
            v.push_back(Sweep(W::kSine, 0.36, 0.2, 300, 160, 0.4));
            return {0.6, v};
        }
        case SoundId::kHeal: {
            auto v = Arpeggio(W::kTriangle, 0, 0.07, 0.35, {72, 76, 79, 83, 88}, 0.3);
            Tone pad = N(W::kSine, 0, 0.7, Note(60), 0.25);
            pad.attack = 0.15;
            v.push_back(pad);
            return {0.75, v};
        }
        case SoundId::kLevelUp: {
            auto v = Arpeggio(W::kSquare, 0, 0.09, 0.12, {72, 76, 79}, 0.25, 4000);
            // The chord lands where a fourth arpeggio note would, at 3 * 0.09 = 0.27 s.
            for (int n : {84, 88, 91}) {
                Tone t = N(W::kTriangle, 0.27, 0.6, Note(n), 0.25);
                t.curve = 2;
                v.push_back(t);
            }
            v.push_back(Bell(0.27, 0.7, Note(108), 0.12));
            return {0.95, v};
        }
        case SoundId::kSwing:
            return {0.2, {Burst(0, 0.18, 0.45, 700, 4000, 1.2)}};
        case SoundId::kHit:
            return {0.16, {Sweep(W::kSine, 0, 0.12, 190, 55, 0.7), Burst(0, 0.06, 0.4, 2600)}};
        case SoundId::kHeroHit:
            return {0.25,
                    {Sweep(W::kSine, 0, 0.16, 140, 45, 0.7),
                     Sweep(W::kSquare, 0, 0.2, 160, 90, 0.2, 1200), Burst(0, 0.08, 0.35, 1800)}};
        case SoundId::kCritical:
            return {0.45,
                    {Sweep(W::kSine, 0, 0.14, 220, 50, 0.7), Burst(0, 0.09, 0.5, 5000),
                     Bell(0.01, 0.4, 1760, 0.2, -0.3), Bell(0.01, 0.4, 2637, 0.15, 0.3)}};
        case SoundId::kExplosion:
            return {1.1,
                    {Burst(0, 1.0, 0.8, 2400, 150, 2.2), Sweep(W::kSine, 0, 0.6, 90, 28, 0.8)}};
        case SoundId::kSkillCast: {
            Tone zap = Sweep(W::kSaw, 0, 0.3, 300, 1500, 0.3, 1200, 6000);
            zap.detune = 15;
            return {0.55,
                    {zap, Bell(0.2, 0.35, Note(100), 0.2, -0.2),
                     Bell(0.24, 0.3, Note(105), 0.15, 0.2)}};
        }
        case SoundId::kVictory: {
            std::vector<Tone> v;
            const int melody[] = {67, 72, 76, 79, 76, 79};
            const double at[] = {0, 0.14, 0.28, 0.42, 0.62, 0.76};
            // melody and at are parallel arrays, so the bound must match both. The sixth note is
            // held for 1.2 s from 0.76 s, the moment the chord and the noise burst below also
            // enter.
            for (int i = 0; i < 6; ++i) {
                v.push_back(
                    N(W::kSquare, at[i], i == 5 ? 1.2 : 0.16, Note(melody[i] + 12), 0.2, 4500));
            }
            for (int n : {60, 64, 67, 72}) {
                Tone t = N(W::kTriangle, 0.76, 1.3, Note(n), 0.22);
                t.curve = 1.2;
                v.push_back(t);
            }
            v.push_back(Burst(0.76, 0.4, 0.15, 6000));
            return {2.2, v};
        }
        case SoundId::kDefeat: {
            std::vector<Tone> v;
            const int melody[] = {67, 66, 65, 64};
            for (int i = 0; i < 4; ++i) {
                // The first three notes stop 0.01 s before the next begins; the fourth starts at
                // 1.05 s and is held together with the low note added after the loop.
                Tone t = N(W::kSaw, i * 0.35, i == 3 ? 1.3 : 0.34, Note(melody[i]), 0.3, 1500);
                t.detune = 12;
                t.curve = 1.0;
                v.push_back(t);
            }
            Tone low = N(W::kTriangle, 1.05, 1.3, Note(40), 0.4);
            low.curve = 1.0;
            v.push_back(low);
            return {2.5, v};
        }
        case SoundId::kCount:
            break;
    }
    // Reached for kCount or a value outside the enum: 0.05 s without tones renders as 2205 silent
    // frames, not an empty buffer.
    return {0.05, {}};
}

}  // namespace

PcmBuffer RenderSound(SoundId id) {
    const Recipe r = RecipeFor(id);
    Mix mix(static_cast<std::size_t>(r.seconds * kSynthSampleRate), false);
    // Ids get seed ranges 7919 apart, far more than a recipe has tones, so sounds do not share
    // noise seeds. Fixed seeds also make a sound come out the same on each render.
    std::uint32_t seed = 0x5eed0000u + static_cast<std::uint32_t>(id) * 7919u;
    for (const Tone& t : r.tones) mix.Add(t, ++seed);
    return mix.Finish(0.89, false);
}

}  // namespace dawnforge::synth
