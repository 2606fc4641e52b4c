/*
 * Shows one charm in detail above a paged list of slots. A selection message changes the index,
 * refills the detail from the tables and the record, then redraws the slots. A tab message builds
 * its page on first use and makes it the visible one. When a slot is drawn, it reads the tables,
 * the record and the panel's current selection through the registered instance. Nothing here
 * writes to the record, so no path saves.
 */
#include "equipment/inven_ui_eq_13.h"

#include <algorithm>

#include "content/data_table_manager.h"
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

constexpr UiColor kTabOn = UiColor::Hex(0xffffff);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.35f);

}  // namespace

INVEN_UI_EQ_13::INVEN_UI_EQ_13() {
    OnMessage<&INVEN_UI_EQ_13::toselect_eq>("toselect_eq");
    OnMessage<&INVEN_UI_EQ_13::totap>("totap");
}

void INVEN_UI_EQ_13::Awake() {
    EqPanelBase::Awake();
    RegisterInstance(this);
}

void INVEN_UI_EQ_13::Start() {
    // The selection is set before SetTaps builds page 0, so slots made by MakePage can already
    // compare themselves with charm 1.
    Index_This = 1;
    SetUI();
    State_Tap = 0;
    SetTaps();
}

void INVEN_UI_EQ_13::toselect_eq(int n) {
    if (!InputOpen() || n < 1 || n > rules()->MAX_INDEX_CHARM) return;
    Index_This = n;
    SetUI();
    RedrawButtons();
    if (Fx()) Fx()->AudioPlay(0);
}

void INVEN_UI_EQ_13::totap(int n) {
    // Pages count from 0. While no page is set, Pages() is 0 and n = 0 is refused too.
    if (n < 0 || n >= Pages()) return;
    State_Tap = n;
    SetTaps();
    if (Fx()) Fx()->AudioPlay(0);
}

void INVEN_UI_EQ_13::SetTaps() {
    // Growing the list keeps the flags already set and adds false for new pages, so a built page
    // is not built again.
    built_.resize(INVEN_TAPS.size(), false);
    if (State_Tap >= 0 && static_cast<size_t>(State_Tap) < built_.size() && MakePage &&
        !built_[static_cast<size_t>(State_Tap)]) {
        // Marked before the call, so a nested SetTaps from inside MakePage would not build the
        // same page twice.
        built_[static_cast<size_t>(State_Tap)] = true;
        MakePage(State_Tap);
    }
    for (size_t p = 0; p < INVEN_TAPS.size(); ++p) {
        const bool on = static_cast<int>(p) == State_Tap;
        Show(INVEN_TAPS[p], on);
        if (p < Sprite_Taps.size() && Sprite_Taps[p] != nullptr) {
            Sprite_Taps[p]->color = on ? kTabOn : kTabOff;
        }
    }
}

void INVEN_UI_EQ_13::SetUI() {
    const DataBaseScript* rp = rules();
    if (rp == nullptr || Data == nullptr) return;
    const DataBaseScript& r = *rp;
    const int i = Index_This;
    const Ref13Charm& c = Row(r.Tables().ref13Charm, i);
    Rare_This = r.Get_Rare_Equipments(EQ_TYPE, i);
    SP_1_INDEX = c.ITME_SP_1_INDEX;
    SP_1_VALUE = c.ITME_SP_1_VAL;
    SP_2_INDEX = c.ITME_SP_2_INDEX;
    SP_2_VALUE = c.ITME_SP_2_VAL;
    const UiColor grade = Grade(r, Rare_This);
    SetText(Label_Name, r.Get_String_Equipment_Name(EQ_TYPE, i));
    SetText(Label_Rare, r.Get_String_Rare_Name(Rare_This));
    if (Label_Name != nullptr) Label_Name->color = grade;
    if (Label_Rare != nullptr) Label_Rare->color = grade;
    for (Panel* f : Sprite_Flame) {
        if (f != nullptr) f->color = grade;
    }
    const bool owned = At(record().EQ_Charm_Bool, i);
    if (Sprite_EQ != nullptr) {
        Sprite_EQ->SetSprite(r.Get_Sprite_Name_Equipment(EQ_TYPE, i));
        Sprite_EQ->color = owned ? UiColor{} : kGreyPicture;
    }
    // An index of 0 or less means the charm lacks that ability: its row is hidden, no string is
    // looked up and the label keeps its former text.
    Show(OB_SP1, SP_1_INDEX > 0);
    Show(OB_SP2, SP_2_INDEX > 0);
    if (SP_1_INDEX > 0) SetText(Label_SP1, r.Get_String_Sp_Data_All(SP_1_INDEX, SP_1_VALUE));
    if (SP_2_INDEX > 0) SetText(Label_SP2, r.Get_String_Sp_Data_All(SP_2_INDEX, SP_2_VALUE));
    Show(UI_EQUIPED, owned);
    Show(UIOB_LOCK, !owned);
}

void INVEN_UI_EQ_13::RedrawButtons() {
    for (EqSlotButton* b : DIV_INVENS) {
        if (b != nullptr && b->object().activeInHierarchy()) b->Redraw();
    }
}

EqSlotButton::Look BTN_13::Read() const {
    Look k;
    const DataBaseScript* r = DataBaseScript::instance;
    const INVEN_UI_EQ_13* panel = INVEN_UI_EQ_13::instance;
    if (r == nullptr || panel == nullptr || panel->Data == nullptr) return k;
    // With Plus_Index 30, the slot at place 4 reads charm 34. Record, tables and selection are all
    // matched against this sum, not the place on the page.
    const int i = Final_Index();
    k.owned = At(panel->Data->gameData.EQ_Charm_Bool, i);
    k.picture = r->Get_Sprite_Name_Equipment(INVEN_UI_EQ_13::EQ_TYPE, i);
    k.frame = Grade(*r, r->Get_Rare_Equipments(INVEN_UI_EQ_13::EQ_TYPE, i));
    k.selected = panel->Index_This == i;
    k.equipped = k.owned;  // every owned charm is at work
    // The gear, skin and TB slots leave this and the lock setting at their defaults.
    k.unowned_alpha = 0.3f;
    k.lock_when_unowned = false;
    return k;
}

}  // namespace dawnforge
