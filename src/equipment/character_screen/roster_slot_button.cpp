/*
 * Puts a list button's picture and its selected, chosen and locked markers on screen, from values
 * the subclass has read.
 */
#include "equipment/character_screen/roster_slot_button.h"

#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"

namespace dawnforge {

void RosterSlotButton::Draw(const std::string& picture, bool selected, bool chosen, bool owned) {
    if (Picture != nullptr) Picture->SetSprite(picture);
    ui::Show(OB_SELECTED, selected);
    ui::Show(OB_CHOSEN, chosen);
    ui::Show(OB_LOCK, !owned);
}

}  // namespace dawnforge
