/*
 * Keeps the skill and potion buttons in step with the hero and handles the speed and
 * automatic-play buttons. Update reads the hero's cool-downs each frame; to2x and toauto write the
 * choice to the preferences and to the world's settings, then refresh the options panel. Entries 0
 * to 2 are skills and entry 3 is the potion.
 */
#include "battle/screen/battle_buttons.h"

#include <algorithm>
#include <string>

#include "battle/hero/battle_hero.h"
#include "battle/screen/battle_options_panel.h"
#include "battle/world/battle_world.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/sound/sound_synth.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/widget.h"

namespace dawnforge {

void BattleButtons::Start() {
    BattleHero* p = player.get();
    if (!p) return;
    for (size_t i = 0; i < 3; ++i) {
        Sprite* icon = SkillIcon[i].get();
        const int n = p->stats.Skill_Num[i];
        if (icon) icon->SetSprite("S" + std::to_string(n));
        if (Sprite* gray = SkillSprite_Gray[i].get()) gray->SetSprite("S" + std::to_string(n));
    }
}

void BattleButtons::Update() {
    BattleHero* p = player.get();
    if (!p) return;
    for (size_t i = 0; i < 4; ++i) {
        const float cold = p->ColdTime[i];
        // The part of the cool-down still to run: 2 of 8 seconds passed gives 0.75. A cool-down of
        // 0 counts as ready.
        const float left = cold > 0.0f ? 1.0f - std::min(1.0f, p->ColdTime_Stream[i] / cold) : 0.0f;
        const bool usable = i == 3 ? p->POTION > 0 : p->Skill_Num[i] != 0;
        // An empty skill slot or an empty potion stock stays fully greyed, whatever its cool-down.
        if (Sprite* gray = SkillSprite_Gray[i].get()) gray->fillAmount = usable ? left : 1.0f;
        if (GameObject* glow = SkillEFOb[i].get()) glow->SetActive(usable && left <= 0.0f);
    }
}

void BattleButtons::to2x() {
    Click();
    PreferenceStore* s = Store();
    if (!s) return;
    const int now = s->GetInt("fastplay");
    // Cycles 0, 1, 2 and back to 0; a stored value outside that range is left alone.
    if (now >= 0 && now <= 2) s->SetInt("fastplay", (now + 1) % 3);
    if (world) world->settings.fastplay = s->GetInt("fastplay");
    if (BattleHero* p = player.get()) p->SetTime_Scale();
    if (BattleOptionsPanel* o = Service<BattleOptionsPanel>()) o->SetUI();
}

void BattleButtons::toauto() {
    Click();
    BattleHero* p = player.get();
    if (!p) return;
    p->AutoMove = !p->AutoMove;
    if (!p->AutoMove) p->moveout();
    // The stored value is inverted: 0 means automatic play is on, 1 means off. The world's copy
    // below follows the same rule.
    if (PreferenceStore* s = Store()) s->SetInt("autoplay", p->AutoMove ? 0 : 1);
    if (world) world->settings.autoplay = p->AutoMove ? 0 : 1;
    if (BattleOptionsPanel* o = Service<BattleOptionsPanel>()) o->SetUI();
}

PreferenceStore* BattleButtons::Store() const {
    return Prefs ? Prefs : engine().GetSystem<PersistenceServices>().context.store;
}

void BattleButtons::Click() {
    PreferenceStore* s = Store();
    // Any value but 0 mutes the click; without a store it still sounds.
    if (s && s->GetInt("effectoff") != 0) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kGeneral, 0));
}

}  // namespace dawnforge
