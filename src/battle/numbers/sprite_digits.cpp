/*
 * Splits an int into decimal digits and puts them into sprite slots, units in slot 0.
 */
#include "battle/numbers/sprite_digits.h"

namespace dawnforge {

int DigitCount(int n) {
    // Widened before negating, since the lowest int has no positive counterpart in int.
    long long v = n < 0 ? -static_cast<long long>(n) : n;
    int d = 1;
    // Zero skips the loop and counts as one digit.
    while (v >= 10) {
        v /= 10;
        ++d;
    }
    return d;
}

int DigitAt(int n, int power) {
    long long v = n < 0 ? -static_cast<long long>(n) : n;
    // For 4705 and power 2, v goes 470, 47, and the result is 7.
    for (int i = 0; i < power; ++i) v /= 10;
    return static_cast<int>(v % 10);
}

void ShowDigits(std::vector<HudSlot>& renders, const std::array<std::string, 10>& sprites,
                int shown, int number, int first_power) {
    // Clears digits left over from a longer number.
    for (HudSlot& r : renders) r.SetActive(false);
    for (int k = 0; k < shown && static_cast<size_t>(k) < renders.size(); ++k) {
        HudSlot& r = renders[static_cast<size_t>(k)];
        r.SetSprite(sprites[static_cast<size_t>(DigitAt(number, k + first_power))]);
        r.SetActive(true);
    }
}

void ShowNines(std::vector<HudSlot>& renders, const std::array<std::string, 10>& sprites) {
    for (HudSlot& r : renders) {
        r.SetSprite(sprites[9]);
        r.SetActive(true);
    }
}

}  // namespace dawnforge
