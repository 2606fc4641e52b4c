#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dawnforge {

// Date-time stamps are ticks of 100 ns since 0001-01-01 00:00 in local time, the way the
// record has always stored them.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMillisecond = 10'000;
// 1970-01-01 00:00 in ticks.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

int64_t TicksFromCivil(const CivilTime& t);
CivilTime CivilFromTicks(int64_t ticks);

// A moment on the device's clock: local ticks plus the local offset from UTC then, so two
// moments compare correctly across a daylight-saving change.
struct LocalInstant {
    int64_t ticks = 0;
    int32_t utc_offset_seconds = 0;
    int64_t UtcTicks() const { return ticks - int64_t{utc_offset_seconds} * kTicksPerSecond; }
};

// The device clock now.
LocalInstant LocalNow();
// The local moment of a time given as milliseconds since 1970-01-01 UTC.
LocalInstant LocalFromUnixMilliseconds(int64_t unix_ms);

// "2024-05-01 13:05:09 +09:00": the stored form of "TIME_SAVE". The offset makes the text
// an exact moment.
std::string FormatSavedTime(const LocalInstant& t);
// Reads the stored form back; a text without an offset is taken as local time at the
// offset `assume_offset_seconds`. Nothing for text that is not a date and time.
std::optional<LocalInstant> ParseSavedTime(std::string_view text, int32_t assume_offset_seconds);

// "2024-05-01 13:05:09", for debug lines.
std::string FormatDisplayTime(int64_t ticks);

}  // namespace dawnforge
