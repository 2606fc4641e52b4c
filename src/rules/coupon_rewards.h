#pragma once

#include <cstdint>
#include <string>

namespace dawnforge::coupon_rewards {

// What a coupon may pay, shared by the game that pays it and the server that hands coupons
// out, so the operator can never add one the game would take without paying.
//
// A reward is a number of gems, except 99 (it resets the reward timers). Numbers below 50
// name shop packages, which this game's shop does not define, and more than a million gems
// from one coupon is taken for a broken answer rather than a gift.
inline constexpr int64_t kResetTimers = 99;
inline constexpr int64_t kFirstGems = 50;
inline constexpr int64_t kMaxGems = 1'000'000;

constexpr bool Payable(int64_t reward) {
    return reward >= kFirstGems && reward <= kMaxGems;
}

// Names the range for an operator who asked for something else.
inline std::string PayableRange() {
    return "a coupon pays " + std::to_string(kFirstGems) + " to " + std::to_string(kMaxGems) +
           " gems (" + std::to_string(kResetTimers) +
           " resets the reward timers instead); 1 to 49 name shop packages the game does not "
           "have";
}

}  // namespace dawnforge::coupon_rewards
