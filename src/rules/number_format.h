#pragma once

#include <cstdint>
#include <string>

namespace dawnforge {

// The number culture of the running game: grouped amounts use its thousands separator.
// The Russian switch of the culture component turns it on.
struct NumberCulture {
    bool russian = false;
    // "," by default; the Russian culture groups with a no-break space.
    const char* GroupSeparator() const { return russian ? "\xC2\xA0" : ","; }
};

// An amount without decimals, grouped in thousands ("1,234,567"); "0" for zero.
std::string FormatAmount(double gold_numb, const NumberCulture& culture = {});
// Minutes and seconds, "mm:ss" (whole hours dropped); "0:00" at or below zero.
std::string FormatMinutesSeconds(int32_t getsec);
// Hours, minutes and seconds, "hh:mm:ss"; "0:00" at or below zero.
std::string FormatHoursMinutesSeconds(int32_t getsec);

// Shortest text that reads back as the same float ("55", "7.5"), as the panels print them.
std::string FloatText(float v);

}  // namespace dawnforge
