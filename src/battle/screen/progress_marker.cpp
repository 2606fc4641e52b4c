/*
 * Sets the widget's horizontal offset afresh from base each late update, so nothing accumulates.
 */
#include "battle/screen/progress_marker.h"

#include "platform/ui/widget.h"

namespace dawnforge {

void ProgressMarker::LateUpdate() {
    if (auto* w = object().GetComponent<Widget>())
        w->offset.x = base + transform().localPosition().x;
}

}  // namespace dawnforge
