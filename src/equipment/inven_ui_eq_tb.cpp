/*
 * Shows one TB totem in detail and handles wearing it, upgrading it with gold, merging spare
 * copies and breaking them. The rules lie in tb_bag, which is given the record and reports an
 * outcome; refusals turn into messages, and successes pass through After to be saved, redrawn and
 * animated. SetUI derives the texts, dimming and visible buttons from one set of figures, then
 * redraws the active slots. These read the record themselves, so a change has to be in the record
 * before the redraw.
 */
#include "equipment/inven_ui_eq_tb.h"

#include "equipment/tb_bag.h"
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

INVEN_UI_EQ_TB::INVEN_UI_EQ_TB() {
    OnMessage<&INVEN_UI_EQ_TB::toselect_18>("toselect_18");
}

void INVEN_UI_EQ_TB::Awake() {
    EqPanelBase::Awake();
    RegisterInstance(this);
}

void INVEN_UI_EQ_TB::Start() {
    // The selection is not reset here, unlike in the charm, gear and skin panels: the detail opens
    // on whatever Selected_18_TB holds.
    SetUI();
}

void INVEN_UI_EQ_TB::toselect_18(int n) {
    if (!InputOpen() || !tb_bag::InRange(*rules(), n)) return;
    Selected_18_TB = n;
    SetUI();
    if (Fx()) Fx()->AudioPlay_Click(0);
}

void INVEN_UI_EQ_TB::toequip_18() {
    if (!InputOpen()) return;
    // The totem already worn is passed over silently, before tb_bag is asked and before anything
    // is saved.
    if (record().Equiped_13_Tb == Selected_18_TB) return;
    if (tb_bag::Equip(record(), *rules(), Selected_18_TB) != tb_bag::Outcome::kDone) {
        return Refuse(kNotOwned, "You do not own this item yet.");
    }
    After(false);
    if (Fx()) Fx()->AudioPlay_Equip(0);
}

void INVEN_UI_EQ_TB::toupgrade_18() {
    if (!InputOpen()) return;
    // Paid in gold, where a skin upgrade takes spare copies; hence a gold refusal here and none
    // for copies.
    switch (tb_bag::Upgrade(record(), *rules(), Selected_18_TB)) {
        case tb_bag::Outcome::kDone:
            break;
        case tb_bag::Outcome::kAtCap:
            return Refuse(kAtCap, "This is already the highest level.");
        case tb_bag::Outcome::kNoGold:
            return Refuse(kNoGold, "Not enough gold.");
        default:
            return Refuse(kNotOwned, "You do not own this item yet.");
    }
    After(true);
    if (Fx()) Fx()->AudioPlay_Upgrade(0);
}

void INVEN_UI_EQ_TB::tomerge_18() {
    if (!InputOpen()) return;
    switch (tb_bag::Merge(record(), *rules(), Selected_18_TB)) {
        case tb_bag::Outcome::kDone:
            break;
        case tb_bag::Outcome::kLastIndex:
            return Refuse(kLastIndex, "This is the last totem: there is nothing to merge it into.");
        case tb_bag::Outcome::kTooFewCopies:
            // The text has the number five written into it, while the merge label in SetUI takes
            // its count from the figures. If the count changes, this text must change with it.
            return Refuse(kFewToMerge, "Five spare copies are needed to merge.");
        default:
            return Refuse(kNotOwned, "You do not own this item yet.");
    }
    After(true);
    if (Fx()) Fx()->AudioPlay_Upgrade(0);
}

void INVEN_UI_EQ_TB::tobreak_18() {
    if (!InputOpen()) return;
    switch (tb_bag::Break(record(), *rules(), Selected_18_TB)) {
        case tb_bag::Outcome::kDone:
            break;
        case tb_bag::Outcome::kNoSpare:
            return Refuse(kNoSpare, "No spare copy to break.");
        default:
            return Refuse(kNotOwned, "You do not own this item yet.");
    }
    // The selection stays on this totem after a break, so the redraw shows its remaining copies
    // and dims the break button once none are left.
    After(false);
    if (Fx()) Fx()->AudioPlay_Sell(1);
}

void INVEN_UI_EQ_TB::After(bool effect) {
    Save();
    SetUI();
    if (UIEF_W_Script* fx = UIEF_W_Script::instance) {
        fx->Play_Animation_UI_TB();
        // Upgrading and merging pass true and get the extra widget effect; wearing and breaking
        // pass false and get the panel animation alone.
        if (effect) fx->MAKE_WIDGET_EF_UPGRADE_TB(0);
    }
}

