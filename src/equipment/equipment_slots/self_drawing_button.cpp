#include "equipment/equipment_slots/self_drawing_button.h"

namespace dawnforge {

void SelfDrawingButton::Start() {
    started_ = true;
    Redraw();
}

void SelfDrawingButton::OnEnable() {
    // Before Start the references may not be wired yet; Start draws then.
    if (started_) Redraw();
}

}  // namespace dawnforge
