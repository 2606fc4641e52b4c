/*
 * Moves its object to the world point under the counter's centre, in LateUpdate; without a counter
 * or camera it stays put.
 */
#include "battle/pickups/collection_point.h"

#include "platform/engine/camera.h"
#include "platform/ui/widget.h"

namespace dawnforge {

void CollectionPoint::LateUpdate() {
    const Widget* w = counter.get();
    const Camera* cam = camera.get();
    if (!w || !cam) return;
    const Vec2 at = cam->ScreenToWorld(w->rect().center());
    transform().SetPosition({at.x, at.y, 0.0f});
}

}  // namespace dawnforge
