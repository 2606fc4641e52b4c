#include "equipment/gear_panel/gear_panel.h"

#include "content/tables/data_table_manager.h"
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

void GearPanel::SelectItem(int n) {
    if (!InputOpen() || !InRange(n)) return;
    Index_This = n;
    SetUI();
    if (Fx()) Fx()->AudioPlay(0);
}

void GearPanel::EquipSelected() {
    if (!InputOpen() || !InRange(Index_This)) return;
    GameData& g = record();
    if (!At(g.Bool_Advanturer, Index_This)) {
        Refuse(kNotOwned, "You do not own this item yet.");
        return;
    }
    if (g.Now_Advanturer == Index_This) return;
    g.Now_Advanturer = Index_This;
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
    damup = a.EQ_DAM_UP;
    spdup = a.EQ_SPD_UP;
    tpup = a.EQ_TP_UP;
    const UiColor colour = GearColour(r, i);
    SetText(Label_Name, Cat("(no.", i, ") ", r.AdventurerGradeName(i)));
    if (Label_Name != nullptr) Label_Name->color = colour;
    for (Panel* f : Sprite_Flame) {
        if (f != nullptr) f->color = colour;
    }
    SetText(Label_Dam, Percent(damup));
    SetText(Label_Hp, Percent(spdup));
    SetText(Label_CriDam, Percent(tpup));
    const GameData& g = record();
    const bool owned = At(g.Bool_Advanturer, i);
    const bool worn = owned && g.Now_Advanturer == i;
    if (Sprite_EQ != nullptr) {
        Sprite_EQ->SetSprite(r.EquipmentSprite(EQ_TYPE, i));
        Sprite_EQ->color = owned ? UiColor{} : kGreyPicture;
    }
    Show(OB_EQUIPED, worn);
    Show(BTN_EQUIP, owned && !worn);
    Show(UIOB_LOCK, !owned);
    for (EquipmentSlotButton* b : DIV_EQ_INVENS) {
        if (b != nullptr && b->object().activeInHierarchy()) b->Redraw();
    }
}

EquipmentSlotButton::Look GearSlotButton::Read() const {
    Look k;
    const GameRules* r = Service<GameRules>();
    const GearPanel* panel = Service<GearPanel>();
    if (r == nullptr || panel == nullptr || panel->Data == nullptr) return k;
    const GameData& g = panel->Data->gameData;
    const int i = Index_This;
    k.owned = At(g.Bool_Advanturer, i);
    k.picture = r->EquipmentSprite(GearPanel::EQ_TYPE, i);
    k.frame = GearColour(*r, i);
    k.selected = panel->Index_This == i;
    k.equipped = g.Now_Advanturer == i;
    return k;
}

}  // namespace dawnforge
