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

UiColor Grade(const GameRules& rules, int rare) {
    const ColorRgba c = rules.Get_Color_Star(rare);
    return {c.r, c.g, c.b, 1.0f};
}

}  // namespace equipment_panel

// --- EquipmentPanelBase

bool EquipmentPanelBase::Save() {
    if (Service<WeaponScreen>() != nullptr) return Service<WeaponScreen>()->SaveAndRefreshRedDots();
    return ScreenController::Save();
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
