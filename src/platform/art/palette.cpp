/*
 * Maps grade and gear numbers to fixed colours and mixes two integers into one hash. No state is
 * kept, so equal arguments give equal results. Gear colours fold the index to a base grade and
 * take the last three from the grade table.
 */
#include "platform/art/palette.h"

namespace dawnforge {

Color GradeColor(int grade) {
    switch (grade) {
        case 1:
            return Color::Bytes(255, 255, 255);
        case 2:
            return Color::Bytes(0, 255, 0);
        case 3:
            return Color::Bytes(0, 160, 255);
        case 4:
            return Color::Bytes(255, 0, 0);
        case 5:
            return Color::Bytes(255, 0, 255);
        case 6:
            return Color::Bytes(255, 235, 4);
        case 7:
            return Color::Bytes(199, 119, 0);
        case 11:
            return Color::Bytes(255, 164, 0);
        default:
            return Color::Bytes(255, 255, 255);
    }
}

Color AdventurerGradeColor(int index) {
    if (index < 0) return Color::Bytes(255, 255, 255);
    int g = index;
    // From 12 up the index wraps to 1..11: 12 becomes 1, while 22 leaves remainder 0 and becomes
    // 11. Index 0 is not wrapped and ends up white.
    if (index >= 12) {
        g = index % 11;
        if (g == 0) g = 11;
    }
    switch (g) {
        case 1:
            return Color::Bytes(217, 144, 127);
        case 2:
            return Color::Bytes(115, 115, 115);
        case 3:
            return Color::Bytes(140, 140, 148);
        case 4:
            return Color::Bytes(217, 184, 140);
        case 5:
            return Color::Bytes(154, 179, 196);
        case 6:
            return Color::Bytes(103, 176, 135);
        case 7:
            return Color::Bytes(206, 206, 206);
        case 8:
            return Color::Bytes(121, 154, 181);
        case 9:
            return GradeColor(5);
        case 10:
            return GradeColor(6);
        case 11:
            return GradeColor(7);
        default:
            return Color::Bytes(255, 255, 255);
    }
}

std::uint32_t ArtHash(std::uint32_t a, std::uint32_t b) {
    // The arguments fill separate halves, so (1, 2) and (2, 1) start from different values. The
    // shifts and multiplications then spread every input bit before the upper half is dropped.
    std::uint64_t x = (static_cast<std::uint64_t>(a) << 32) ^ b ^ 0x9e3779b97f4a7c15ull;
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return static_cast<std::uint32_t>(x);
}

}  // namespace dawnforge
