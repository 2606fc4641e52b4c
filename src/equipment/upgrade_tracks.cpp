/*
 * Shows upgrade rows with level, value, price and button, and keeps them current. SetUI takes the
 * stored level, has Read fill a Row for it, copies that into the fields and then updates the
 * widgets. The two Read versions differ in the currency and the rules tables they use, so the
 * drawing is shared. It runs at Start, when the row is shown again and on a timer, which is how
 * changes made elsewhere in the record appear.
 */
#include "equipment/upgrade_tracks.h"

#include "equipment/weapon_inventory.h"
#include "persistence/game_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_button_message_int.h"
#include "platform/ui/widget.h"
#include "rules/data_base_script.h"
#include "rules/record_read.h"

namespace dawnforge {

Btn_Meg::Btn_Meg() {
    OnMessage<&Btn_Meg::SetNum>("SetNum");
}

void Btn_Meg::SetNum(int numb) {
    num = numb;
    // The button component on the same object keeps its own copy of the number, so both must
    // change together.
    if (auto* b = object().GetComponent<UIButtonMessageInt>()) b->num = numb;
}

// With prefix +, suffix % and numbers that print as 10 and 12, the text is "+10% -> [99ff00]+12%".
// At the cap only the current value is shown, and it takes the highlight colour.
std::string TrackValueText(const std::string& prefix, float now, float next,
                           const std::string& suffix, bool at_cap) {
    const std::string a = prefix + weapon_inventory::DamageText(now) + suffix;
    if (at_cap) return "[99ff00]" + a;
    return a + " -> [99ff00]" + prefix + weapon_inventory::DamageText(next) + suffix;
}

void Btn_Upgrade_Track::Start() {
    SetUI();
    StartBool = true;
}

// Ignored until Start has run, which does the first drawing itself.
void Btn_Upgrade_Track::OnEnable() {
    if (StartBool) SetUI();
}

void Btn_Upgrade_Track::Update() {
    Stream_Time += engine().deltaTime();
    if (Stream_Time > Time_Repeat) {
        SetUI();
        // Reset to zero instead of reduced by the interval, so after a long frame there is one
        // redraw and no catching up.
        Stream_Time = 0.0f;
    }
}

void Btn_Upgrade_Track::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance;
    if (rules == nullptr) return;
    // The level is read again each time, so the row follows the record rather than a count of its
    // own.
    This_Lv = record_read::At(rules->Record().Upgrade_Ability_Lv, Numb);
    const Row row = Read(*rules, This_Lv);
    Value_Need = row.price;
    Value_Now = row.owned;
    f_string = row.prefix;
    b_string = row.suffix;
    Now_Data = row.now;
    Next_Data = row.next;
    const bool at_cap = This_Lv >= row.cap;
    if (Label_Value != nullptr) {
        Label_Value->SetText(TrackValueText(f_string, Now_Data, Next_Data, b_string, at_cap));
    }
    if (Label_UpgradePrice != nullptr) {
        Label_UpgradePrice->SetText(rules->Get_String_Number_Gold(Value_Need));
    }
    if (Label_Lv != nullptr) Label_Lv->SetText("+" + std::to_string(This_Lv));
    if (Btn_Upgrade != nullptr) {
        // At the cap the button gives way to Btn_Max, and the track number is sent only while the
        // button is shown.
        Btn_Upgrade->object().SetActive(!at_cap);
        if (!at_cap) Btn_Upgrade->object().SendMessage("SetNum", Numb);
    }
    if (Btn_Max != nullptr) Btn_Max->SetActive(at_cap);
    // Owning exactly the price counts as enough. Too little only dims the picture to 0.4; the
    // button stays active.
    if (Sprite_Upgrade != nullptr) Sprite_Upgrade->alpha = Value_Need <= Value_Now ? 1.0f : 0.4f;
}

Btn_Upgrade_Track::Row Btn_Upgrade_Gem::Read(const DataBaseScript& r, int lv) const {
    Row row;
    row.price = r.GetData_Price_Upgrade_Gem(Numb, lv);
    row.owned = r.Record().gem;
    row.cap = r.GetData_MaxLv_Upgrade_Gem(Numb);
    const auto fb = r.GetString_Upgrade_Gem_FB(Numb);
    row.prefix = fb[0];
    row.suffix = fb[1];
    row.now = r.GetData_Upgrade_Gem(Numb, lv);
    // Also asked for at the cap, where lv + 1 lies beyond the last level; TrackValueText then
    // leaves the result out.
    row.next = r.GetData_Upgrade_Gem(Numb, lv + 1);
    return row;
}

// Same steps as the gem version, but paid from coin_boss; a new Row field has to be filled in
// both.
Btn_Upgrade_Track::Row Btn_Upgrade_Pupple::Read(const DataBaseScript& r, int lv) const {
    Row row;
    row.price = r.GetData_Price_Upgrade_Pupple(Numb, lv);
    row.owned = r.Record().coin_boss;
    row.cap = r.GetData_MaxLv_Upgrade_Pupple(Numb);
    const auto fb = r.GetString_Upgrade_Pupple_FB(Numb);
    row.prefix = fb[0];
    row.suffix = fb[1];
    row.now = r.GetData_Upgrade_Pupple(Numb, lv);
    row.next = r.GetData_Upgrade_Pupple(Numb, lv + 1);
    return row;
}

}  // namespace dawnforge
