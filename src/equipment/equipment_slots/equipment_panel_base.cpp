#include "equipment/equipment_slots/equipment_panel_base.h"

#include "equipment/weapon_screen/weapon_screen.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace equipment_panel {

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

UiColor Grade(const GameRules& rules, int rare) {
    const ColorRgba c = rules.Get_Color_Star(rare);
    return {c.r, c.g, c.b, 1.0f};
}

}  // namespace equipment_panel

// --- EquipmentPanelBase

void EquipmentPanelBase::Awake() {
    if (Data == nullptr) Data = Singleton<RecordService>::Instance(engine());
}

GameData& EquipmentPanelBase::record() const {
    return Data->gameData;
}

const GameRules* EquipmentPanelBase::rules() const {
    return GameRules::instance;
}

EffectManager* EquipmentPanelBase::Fx() {
    return EffectManager::instance;
}

bool EquipmentPanelBase::InputOpen() const {
    if (Data == nullptr || rules() == nullptr) return false;
    return SessionState::instance == nullptr || SessionState::instance->input_open;
}

std::string EquipmentPanelBase::Text(int id, const char* fallback) const {
    std::string s = engine().GetSystem<Localization>().Text(id);
    return s.empty() ? std::string(fallback) : s;
}

void EquipmentPanelBase::Refuse(int text, const char* fallback) {
    if (Fx() == nullptr) return;
    Fx()->SystemMessage(Text(text, fallback), 2);
    Fx()->AudioPlay_Error();
}

void EquipmentPanelBase::Save() {
    if (WeaponScreen::instance != nullptr) {
        WeaponScreen::instance->SaveAndRefreshRedDots();
    } else if (Data != nullptr) {
        Data->SaveData();
    }
}

// --- EquipmentSlotButton

void EquipmentSlotButton::Start() {
    started_ = true;
    Redraw();
}

void EquipmentSlotButton::OnEnable() {
    if (started_) Redraw();
}

void EquipmentSlotButton::Redraw() {
    using namespace equipment_panel;
    ACTIVE_BUTTON = true;
    const Look k = Read();
    if (Sprite_EQ != nullptr) {
        Sprite_EQ->SetSprite(k.picture);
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
