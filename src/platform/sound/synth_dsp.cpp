/*
 * Adds synthesised tones into a floating-point stereo mix and converts the sum to 16-bit samples.
 * Mix::Add runs a tone frame by frame through oscillator, optional filter, envelope and pan, and
 * sums it into left_ and right_. Mix::Finish then finds the peak of that sum and scales it once,
 * so it belongs after the last Add; being const, it leaves the mix itself unchanged.
 */
#include "platform/sound/synth_dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dawnforge::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Xorshift generator giving values from -1 up to but not including 1: the low 24 bits over 2^23,
// minus 1. A zero state would never change, so Add substitutes a constant for a zero seed.
struct Noise {
    std::uint32_t s;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s & 0xffffff) / static_cast<float>(0x800000) - 1.0f;
    }
};

// Expects phase in [0, 1), which Add ensures by dropping the whole part after each advance.
double Osc(Wave w, double phase, double duty, Noise& noise) {
    switch (w) {
        case Wave::kSine:
            return std::sin(kTwoPi * phase);
        case Wave::kTriangle:
            return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::kSquare:
            return phase < duty ? 0.8 : -0.8;
        case Wave::kSaw:
            return 2.0 * phase - 1.0;
        case Wave::kNoise:
            return noise.Next();
    }
    return 0;
}

}  // namespace

Mix::Mix(std::size_t frames, bool wrap) : left_(frames, 0.0f), right_(frames, 0.0f), wrap_(wrap) {}

void Mix::Add(const Tone& t, std::uint32_t seed) {
    const std::size_t n = left_.size();
    if (n == 0 || t.dur <= 0 || t.gain <= 0) return;
    const auto start = static_cast<long long>(std::llround(t.start * kSynthSampleRate));
    const auto len = static_cast<long long>(std::llround(t.dur * kSynthSampleRate));
    const double f1 = t.f1 > 0 ? t.f1 : t.f0;
    const double c1 = t.cutoff1 > 0 ? t.cutoff1 : t.cutoff0;
    // At least 0.5 ms to soften the onset, at most 90% of the note to leave room for the decay.
    // std::clamp needs ordered bounds, so dur must be at least about 0.00056 s.
    const double attack = std::clamp(t.attack, 0.0005, t.dur * 0.9);
    // Equal-power pan.
    const double ang = (std::clamp(t.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4;
    // The factor sqrt2 brings a centred tone out at its plain gain on both sides; full left gives
    // 1.41 times the gain and silence on the right.
    const double gl = std::cos(ang) * std::numbers::sqrt2 * t.gain;
    const double gr = std::sin(ang) * std::numbers::sqrt2 * t.gain;
    const double det = t.detune != 0 ? std::pow(2.0, t.detune / 1200.0) : 0.0;
    Noise noise{seed ? seed : 0x9e3779b9u};
    double phase = 0, phase2 = 0.25, lp = 0, lp2 = 0;
    for (long long i = 0; i < len; ++i) {
        long long at = start + i;
        if (at < 0) continue;
        if (static_cast<std::size_t>(at) >= n) {
            if (!wrap_) break;
            // In a buffer of 100 frames, frame 103 lands on 3; the modulo also covers a tone
            // longer than the whole loop.
            at %= static_cast<long long>(n);
        }
        const double u = static_cast<double>(i) / static_cast<double>(len);
        const double time = static_cast<double>(i) / kSynthSampleRate;
        // Needs f0 above zero. A glide from 150 to 42 Hz passes about 79 Hz halfway.
        const double f = t.f0 * std::pow(f1 / t.f0, u);
        phase += f / kSynthSampleRate;
        phase -= std::floor(phase);
        double v = Osc(t.wave, phase, t.duty, noise);
        if (det > 0) {
            phase2 += f * det / kSynthSampleRate;
            phase2 -= std::floor(phase2);
            v = 0.5 * (v + Osc(t.wave, phase2, t.duty, noise));
        }
        if (t.cutoff0 > 0) {
            // Two one-pole stages: a gentle 12 dB slope, enough to tame square and saw edges.
            const double fc = t.cutoff0 * std::pow(c1 / t.cutoff0, u);
            const double k = 1.0 - std::exp(-kTwoPi * std::min(fc, 20000.0) / kSynthSampleRate);
            lp += k * (v - lp);
            lp2 += k * (lp - lp2);
            v = lp2;
        }
        // Envelope: linear attack, then a decay that reaches exactly zero at the end.
        double env;
        if (time < attack) {
            env = time / attack;
        } else {
            const double rest =
                (static_cast<double>(len - i) / kSynthSampleRate) / (t.dur - attack);
            env = std::pow(std::clamp(rest, 0.0, 1.0), t.curve);
        }
        const auto idx = static_cast<std::size_t>(at);
        left_[idx] += static_cast<float>(v * env * gl);
        right_[idx] += static_cast<float>(v * env * gr);
    }
}

PcmBuffer Mix::Finish(double ceiling, bool loops) const {
    float peak = 0;
    for (std::size_t i = 0; i < left_.size(); ++i) {
        peak = std::max({peak, std::fabs(left_[i]), std::fabs(right_[i])});
    }
    // One scale for both channels keeps the stereo balance. A peak of 1.7 with ceiling 0.85 gives
    // 0.5; a quieter or silent mix keeps 1.0, so a zero peak is never a divisor.
    const double scale = peak > ceiling ? ceiling / peak : 1.0;
    PcmBuffer out;
    out.loops = loops;
    out.samples.resize(left_.size() * 2);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        auto q = [&](float v) {
            return static_cast<std::int16_t>(
                std::clamp(std::lround(v * scale * 32767.0), -32767L, 32767L));
        };
        out.samples[i * 2] = q(left_[i]);
        out.samples[i * 2 + 1] = q(right_[i]);
    }
    return out;
}

}  // namespace dawnforge::synth
