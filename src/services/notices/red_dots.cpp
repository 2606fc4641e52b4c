/*
 * Works out which upgrade notices apply and shows or hides their markers. The Compute functions
 * turn the rules and the record into plain flags; the RefreshRedDots methods pass those flags to
 * the widgets. Without rules the flags are all false. Nothing here watches the record, so after a
 * change the markers stay as they are until RefreshRedDots is called.
 */
#include "services/notices/red_dots.h"

#include "persistence/game_data.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge {

using record_read::At;

RedDotState ComputeRedDots(const GameRules& rules) {
    RedDotState s;
    const GameData& r = rules.Record();
    const int32_t gold = r.gold;
    for (int n = 0; n < 8; ++n) {
        const int32_t lv = At(r.AmmoLv, n);
        // Tested before the price, so no values are looked up for a piece already at the cap.
        if (lv >= rules.MaxArmorUpgradeNumber) continue;
        const int32_t price = rules_math::Trunc(rules.ArmorValues(n, lv)[3]);
        // A price equal to the gold still counts: 100 against 100 raises the notice, 101 does not.
        if (price > gold) continue;
        s.bot_btns = s.armor = true;
        s.pieces[static_cast<size_t>(n)] = true;
    }
    const int32_t w = At(r.Sword_Index, 0);
    const int32_t l = At(r.Sword_Plus, 0);
    // The order matters: with no positive weapon index, neither the grade nor the price is asked
    // for.
    if (w > 0 && l < rules.WeaponLevelCap(rules.WeaponGrade(w)) &&
        rules.WeaponUpgradePrice(w, l) <= gold) {
        s.bot_btns = s.sword = true;
    }
    if (rules.BetterAdventurerGearOwned() || rules.BetterTotemOwned()) {
        // Raises the shared notice alone; ComputeEquipmentRedDots tells gear and totems apart.
        s.bot_btns = true;
    }
    return s;
}

EquipmentRedDotState ComputeEquipmentRedDots(const GameRules& rules) {
    EquipmentRedDotState s;
    if (rules.BetterAdventurerGearOwned()) s.equipment = s.adventurer = true;
    if (rules.BetterTotemOwned()) s.equipment = s.totems = true;
    return s;
}

void UpgradeRedDots::RefreshRedDots() {
    const GameRules* rules = Rules != nullptr ? Rules : Service<GameRules>();
    const RedDotState s = rules != nullptr ? ComputeRedDots(*rules) : RedDotState{};
    ui::Show(OB_REDON_TAP_BOT_BTNS, s.bot_btns);
    ui::Show(OB_REDON_TAP_ARMOR, s.armor);
    ui::Show(OB_REDON_TAP_SWORD, s.sword);
    // Runs over the markers, not the flags, so a shorter list is fine and a marker past the eighth
    // gets false.
    for (size_t n = 0; n < OB_REDON_TAPS.size(); ++n) {
        ui::Show(OB_REDON_TAPS[n], n < s.pieces.size() && s.pieces[n]);
    }
}

void EquipmentRedDots::RefreshRedDots() {
    const GameRules* rules = Rules != nullptr ? Rules : Service<GameRules>();
    const EquipmentRedDotState s =
        rules != nullptr ? ComputeEquipmentRedDots(*rules) : EquipmentRedDotState{};
    ui::Show(REDON_TAP_EQUIPMENT, s.equipment);
    ui::Show(REDON_TAP_EQUIPMENT_ADV, s.adventurer);
    ui::Show(REDON_TAP_EQUIPMENT_TB, s.totems);
    ui::Show(REDON_TAP_EQUIPMENT_CHARM, s.charm);
}

}  // namespace dawnforge
