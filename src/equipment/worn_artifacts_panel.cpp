/*
 * Fills the picture, level and effect line of each worn artifact and leads to the artifact screen.
 * Refresh reads the worn slots from the record held by the rules, so the panel keeps no copy that
 * could grow stale. Widgets left unwired are skipped one by one.
 */
#include "equipment/worn_artifacts_panel.h"

#include <string>

#include "equipment/artifact_bag.h"
#include "persistence/game_data.h"
#include "platform/engine/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/data_base_script.h"
#include "services/effects/effect_manager.h"
#include "services/session/state_manager.h"

namespace dawnforge {

void WornArtifactsPanel::Refresh() {
    const DataBaseScript* rules = DataBaseScript::instance;
    // Without the rules the widgets keep what they last showed.
    if (rules == nullptr) return;
    namespace bag = artifact_bag;
    // The same index picks the worn slot and its widgets, so kWorn must not exceed the three
    // entries of the widget arrays.
    for (int j = 0; j < bag::kWorn; ++j) {
        const auto k = static_cast<size_t>(j);
        const bag::Slot worn = bag::Worn(rules->Record(), j);
        if (Sprite_Artifact[k] != nullptr) {
            Sprite_Artifact[k]->SetSprite(rules->Get_Sprite_Name_Artifact_Index(worn.index));
        }
        if (Label_Artifact[k] != nullptr) {
            // Level 3 reads "+3"; an empty slot gets a blank text, which removes the level of an
            // artifact taken off.
            Label_Artifact[k]->SetText(worn.empty() ? "" : "+" + std::to_string(worn.level));
        }
        if (Label_Etc[k] == nullptr) continue;
        if (worn.empty()) {
            Label_Etc[k]->SetText("");
            continue;
        }
        // "Name: effect +value", in the artifact's grade colour.
        const bag::ArtifactFigures f = bag::Figures(*rules, worn.index, worn.level);
        Label_Etc[k]->SetText(bag::Name(*rules, worn.index) + ": " +
                              rules->GetArtifactData_Sp_Name_String(f.type) + " " +
                              bag::EffectText(f.value, f.type));
        const ColorRgba c = rules->Get_Color_By_Star(f.grade);
        // Only the grade's red, green and blue are used; alpha stays at 1 so the line is fully
        // opaque.
        Label_Etc[k]->color = {c.r, c.g, c.b, 1.0f};
    }
}

void WornArtifactsPanel::toarti() {
    if (State_Manager::instance != nullptr && !State_Manager::instance->UI_ACTIVE) return;
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay(0);
    engine().LoadScene("12_Artifact");
}

}  // namespace dawnforge
