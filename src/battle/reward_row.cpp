/*
 * Spreads the active children that have a Widget evenly around the centre, again in each
 * LateUpdate, so hiding an icon closes its gap.
 */
#include "battle/reward_row.h"

#include <vector>

#include "platform/ui/widget.h"

namespace dawnforge {

void RewardRow::LateUpdate() {
    std::vector<Widget*> shown;
    for (GameObject* c : transform().children()) {
        if (!c->activeSelf()) continue;
        if (auto* w = c->GetComponent<Widget>()) shown.push_back(w);
    }
    const float width = step * static_cast<float>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->anchor = Anchor::kCenter;
        // With three icons and a step of 112 the offsets are -112, 0 and 112.
        shown[i]->offset = {-width * 0.5f + step * (static_cast<float>(i) + 0.5f), 0.0f};
    }
}

}  // namespace dawnforge
