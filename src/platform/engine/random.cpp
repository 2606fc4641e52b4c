/*
 * Expands a seed into four shared state words that the draws advance, so the number and order of
 * calls decide what later ones return.
 */
#include "platform/engine/random.h"

#include <utility>

namespace dawnforge {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// 2^24 steps between the bounds: every step is exactly representable in a float.
constexpr uint64_t kFloatSteps = 1ULL << 24;

}  // namespace

// Four successive mixer outputs differ from one another, so even seed 0 cannot leave the state all
// zero, where the generator would stay stuck at 0.
void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : s_) s = SplitMix64(x);
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

// The span must not be 0. For span 6 the limit is UINT64_MAX - 3, a multiple of 6, so each
// remainder is equally likely.
uint64_t Random::Below(uint64_t span) {
    // Reject the top sliver that would make low values more likely.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t x = NextU64();
    while (x >= limit) x = NextU64();
    return x % span;
}

int Random::Range(int a, int b) {
    if (a > b) std::swap(a, b);
    // Widened before subtracting, so the full int range gives 2^32 instead of overflowing.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Below(span)));
}

float Random::Range(float a, float b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    const uint64_t k = Below(kFloatSteps + 1);
    // Returned directly because rounding in the formula below could miss b.
    if (k == kFloatSteps) return b;
    const float v = a + (b - a) * (static_cast<float>(k) / static_cast<float>(kFloatSteps));
    return v > b ? b : (v < a ? a : v);
}

}  // namespace dawnforge
