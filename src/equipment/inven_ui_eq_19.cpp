/*
 * Shows one adventurer gear in detail and lets the player wear it. Selecting changes what the
 * panel displays, while wearing writes the gear's index into the record, saves, redraws and then
 * plays the effects. Both paths end in SetUI, which refills the detail and redraws the active
 * slots. The slots find the panel through its registered instance and read ownership and the worn
 * index straight from the record, so the record must be changed before SetUI runs.
 */
#include "equipment/inven_ui_eq_19.h"

#include "content/data_table_manager.h"
#include "equipment/uief_w_script.h"
#include "persistence/data_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/data_base_script.h"
#include "rules/record_read.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

using namespace eq_panel;
using record_read::At;
using record_read::Row;

namespace {

// Takes red, green and blue from the grade colour and fixes alpha at 1, so the tint is opaque
// whatever the table holds.
UiColor GearColour(const DataBaseScript& r, int i) {
    const ColorRgba c = r.Get_Color_Advanturer_Grade(i);
    return {c.r, c.g, c.b, 1.0f};
}

std::string Percent(int v) {
    return Cat("+", v, "%");
}

}  // namespace

INVEN_UI_EQ_19::INVEN_UI_EQ_19() {
    OnMessage<&INVEN_UI_EQ_19::toselect_eq>("toselect_eq");
}

void INVEN_UI_EQ_19::Awake() {
    EqPanelBase::Awake();
    RegisterInstance(this);
}

void INVEN_UI_EQ_19::Start() {
    Index_This = 1;
    SetUI();
}

void INVEN_UI_EQ_19::toselect_eq(int n) {
    // InRange needs MAX_INDEX to be set: while it is 0, no n passes, because n must be at least 1
    // and at most 0.
    if (!InputOpen() || !InRange(n)) return;
    Index_This = n;
    SetUI();
    if (Fx()) Fx()->AudioPlay(0);
}

void INVEN_UI_EQ_19::toequip_eq() {
    if (!InputOpen() || !InRange(Index_This)) return;
    GameData& g = record();
    if (!At(g.Bool_Advanturer, Index_This)) {
        Refuse(kNotOwned, "You do not own this item yet.");
        return;
    }
    // Wearing the gear already worn ends silently, with no save, animation or sound.
    if (g.Now_Advanturer == Index_This) return;
    g.Now_Advanturer = Index_This;
    Save();
    SetUI();
    // The effects are optional: by now the change is saved and drawn, so a null script just skips
    // the animation.
    if (UIEF_W_Script* fx = UIEF_W_Script::instance) {
        fx->Play_Animation_UI_E19_ADV();
        fx->MAKE_WIDGET_EF_UPGRADE_E19_ADV(1);
    }
    if (Fx()) Fx()->AudioPlay_Equip(0);
}

void INVEN_UI_EQ_19::SetUI() {
    const DataBaseScript* rp = rules();
    if (rp == nullptr || Data == nullptr) return;
    const DataBaseScript& r = *rp;
    const int i = Index_This;
    const Ref19Adv& a = Row(r.Tables().ref19Adv, i);
    damup = a.EQ_DAM_UP;
    spdup = a.EQ_SPD_UP;
    tpup = a.EQ_TP_UP;
    const UiColor colour = GearColour(r, i);
    SetText(Label_Name, Cat("(no.", i, ") ", r.Get_String_Advanturer_Grade(i)));
    if (Label_Name != nullptr) Label_Name->color = colour;
    for (Panel* f : Sprite_Flame) {
        if (f != nullptr) f->color = colour;
    }
    SetText(Label_Dam, Percent(damup));
    // Label_Hp carries the EQ_SPD_UP value and Label_CriDam the EQ_TP_UP value, so follow the
    // assignments here rather than the label names.
    SetText(Label_Hp, Percent(spdup));
    SetText(Label_CriDam, Percent(tpup));
    const GameData& g = record();
    const bool owned = At(g.Bool_Advanturer, i);
    // Because worn also requires ownership, exactly one of the three below is shown: the lock for
    // unowned gear, the worn mark, or the equip button.
    const bool worn = owned && g.Now_Advanturer == i;
    if (Sprite_EQ != nullptr) {
        Sprite_EQ->SetSprite(r.Get_Sprite_Name_Equipment(EQ_TYPE, i));
        Sprite_EQ->color = owned ? UiColor{} : kGreyPicture;
    }
    Show(OB_EQUIPED, worn);
    Show(BTN_EQUIP, owned && !worn);
    Show(UIOB_LOCK, !owned);
    for (EqSlotButton* b : DIV_EQ_INVENS) {
        if (b != nullptr && b->object().activeInHierarchy()) b->Redraw();
    }
}

EqSlotButton::Look BTN_19::Read() const {
    Look k;
    const DataBaseScript* r = DataBaseScript::instance;
    const INVEN_UI_EQ_19* panel = INVEN_UI_EQ_19::instance;
    if (r == nullptr || panel == nullptr || panel->Data == nullptr) return k;
    const GameData& g = panel->Data->gameData;
    const int i = Index_This;
    k.owned = At(g.Bool_Advanturer, i);
    k.picture = r->Get_Sprite_Name_Equipment(INVEN_UI_EQ_19::EQ_TYPE, i);
    k.frame = GearColour(*r, i);
    // The selection is the one value taken from the panel itself; ownership and the worn index
    // come from the record.
    k.selected = panel->Index_This == i;
    k.equipped = g.Now_Advanturer == i;
    return k;
}

}  // namespace dawnforge
