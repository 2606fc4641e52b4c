/*
 * Fills the hero information panel with ability, equipment and combat power texts worked out from
 * the game rules, and switches between its tabs. Start draws everything once; after that the texts
 * change only when SetUI_Detail or Set_Infor is called again.
 */
#include "lobby/hub/hero_info_panel.h"

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "rules/ability_panels.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

HeroInfoPanel::HeroInfoPanel() {
    OnMessage<&HeroInfoPanel::totab_infor>("totab_infor");
    // The message name differs from the method's, so senders must use "SetUI_Artifact" to refresh
    // the details.
    OnMessage<&HeroInfoPanel::SetUI_Detail>("SetUI_Artifact");
}

void HeroInfoPanel::Start() {
    // Passing the current tab applies its look without the click sound, which totab_infor plays
    // only on a change.
    totab_infor(State_Tab);
    SetUI_Detail();
    Set_Infor();
}

void HeroInfoPanel::SetUI_Detail() {
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr) return;
    const auto detail = PlayerAbility_Detail(*rules);
    // The loops run over what the rules return, so the label and sprite arrays must be at least
    // that long; null entries are skipped.
    for (size_t i = 0; i < detail.size(); ++i) {
        if (Label_Detail[i] != nullptr) Label_Detail[i]->SetText(detail[i]);
    }
    const auto etc = PlayerAbil_Etc(*rules);
    for (size_t i = 0; i < etc.size(); ++i) {
        if (Label_Etc[i] != nullptr) Label_Etc[i]->SetText(etc[i]);
    }
    const auto slots = PlayerArtifact(*rules);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (Sprite_Artifact[i] != nullptr) Sprite_Artifact[i]->SetSprite(slots[i].sprite);
        if (Label_Artifact[i] != nullptr) Label_Artifact[i]->SetText(slots[i].label);
    }
}

void HeroInfoPanel::Set_Infor() {
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr || Label_Power == nullptr) return;
    Label_Power->SetText(FormatAmount(rules->CombatPower()));
}

void HeroInfoPanel::totab_infor(int numb_) {
    if (numb_ < 0 || numb_ >= static_cast<int>(UI_Tabs.size())) return;
    // Compared before State_Tab is overwritten below, or a change could no longer be told.
    if (numb_ != State_Tab && Service<EffectManager>() != nullptr) {
        Service<EffectManager>()->AudioPlay_Click(0);
    }
    State_Tab = numb_;
    for (size_t i = 0; i < UI_Tabs.size(); ++i) {
        if (UI_Tabs[i] != nullptr) UI_Tabs[i]->SetActive(static_cast<int>(i) == State_Tab);
    }
    for (size_t i = 0; i < Sprite_Tabs.size(); ++i) {
        if (Sprite_Tabs[i] == nullptr) continue;
        Sprite_Tabs[i]->color = static_cast<int>(i) == State_Tab ? UiColor::Hex(0x7ee07e)
                                                                 : UiColor::Hex(0x8a8fa8, 0.2f);
    }
}

}  // namespace dawnforge
