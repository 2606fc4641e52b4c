// Every successful action of the equipment screens and their draws, on one shaped record:
// the record after it differs from the record before only where the action may write (what
// it paid with, the item it acted on, the slots it moved), and it did change what it is for.
// A success that also spends another currency, drops the item's lock or moves another slot
// fails here even when every figure the action is about is right.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/artifact_screen/artifact_scene.h"
#include "equipment/book/book_scene.h"
#include "equipment/draws/draw_pages.h"
#include "lobby/shop/shop_scene.h"
#include "platform/ui/ui_system.h"
#include "services/effects/effect_manager.h"
#include "support/record_diff.h"
#include "weapon_test_world.h"

namespace dawnforge {
namespace {

struct World : test::WeaponWorld {
    World() {
        engine->RegisterScene("12_Artifact", BuildArtifactScene);
        engine->RegisterScene("13_Book", BuildBookScene);
        engine->RegisterScene("4_Shop", [](Engine& e) {
            BuildShopScene(e, ShopDrawPages{BuildWeaponDraws, BuildArtifactDraws});
        });
    }
    // Null covers both no match and several matches. The test has no fallback for an ambiguous
    // name, so collection clicks in the table carry their panel, as in
    // "SelectTap_Equipment_Panel_0/toselect_eq:3".
    GameObject* Find(const std::string& path) {
        auto found = engine->GetSystem<UiSystem>().FindPath(path);
        return found.size() == 1 ? found[0] : nullptr;
    }
};

// A record with a little of everything, so that a stray write has something to change:
// every currency, weapons and artifacts with locks and levels, owned collection items.
void Shape(GameData& g) {
    // Slots 3 and 9 hold the same weapon, 61: the first unlocked, the second +5 and locked, so a
    // sale by grade has one to take and one to leave. Slot 4 is locked and sits right behind the
    // slot that is sold or broken, which shows whether a lock moves along with its weapon.
    const std::vector<weapon_bag::Slot> weapons = {
        {1, 0, false},  {21, 3, true},  {44, 1, true},  {61, 0, false}, {81, 2, true},
        {11, 0, false}, {13, 2, false}, {21, 0, false}, {44, 0, false}, {61, 5, true}};
    // Slots past the list are written empty, so the whole bag is known and an item arriving in
    // slot 10 or later shows as a change.
    for (int k = 0; k < weapon_bag::kSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        weapon_bag::Write(g, k, i < weapons.size() ? weapons[i] : weapon_bag::Slot{});
    }
    // Slot 3, which is sold and broken, has both locked and unlocked artifacts behind it. Slot 0
    // is locked and already at level 2 for the upgrade action.
    const std::vector<artifact_bag::Slot> artifacts = {
        {1, 2, true},   {11, 0, false}, {16, 4, true}, {17, 1, false},
        {37, 0, false}, {1, 0, false},  {11, 3, true}, {16, 0, false}};
    for (int k = 0; k < artifact_bag::kSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        artifact_bag::SetBag(g, k, i < artifacts.size() ? artifacts[i] : artifact_bag::Slot{});
    }
    // None of the amounts from here to the materials is zero and no two are alike, so spending
    // from the wrong field or swapping two fields shows up.
    g.gold = 1'000'000;
    g.gem = 50'000;
    g.s_key = 5'000;
    g.g_key = 700;
    g.coin_boss = 300;
    g.Skill_Stone = 40;
    g.Ticket_BossRaid = 3;
    g.player_potion = 9;
    g.Scroll_Normal = 11;
    g.Scroll_Magic = 12;
    g.Scroll_Rare = 13;
    g.Scroll_Unique = 14;
    g.Scroll_Legend = 15;
    for (int i = 0; i < 6; ++i) g.material_have[static_cast<size_t>(i)] = 20 + i;
    g.Skin_Bool[2] = true;
    g.Skin_Bool[3] = true;
    g.Skin_Have[3] = 12;
    g.Skin_Lv[3] = 3;
    // Totem 4 is the one worn, upgraded, merged and broken. Totem 5 has copies and a level as a
    // bystander: an upgrade that also touched its Eq_13_Tb_Plus would fail, as only entry 4 may
    // change.
    g.Eq_13_Tb_Bool[4] = true;
    g.Eq_13_Tb_Bool[5] = true;
    g.Eq_13_Tb_Have[4] = 11;
    g.Eq_13_Tb_Have[5] = 4;
    g.Eq_13_Tb_Plus[5] = 2;
    g.Bool_Advanturer[2] = true;
    g.EQ_Charm_Bool[2] = true;
}

// The weapons held in slots lo to hi as (index, plus, lock), sorted: what an action that only
// reorders them keeps.
std::vector<std::tuple<int, int, bool>> Weapons(const GameData& g, int lo, int hi) {
    // Sorting removes the order and skipping empty slots removes the gaps, so two lists are equal
    // exactly when the same items are held, repeats counted. Both bounds are included.
    std::vector<std::tuple<int, int, bool>> out;
    for (int k = lo; k <= hi; ++k) {
        const weapon_bag::Slot s = weapon_bag::Read(g, k);
        if (!s.empty()) out.emplace_back(s.index, s.plus, s.lock);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::tuple<int, int, bool>> Artifacts(const GameData& g, int lo, int hi) {
    std::vector<std::tuple<int, int, bool>> out;
    for (int k = lo; k <= hi; ++k) {
        const artifact_bag::Slot s = artifact_bag::Bag(g, k);
        if (!s.empty()) out.emplace_back(s.index, s.level, s.lock);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Fields that change with time or with any action whatever the player does: the play time,
// the timers that count down and the quest counters that count actions (each action's own
// counter is checked by its own tests).
const std::vector<std::string> kBookkeeping = {
    "Infor_Total_Playtime", "Saved_Time_Offline", "Delay_Stream_7Day", "Stream_Time",
    "Stream_Time_Ticket",   "Quest_Daily_Value",  "QuestLv",           "QuestLv_Normal",
    "Fast_Quest_Now_Value"};

// One row of the table: where to start, what to click, and how the record may and must differ
// afterwards. Each row runs in its own world, so rows do not depend on their order.
struct Action {
    const char* what;
    const char* scene;
    std::vector<std::string> clicks;  // "@scene" goes there first
    // A plain name covers the whole field, while an index or range covers part of it, as in
    // "gold", "Sword_Plus[1]" and "Sword_Index[3-59]". Keep entries as narrow as the action
    // allows, because whatever is listed here is no longer guarded by the diff.
    std::vector<std::string> may;     // what the action may change
    // Guards against a click that did nothing. What is listed here also has to be covered by may.
    std::vector<std::string> must;    // what it must change
    // Further checks of what it moved, on the records before and after.
    std::function<void(const GameData&, const GameData&)> also;
};

const std::vector<Action>& Actions() {
    const std::vector<std::string> sword = {"Sword_Index", "Sword_Plus", "Sword_Lock"};
    // Takes its first list by value, so it can grow without altering the second, which several
    // rows share.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    static const std::vector<Action> actions = {
        {"equip a locked weapon",
         "5_Weapon",
         {"SelectSword_Btn:4", "SetInvenArray"},
         {"Sword_Index[0-4]", "Sword_Plus[0-4]", "Sword_Lock[0-4]", "EQUIPED"},
         {"Sword_Index[0]"},
         [](const GameData& a, const GameData& b) {
             // Slot 4's weapon goes to slot 0 and the others may shift, so the five are compared
             // regardless of order. Slots from 5 up are outside may and have to stay put.
             EXPECT_EQ(Weapons(b, 0, 4), Weapons(a, 0, 4)) << "the weapons moved, flags and all";
             // Slot 0 held an unlocked weapon before and slot 4 a locked one, {81, 2, true}, so a
             // lock that stayed with the slot instead of moving with the weapon fails here.
             EXPECT_TRUE(weapon_bag::Read(b, 0).lock) << "the worn weapon keeps its lock";
         }},
        {"upgrade a locked weapon",
         "5_Weapon",
         {"SelectSword_Btn:1", "toupgrade_sword"},
         {"gold", "Sword_Plus[1]"},
         {"gold", "Sword_Plus[1]"},
         [](const GameData&, const GameData& b) { EXPECT_TRUE(weapon_bag::Read(b, 1).lock); }},
        {"lock a weapon",
         "5_Weapon",
         {"SelectSword_Btn:3", "tolock"},
         {"Sword_Lock[3]"},
         {"Sword_Lock[3]"},
         {}},
        {"unlock a weapon",
         "5_Weapon",
         {"SelectSword_Btn:2", "tounlock"},
         {"Sword_Lock[2]"},
         {"Sword_Lock[2]"},
         {}},
        {"sell a weapon",
         "5_Weapon",
         {"SelectSword_Btn:3", "tosell", "SellItem"},
         with({"gold"}, {"Sword_Index[3-59]", "Sword_Plus[3-59]", "Sword_Lock[3-59]"}),
         {"gold", "Sword_Index[3]"},
         [](const GameData& a, const GameData& b) {
             // The bag closes the gap after a sale, so slots 3 to 59 may change while 0 to 2 must
             // hold the same weapons.
             EXPECT_EQ(Weapons(b, 0, 2), Weapons(a, 0, 2));
             EXPECT_TRUE(weapon_bag::Read(b, 3).lock) << "slot 4's locked weapon moved up";
         }},
        {"break a weapon",
         "5_Weapon",
         {"SelectSword_Btn:3", "tosell", "tobreak"},
         {"s_key", "g_key", "Sword_Index[3-59]", "Sword_Plus[3-59]", "Sword_Lock[3-59]"},
         {"Sword_Index[3]"},
         [](const GameData& a, const GameData& b) {
             // The key fields are allowed to change but not required to, so what proves the break
             // is that slot 3 no longer holds weapon 61.
             EXPECT_EQ(Weapons(b, 0, 2), Weapons(a, 0, 2));
         }},
        {"sell every unlocked weapon of a grade",
         "5_Weapon",
         {"SelectSword_Btn:3", "tosell", "SellItem_All"},
         with({"gold"}, sword),
         {"gold"},
         [](const GameData& a, const GameData& b) {
             // Locked weapons all stay, with their levels.
             std::vector<std::tuple<int, int, bool>> locked_before, locked_after;
             // Filtering a sorted list keeps it sorted, so the locked weapons can be compared
             // directly even if they moved to other slots. Four are expected: 21 +3, 44 +1, 61 +5
             // and 81 +2. The 61 +5 shares its index, and so its grade, with the weapon selected
             // in slot 3, and must survive through its lock alone.
             for (const auto& w : Weapons(a, 0, 59))
                 if (std::get<2>(w)) locked_before.push_back(w);
             for (const auto& w : Weapons(b, 0, 59))
                 if (std::get<2>(w)) locked_after.push_back(w);
             EXPECT_EQ(locked_after, locked_before);
         }},
        {"draw a weapon for gold",
         "4_Shop",
         {"SelectTopBtn:1", "totap_1_itemshop:2", "BUY_WEAPON_GOLD"},
         with({"gold", "Weapon_Book", "First_Draw_Wp", "First_Draw_Wp_Rare"}, sword),
         {"gold"},
         [](const GameData& a, const GameData& b) {
             // The weapons already held stay, each with its level and lock.
             auto held = Weapons(b, 0, 59);
             // Each match is taken out of the list, so one weapon cannot stand in for two equal
             // ones. A newly drawn weapon is simply left over, as this check does not fix which
             // one comes.
             for (const auto& w : Weapons(a, 0, 59)) {
                 auto it = std::find(held.begin(), held.end(), w);
                 EXPECT_NE(it, held.end()) << std::get<0>(w) << " +" << std::get<1>(w);
                 if (it != held.end()) held.erase(it);
             }
         }},
        {"wear an artifact",
         "12_Artifact",
         {"SelectArti:4", "toequip"},
         {"Artifact_Index", "Artifact_Lv", "Artipact_Bag_Lock", "Artifact_Inven",
          "Artifact_Inven_Lv", "Artipact_Equip_Lock"},
         {"Artifact_Inven"},
         {}},
        {"upgrade a locked artifact",
         "12_Artifact",
         {"SelectArti:0", "toupgrade"},
         {"s_key", "Artifact_Lv[0]"},
         {"s_key", "Artifact_Lv[0]"},
         [](const GameData&, const GameData& b) { EXPECT_TRUE(artifact_bag::Bag(b, 0).lock); }},
        {"lock an artifact",
         "12_Artifact",
         {"SelectArti:1", "tolock"},
         {"Artipact_Bag_Lock[1]"},
         {"Artipact_Bag_Lock[1]"},
         {}},
        {"sell an artifact",
         "12_Artifact",
         {"SelectArti:3", "tosell", "tosell_end"},
         {"gold", "Artifact_Index[3-59]", "Artifact_Lv[3-59]", "Artipact_Bag_Lock[3-59]"},
         {"Artifact_Index[3]"},
         [](const GameData& a, const GameData& b) {
             EXPECT_EQ(Artifacts(b, 0, 2), Artifacts(a, 0, 2));
         }},
        {"break an artifact",
         "12_Artifact",
         {"SelectArti:3", "tosell", "tobreak"},
         {"s_key", "g_key", "Artifact_Index[3-59]", "Artifact_Lv[3-59]", "Artipact_Bag_Lock[3-59]"},
         {"Artifact_Index[3]"},
         [](const GameData& a, const GameData& b) {
             // As with weapons, both key fields may change, and must only asks that slot 3 does.
             EXPECT_EQ(Artifacts(b, 0, 2), Artifacts(a, 0, 2));
         }},
        {"draw an artifact for keys",
         "4_Shop",
         {"SelectTopBtn:1", "totap_1_itemshop:4", "BUY_ARTIPACT_SLIVER:0"},
         {"s_key", "Artifact_Index", "Artifact_Lv", "Artipact_Bag_Lock", "Artifact_Book"},
         {"s_key"},
         [](const GameData& a, const GameData& b) {
             auto held = Artifacts(b, 0, 59);
             // Same matching as for weapons: every artifact held before is looked for with its
             // level and lock, wherever it now sits.
             for (const auto& x : Artifacts(a, 0, 59)) {
                 auto it = std::find(held.begin(), held.end(), x);
                 EXPECT_NE(it, held.end()) << std::get<0>(x) << " +" << std::get<1>(x);
                 if (it != held.end()) held.erase(it);
             }
         }},
        {"wear a skin",
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:0", "SelectTap_Equipment_Panel_0/toselect_eq:3",
          "SelectTap_Equipment_Panel_0/toequip_eq"},
         {"Equiped_Skin"},
         {"Equiped_Skin"},
         {}},
        {"upgrade a skin",
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:0", "SelectTap_Equipment_Panel_0/toselect_eq:3",
          "SelectTap_Equipment_Panel_0/toupgrade_eq"},
         {"Skin_Lv[3]", "Skin_Have[3]"},
         {"Skin_Lv[3]"},
         {}},
        {"break a skin",
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:0", "SelectTap_Equipment_Panel_0/toselect_eq:3",
          "SelectTap_Equipment_Panel_0/tobreak_eq"},
         {"Skin_Have[3]"},
         {"Skin_Have[3]"},
         {}},
        {"wear a totem",
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:1", "SelectTap_Equipment_Panel_1/toselect_18:4",
          "SelectTap_Equipment_Panel_1/toequip_18"},
         {"Equiped_13_Tb"},
         {"Equiped_13_Tb"},
         {}},
        {"upgrade a totem",
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:1", "SelectTap_Equipment_Panel_1/toselect_18:4",
          "SelectTap_Equipment_Panel_1/toupgrade_18"},
         {"gold", "Eq_13_Tb_Plus[4]"},
         {"Eq_13_Tb_Plus[4]"},
         {}},
        {"merge totems",
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:1", "SelectTap_Equipment_Panel_1/toselect_18:4",
          "SelectTap_Equipment_Panel_1/tomerge_18"},
         {"Eq_13_Tb_Have", "Eq_13_Tb_Bool", "Eq_13_Tb_Book"},
         {"Eq_13_Tb_Have[4]"},
         {}},
        {"break a totem",
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:1", "SelectTap_Equipment_Panel_1/toselect_18:4",
          "SelectTap_Equipment_Panel_1/tobreak_18"},
         {"Eq_13_Tb_Have[4]"},
         {"Eq_13_Tb_Have[4]"},
         {}},
        {"wear gear",
         "5_Weapon",
         {"SelectTap:1", "SelectTap_Equipment:3", "SelectTap_Equipment_Panel_3/toselect_eq:2",
          "SelectTap_Equipment_Panel_3/toequip_eq"},
         {"Now_Advanturer"},
         {"Now_Advanturer"},
         {}},
    };
    return actions;
}

