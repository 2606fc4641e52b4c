/*
 * Holds what the equipment panels have in common and draws their slot buttons. A subclass
 * describes its slot through Read, and Redraw turns that description into the picture, frame
 * colours, counts and marks; nothing is watched, so a changed record shows after another Redraw.
 * The panels reach the record through Data, which Awake fills in if it is empty.
 */
#include "equipment/eq_slot_panel.h"

#include "equipment/weapon_script.h"
#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/data_base_script.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/state_manager.h"

namespace dawnforge {

namespace eq_panel {

// Calls SetActive just for a real change, so a redraw does not switch an object to the state it
// already has.
void Show(GameObject* o, bool on) {
    if (o != nullptr && o->activeSelf() != on) o->SetActive(on);
}

void SetText(Label* l, std::string text) {
    if (l != nullptr) l->SetText(std::move(text));
}

void SetAlpha(GameObject* o, float alpha) {
    if (o == nullptr) return;
    if (auto* w = o->GetComponent<Widget>()) w->alpha = alpha;
}

UiColor Grade(const DataBaseScript& rules, int rare) {
    const ColorRgba c = rules.Get_Color_Star(rare);
    return {c.r, c.g, c.b, 1.0f};
}

}  // namespace eq_panel

// --- EqPanelBase

void EqPanelBase::Awake() {
    if (Data == nullptr) Data = Singleton<DataManager>::Instance(engine());
}

// Uses Data unchecked, so Awake must have run or Data must have been set before.
GameData& EqPanelBase::record() const {
    return Data->gameData;
}

const DataBaseScript* EqPanelBase::rules() const {
    return DataBaseScript::instance;
}

EffectManager* EqPanelBase::Fx() {
    return EffectManager::instance;
}

bool EqPanelBase::InputOpen() const {
    if (Data == nullptr || rules() == nullptr) return false;
    // With no State_Manager the gate counts as open; otherwise UI_ACTIVE decides.
    return State_Manager::instance == nullptr || State_Manager::instance->UI_ACTIVE;
}

std::string EqPanelBase::Text(int id, const char* fallback) const {
    std::string s = engine().GetSystem<Localization>().Text(id);
    return s.empty() ? std::string(fallback) : s;
}

void EqPanelBase::Refuse(int text, const char* fallback) {
    if (Fx() == nullptr) return;
    Fx()->SystemMessage(Text(text, fallback), 2);
    Fx()->AudioPlay_Error();
}

void EqPanelBase::Save() {
    if (Weapon_Script::instance != nullptr) {
        Weapon_Script::instance->PlayerData_Save();
    } else if (Data != nullptr) {
        Data->SaveData();
    }
}

// --- EqSlotButton

void EqSlotButton::Start() {
    started_ = true;
    Redraw();
}

void EqSlotButton::OnEnable() {
    // A show that comes before Start is skipped, since Start draws the slot anyway.
    if (started_) Redraw();
}

void EqSlotButton::Redraw() {
    using namespace eq_panel;
    ACTIVE_BUTTON = true;
    const Look k = Read();
    if (Sprite_EQ != nullptr) {
        Sprite_EQ->SetSprite(k.picture);
        // Set in both cases, so an item gained since the last draw loses its grey.
        Sprite_EQ->color = k.owned ? UiColor{} : kGreyPicture;
    }
    for (Panel* f : Sprite_Flame) {
        if (f != nullptr) f->color = k.frame;
    }
    SetText(Label_Lv, k.owned && k.level > 0 ? Cat("+", k.level) : "");
    SetText(Label_Have, k.have > 0 ? std::to_string(k.have) : "");
    Show(UIOB_LOCK, !k.owned && k.lock_when_unowned);
    Show(UI_SELECT, k.selected);
    Show(UI_EQUIP_Eq, k.equipped);
    if (auto* w = object().GetComponent<Widget>()) w->alpha = k.owned ? 1.0f : k.unowned_alpha;
}

}  // namespace dawnforge
