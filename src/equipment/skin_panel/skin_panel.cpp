#include "equipment/skin_panel/skin_panel.h"

#include "equipment/skin_panel/skin_bag.h"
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

SkinPanel::SkinPanel() {
    OnMessage<&SkinPanel::SelectItem>("toselect_eq");
}

void SkinPanel::Awake() {
    EquipmentPanelBase::Awake();
    RegisterInstance(this);
}

void SkinPanel::Start() {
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
    if (record().Equiped_Skin == Selected_EQ) return;
    if (skin_bag::Equip(record(), *rules(), Selected_EQ) != skin_bag::Outcome::kDone) {
        Refuse(kNotOwned, "You do not own this item yet.");
        return;
    }
    After(11);
    if (Fx()) Fx()->AudioPlay_Equip(0);
}

void SkinPanel::UpgradeSelected() {
    if (!InputOpen()) return;
    switch (skin_bag::Upgrade(record(), *rules(), Selected_EQ)) {
        case skin_bag::Outcome::kDone:
            break;
        case skin_bag::Outcome::kAtCap:
            return Refuse(kAtCap, "This is already the highest level.");
        case skin_bag::Outcome::kTooFewCopies:
            return Refuse(kFewCopies, "Not enough spare copies.");
        default:
            return Refuse(kNotOwned, "You do not own this item yet.");
    }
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
    switch (skin_bag::Break(record(), *rules(), Selected_EQ, all)) {
        case skin_bag::Outcome::kDone:
            break;
        case skin_bag::Outcome::kNoSpare:
            return Refuse(kNoSpare, "No spare copy to break.");
        default:
            return Refuse(kNotOwned, "You do not own this item yet.");
    }
    After(10);
    if (Fx()) Fx()->AudioPlay_Sell(1);
}

// A change of skin is stored at once: the weapon screen reloads the stored record before it
// sells or breaks weapons, and a skin left only in memory would be lost there.
void SkinPanel::After(int effect) {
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
    Index_This = i;
    const skin_bag::Figures f = skin_bag::Read(record(), r, i);
    rare_ins = f.rare;
    plus_ins = f.level;
    have_ins = f.have;
    max_lv = f.cap;
    price_upgrade = f.price;
    damup = f.damage_percent;
    spdup = f.speed_percent;
    tpup = f.critical_damage;
    passive = f.passive;
    const UiColor grade = Grade(r, f.rare);
    SetText(Label_Name, r.EquipmentName(EQ_TYPE, i));
    SetText(Label_Rare, r.GradeName(f.rare));
    if (Label_Name != nullptr) Label_Name->color = grade;
    if (Label_Rare != nullptr) Label_Rare->color = grade;
    for (Panel* p : Sprite_Flame) {
        if (p != nullptr) p->color = grade;
    }
    SetText(Label_Plus, f.level > 0 ? Cat("+", f.level) : "");
    SetText(Label_Have, f.have > 0 ? std::to_string(f.have) : "");
    const std::string picture = r.EquipmentSprite(EQ_TYPE, i);
    for (Sprite* s : {Sprite_EQ, Sprite_EQ_Upgrade}) {
        if (s == nullptr) continue;
        s->SetSprite(picture);
        s->color = f.owned ? UiColor{} : kGreyPicture;
    }
    SetText(Label_Dam, Cat("+", f.damage_percent, "%"));
    SetText(Label_Spd, Cat("+", f.speed_percent, "%"));
    SetText(Label_CriDam, Cat("+", f.critical_damage));
    SetText(Label_Passive, f.passive_bonus > 0
                               ? Cat("+", f.passive, "([99FF66]+", f.passive_bonus, "[-])")
                               : Cat("+", f.passive));
    SetText(Label_Price, Cat(f.have, " / ", f.price));
    SetText(Label_MaxLv, Cat("MAX LV : ", f.cap));
    SetAlpha(BTN_UPGRADE, f.have < f.price ? kUnaffordable : 1.0f);
    SetAlpha(BTN_BREAK, f.have <= 0 ? kUnaffordable : 1.0f);
    SetAlpha(BTN_BREAK_ALL, f.have <= 0 ? kUnaffordable : 1.0f);
    const bool worn = f.owned && record().Equiped_Skin == i;
    Show(BTN_EQUIP, f.owned && !worn);
    Show(OB_EQUIPED, worn);
    Show(BTN_BREAK, f.owned);
    Show(BTN_BREAK_ALL, f.owned);
    Show(BTN_UPGRADE, f.owned && f.level < f.cap);
    Show(OB_MAX, f.owned && f.level >= f.cap);
    Show(UIOB_LOCK, !f.owned);
    for (EquipmentSlotButton* b : DIV_EQ_INVENS) {
        if (b != nullptr && b->object().activeInHierarchy()) b->Redraw();
    }
}

EquipmentSlotButton::Look SkinSlotButton::Read() const {
    Look k;
    const GameRules* r = Service<GameRules>();
    const SkinPanel* panel = Service<SkinPanel>();
    if (r == nullptr || panel == nullptr || panel->Data == nullptr) return k;
    const GameData& g = panel->Data->gameData;
    const int i = Index_This;
    k.owned = At(g.Skin_Bool, i);
    k.picture = r->EquipmentSprite(SkinPanel::EQ_TYPE, i);
    k.frame = Grade(*r, r->EquipmentGrade(SkinPanel::EQ_TYPE, i));
    k.level = At(g.Skin_Lv, i);
    k.have = At(g.Skin_Have, i);
    k.selected = panel->Selected_EQ == i;
    k.equipped = g.Equiped_Skin == i;
    return k;
}

}  // namespace dawnforge
