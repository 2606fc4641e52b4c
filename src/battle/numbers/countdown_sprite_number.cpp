/*
 * Draws a countdown value in sprite digits, colours the units slot and fires the "play" trigger on
 * every update.
 */
#include "battle/numbers/countdown_sprite_number.h"

#include <algorithm>

#include "battle/numbers/sprite_digits.h"
#include "battle/world/battle_sprite.h"

namespace dawnforge {

void CountdownSpriteNumber::SetTextData(int GetNumber) {
    const int digits = DigitCount(GetNumber);
    // Capped at the slot count: 123 on two slots shows 23.
    ShowDigits(NumberRender, Sprite, std::min<int>(digits, static_cast<int>(NumberRender.size())),
               GetNumber, 0);
    if (!NumberRender.empty()) {
        NumberRender[0].SetColor(GetNumber <= 5 ? hud_color::kRed : hud_color::kWhite);
    }
    if (BattleAnimator* a = AniThis.get()) a->SetTrigger("play");
}

}  // namespace dawnforge
