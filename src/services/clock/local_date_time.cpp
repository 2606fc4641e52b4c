/*
 * Converts between calendar dates, local-time ticks and text with integer arithmetic, asking the
 * system only for the current time and the local offset. Ticks become text through CivilFromTicks
 * and the formatters, and text becomes ticks through ParseSavedTime and TicksFromCivil. Both
 * directions rest on DaysFromCivil and CivilFromDays, which must stay exact inverses of each
 * other. No state is kept between calls.
 */
#include "services/clock/local_date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace dawnforge {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March so that the leap day comes last. For 1970-01-01 y becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int64_t FloorDiv(int64_t a, int64_t b) {
    // Rounds toward minus infinity where plain division rounds toward zero: FloorDiv(-1, 1000) is
    // -1, not 0. Moments before 1970 need this to land in the right second and day.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int32_t OffsetAt(int64_t unix_seconds) {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    // The offset is the one in force at that moment, daylight saving included; a failed conversion
    // counts as UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace

int64_t TicksFromCivil(const CivilTime& t) {
    const int64_t days = DaysFromCivil(t.year, t.month, t.day);
    const int64_t secs = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
    return secs * kTicksPerSecond + kUnixEpochTicks;
}

CivilTime CivilFromTicks(int64_t ticks) {
    const int64_t secs = FloorDiv(ticks - kUnixEpochTicks, kTicksPerSecond);
    const int64_t days = FloorDiv(secs, 86400);
    // Because days was floored, rest lies within 0 to 86399 even before 1970, so no clock field
    // can be negative.
    const int64_t rest = secs - days * 86400;
    CivilTime c;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest / 60 % 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

LocalInstant LocalFromUnixMilliseconds(int64_t unix_ms) {
    LocalInstant t;
    t.utc_offset_seconds = OffsetAt(FloorDiv(unix_ms, 1000));
    t.ticks = unix_ms * kTicksPerMillisecond + kUnixEpochTicks +
              int64_t{t.utc_offset_seconds} * kTicksPerSecond;
    return t;
}

LocalInstant LocalNow() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return LocalFromUnixMilliseconds(ms);
}

std::string FormatDisplayTime(int64_t ticks) {
    const CivilTime c = CivilFromTicks(ticks);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return buf;
}

std::string FormatSavedTime(const LocalInstant& t) {
    const int32_t off = t.utc_offset_seconds;
    const int32_t mag = off < 0 ? -off : off;
    char buf[16];
    // The sign is printed apart from the magnitude, so an offset under one hour keeps it: -1800
    // gives "-00:30".
    std::snprintf(buf, sizeof buf, " %c%02d:%02d", off < 0 ? '-' : '+', mag / 3600, mag / 60 % 60);
    return FormatDisplayTime(t.ticks) + buf;
}

std::optional<LocalInstant> ParseSavedTime(std::string_view text, int32_t assume_offset_seconds) {
    const std::string s(text);
    CivilTime c;
    char sign = 0;
    int oh = 0, om = 0, used = 0;
    const int n = std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &c.year, &c.month, &c.day,
                              &c.hour, &c.minute, &c.second, &used);
    // %n is not counted in the result, so 6 means the whole date and time matched and used holds
    // its length.
    if (n != 6) return std::nullopt;
    if (c.year < 1 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour > 23 ||
        c.minute > 59 || c.second > 60 || c.hour < 0 || c.minute < 0 || c.second < 0) {
        return std::nullopt;
    }
    LocalInstant t;
    t.ticks = TicksFromCivil(c);
    t.utc_offset_seconds = assume_offset_seconds;
    const std::string rest = s.substr(static_cast<size_t>(used));
    if (rest.empty()) return t;
    int used2 = 0;
    // The remainder must be a complete offset: used2 has to reach its end, so trailing text is
    // refused. " +09:00" has 7 characters and gives 9 * 3600 = 32400 seconds.
    if (std::sscanf(rest.c_str(), " %c%2d:%2d%n", &sign, &oh, &om, &used2) != 3 ||
        (sign != '+' && sign != '-') || oh > 18 || om > 59 ||
        static_cast<size_t>(used2) != rest.size()) {
        return std::nullopt;
    }
    t.utc_offset_seconds = (sign == '-' ? -1 : 1) * (oh * 3600 + om * 60);
    return t;
}

}  // namespace dawnforge
