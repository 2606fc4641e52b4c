#pragma once

#include <cstdint>

namespace dawnforge {

// The game's one uniform generator. Both ends of every range are included, for whole
// numbers and for floats alike, because every draw in the game is stated that way.
// Our own generator (xoshiro256**), so a seed gives the same run on every platform.
class Random {
  public:
    explicit Random(uint64_t seed = 0x5EEDF00DCAFEULL) { Seed(seed); }

    void Seed(uint64_t seed);

    // A whole number in a..b, both included (the bounds may come in either order).
    int Range(int a, int b);
    // A float in a..b, both included (b itself is reachable).
    float Range(float a, float b);
    // A float in 0..1, both included.
    float Value() { return Range(0.0f, 1.0f); }

    uint64_t NextU64();

  private:
    // A whole number in 0..span-1, without modulo bias.
    uint64_t Below(uint64_t span);

    uint64_t s_[4] = {};
};

}  // namespace dawnforge
