/*
 * Lets the player view skills and put them into battle slots. The panel keeps three choices: the
 * slot being filled, the skill being viewed and the list page. Handlers change one of these or the
 * saved record and then call SetUI, which redraws the whole panel from them. The list buttons read
 * the viewed skill back from the panel, so it must be set before SetUI runs.
 */
#include "equipment/character_screen/battle_skills_panel.h"

#include <algorithm>

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

namespace roster = character_roster;

namespace {

constexpr int kSkillFirst = 3155;

using ui::SetText;
using ui::Show;

void Sound(int n) {
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay(n);
}

// Hidden and shown again: the skill buttons below redraw themselves.
void Redraw(GameObject* o) {
    // An object that is switched off is left alone; toggling it would make it appear.
    if (o == nullptr || !o->activeSelf()) return;
    o->SetActive(false);
    o->SetActive(true);
}

}  // namespace

// --- SkillListButton

void SkillListButton::Redraw() {
    RecordService* data = engine().EnsureService<RecordService>();
    if (data == nullptr) return;
    const GameData& g = data->gameData;
    const BattleSkillsPanel* s = Service<BattleSkillsPanel>();
    bool in_slot = false;
    for (int t = 0; t < roster::kSlots; ++t) {
        // Index 0 stands for no skill, so it must not match an empty slot.
        in_slot = in_slot || (Skill_Index != 0 && roster::SlotSkill(g, t) == Skill_Index);
    }
    Draw("S" + std::to_string(Skill_Index), s != nullptr && s->Select_Skill_Inven == Skill_Index,
         in_slot, roster::OwnsSkill(g, Skill_Index));
}

// --- BattleSkillsPanel

BattleSkillsPanel::BattleSkillsPanel() {
    OnMessage<&BattleSkillsPanel::SelectBattleSlot>("SetSkill_Tap");
    OnMessage<&BattleSkillsPanel::ViewSkill>("SetSkin");
}

void BattleSkillsPanel::Awake() {
    RegisterInstance(this);
    ScreenController::Awake();
}

void BattleSkillsPanel::Start() {
    if (Data == nullptr) return;
    Top_numb = 0;
    Select_Tap = 0;
    Select_Skill_Inven = roster::SlotSkill(record(), 0);
    GrantHeroSkillsAndRedraw();
}

void BattleSkillsPanel::GrantHeroSkillsAndRedraw() {
    if (Data == nullptr || rules() == nullptr) return;
    // Granting comes before SetUI, which reads ownership from the same record.
    roster::GrantHeroSkills(record(), *rules());
    Save();
    SetUI();
}

void BattleSkillsPanel::SetUI() {
    const GameRules* r = rules();
    if (r == nullptr || Data == nullptr) return;
    const GameData& g = record();
    const int pages = Pages();
    for (int p = 0; p < pages; ++p) Show(UI_INVEN_SKILLS[static_cast<size_t>(p)], p == Top_numb);
    SetText(Label_Page, std::to_string(Top_numb + 1) + " / " + std::to_string(pages));
    for (int t = 0; t < roster::kSlots; ++t) {
        const SlotTab& tab = Slot_Tabs[static_cast<size_t>(t)];
        if (tab.Picture != nullptr) {
            tab.Picture->SetSprite("S" + std::to_string(roster::SlotSkill(g, t)));
        }
        Show(tab.OB_SELECTED, t == Select_Tap);
    }
    const int s = Select_Skill_Inven;
    const auto text = r->HeroSkillText(s);
    if (Sprite_Skill != nullptr) Sprite_Skill->SetSprite("S" + std::to_string(s));
    SetText(Label_Name, s != 0 ? text[0] : Text(3159, "Empty"));
    SetText(Label_Desc, text[1]);
    SetText(Label_Cooldown,
            s != 0 ? roster::CooldownText(*r, s, Text(329, "Cooldown"), Text(621, "s")) : "");
    const bool owned = roster::OwnsSkill(g, s);
    // Only the chosen slot counts here, while the list button checks all slots. A skill placed in
    // another slot can therefore still be selected for this one.
    const bool in_slot = roster::SlotSkill(g, Select_Tap) == s;
    // Exactly one of these three shows: locked, already in this slot, or available to put there.
    Show(OB_LOCK, !owned);
    Show(OB_CHOSEN, owned && in_slot);
    Show(BTN_SELECT, owned && !in_slot);
    // On the first of three pages only the right arrow shows, on the last only the left.
    Show(BTN_LEFT, Top_numb > 0);
    Show(BTN_RIGHT, Top_numb < pages - 1);
    for (GameObject* o : UI_ONOFF) Redraw(o);
}

void BattleSkillsPanel::SelectBattleSlot(int numb) {
    if (!InputOpen() || numb < 0 || numb >= roster::kSlots) return;
    Select_Tap = numb;
    // Choosing a slot also makes its current skill the viewed one.
    Select_Skill_Inven = roster::SlotSkill(record(), numb);
    SetUI();
    Sound(0);
}

void BattleSkillsPanel::ViewSkill(int numb_index) {
    if (!InputOpen() || !roster::IsSkill(numb_index)) return;
    // The chosen slot stays as it was, so PutSkillInSlot will place this skill there.
    Select_Skill_Inven = numb_index;
    SetUI();
    Sound(0);
}

void BattleSkillsPanel::PutSkillInSlot() {
    if (!InputOpen()) return;
    const int s = Select_Skill_Inven;
    // An unowned skill can be viewed but not placed; the refusal leaves the record unchanged.
    if (!roster::OwnsSkill(record(), s)) {
        Refuse(kSkillFirst, "A hero who knows this skill must join you first.");
        return;
    }
    roster::PutSkill(record(), Select_Tap, s);
    Save();
    SetUI();
    Sound(0);
}

void BattleSkillsPanel::PreviousPage() {
    if (Top_numb <= 0) return;
    --Top_numb;
    SetUI();
    Sound(0);
}

void BattleSkillsPanel::NextPage() {
    // Top_numb counts from 0, so the last page is Pages() - 1.
    if (Top_numb >= Pages() - 1) return;
    ++Top_numb;
    SetUI();
    Sound(0);
}

}  // namespace dawnforge
