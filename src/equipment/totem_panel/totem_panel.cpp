/*
 * Drives the totem screen: button handlers change the record through the collection functions, and
 * SetUI redraws the whole panel from it. An action that Done accepts goes through After, which
 * saves before it redraws and plays effects; a refused one returns with nothing saved. Selection
 * is held in selected_totem alone, which the slot buttons read back through the panel service to
 * draw themselves.
 */
#include "equipment/totem_panel/totem_panel.h"

#include "equipment/equipment_slots/collection.h"
#include "equipment/totem_panel/totem_bag.h"
#include "persistence/record_service.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/effects/upgrade_effects.h"

namespace dawnforge {

using namespace equipment_panel;

TotemPanel::TotemPanel() {
    // The number in the message matches EQ_TYPE, so slot buttons of the other equipment panels do
    // not select a totem.
    OnMessage<&TotemPanel::SelectItem>("toselect_18");
}

void TotemPanel::Awake() {
    EquipmentPanelBase::Awake();
    RegisterInstance(this);
}

void TotemPanel::Start() {
    SetUI();
}

// Selection is view state, so nothing is saved; an index outside the catalogue leaves the old
// selection in place.
void TotemPanel::SelectItem(int n) {
    if (!InputOpen() || !totem_bag::InRange(*rules(), n)) return;
    selected_totem = n;
    SetUI();
    if (Fx()) Fx()->AudioPlay_Click(0);
}

void TotemPanel::EquipSelected() {
    if (!InputOpen()) return;
    if (!Done(collection::Wear(collection::kTotems, record(), *rules(), selected_totem))) return;
    After(false);
    if (Fx()) Fx()->AudioPlay_Equip(0);
}

void TotemPanel::UpgradeSelected() {
    if (!InputOpen()) return;
    if (!Done(collection::Upgrade(collection::kTotems, record(), *rules(), selected_totem))) return;
    After(true);
    if (Fx()) Fx()->AudioPlay_Upgrade(0);
}

void TotemPanel::MergeSelected() {
    if (!InputOpen()) return;
    if (!Done(collection::Merge(collection::kTotems, record(), *rules(), selected_totem))) return;
    After(true);
    if (Fx()) Fx()->AudioPlay_Upgrade(0);
}

void TotemPanel::BreakOneSpare() {
    if (!InputOpen()) return;
    if (!Done(collection::Break(collection::kTotems, record(), *rules(), selected_totem, false)))
        return;
    After(false);
    if (Fx()) Fx()->AudioPlay_Sell(1);
}

// The pick animation runs for any change, while the burst is kept for levelling and merging.
void TotemPanel::After(bool effect) {
    Save();
    SetUI();
    if (UpgradeEffects* fx = Service<UpgradeEffects>()) {
        fx->PlayTotemPick();
        if (effect) fx->BurstOnTotem(0);
    }
}

void TotemPanel::SetUI() {
    const GameRules* rp = rules();
    // Without rules or record the widgets keep what they last showed.
    if (rp == nullptr || Data == nullptr) return;
    const GameRules& r = *rp;
    const int i = selected_totem;
    const totem_bag::Figures f = totem_bag::Read(record(), r, i);
    DrawTitle(Label_Name, Label_Rare, Sprite_Flame, r.EquipmentName(EQ_TYPE, i),
              r.GradeName(f.rare), Grade(r, f.rare));
    SetText(Label_Plus, f.owned ? Cat("+", f.level) : "");
    SetText(Label_Have, f.have > 0 ? std::to_string(f.have) : "");
    DrawPicture(Sprite_EQ, r.EquipmentSprite(EQ_TYPE, i), f.owned);
    if (Sprite_Merge_From != nullptr) Sprite_Merge_From->SetSprite(Cat("tb_", i));
    if (Sprite_Merge_To != nullptr) Sprite_Merge_To->SetSprite(Cat("tb_", i + 1));
    SetText(Label_Dam, Cat("+", f.damage_percent, "%"));
    // Attack 20 with a level bonus of 6 reads "+20(+6)", the bonus in green; with no bonus it is
    // just "+20".
    SetText(Label_Hp, f.attack_bonus > 0 ? Cat("+", f.attack, "([99FF66]+", f.attack_bonus, "[-])")
                                         : Cat("+", f.attack));
    SetText(Label_Price, r.FormatAmount(f.price));
    SetText(Label_MaxLv, Cat("MAX LV : ", f.cap));
    // With 3 copies of 5 needed the line is red and the merge button dimmed.
    const bool few = f.have < f.merge;
    SetText(Label_Merge, Cat(few ? "[FF4D4D]" : "[99FF66]", f.have, " / ", f.merge, "[-]"));
    // Dimming changes alpha only: a press still reaches the handler, and the collection call
    // decides.
    SetAlpha(BTN_UPGRADE, f.price > record().gold ? kUnaffordable : 1.0f);
    SetAlpha(BTN_MERGE, few ? kUnaffordable : 1.0f);
    SetAlpha(BTN_BREAK, f.have <= 0 ? kUnaffordable : 1.0f);
    // Ownership is part of the test, so a totem that is not owned shows the lock and neither the
    // equip button nor the equipped mark.
    const bool worn = f.owned && record().Equiped_13_Tb == i;
    Show(BTN_EQUIP, f.owned && !worn);
    Show(OB_EQUIPED, worn);
    Show(BTN_BREAK, f.owned);
    Show(BTN_UPGRADE, f.owned && f.level < f.cap);
    Show(OB_MAX, f.owned && f.level >= f.cap);
    Show(OB_MERGE, f.owned && f.mergeable);
    Show(UIOB_LOCK, !f.owned);
    Show(Label_Break_Note, f.owned);
    if (Label_Source != nullptr) Show(&Label_Source->object(), !f.owned);
    RedrawSlots(totem_slot_buttons);
}

EquipmentSlotButton::Look TotemSlotButton::Read() const {
    // Slots can be drawn before the panel has registered itself; they then get the default look.
    const TotemPanel* panel = Service<TotemPanel>();
    if (panel == nullptr) return {};
    return CollectionLook(collection::kTotems, panel->Data, panel->selected_totem);
}

}  // namespace dawnforge
