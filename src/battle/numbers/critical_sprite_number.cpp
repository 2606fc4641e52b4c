/*
 * Shifts the number's parent to suit its length, then shows it whole, in thousands or as all
 * nines.
 */
#include "battle/numbers/critical_sprite_number.h"

#include "battle/numbers/sprite_digits.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widget_helpers.h"

namespace dawnforge {

void CriticalSpriteNumber::SetTextData(int GetNumber) {
    const int digits = DigitCount(GetNumber);
    if (GameObject* pos = CRI_TEXT_POS.get()) {
        Vec3 p = pos->transform().localPosition();
        // Two digits sit at x = 0; five give (5 - 2) * -0.03 = -0.09.
        p.x = static_cast<float>(digits - 2) * -0.03f;
        pos->transform().SetLocalPosition(p);
    }
    if (digits < 7) {
        ShowDigits(NumberRender, Sprite, digits, GetNumber, 0);
        ui::Show(OB_K, false);
    } else if (digits <= 9) {
        // 1234567 has 7 digits, so 4 slots starting at the thousands show 1234.
        ShowDigits(NumberRender, Sprite, digits - 3, GetNumber, 3);
        ui::Show(OB_K, true);
        ui::Show(OB_K_Deactive, false);
    } else {
        ShowNines(NumberRender, Sprite);
    }
}

}  // namespace dawnforge
