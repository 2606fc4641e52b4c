/*
 * Keeps one upgrade track's row in step with the record. SetUI reads the level, asks the
 * subclass's Read for price, currency and values, and writes them to whichever widgets are wired.
 * Start, OnEnable and a timer in Update all lead to it.
 */
#include "equipment/weapon_screen/upgrade_track_row.h"

#include "equipment/weapon_screen/weapon_bag.h"
#include "persistence/game_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/int_message_button.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"

namespace dawnforge {

// SetUI sends this same message name, so the two strings must stay equal.
TrackUpgradeButton::TrackUpgradeButton() {
    OnMessage<&TrackUpgradeButton::SetTrackNumber>("SetNum");
}

// The click sends the number held by the button component, so it is updated along with this copy.
void TrackUpgradeButton::SetTrackNumber(int numb) {
    num = numb;
    if (auto* b = object().GetComponent<IntMessageButton>()) b->num = numb;
}

// At the cap, next is ignored. The colour tag is left open and so runs to the end of the line.
std::string TrackValueText(const std::string& prefix, float now, float next,
                           const std::string& suffix, bool at_cap) {
    const std::string a = prefix + weapon_bag::DamageText(now) + suffix;
    if (at_cap) return "[99ff00]" + a;
    return a + " -> [99ff00]" + prefix + weapon_bag::DamageText(next) + suffix;
}

void UpgradeTrackRow::Start() {
    SetUI();
    StartBool = true;
}

// Skips the draw until Start has made the first one.
void UpgradeTrackRow::OnEnable() {
    if (StartBool) SetUI();
}

void UpgradeTrackRow::Update() {
    Stream_Time += engine().deltaTime();
    // The timer restarts from zero, so the leftover fraction is dropped and redraws come slightly
    // over Time_Repeat apart.
    if (Stream_Time > Time_Repeat) {
        SetUI();
        Stream_Time = 0.0f;
    }
}

void UpgradeTrackRow::SetUI() {
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr) return;
    This_Lv = record_read::At(rules->Record().Upgrade_Ability_Lv, Numb);
    const Row row = Read(*rules, This_Lv);
    Value_Need = row.price;
    Value_Now = row.owned;
    f_string = row.prefix;
    b_string = row.suffix;
    Now_Data = row.now;
    Next_Data = row.next;
    // A level above the cap also counts as maxed.
    const bool at_cap = This_Lv >= row.cap;
    if (Label_Value != nullptr) {
        Label_Value->SetText(TrackValueText(f_string, Now_Data, Next_Data, b_string, at_cap));
    }
    if (Label_UpgradePrice != nullptr) {
        Label_UpgradePrice->SetText(rules->FormatAmount(Value_Need));
    }
    if (Label_Lv != nullptr) Label_Lv->SetText("+" + std::to_string(This_Lv));
    if (Btn_Upgrade != nullptr) {
        Btn_Upgrade->object().SetActive(!at_cap);
        if (!at_cap) Btn_Upgrade->object().SendMessage("SetNum", Numb);
    }
    if (Btn_Max != nullptr) Btn_Max->SetActive(at_cap);
    // A price equal to the amount owned is affordable.
    if (Sprite_Upgrade != nullptr) Sprite_Upgrade->alpha = Value_Need <= Value_Now ? 1.0f : 0.4f;
}

UpgradeTrackRow::Row GemUpgradeTrackRow::Read(const GameRules& r, int lv) const {
    Row row;
    row.price = r.GemUpgradePrice(Numb, lv);
    row.owned = r.Record().gem;
    row.cap = r.GemUpgradeLevelCap(Numb);
    const auto fb = r.GemUpgradeTextParts(Numb);
    row.prefix = fb[0];
    row.suffix = fb[1];
    row.now = r.GemUpgradeValue(Numb, lv);
    // Asked for even at the cap, where the value text leaves it out.
    row.next = r.GemUpgradeValue(Numb, lv + 1);
    return row;
}

UpgradeTrackRow::Row BossCoinUpgradeTrackRow::Read(const GameRules& r, int lv) const {
    Row row;
    row.price = r.BossCoinUpgradePrice(Numb, lv);
    // Differs from the gem track in its currency and rule tables; the level comes from the same
    // record array.
    row.owned = r.Record().coin_boss;
    row.cap = r.BossCoinUpgradeLevelCap(Numb);
    const auto fb = r.BossCoinUpgradeTextParts(Numb);
    row.prefix = fb[0];
    row.suffix = fb[1];
    row.now = r.BossCoinUpgradeValue(Numb, lv);
    row.next = r.BossCoinUpgradeValue(Numb, lv + 1);
    return row;
}

}  // namespace dawnforge
