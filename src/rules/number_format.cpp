#include "rules/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace dawnforge {

namespace {

// A leading "0" below 10 (appended rather than prefixed: GCC 12 warns falsely on the
// "0" + string form in optimised builds).
std::string Padded(int32_t v, bool pad) {
    std::string s;
    if (pad) s = "0";
    s += std::to_string(v);
    return s;
}

std::string TwoDigits(int32_t v) {
    return Padded(v, v < 10);
}

}  // namespace

std::string FormatAmount(double gold_numb, const NumberCulture& culture) {
    // Amounts are whole; a fraction rounds half away from zero like the money format.
    // Anything that shows no digit (zero, a sliver, not a number) reads "0", never "".
    const double rounded = std::round(gold_numb);
    if (!std::isfinite(rounded) || rounded == 0.0) return "0";
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    const std::string plain = digits;
    std::string out = rounded < 0 ? "-" : "";
    const std::string sep = culture.GroupSeparator();
    for (size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && (plain.size() - i) % 3 == 0) out += sep;
        out += plain[i];
    }
    return out;
}

std::string FormatMinutesSeconds(int32_t getsec) {
    if (getsec <= 0) return "0:00";
    std::string out = TwoDigits(getsec % 3600 / 60);
    out += ":";
    out += TwoDigits(getsec % 60);
    return out;
}

std::string FormatHoursMinutesSeconds(int32_t getsec) {
    if (getsec <= 0) return "0:00";
    const int32_t h = getsec / 3600;
    std::string out = Padded(h, getsec < 36000);
    out += ":";
    out += TwoDigits(getsec % 3600 / 60);
    out += ":";
    out += TwoDigits(getsec % 60);
    return out;
}

std::string FloatText(float v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace dawnforge
