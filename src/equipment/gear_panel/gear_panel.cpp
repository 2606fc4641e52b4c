/*
 * Shows one adventurer gear in detail with its list of slots and lets the player wear it.
 * Selecting and wearing both end in SetUI, which redraws the detail from the tables and the
 * record, then the slots. Index_This is the state they share: SelectItem sets it, EquipSelected
 * acts on it, and the slot buttons read it back from the registered panel.
 */
#include "equipment/gear_panel/gear_panel.h"

#include "content/tables/data_table_manager.h"
#include "equipment/equipment_slots/collection.h"
#include "persistence/record_service.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "services/effects/effect_manager.h"
#include "services/effects/upgrade_effects.h"

namespace dawnforge {

using namespace equipment_panel;
using record_read::Row;

namespace {

UiColor GearColour(const GameRules& r, int i) {
    const ColorRgba c = r.AdventurerGradeLabelColor(i);
    return {c.r, c.g, c.b, 1.0f};
}

std::string Percent(int v) {
    return Cat("+", v, "%");
}

}  // namespace

GearPanel::GearPanel() {
    OnMessage<&GearPanel::SelectItem>("toselect_eq");
}

void GearPanel::Awake() {
    EquipmentPanelBase::Awake();
    RegisterInstance(this);
}

void GearPanel::Start() {
    Index_This = 1;
    SetUI();
}

// A MAX_INDEX still at its default of 0 accepts no n at all, as the valid range is 1 to MAX_INDEX.
void GearPanel::SelectItem(int n) {
    if (!InputOpen() || !InRange(n)) return;
    Index_This = n;
    SetUI();
    if (Fx()) Fx()->AudioPlay(0);
}

void GearPanel::EquipSelected() {
    if (!InputOpen() || !InRange(Index_This)) return;
    // A result that Done turns down ends here, before the save, the effects and the sound.
    if (!Done(collection::Wear(collection::Gear(MAX_INDEX), record(), *rules(), Index_This)))
        return;
    Save();
    SetUI();
    if (UpgradeEffects* fx = Service<UpgradeEffects>()) {
        fx->PlayGearPick();
        fx->BurstOnGear(1);
    }
    if (Fx()) Fx()->AudioPlay_Equip(0);
}

void GearPanel::SetUI() {
    const GameRules* rp = rules();
    if (rp == nullptr || Data == nullptr) return;
    const GameRules& r = *rp;
    const int i = Index_This;
    const RefAdventurerGear& a = Row(r.Tables().adventurer_gear_rows, i);
    DrawTitle(Label_Name, nullptr, Sprite_Flame, Cat("(no.", i, ") ", r.AdventurerGradeName(i)), "",
              GearColour(r, i));
    SetText(Label_Dam, Percent(a.EQ_DAM_UP));
    SetText(Label_Hp, Percent(a.EQ_SPD_UP));
    SetText(Label_CriDam, Percent(a.EQ_TP_UP));
    const collection::Item item = collection::Read(collection::Gear(MAX_INDEX), record(), r, i);
    const bool owned = item.owned;
    // Exactly one of the three widgets shows: OB_EQUIPED for worn gear, BTN_EQUIP for gear owned
    // but not worn, UIOB_LOCK for gear not owned.
    const bool worn = owned && item.worn;
    DrawPicture(Sprite_EQ, r.EquipmentSprite(EQ_TYPE, i), owned);
    Show(OB_EQUIPED, worn);
    Show(BTN_EQUIP, owned && !worn);
    Show(UIOB_LOCK, !owned);
    RedrawSlots(DIV_EQ_INVENS);
}

EquipmentSlotButton::Look GearSlotButton::Read() const {
    const GearPanel* panel = Service<GearPanel>();
    if (panel == nullptr || Service<GameRules>() == nullptr) return {};
    Look k = CollectionLook(collection::Gear(panel->MAX_INDEX), panel->Data, panel->Index_This);
    // Replaces the frame from CollectionLook with this button's own gear colour; the panel's
    // Index_This above is the selected gear, not this one.
    k.frame = GearColour(*Service<GameRules>(), Index_This);
    return k;
}

}  // namespace dawnforge
