/*
 * Shows up to six digits as they are; from seven digits on, every slot shows a 9.
 */
#include "battle/numbers/sprite_number.h"

#include "battle/numbers/sprite_digits.h"

namespace dawnforge {

void SpriteNumber::SetTextData(int GetNumber) {
    const int digits = DigitCount(GetNumber);
    if (digits < 7) {
        ShowDigits(NumberRender, Sprite, digits, GetNumber, 0);
    } else {
        ShowNines(NumberRender, Sprite);
    }
}

}  // namespace dawnforge
