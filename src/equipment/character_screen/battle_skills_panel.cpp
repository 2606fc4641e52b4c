#include "equipment/character_screen/battle_skills_panel.h"

#include <algorithm>
#include <cstdio>

#include "equipment/character_screen/character_screen.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

namespace roster = character_roster;

namespace {

constexpr int kSkillFirst = 3155;

void Show(GameObject* o, bool on) {
    if (o != nullptr && o->activeSelf() != on) o->SetActive(on);
}

void SetText(Label* l, std::string text) {
    if (l != nullptr) l->SetText(std::move(text));
}

void Sound(int n) {
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay(n);
}

// Hidden and shown again: the skill buttons below redraw themselves.
void Redraw(GameObject* o) {
    if (o == nullptr || !o->activeSelf()) return;
    o->SetActive(false);
    o->SetActive(true);
}

}  // namespace

// --- SkillListButton

void SkillListButton::Start() {
    started_ = true;
    Redraw();
}

void SkillListButton::OnEnable() {
    if (started_) Redraw();
}

void SkillListButton::Redraw() {
    RecordService* data = engine().EnsureService<RecordService>();
    if (data == nullptr) return;
    const GameData& g = data->gameData;
    const BattleSkillsPanel* s = Service<BattleSkillsPanel>();
    if (Sprite_Skill != nullptr) Sprite_Skill->SetSprite("S" + std::to_string(Skill_Index));
    Show(OB_SELECTED, s != nullptr && s->Select_Skill_Inven == Skill_Index);
    bool equipped = false;
    for (int t = 0; t < roster::kSlots; ++t) {
        equipped = equipped || (Skill_Index != 0 && roster::SlotSkill(g, t) == Skill_Index);
    }
    Show(OB_EQUIPED, equipped);
    Show(OB_LOCK, !roster::OwnsSkill(g, Skill_Index));
}

// --- BattleSkillsPanel

BattleSkillsPanel::BattleSkillsPanel() {
    OnMessage<&BattleSkillsPanel::SelectBattleSlot>("SetSkill_Tap");
    OnMessage<&BattleSkillsPanel::ViewSkill>("SetSkin");
}

void BattleSkillsPanel::Awake() {
    RegisterInstance(this);
    if (Data == nullptr) Data = engine().EnsureService<RecordService>();
}

void BattleSkillsPanel::Start() {
    if (Data == nullptr) return;
    Top_numb = 0;
    Select_Tap = 0;
    Select_Skill_Inven = roster::SlotSkill(record(), 0);
    GrantHeroSkillsAndRedraw();
}

GameData& BattleSkillsPanel::record() const {
    return Data->gameData;
}

void BattleSkillsPanel::GrantHeroSkillsAndRedraw() {
    if (Data == nullptr || Service<GameRules>() == nullptr) return;
    roster::GrantHeroSkills(record(), *Service<GameRules>());
    Data->SaveData();
    SetUI();
}

void BattleSkillsPanel::SetUI() {
    const GameRules* r = Service<GameRules>();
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
    const CharacterScreen* c = Service<CharacterScreen>();
    SetText(Label_Name, s != 0 || c == nullptr ? text[0] : c->Text(3159, "Empty"));
    SetText(Label_Desc, text[1]);
    std::string cooldown;
    if (s != 0 && c != nullptr) {
        char cd[32];
        std::snprintf(cd, sizeof cd, "%g", static_cast<double>(r->HeroSkillCooldown(s)));
        cooldown = c->Text(329, "Cooldown") + " : " + cd + c->Text(621, "s");
    }
    SetText(Label_Cooldown, cooldown);
    const bool owned = roster::OwnsSkill(g, s);
    const bool in_slot = roster::SlotSkill(g, Select_Tap) == s;
    Show(OB_LOCK, !owned);
    Show(OB_CHOSEN, owned && in_slot);
    Show(BTN_SELECT, owned && !in_slot);
    Show(BTN_LEFT, Top_numb > 0);
    Show(BTN_RIGHT, Top_numb < pages - 1);
    for (GameObject* o : UI_ONOFF) Redraw(o);
}

void BattleSkillsPanel::SelectBattleSlot(int numb) {
    if (Data == nullptr || numb < 0 || numb >= roster::kSlots) return;
    Select_Tap = numb;
    Select_Skill_Inven = roster::SlotSkill(record(), numb);
    SetUI();
    Sound(0);
}

void BattleSkillsPanel::ViewSkill(int numb_index) {
    if (Data == nullptr || !roster::IsSkill(numb_index)) return;
    Select_Skill_Inven = numb_index;
    SetUI();
    Sound(0);
}

void BattleSkillsPanel::PutSkillInSlot() {
    if (Data == nullptr) return;
    const int s = Select_Skill_Inven;
    if (!roster::OwnsSkill(record(), s)) {
        if (CharacterScreen* c = Service<CharacterScreen>()) {
            c->Refuse(kSkillFirst, "A hero who knows this skill must join you first.");
        }
        return;
    }
    roster::PutSkill(record(), Select_Tap, s);
    Data->SaveData();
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
    if (Top_numb >= Pages() - 1) return;
    ++Top_numb;
    SetUI();
    Sound(0);
}

}  // namespace dawnforge
