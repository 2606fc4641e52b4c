/*
 * Shows the charm catalogue as pages of slots with one selected charm in detail. Index_This counts
 * charms from 1 and State_Tap counts pages from 0; they change independently, so turning a page
 * leaves the detail alone. Selecting a charm redraws the detail and then the slots, each of which
 * reads the selection back from the panel in CharmSlotButton::Read. Ownership is read from the
 * record on each draw and never changed here.
 */
#include "equipment/charm_panel/charm_panel.h"

#include <algorithm>
#include <utility>

#include "content/tables/data_table_manager.h"
#include "equipment/equipment_slots/collection.h"
#include "persistence/record_service.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

using namespace equipment_panel;
using record_read::Row;

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0xffffff);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.35f);

}  // namespace

CharmPanel::CharmPanel() {
    OnMessage<&CharmPanel::SelectItem>("toselect_eq");
    OnMessage<&CharmPanel::SelectPage>("totap");
}

void CharmPanel::Awake() {
    EquipmentPanelBase::Awake();
    RegisterInstance(this);
}

void CharmPanel::Start() {
    Index_This = 1;
    SetUI();
    State_Tap = 0;
    DrawPageTabs();
}

void CharmPanel::SelectItem(int n) {
    // The last valid charm is max_charm_index itself. Numbers outside 1 to that value are ignored
    // without a message.
    if (!InputOpen() || n < 1 || n > rules()->max_charm_index) return;
    Index_This = n;
    SetUI();
    RedrawButtons();
    if (Fx()) Fx()->AudioPlay(0);
}

void CharmPanel::SelectPage(int n) {
    if (n < 0 || n >= Pages()) return;
    State_Tap = n;
    DrawPageTabs();
    if (Fx()) Fx()->AudioPlay(0);
}

void CharmPanel::DrawPageTabs() {
    // Resizing keeps the flags of pages already built. While MakePage is unset no flag is set, so
    // the page can still be built on a later draw.
    built_.resize(INVEN_TAPS.size(), false);
    if (State_Tap >= 0 && static_cast<size_t>(State_Tap) < built_.size() && MakePage &&
        !built_[static_cast<size_t>(State_Tap)]) {
        // Set before the call, so a draw started from within MakePage would not build the page
        // twice.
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

void CharmPanel::SetUI() {
    const GameRules* rp = rules();
    if (rp == nullptr || Data == nullptr) return;
    const GameRules& r = *rp;
    const int i = Index_This;
    const RefCharm& c = Row(r.Tables().charm_rows, i);
    const int rare = r.EquipmentGrade(EQ_TYPE, i);
    DrawTitle(Label_Name, Label_Rare, Sprite_Flame, r.EquipmentName(EQ_TYPE, i), r.GradeName(rare),
              Grade(r, rare));
    const bool owned = collection::Read(collection::kCharms, record(), r, i).owned;
    DrawPicture(Sprite_EQ, r.EquipmentSprite(EQ_TYPE, i), owned);
    // Each of the two special abilities, where the charm has it.
    const std::pair<int, int> abilities[] = {{c.ITME_SP_1_INDEX, c.ITME_SP_1_VAL},
                                             {c.ITME_SP_2_INDEX, c.ITME_SP_2_VAL}};
    GameObject* rows[] = {OB_SP1, OB_SP2};
    Label* labels[] = {Label_SP1, Label_SP2};
    for (size_t k = 0; k < 2; ++k) {
        const auto [ability, value] = abilities[k];
        // Ability index 0 means the charm lacks it. The row is hidden and its label keeps the old
        // text unseen.
        Show(rows[k], ability > 0);
        if (ability > 0) SetText(labels[k], r.AbilityText(ability, value));
    }
    Show(UI_EQUIPED, owned);
    Show(UIOB_LOCK, !owned);
}

void CharmPanel::RedrawButtons() {
    RedrawSlots(DIV_INVENS);
}

EquipmentSlotButton::Look CharmSlotButton::Read() const {
    Look k;
    const GameRules* r = Service<GameRules>();
    const CharmPanel* panel = Service<CharmPanel>();
    // Without rules, panel or record the slot gets the default look.
    if (r == nullptr || panel == nullptr || panel->Data == nullptr) return k;
    // Slot 5 on a page with an offset of 30 stands for charm 35.
    const int i = CharmIndex();
    k.owned = collection::Read(collection::kCharms, panel->Data->gameData, *r, i).owned;
    k.picture = r->EquipmentSprite(CharmPanel::EQ_TYPE, i);
    k.frame = Grade(*r, r->EquipmentGrade(CharmPanel::EQ_TYPE, i));
    k.selected = panel->Index_This == i;
    k.equipped = k.owned;  // every owned charm is at work
    k.unowned_alpha = 0.3f;
    // A charm not owned is only faded in the list; the lock appears in the detail, through
    // UIOB_LOCK.
    k.lock_when_unowned = false;
    return k;
}

}  // namespace dawnforge
