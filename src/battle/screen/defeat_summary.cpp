/*
 * Each time the defeat panel is enabled, copies the run's gold and gem counters from the battle
 * controller into the labels directly under each icon.
 */
#include "battle/screen/defeat_summary.h"

#include <string>

#include "battle/screen/battle_screen.h"
#include "platform/ui/label.h"

namespace dawnforge {

void DefeatSummary::OnEnable() {
    const BattleScreen* g = Service<BattleScreen>();
    if (!g) return;
    const int amounts[2] = {g->GETGOLD, g->GETGEM};
    for (size_t i = 0; i < 2; ++i) {
        GameObject* icon = icons[i].get();
        if (!icon) continue;
        // An amount of 0 hides its icon, so "+0" is written but not shown.
        icon->SetActive(amounts[i] > 0);
        for (GameObject* c : icon->transform().children()) {
            if (auto* l = c->GetComponent<Label>()) l->SetText("+" + std::to_string(amounts[i]));
        }
    }
}

}  // namespace dawnforge
