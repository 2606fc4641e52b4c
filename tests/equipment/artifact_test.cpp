/*
 * Tests artifacts at three levels: the bag rules called directly on the record, the artifact
 * screen driven by clicks and direct calls, and the book of things once owned. Each test boots its
 * own game world, fills the record before the lobby is entered, then goes to the scene it needs.
 * Results are read back from the record, the stored copy, the screen's state and the labels shown.
 * An artifact sits either in a bag slot or in a worn slot, and the screen's focus is on one of the
 * two, with 999 standing for the worn side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/artifact_screen/artifact_scene.h"
#include "equipment/artifact_screen/artifact_screen.h"
#include "equipment/book/book_scene.h"
#include "equipment/book/book_screen.h"
#include "rules/game_rules/game_rules.h"
#include "weapon_test_world.h"

namespace dawnforge {
namespace {

namespace bag = artifact_bag;
using test::WeaponWorld;

// The game booted with the artifact screen and the book registered; `setup` shapes the
// record before the lobby is entered.
struct World : WeaponWorld {
    // The order matters: both scenes are registered before a test can enter them, and setup runs
    // before the first scene is built from the record. When a Screen is being made, setup runs
    // before its own constructor body, so it can't use the artifact screen yet.
    explicit World(const std::function<void(World&)>& setup = {}) {
        engine->RegisterScene("12_Artifact", BuildArtifactScene);
        engine->RegisterScene("13_Book", BuildBookScene);
        if (setup) setup(*this);
        Enter("3_Lobby");
    }
    const GameRules& rules() { return *GameRules::instance; }
    // Dereferenced without a check, so call it only once 12_Artifact has been entered.
    ArtifactScreen& as() { return *ArtifactScreen::intance; }
    // Writes every bag slot, not just those listed: the ones past the end of the list become
    // empty. Anything put into the bag by hand must therefore come after this call.
    void Bag(const std::vector<bag::Slot>& slots) {
        for (int k = 0; k < bag::kSlots; ++k) {
            const size_t i = static_cast<size_t>(k);
            bag::SetBag(record(), k, i < slots.size() ? slots[i] : bag::Slot{});
        }
    }
    std::vector<int> BagIndexes() {
        std::vector<int> out;
        for (int k = 0; k < bag::kSlots; ++k) out.push_back(bag::Bag(record(), k).index);
        while (!out.empty() && out.back() == 0) out.pop_back();
        return out;
    }
};

// Amulet 1 (grade 1, HP 5), Band 11 (grade 2, damage 8), Chalice 16 (grade 2, life steal 2),
// Amulet 17 (grade 3, HP 12), Fang 37 (grade 5, critical damage 40).
TEST(ArtifactRules, EffectPricesAndCapsByTypeAndLevel) {
    World w;
    struct Case {
        int index, level, grade, cap, value;
        std::optional<int> next;
        int upgrade_keys, sell_gold;
        const char* shown;
    };
    // Up to grade 3 the keys are 5 x grade x (level + 1) squared: 5 x 2 x 7 x 7 = 490 for Band 11
    // at level 6. The grade 5 rows expect more: ten times 5 x 5 x 11 x 11 = 3,025 at level 10, and
    // twice 5 x 5 x 12 x 12 = 3,600 at level 11. Gold goes by grade and not by level: artifact 1
    // brings 30 at levels 0, 4 and 5. At the cap there is no next value.
    const Case cases[] = {
        {1, 0, 1, 5, 5, 5, 5, 30, "+5%"},    // 5 + trunc(1 x 0.5) = 5
        {1, 4, 1, 5, 7, 7, 125, 30, "+7%"},  // 5 + trunc(4 x 0.5) = 7; at 5 also 7
        {1, 5, 1, 5, 7, std::nullopt, 180, 30, "+7%"},
        {11, 6, 2, 7, 12, 13, 490, 130, "+12%"},   // 8 + trunc(6 x 0.8) = 12
        {16, 3, 2, 7, 3, 4, 160, 130, "+3"},       // life steal: 2 + trunc(1.5), no percent
        {17, 7, 3, 10, 20, 21, 960, 430, "+20%"},  // 12 + trunc(8.4) = 20
        {37, 10, 5, 25, 80, 84, 30250, 1630, "+80%"},
        {37, 11, 5, 25, 84, 88, 7200, 1630, "+84%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.level));
        const bag::ArtifactFigures f = bag::Figures(w.rules(), c.index, c.level);
        EXPECT_EQ(f.grade, c.grade);
        EXPECT_EQ(f.cap, c.cap);
        EXPECT_EQ(f.value, c.value);
        EXPECT_EQ(f.next_value, c.next);
        EXPECT_EQ(f.price_upgrade, c.upgrade_keys);
        EXPECT_EQ(f.price_sell, c.sell_gold);
        EXPECT_EQ(bag::EffectText(f.value, f.type), c.shown);
    }
}

// Wear takes the worn slot first and the bag slot second. The bag slot counts positions as they
// are at the time of the call, so after the first move 37 is found at 2, no longer at 3.
TEST(ArtifactRules, WearingSwapsOrClosesTheBag) {
    World w;
    w.Bag({{1, 2, false}, {11, 0, true}, {17, 3, false}, {37, 1, false}});
    // Into an empty worn slot: the bag closes up behind the artifact that left it.
    ASSERT_TRUE(bag::Wear(w.record(), 1, 1));
    EXPECT_EQ(bag::Worn(w.record(), 1).index, 11);
    EXPECT_TRUE(bag::Worn(w.record(), 1).lock);
    EXPECT_EQ(w.BagIndexes(), (std::vector<int>{1, 17, 37}));
    // Into an occupied one: the two trade places with their levels and locks.
    ASSERT_TRUE(bag::Wear(w.record(), 1, 2));
    EXPECT_EQ(bag::Worn(w.record(), 1).index, 37);
    const bag::Slot back = bag::Bag(w.record(), 2);
    EXPECT_EQ(back.index, 11);
    EXPECT_EQ(back.level, 0);
    EXPECT_TRUE(back.lock);
    // Nothing to wear, or no such slot: no change.
    EXPECT_FALSE(bag::Wear(w.record(), 0, 3));
    // There is no worn slot 3, though bag slot 0 does hold an artifact; the next call has a good
    // worn slot and a bag slot out of range.
    EXPECT_FALSE(bag::Wear(w.record(), 3, 0));
    EXPECT_FALSE(bag::Wear(w.record(), 0, 60));
    EXPECT_EQ(w.BagIndexes(), (std::vector<int>{1, 17, 11}));
}

TEST(ArtifactRules, BulkTakesOnlyUnlockedBagArtifactsOfTheGrade) {
    World w;
    // Of the grade 2 artifacts 11, 9 and 13 count, while 16 is locked and 1 is of grade 1. Level 2
    // on artifact 9 adds nothing to the 130 gold each.
    w.Bag({{11, 0, false}, {1, 0, false}, {16, 4, true}, {9, 2, false}, {13, 0, false}});
    bag::SetWorn(w.record(), 0, {12, 0, false});  // grade 2, worn: never in the bulk
    const bag::BulkPreview p = bag::Preview(w.record(), w.rules(), 2, true);
    EXPECT_EQ(p.count, 3);
    EXPECT_EQ(p.gold, 3 * 130);
    // The keys are checked as a range, 3 to 11 for each artifact, so 9 to 33 for the three.
    EXPECT_GE(p.keys[0], 3 * 3);
    EXPECT_LE(p.keys[0], 3 * 11);
    EXPECT_EQ(p.keys[1], 0);
    EXPECT_EQ(bag::RemoveAllOfGrade(w.record(), w.rules(), 2), 3);
    EXPECT_EQ(w.BagIndexes(), (std::vector<int>{1, 16}));
    EXPECT_EQ(bag::Worn(w.record(), 0).index, 12);
}

// --- the screen

struct Screen : World {
    explicit Screen(const std::function<void(World&)>& setup = {}) : World(setup) {
        Enter("12_Artifact");
    }
};

// Worn slot 0 is empty here while slot 1 holds an artifact: the focus still starts on slot 0, and
// the level label of slot 1 is filled in without being chosen.
TEST(ArtifactScreen, StartsOnTheFirstWornSlot) {
    Screen w([](World& s) {
        s.Bag({{17, 7, false}});
        bag::SetWorn(s.record(), 1, {37, 2, true});
    });
    EXPECT_EQ(w.as().Artifact_Numb_State, 999);
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Name"), "NONE");
    EXPECT_FALSE(w.Shown("toupgrade"));
    EXPECT_FALSE(w.Shown("tolock"));
    EXPECT_FALSE(w.Shown("tosell"));
    EXPECT_FALSE(w.Shown("toequip"));
    EXPECT_TRUE(w.Shown("OB_EQUIPED"));
    EXPECT_EQ(w.Text("Label_Page"), "(1/5)");
    EXPECT_FALSE(w.Shown("toleft"));
    EXPECT_TRUE(w.Shown("toright"));
    EXPECT_EQ(w.Text("tochangetop:1/Level"), "+2");

    ASSERT_TRUE(w.Click("SelectArti:0"));
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Name"), "(no.17) Amulet of the Sage");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Value"), "+20%");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Next"), "+21%");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_MaxLv"), "MAX LV : 10");
    EXPECT_EQ(w.Text("toupgrade/Label_Price"), "960");
    EXPECT_FLOAT_EQ(w.Alpha("toupgrade"), 0.3f);
    EXPECT_TRUE(w.Shown("toequip"));
    EXPECT_TRUE(w.Shown("tosell"));
    // An empty bag slot sends nothing.
    ASSERT_TRUE(w.Click("SelectArti:1"));
    // The click is taken but the focus stays on bag slot 0, since slot 1 has nothing to show.
    EXPECT_EQ(w.as().Artifact_Numb_State, 0);
}

TEST(ArtifactScreen, WearThenUpgradeTheWornOne) {
    Screen w([](World& s) {
        s.record().s_key = 1000;
        s.Bag({{1, 0, false}, {17, 7, false}});
    });
    // The worn slot chosen here is remembered while the focus moves to the bag, and toequip puts
    // the artifact there.
    w.Click("tochangetop:2");
    w.Click("SelectArti:1");
    w.Click("toequip");
    EXPECT_EQ(bag::Worn(w.record(), 2).index, 17);
    EXPECT_EQ(w.BagIndexes(), (std::vector<int>{1}));
    // Wearing moves the focus to the worn side, so the upgrade that follows reaches artifact 17 in
    // its new place and not the bag slot it came from.
    EXPECT_EQ(w.as().Artifact_Numb_State, 999);
    EXPECT_EQ(w.Text("tochangetop:2/Level"), "+7");
    w.Click("toupgrade");
    // 1,000 - 960 = 40 keys are left.
    EXPECT_EQ(w.record().s_key, 40);
    EXPECT_EQ(bag::Worn(w.record(), 2).level, 8);
    // Worn levels are kept in Artifact_Inven_Lv, despite its name; the upgrade has reached the
    // stored copy without a separate save by the test.
    EXPECT_EQ(w.Stored().Artifact_Inven_Lv[2], 8);
    EXPECT_EQ(w.Text("tochangetop:2/Level"), "+8");
    // 40 keys do not buy the next level (5 x 3 x 9 x 9 = 1,215).
    w.Click("toupgrade");
    EXPECT_EQ(bag::Worn(w.record(), 2).level, 8);
    EXPECT_NE(w.Message(), "");
}

TEST(ArtifactScreen, RefusalsNeverTouchTheWrongSlot) {
    Screen w([](World& s) {
        // More keys than any upgrade here costs, so a refusal can't come from the price.
        s.record().s_key = 100000;
        s.Bag({{1, 5, false}});
        bag::SetWorn(s.record(), 0, {17, 0, false});
    });
    struct Case {
        const char* what;
        std::function<void(ArtifactScreen&)> act;
    };
    const Case cases[] = {
        {"sell a worn one", [](ArtifactScreen& a) { a.OpenSellPopup(); }},
        {"sell a worn one, pop-up forced open",
         [](ArtifactScreen& a) {
             // Skips OpenSellPopup and its refusal, so that selling and breaking have to check the
             // focus for themselves: 999 is no bag slot.
             a.Artifact_State = 1;
             a.SellSelected();
             a.BreakSelected();
         }},
        {"wear with a worn focus", [](ArtifactScreen& a) { a.toequip(); }},
        {"upgrade past the cap",
         [](ArtifactScreen& a) {
             // Artifact 1 is of grade 1 and already at level 5, its cap.
             a.SelectBagSlot(0);
             a.toupgrade();
         }},
        {"upgrade an empty worn slot",
         [](ArtifactScreen& a) {
             a.SelectWornSlot(1);
             a.toupgrade();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.ClearMessage();
        // A full copy, taken afresh for each case, so a change is put down to the action that made
        // it. The message is cleared just before for the same reason.
        const GameData before = w.record();
        c.act(w.as());
        EXPECT_NE(w.Message(), "");
        EXPECT_EQ(w.record().Artifact_Index, before.Artifact_Index);
        EXPECT_EQ(w.record().Artifact_Lv, before.Artifact_Lv);
        EXPECT_EQ(w.record().Artifact_Inven_Lv, before.Artifact_Inven_Lv);
        EXPECT_EQ(w.record().gold, before.gold);
        EXPECT_EQ(w.record().s_key, before.s_key);
        // Back to the state the first case started from: no pop-up, focus on the worn artifact in
        // slot 0.
        w.as().Artifact_State = 0;
        w.as().SelectWornSlot(0);
    }
}

TEST(ArtifactScreen, SellAllPaysOnceAndReopeningCountsAfresh) {
    Screen w([](World& s) {
        s.Bag({{11, 0, false}, {9, 3, false}, {1, 0, false}, {13, 0, true}});
    });
    w.Click("SelectArti:0");
    w.Click("tosell");
    ASSERT_TRUE(w.Shown("UI_POPUP_SELL"));
    EXPECT_EQ(w.Text("UI_POPUP_SELL/Label_Name"), "Band of the Knight");
    // Artifacts 11 and 9 count; 13 has the same grade but is locked.
    EXPECT_EQ(w.as().Sell_All_Numb, 2);
    w.Click("tox");
    w.Click("tosell");
    // Still 2 and not 4: the count starts from zero at each opening, or the sale would pay twice.
    // The price is 2 x 130 = 260.
    EXPECT_EQ(w.as().Sell_All_Numb, 2);
    EXPECT_EQ(w.as().Price_Sell_All, 260);
    w.Click("tosell_end_All");
    EXPECT_EQ(w.record().gold, 260);
    EXPECT_EQ(w.BagIndexes(), (std::vector<int>{1, 13}));
    EXPECT_FALSE(w.Shown("UI_POPUP_SELL"));
    EXPECT_EQ(w.as().Artifact_Numb_State, 999);
}

TEST(ArtifactScreen, BreakingMovesTheFocusBack) {
    Screen w([](World& s) { s.Bag({{1, 0, false}, {11, 0, false}, {17, 0, false}}); });
    w.Click("SelectArti:2");
    w.Click("tosell");
    w.Click("tobreak");
    EXPECT_EQ(w.BagIndexes(), (std::vector<int>{1, 11}));
    EXPECT_GE(w.record().s_key, 5);
    // Slot 2 is empty after the break, so the focus steps back to slot 1, the last one still
    // filled.
    EXPECT_EQ(w.as().Artifact_Numb_State, 1);
    // The key pop-up holds the input until it closes.
    EXPECT_FALSE(SessionState::instance->input_open);
    // With the pop-up closed the game runs on briefly, and the second break is then made by direct
    // calls on slot 0.
    EffectManager::instance->OB_INS_BREAK.get()->GetComponent<KeyGainMessageLabel>()->Desob();
    w.Run(0.05);
    w.as().Artifact_Numb_State = 0;
    w.as().OpenSellPopup();
    w.as().BreakSelected();
    EXPECT_EQ(w.BagIndexes(), (std::vector<int>{11}));
    // There is no slot before 0, so the focus goes to the worn side even though artifact 11 has
    // moved up into slot 0.
    EXPECT_EQ(w.as().Artifact_Numb_State, 999);
}

TEST(ArtifactScreen, LobbyWornSlotsLeadHereAndShowTheWornArtifacts) {
    World w([](World& s) { bag::SetWorn(s.record(), 0, {37, 4, false}); });
    ASSERT_TRUE(w.Click("tobtn_inven:1"));
    w.Run(3.1);
    ASSERT_TRUE(w.Click("totab_infor:1"));
    EXPECT_EQ(w.Text("toarti:0/Level"), "+4");
    ASSERT_TRUE(w.Click("toarti:0"));
    // The click only asks for the scene; a short run is needed before sceneName shows the change.
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "12_Artifact");
    w.Click("toback");
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "3_Lobby");
}

// --- the book

TEST(Book, FirstOpeningMarksEverythingOwnedOnce) {
    World w([](World& s) {
        s.record().Sword_Index[1] = 44;
        s.Bag({{11, 0, false}});
        bag::SetWorn(s.record(), 2, {37, 0, false});
        // Set after Bag, which would otherwise empty this slot again.
        s.record().Artifact_Index[5] = 600;  // past the book: skipped, not written
    });
    w.Enter("13_Book");
    EXPECT_TRUE(w.record().Weapon_Book[44]);
    EXPECT_TRUE(w.record().Artifact_Book[11]);
    EXPECT_TRUE(w.record().Artifact_Book[37]);
    EXPECT_EQ(w.record().Artifact_Book.size(), 500u);
    // The mark kept in the store after the first opening; with it in place the record is not gone
    // through again.
    EXPECT_EQ(w.store->GetInt("FIRSTBOOK"), 2);
    EXPECT_TRUE(w.Stored().Artifact_Book[37]);
    // Later openings leave the flags alone.
    w.record().Sword_Index[2] = 61;
    // The book must be left and entered anew, or its opening would not run a second time and the
    // check would prove nothing.
    w.Enter("3_Lobby");
    w.Enter("13_Book");
    EXPECT_FALSE(w.record().Weapon_Book[61]);
}

TEST(Book, DetailAndSlotsForOwnedAndUnknownEntries) {
    World w;
    w.Enter("13_Book");
    // A fresh record already has weapon 1 marked after the first opening. On failure the mark from
    // the store is printed, to tell whether that opening did its work.
    ASSERT_TRUE(w.record().Weapon_Book[1]) << w.store->GetInt("FIRSTBOOK");
    // Wooden sword 1: 10 damage, 1 s, grade 1, cap 10: 10 x 10 x 0.1 + 10 = 20 at the cap.
    EXPECT_EQ(w.Text("UI_WEAPON/UI_DETAIL/Label_Name"), "Wooden Sword");
    EXPECT_EQ(w.Text("UI_WEAPON/UI_DETAIL/Label_Dps"), "10");
    EXPECT_EQ(w.Text("UI_WEAPON/UI_DETAIL/Label_MaxDamage"), "20");
    // At one second a blow the damage per second equals the damage, 20.
    EXPECT_EQ(w.Text("UI_WEAPON/UI_DETAIL/Label_MaxDps"), "20");
    EXPECT_TRUE(w.Shown("UI_WEAPON/SelectSword_Btn:1/OB_HAVE"));
    EXPECT_TRUE(w.Shown("UI_WEAPON/SelectSword_Btn:2/OB_DONTHAVE"));
    // Steel dagger 44 never obtained: still chosen and shown whole.
    w.Click("Btn_Right");
    w.Click("Btn_Right");
    ASSERT_TRUE(w.Click("UI_WEAPON/SelectSword_Btn:44"));
    EXPECT_EQ(w.Text("UI_WEAPON/UI_DETAIL/Label_Dps"), "27");  // trunc(16 / 0.58)
    EXPECT_EQ(w.Text("UI_WEAPON/UI_DETAIL/Label_MaxLv"), "MAX LV : 12");
    w.Click("Btn_T:1");
    // Paging past the first or last page does nothing.
    BookScreen& book = *BookScreen::instance;
    w.Click("Btn_Left_arti");
    EXPECT_EQ(book.ArtifactState, 0);
    // Two pages, counted from 0: the first click goes to 1 and the second changes nothing, while
    // the label counts from 1 and reads 2/2.
    w.Click("Btn_Right_arti");
    w.Click("Btn_Right_arti");
    EXPECT_EQ(book.ArtifactState, 1);
    EXPECT_EQ(w.Text("UI_ARTIFACT/Paging/Label_Page"), "2/2");
    ASSERT_TRUE(w.Click("UI_ARTIFACT/SelectSword_Btn:37"));
    EXPECT_EQ(w.Text("UI_ARTIFACT/UI_DETAIL/Label_Name"), "Fang of the Gods");
    EXPECT_EQ(w.Text("UI_ARTIFACT/UI_DETAIL/Label_Base"), "+40%");
    EXPECT_EQ(w.Text("UI_ARTIFACT/UI_DETAIL/Label_Max"), "+140%");  // 40 + trunc(25 x 4)
    EXPECT_EQ(w.Text("UI_ARTIFACT/UI_DETAIL/Label_MaxLv"), "MAX LV : 25");
}

}  // namespace
}  // namespace dawnforge
