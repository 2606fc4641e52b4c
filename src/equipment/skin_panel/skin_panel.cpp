/*
 * Lets the player select, wear, upgrade and break skins, and draws the selected one. Each action
 * on a skin changes the record through the collection helpers and stops if Done turns the result
 * down; otherwise After saves, redraws and plays the effects, and a sound follows. Selected_EQ is
 * the state they share: the actions apply to it, SetUI draws it, and the slot buttons read it from
 * the registered panel.
 */
#include "equipment/skin_panel/skin_panel.h"

#include "equipment/equipment_slots/collection.h"
#include "equipment/skin_panel/skin_bag.h"
#include "persistence/record_service.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/effects/upgrade_effects.h"

namespace dawnforge {

using namespace equipment_panel;

SkinPanel::SkinPanel() {
    OnMessage<&SkinPanel::SelectItem>("toselect_eq");
}

void SkinPanel::Awake() {
    EquipmentPanelBase::Awake();
    RegisterInstance(this);
}

void SkinPanel::Start() {
    // Overwrites a selection made before Start.
    Selected_EQ = 1;
    SetUI();
}

void SkinPanel::SelectItem(int n) {
    if (!InputOpen() || !skin_bag::InRange(*rules(), n)) return;
    Selected_EQ = n;
    SetUI();
    if (Fx()) Fx()->AudioPlay_Click(0);
}

void SkinPanel::EquipSelected() {
    if (!InputOpen()) return;
    if (!Done(collection::Wear(collection::kSkins, record(), *rules(), Selected_EQ))) return;
    After(11);
    if (Fx()) Fx()->AudioPlay_Equip(0);
}

void SkinPanel::UpgradeSelected() {
    if (!InputOpen()) return;
    if (!Done(collection::Upgrade(collection::kSkins, record(), *rules(), Selected_EQ))) return;
    After(12);
    if (Fx()) Fx()->AudioPlay_Upgrade(0);
}

void SkinPanel::BreakOneSpare() {
    Break(false);
}

void SkinPanel::BreakAllSpares() {
    Break(true);
}

void SkinPanel::Break(bool all) {
    if (!InputOpen()) return;
    // Breaking one spare and breaking all differ only in the flag passed here.
    if (!Done(collection::Break(collection::kSkins, record(), *rules(), Selected_EQ, all))) return;
    After(10);
    if (Fx()) Fx()->AudioPlay_Sell(1);
}

// A change of skin is stored at once: the weapon screen reloads the stored record before it
// sells or breaks weapons, and a skin left only in memory would be lost there.
void SkinPanel::After(int effect) {
    // The save does not hang on UpgradeEffects: without that service only the burst and the pick
    // effect are left out. The effect number is 10 after a break, 11 after wearing and 12 after an
    // upgrade.
    Save();
    SetUI();
    if (UpgradeEffects* fx = Service<UpgradeEffects>()) {
        fx->PlaySkinPick();
        fx->BurstOnSkin(effect);
    }
}

void SkinPanel::SetUI() {
    const GameRules* rp = rules();
    if (rp == nullptr || Data == nullptr) return;
    const GameRules& r = *rp;
    const int i = Selected_EQ;
    const skin_bag::Figures f = skin_bag::Read(record(), r, i);
    DrawTitle(Label_Name, Label_Rare, Sprite_Flame, r.EquipmentName(EQ_TYPE, i),
              r.GradeName(f.rare), Grade(r, f.rare));
    SetText(Label_Plus, f.level > 0 ? Cat("+", f.level) : "");
    SetText(Label_Have, f.have > 0 ? std::to_string(f.have) : "");
    const std::string picture = r.EquipmentSprite(EQ_TYPE, i);
    DrawPicture(Sprite_EQ, picture, f.owned);
    DrawPicture(Sprite_EQ_Upgrade, picture, f.owned);
    SetText(Label_Dam, Cat("+", f.damage_percent, "%"));
    SetText(Label_Spd, Cat("+", f.speed_percent, "%"));
    SetText(Label_CriDam, Cat("+", f.critical_damage));
    // The levels' share is written only when above 0: a passive of 10 with a bonus of 30 reads
    // +10(+30) apart from the colour codes, and with no bonus just +10.
    SetText(Label_Passive, f.passive_bonus > 0
                               ? Cat("+", f.passive, "([99FF66]+", f.passive_bonus, "[-])")
                               : Cat("+", f.passive));
    SetText(Label_Price, Cat(f.have, " / ", f.price));
    SetText(Label_MaxLv, Cat("MAX LV : ", f.cap));
    // Too few spares only fade a button and do not hide it: with 2 of 3 needed, an owned skin
    // below its cap still shows BTN_UPGRADE, and a click is left to collection::Upgrade to judge.
    SetAlpha(BTN_UPGRADE, f.have < f.price ? kUnaffordable : 1.0f);
    SetAlpha(BTN_BREAK, f.have <= 0 ? kUnaffordable : 1.0f);
    SetAlpha(BTN_BREAK_ALL, f.have <= 0 ? kUnaffordable : 1.0f);
    // Ownership is required too, so a skin recorded as worn but not owned shows the lock and not
    // the worn marker.
    const bool worn = f.owned && record().Equiped_Skin == i;
    Show(BTN_EQUIP, f.owned && !worn);
    Show(OB_EQUIPED, worn);
    Show(BTN_BREAK, f.owned);
    Show(BTN_BREAK_ALL, f.owned);
    // An owned skin shows either BTN_UPGRADE or OB_MAX: with a cap of 10, level 9 gives the button
    // and level 10 the marker. A skin not owned shows neither.
    Show(BTN_UPGRADE, f.owned && f.level < f.cap);
    Show(OB_MAX, f.owned && f.level >= f.cap);
    Show(UIOB_LOCK, !f.owned);
    if (Label_Source != nullptr) Show(&Label_Source->object(), !f.owned);
    // The slots compare themselves with Selected_EQ when they draw, so this is what moves the
    // selection mark after SelectItem.
    RedrawSlots(DIV_EQ_INVENS);
}

EquipmentSlotButton::Look SkinSlotButton::Read() const {
    const SkinPanel* panel = Service<SkinPanel>();
    if (panel == nullptr) return {};
    return CollectionLook(collection::kSkins, panel->Data, panel->Selected_EQ);
}

}  // namespace dawnforge
