#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/screen/battle_screen.h"

namespace dawnforge {

// The digits of the sprite numbers: how many a number has (its sign aside), the one at a
// power of ten; ShowDigits shows `shown` slots from digit `first_power` on (units first,
// the rest hidden), ShowNines every slot as a 9.
int DigitCount(int n);
int DigitAt(int n, int power);
void ShowDigits(std::vector<HudSlot>& renders, const std::array<std::string, 10>& sprites,
                int shown, int number, int first_power);
void ShowNines(std::vector<HudSlot>& renders, const std::array<std::string, 10>& sprites);

}  // namespace dawnforge
