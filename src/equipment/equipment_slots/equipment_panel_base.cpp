/*
 * Holds what the equipment panels and their slot buttons have in common. A panel passes the
 * outcome of a collection action to Done, which announces the wallet or tells the player the
 * reason, and Save goes through the weapon screen so the red dots follow. Slot buttons draw in two
 * steps: a subclass's Read produces a Look, usually by way of CollectionLook, and Redraw puts that
 * Look on the widgets.
 */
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

// The alpha is fixed at 1, whatever the rules' colour carries.
UiColor Grade(const GameRules& rules, int rare) {
    const ColorRgba c = rules.Get_Color_Star(rare);
    return {c.r, c.g, c.b, 1.0f};
}

void DrawTitle(Label* name, Label* grade_name, const std::array<Panel*, 2>& frame,
               std::string name_text, std::string grade_text, UiColor colour) {
    SetText(name, std::move(name_text));
    SetText(grade_name, std::move(grade_text));
    if (name != nullptr) name->color = colour;
    if (grade_name != nullptr) grade_name->color = colour;
    for (Panel* p : frame) {
        if (p != nullptr) p->color = colour;
    }
}

void DrawPicture(Sprite* picture, const std::string& sprite, bool owned) {
    if (picture == nullptr) return;
    picture->SetSprite(sprite);
    // The colour is set in both cases, since a picture greyed for one item is used again for the
    // next.
    picture->color = owned ? UiColor{} : kGreyPicture;
}

}  // namespace equipment_panel

// --- EquipmentPanelBase

bool EquipmentPanelBase::Save() {
    if (Service<WeaponScreen>() != nullptr) return Service<WeaponScreen>()->SaveAndRefreshRedDots();
    return ScreenController::Save();
}

void EquipmentPanelBase::OnEnable() {
    // The first call just raises the flag; later ones redraw.
    if (shown_before_) SetUI();
    shown_before_ = true;
}

// Neither saves nor redraws, so that is up to the caller after true. A repeated wear also returns
// false, but without a message.
bool EquipmentPanelBase::Done(collection::Outcome outcome) {
    if (outcome == collection::Outcome::kDone) {
        // The collection's rules pay on the bare record: tell the price buttons.
        if (Data != nullptr) Data->wallet().Announce();
        return true;
    }
    if (outcome != collection::Outcome::kAlreadyWorn) {
        const collection::Reason why = collection::Why(outcome);
        Refuse(why.text, why.fallback);
    }
    return false;
}

void EquipmentPanelBase::RedrawSlots(const std::vector<EquipmentSlotButton*>& slots) {
    for (EquipmentSlotButton* b : slots) {
        // Slots that are hidden keep their old look until a later redraw finds them shown.
        if (b != nullptr && b->object().activeInHierarchy()) b->Redraw();
    }
}

// --- EquipmentSlotButton

EquipmentSlotButton::Look EquipmentSlotButton::CollectionLook(const collection::Kind& kind,
                                                              const RecordService* data,
                                                              int selected) const {
    Look k;
    const GameRules* r = Service<GameRules>();
    // Without rules or record the default Look is returned: not owned, no picture, locked.
    if (r == nullptr || data == nullptr) return k;
    const collection::Item item = collection::Read(kind, data->gameData, *r, Index_This);
    k.owned = item.owned;
    k.picture = r->EquipmentSprite(kind.equipment_type, Index_This);
    k.frame = equipment_panel::Grade(*r, item.rare);
    k.level = item.level;
    k.have = item.have;
    k.selected = selected == Index_This;
    k.equipped = item.worn;
    return k;
}

void EquipmentSlotButton::Redraw() {
    using namespace equipment_panel;
    // Set again on each redraw, whether the item is owned or not.
    ACTIVE_BUTTON = true;
    const Look k = Read();
    if (Sprite_EQ != nullptr) {
        Sprite_EQ->SetSprite(k.picture);
        Sprite_EQ->color = k.owned ? UiColor{} : kGreyPicture;
    }
    for (Panel* f : Sprite_Flame) {
        if (f != nullptr) f->color = k.frame;
    }
    // Level 3 on an owned item reads "+3"; level 0 or an item not owned clears the text.
    SetText(Label_Lv, k.owned && k.level > 0 ? Cat("+", k.level) : "");
    SetText(Label_Have, k.have > 0 ? std::to_string(k.have) : "");
    Show(UIOB_LOCK, !k.owned && k.lock_when_unowned);
    Show(UI_SELECT, k.selected);
    Show(UI_EQUIP_Eq, k.equipped);
    // Fades the widget on the button's own object, on top of the grey tint the picture gets above.
    if (auto* w = object().GetComponent<Widget>()) w->alpha = k.owned ? 1.0f : k.unowned_alpha;
}

}  // namespace dawnforge
