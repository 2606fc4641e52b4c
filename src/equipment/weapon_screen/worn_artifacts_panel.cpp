/*
 * Fills the tab's sprites and labels from the worn slots of the record and, on a press, loads the
 * artifact scene; no copy of the slots is kept, so a later change to them needs another Refresh to
 * show.
 */
#include "equipment/weapon_screen/worn_artifacts_panel.h"

#include <string>

#include "equipment/artifact_screen/artifact_bag.h"
#include "persistence/game_data.h"
#include "platform/engine/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/session/session_state.h"

namespace dawnforge {

void WornArtifactsPanel::Refresh() {
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr) return;
    namespace bag = artifact_bag;
    // The widget arrays hold three entries each, so kWorn must not exceed 3.
    for (int j = 0; j < bag::kWorn; ++j) {
        const auto k = static_cast<size_t>(j);
        const bag::Slot worn = bag::Worn(rules->Record(), j);
        if (Sprite_Artifact[k] != nullptr) {
            Sprite_Artifact[k]->SetSprite(rules->ArtifactSprite(worn.index));
        }
        // Level 3 reads "+3"; an empty slot clears the old text.
        if (Label_Artifact[k] != nullptr) {
            Label_Artifact[k]->SetText(worn.empty() ? "" : "+" + std::to_string(worn.level));
        }
        if (Label_Etc[k] == nullptr) continue;
        // Stops before the figures and name are looked up for a slot with no artifact.
        if (worn.empty()) {
            Label_Etc[k]->SetText("");
            continue;
        }
        // "Name: effect +value", in the artifact's grade colour.
        const bag::ArtifactFigures f = bag::Figures(*rules, worn.index, worn.level);
        Label_Etc[k]->SetText(bag::Name(*rules, worn.index) + ": " +
                              rules->ArtifactEffectName(f.type) + " " +
                              bag::EffectText(f.value, f.type));
        const ColorRgba c = rules->GradeLabelColor(f.grade);
        // Alpha is fixed at 1, whatever the grade colour carries.
        Label_Etc[k]->color = {c.r, c.g, c.b, 1.0f};
    }
}

void WornArtifactsPanel::toarti() {
    // A missing SessionState does not block the press; closed input does.
    if (Service<SessionState>() != nullptr && !Service<SessionState>()->input_open) return;
    if (Service<EffectManager>() != nullptr) Service<EffectManager>()->AudioPlay(0);
    engine().LoadScene("12_Artifact");
}

}  // namespace dawnforge
