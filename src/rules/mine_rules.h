#pragma once

#include <algorithm>
#include <cstdint>

namespace dawnforge::mine_rules {

// The mine's two upgrade tracks in UpgradeLv.
inline constexpr int32_t kCapacityTrack = 2;
inline constexpr int32_t kSpeedTrack = 3;

// Each speed level takes two seconds off the minute a unit needs, so level 30 would mine a
// unit every frame: speed levels stop one short of it.
inline constexpr int32_t kSpeedLevelLimit = 30;

// Units the mine holds before it must be collected.
inline constexpr int32_t Capacity(int32_t capacity_level) {
    return 10 + std::clamp(capacity_level, 0, 1'000'000);
}

// Seconds of play per mined unit. A level past the limit (a record edited by hand) mines no
// faster than the last allowed level.
inline constexpr float Interval(int32_t speed_level) {
    return 60.0f - 2.0f * static_cast<float>(std::clamp(speed_level, 0, kSpeedLevelLimit - 1));
}

// Whether one more speed level still leaves the unit a positive time.
inline constexpr bool SpeedLevelAllowed(int32_t next_level) {
    return next_level < kSpeedLevelLimit && 60.0f - 2.0f * static_cast<float>(next_level) > 0.0f;
}

}  // namespace dawnforge::mine_rules
