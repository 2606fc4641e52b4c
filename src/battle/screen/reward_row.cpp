/*
 * Recomputes the cells' anchors and offsets on every late update from the children active at that
 * moment, so showing or hiding a cell recentres the rest without any call.
 */
#include "battle/screen/reward_row.h"

#include <algorithm>
#include <vector>

#include "platform/ui/widget.h"

namespace dawnforge {

void RewardRow::LateUpdate() {
    std::vector<Widget*> shown;
    for (GameObject* c : transform().children()) {
        if (!c->activeSelf()) continue;
        if (auto* w = c->GetComponent<Widget>()) shown.push_back(w);
    }
    if (columns <= 0) {
        const float width = step * static_cast<float>(shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            shown[i]->anchor = Anchor::kCenter;
            // With step 112, three cells land at -112, 0 and 112.
            shown[i]->offset = {-width * 0.5f + step * (static_cast<float>(i) + 0.5f), 0.0f};
        }
        return;
    }
    const size_t cols = static_cast<size_t>(columns);
    for (size_t i = 0; i < shown.size(); ++i) {
        // A last row that is not full is centred too.
        const size_t row = i / cols;
        // Seven cells in 5 columns leave min(5, 7 - 5) = 2 for row 1, placed at -56 and 56 when
        // step is 112.
        const size_t in_row = std::min(cols, shown.size() - row * cols);
        const float width = step * static_cast<float>(in_row);
        const float x = -width * 0.5f + step * (static_cast<float>(i % cols) + 0.5f);
        shown[i]->anchor = Anchor::kTop;
        shown[i]->offset = {x, row_step * static_cast<float>(row)};
    }
}

}  // namespace dawnforge