void INVEN_UI_EQ_TB::SetUI() {
    const DataBaseScript* rp = rules();
    if (rp == nullptr || Data == nullptr) return;
    const DataBaseScript& r = *rp;
    const int i = Selected_18_TB;
    const tb_bag::Figures f = tb_bag::Read(record(), r, i);
    const UiColor grade = Grade(r, f.rare);
    SetText(Label_Name, r.Get_String_Equipment_Name(EQ_TYPE, i));
    SetText(Label_Rare, r.Get_String_Rare_Name(f.rare));
    if (Label_Name != nullptr) Label_Name->color = grade;
    if (Label_Rare != nullptr) Label_Rare->color = grade;
    for (Panel* p : Sprite_Flame) {
        if (p != nullptr) p->color = grade;
    }
    // An owned totem at level 0 shows "+0", while an unowned one shows nothing. The skin panel
    // differs: it leaves level 0 blank.
    SetText(Label_Plus, f.owned ? Cat("+", f.level) : "");
    SetText(Label_Have, f.have > 0 ? std::to_string(f.have) : "");
    if (Sprite_EQ != nullptr) {
        Sprite_EQ->SetSprite(r.Get_Sprite_Name_Equipment(EQ_TYPE, i));
        Sprite_EQ->color = f.owned ? UiColor{} : kGreyPicture;
    }
    if (Sprite_Merge_From != nullptr) Sprite_Merge_From->SetSprite(Cat("tb_", i));
    // Merging leads to the next index, so totem 3 shows "tb_3" turning into "tb_4". For a totem
    // that cannot be merged the name is still set, but OB_MERGE, shown further down, stays hidden.
    if (Sprite_Merge_To != nullptr) Sprite_Merge_To->SetSprite(Cat("tb_", i + 1));
    SetText(Label_Dam, Cat("+", f.damage_percent, "%"));
    SetText(Label_Hp, f.attack_bonus > 0 ? Cat("+", f.attack, "([99FF66]+", f.attack_bonus, "[-])")
                                         : Cat("+", f.attack));
    SetText(Label_Price, r.Get_String_Number_Gold(f.price));
    SetText(Label_MaxLv, Cat("MAX LV : ", f.cap));
    const bool few = f.have < f.merge;
    // With 3 copies and a merge count of 5 the text is "[FF4D4D]3 / 5[-]"; from 5 copies on it
    // switches to the 99FF66 colour. The same test dims the merge button, so text and button
    // agree.
    SetText(Label_Merge, Cat(few ? "[FF4D4D]" : "[99FF66]", f.have, " / ", f.merge, "[-]"));
    // A price equal to the gold held counts as affordable: at 500 gold, a price of 500 keeps full
    // alpha and 501 dims the button.
    SetAlpha(BTN_UPGRADE, f.price > record().gold ? kUnaffordable : 1.0f);
    SetAlpha(BTN_MERGE, few ? kUnaffordable : 1.0f);
    SetAlpha(BTN_BREAK, f.have <= 0 ? kUnaffordable : 1.0f);
    const bool worn = f.owned && record().Equiped_13_Tb == i;
    Show(BTN_EQUIP, f.owned && !worn);
    Show(OB_EQUIPED, worn);
    Show(BTN_BREAK, f.owned);
    Show(BTN_UPGRADE, f.owned && f.level < f.cap);
    Show(OB_MAX, f.owned && f.level >= f.cap);
    // Merging needs ownership as well as a mergeable totem, but not enough copies: with too few,
    // the area stays visible with its button dimmed.
    Show(OB_MERGE, f.owned && f.mergeable);
    Show(UIOB_LOCK, !f.owned);
    for (EqSlotButton* b : DIV_TB_INVENS) {
        if (b != nullptr && b->object().activeInHierarchy()) b->Redraw();
    }
}

EqSlotButton::Look BTN_TB::Read() const {
    Look k;
    const DataBaseScript* r = DataBaseScript::instance;
    const INVEN_UI_EQ_TB* panel = INVEN_UI_EQ_TB::instance;
    // The panel pointer is tested before its Data is read; if anything is absent, the slot falls
    // back to a default look.
    if (r == nullptr || panel == nullptr || panel->Data == nullptr) return k;
    const GameData& g = panel->Data->gameData;
    const int i = Index_This;
    k.owned = At(g.Eq_13_Tb_Bool, i);
    k.picture = r->Get_Sprite_Name_Equipment(INVEN_UI_EQ_TB::EQ_TYPE, i);
    k.frame = Grade(*r, r->Get_Rare_Equipments(INVEN_UI_EQ_TB::EQ_TYPE, i));
    k.level = At(g.Eq_13_Tb_Plus, i);
    k.have = At(g.Eq_13_Tb_Have, i);
    k.selected = panel->Selected_18_TB == i;
    k.equipped = g.Equiped_13_Tb == i;
    return k;
}

}  // namespace dawnforge