TEST(UntouchedFields, EachEquipmentActionChangesOnlyWhatItMay) {
    for (const Action& action : Actions()) {
        SCOPED_TRACE(action.what);
        World w;
        Shape(w.record());
        w.Enter("3_Lobby");
        w.Enter(action.scene);
        // A full copy, taken once the scene is open, so what entering a scene writes is not blamed
        // on the action and later changes to the live record do not reach it.
        const GameData before = w.record();
        for (const std::string& click : action.clicks) {
            if (click.front() == '@') {
                w.Enter(click.c_str() + 1);
                continue;
            }
            GameObject* o = w.Find(click);
            ASSERT_NE(o, nullptr) << click;
            std::string why;
            // A refused click stops the test here with its reason, before the diff could report it
            // as a missing change.
            ASSERT_TRUE(w.engine->GetSystem<UiSystem>().ClickObject(*o, &why))
                << click << ": " << why;
            // Time runs after each click, as a later click may need what an earlier one opened,
            // such as "tosell" before "SellItem".
            w.Run(0.05);
        }
        const GameData after = w.record();
        // A copy, because the table is shared and const; the bookkeeping fields are allowed for
        // every action but never required.
        std::vector<std::string> may = action.may;
        may.insert(may.end(), kBookkeeping.begin(), kBookkeeping.end());
        test::ExpectOnlyChanged(before, after, may, action.must);
        // Calling an empty std::function would throw, so rows that give {} are skipped.
        if (action.also) action.also(before, after);
        // What is kept is what was shown: the stored record took the same change.
        test::ExpectOnlyChanged(after, w.Stored(), kBookkeeping, {});
    }
}

}  // namespace
}  // namespace dawnforge
