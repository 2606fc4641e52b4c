#include "equipment/totem_panel/totem_panel.h"

#include "equipment/totem_panel/totem_bag.h"
#include "equipment/upgrade_effects/upgrade_effects.h"
#include "persistence/record_service.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

using namespace equipment_panel;
using record_read::At;

TotemPanel::TotemPanel() {
    OnMessage<&TotemPanel::SelectItem>("toselect_18");
}

void TotemPanel::Awake() {
    EquipmentPanelBase::Awake();
    RegisterInstance(this);
}

void TotemPanel::Start() {
    SetUI();
}

void TotemPanel::SelectItem(int n) {
    if (!InputOpen() || !totem_bag::InRange(*rules(), n)) return;
    selected_totem = n;
    SetUI();
    if (Fx()) Fx()->AudioPlay_Click(0);
}

void TotemPanel::EquipSelected() {
    if (!InputOpen()) return;
    if (record().Equiped_13_Tb == selected_totem) return;
    if (totem_bag::Equip(record(), *rules(), selected_totem) != totem_bag::Outcome::kDone) {
        return Refuse(kNotOwned, "You do not own this item yet.");
    }
    After(false);
    if (Fx()) Fx()->AudioPlay_Equip(0);
}

void TotemPanel::UpgradeSelected() {
    if (!InputOpen()) return;
    switch (totem_bag::Upgrade(record(), *rules(), selected_totem)) {
        case totem_bag::Outcome::kDone:
            break;
        case totem_bag::Outcome::kAtCap:
            return Refuse(kAtCap, "This is already the highest level.");
        case totem_bag::Outcome::kNoGold:
            return Refuse(kNoGold, "Not enough gold.");
        default:
            return Refuse(kNotOwned, "You do not own this item yet.");
    }
    After(true);
    if (Fx()) Fx()->AudioPlay_Upgrade(0);
}

void TotemPanel::MergeSelected() {
    if (!InputOpen()) return;
    switch (totem_bag::Merge(record(), *rules(), selected_totem)) {
        case totem_bag::Outcome::kDone:
            break;
        case totem_bag::Outcome::kLastIndex:
            return Refuse(kLastIndex, "This is the last totem: there is nothing to merge it into.");
        case totem_bag::Outcome::kTooFewCopies:
            return Refuse(kFewToMerge, "Five spare copies are needed to merge.");
        default:
            return Refuse(kNotOwned, "You do not own this item yet.");
    }
    After(true);
    if (Fx()) Fx()->AudioPlay_Upgrade(0);
}

void TotemPanel::BreakOneSpare() {
    if (!InputOpen()) return;
    switch (totem_bag::Break(record(), *rules(), selected_totem)) {
        case totem_bag::Outcome::kDone:
            break;
        case totem_bag::Outcome::kNoSpare:
            return Refuse(kNoSpare, "No spare copy to break.");
        default:
            return Refuse(kNotOwned, "You do not own this item yet.");
    }
    After(false);
    if (Fx()) Fx()->AudioPlay_Sell(1);
}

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
    if (rp == nullptr || Data == nullptr) return;
    const GameRules& r = *rp;
    const int i = selected_totem;
    const totem_bag::Figures f = totem_bag::Read(record(), r, i);
    const UiColor grade = Grade(r, f.rare);
    SetText(Label_Name, r.EquipmentName(EQ_TYPE, i));
    SetText(Label_Rare, r.GradeName(f.rare));
    if (Label_Name != nullptr) Label_Name->color = grade;
    if (Label_Rare != nullptr) Label_Rare->color = grade;
    for (Panel* p : Sprite_Flame) {
        if (p != nullptr) p->color = grade;
    }
    SetText(Label_Plus, f.owned ? Cat("+", f.level) : "");
    SetText(Label_Have, f.have > 0 ? std::to_string(f.have) : "");
    if (Sprite_EQ != nullptr) {
        Sprite_EQ->SetSprite(r.EquipmentSprite(EQ_TYPE, i));
        Sprite_EQ->color = f.owned ? UiColor{} : kGreyPicture;
    }
    if (Sprite_Merge_From != nullptr) Sprite_Merge_From->SetSprite(Cat("tb_", i));
    if (Sprite_Merge_To != nullptr) Sprite_Merge_To->SetSprite(Cat("tb_", i + 1));
    SetText(Label_Dam, Cat("+", f.damage_percent, "%"));
    SetText(Label_Hp, f.attack_bonus > 0 ? Cat("+", f.attack, "([99FF66]+", f.attack_bonus, "[-])")
                                         : Cat("+", f.attack));
    SetText(Label_Price, r.FormatAmount(f.price));
    SetText(Label_MaxLv, Cat("MAX LV : ", f.cap));
    const bool few = f.have < f.merge;
    SetText(Label_Merge, Cat(few ? "[FF4D4D]" : "[99FF66]", f.have, " / ", f.merge, "[-]"));
    SetAlpha(BTN_UPGRADE, f.price > record().gold ? kUnaffordable : 1.0f);
    SetAlpha(BTN_MERGE, few ? kUnaffordable : 1.0f);
    SetAlpha(BTN_BREAK, f.have <= 0 ? kUnaffordable : 1.0f);
    const bool worn = f.owned && record().Equiped_13_Tb == i;
    Show(BTN_EQUIP, f.owned && !worn);
    Show(OB_EQUIPED, worn);
    Show(BTN_BREAK, f.owned);
    Show(BTN_UPGRADE, f.owned && f.level < f.cap);
    Show(OB_MAX, f.owned && f.level >= f.cap);
    Show(OB_MERGE, f.owned && f.mergeable);
    Show(UIOB_LOCK, !f.owned);
    for (EquipmentSlotButton* b : totem_slot_buttons) {
        if (b != nullptr && b->object().activeInHierarchy()) b->Redraw();
    }
}

EquipmentSlotButton::Look TotemSlotButton::Read() const {
    Look k;
    const GameRules* r = Service<GameRules>();
    const TotemPanel* panel = Service<TotemPanel>();
    if (r == nullptr || panel == nullptr || panel->Data == nullptr) return k;
    const GameData& g = panel->Data->gameData;
    const int i = Index_This;
    k.owned = At(g.Eq_13_Tb_Bool, i);
    k.picture = r->EquipmentSprite(TotemPanel::EQ_TYPE, i);
    k.frame = Grade(*r, r->EquipmentGrade(TotemPanel::EQ_TYPE, i));
    k.level = At(g.Eq_13_Tb_Plus, i);
    k.have = At(g.Eq_13_Tb_Have, i);
    k.selected = panel->selected_totem == i;
    k.equipped = g.Equiped_13_Tb == i;
    return k;
}

}  // namespace dawnforge
