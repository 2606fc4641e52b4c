/*
 * Drives the weapon screen as a player would, by pressing named buttons, and checks the labels,
 * the record in memory and the saved copy. Each test builds a world whose setup shapes the record
 * before any scene is entered, so the first drawing already shows it. Clicks then run the screen's
 * handlers, and running the clock lets locks, animations and scene changes finish. Handlers are
 * also called directly, or the record is changed behind the screen, to reach states that the
 * visible buttons do not offer. Refusals are checked twice over: by the message shown and by the
 * gold, keys and weapons that must stay as they were.
 */
#include "equipment/weapon_screen/weapon_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "equipment/weapon_screen/weapon_bag.h"
#include "platform/ui/tween.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/upgrade_effects.h"
#include "services/social/social_manager.h"
#include "weapon_test_world.h"

namespace dawnforge {
namespace {

namespace inv = weapon_bag;
using test::WeaponWorld;

// The weapon screen entered from the lobby after `setup` has shaped the record.
struct Screen : WeaponWorld {
    // The order matters: setup must run before the scenes are entered, and the lobby must come
    // first because the screen remembers where the player came from. The second call, without a
    // name, opens the weapon screen itself.
    explicit Screen(const std::function<void(Screen&)>& setup = {}) {
        if (setup) setup(*this);
        Enter("3_Lobby");
        Enter();
    }
    // Reading stops at the first empty slot, so comparing this list checks the order and the
    // closing of gaps together. A weapon left behind a hole would be missing from the result.
    std::vector<int> Indexes() {
        std::vector<int> out;
        for (int k = 0; k < inv::kSlots && !inv::Read(record(), k).empty(); ++k) {
            out.push_back(inv::Read(record(), k).index);
        }
        return out;
    }
    // The tests run signed out, so an achievement shows up as a count here and not as a call to a
    // real service.
    int Achievements() {
        return engine->GetSystem<SocialServices>().signed_out.dropped_achievements;
    }
    // The message object is null when no keys message is open, and then only the clock moves. The
    // short run lets the closing take effect before a test looks at the input state again.
    void CloseKeyMessage() {
        if (GameObject* m = EffectManager::instance->OB_INS_BREAK.get()) {
            m->GetComponent<KeyGainMessageLabel>()->Desob();
        }
        Run(0.05);
    }
};

// Copper sword 21 (grade 1, 16, 1.0 s), bronze sword 11 (1, 13), bronze spear 13 (1, 12),
// steel dagger 44 (2, 16, 0.58 s), silver sword 61 (3, 45), flame sword 81 (4, 80).
const std::vector<inv::Slot> kBag = {{1, 0, false},  {21, 3, false}, {44, 1, true},
                                     {61, 0, false}, {81, 0, false}, {11, 0, false}};

// A new record holds one weapon, in slot 0, which is therefore both selected and equipped. That
// explains the hidden buttons: it cannot be equipped again, nor sold.
TEST(WeaponScreen, ANewGameShowsTheWoodenSword) {
    Screen w;
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Name"), "(no.1) Wooden Sword");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Plus"), "+0");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Damage"), "10");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_NextDamage"), "11");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Speed"), "60");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Dps"), "10");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_MaxLv"), "MAX LV : 10");
    EXPECT_EQ(w.Text("toupgrade_sword/Label_Price"), "20");
    EXPECT_FLOAT_EQ(w.Alpha("toupgrade_sword"), 0.3f);  // no gold yet
    EXPECT_TRUE(w.Shown("OB_EQUIPED"));
    EXPECT_FALSE(w.Shown("SetInvenArray"));
    EXPECT_FALSE(w.Shown("tosell"));
    EXPECT_TRUE(w.Shown("tolock"));
    EXPECT_FALSE(w.Shown("tounlock"));
    // Sixty slots at twelve to a page give five pages.
    EXPECT_EQ(w.Text("Label_Page"), "1/5");
    EXPECT_TRUE(w.Shown("SelectSword_Btn:0/OB_SELECTED"));
    EXPECT_FALSE(w.Shown("SelectSword_Btn:1/Sprite_Item"));
    EXPECT_FALSE(w.Shown("UI_POPUP_SELL"));
    // These two are the starting choices of the equipment panel. The tests on tabs and armor rely
    // on them when they press no piece first.
    EXPECT_EQ(w.ws().State_4_Eq, 2);
    EXPECT_EQ(w.ws().Ammo_State, 1);
}

// The price comes from the level before the step: 10 x 4 x 4 + 20 = 180 from +4, then 10 x 5 x 5 +
// 20 = 270 from +5.
TEST(WeaponScreen, UpgradePaysRaisesAndLocksForAQuarterSecond) {
    Screen w([](Screen& s) {
        s.record().gold = 1000;
        s.record().Sword_Plus[0] = 4;
    });
    // The counter is read after the scenes have opened, so the check below measures only what the
    // upgrades add. Three presses follow but two of them raise the weapon, hence a rise of 2.
    const int quest = w.record().Quest_Daily_Value[5];
    ASSERT_TRUE(w.Click("toupgrade_sword"));
    EXPECT_EQ(w.record().gold, 1000 - 180);  // 10 x 16 + 20
    EXPECT_EQ(w.record().Sword_Plus[0], 5);
    EXPECT_EQ(w.Achievements(), 1);  // reaching +5
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Plus"), "+5");
    EXPECT_EQ(w.Text("toupgrade_sword/Label_Price"), "270");

    ASSERT_TRUE(w.Click("toupgrade_sword"));  // within the lock: nothing
    EXPECT_EQ(w.record().Sword_Plus[0], 5);
    EXPECT_EQ(w.record().gold, 820);
    // Longer than the quarter second of the lock, so the next press counts again.
    w.Run(0.3);
    ASSERT_TRUE(w.Click("toupgrade_sword"));
    EXPECT_EQ(w.record().Sword_Plus[0], 6);
    EXPECT_EQ(w.record().gold, 820 - 270);
    EXPECT_EQ(w.Achievements(), 1);  // +6 is not +5
    EXPECT_EQ(w.record().Quest_Daily_Value[5], quest + 2);
    // The record in memory and the saved one are separate; this shows that an upgrade is written
    // out without leaving the screen. 1000 - 180 - 270 leaves 550.
    const GameData stored = w.Stored();
    EXPECT_EQ(stored.Sword_Plus[0], 6);
    EXPECT_EQ(stored.gold, 550);
}

TEST(WeaponScreen, SelectEquipAndUpgradePlayTheirEffects) {
    Screen w([](Screen& s) {
        s.Give(kBag);
        s.record().gold = 1000;
    });
    UpgradeEffects& fx = *UpgradeEffects::instance;
    auto* picture = fx.Ani_Weapon_Item->object().GetComponent<UiAnimation>();
    // The picture may still be moving from the opening of the screen. Waiting for it to rest makes
    // the later checks prove that the click itself started it.
    w.Run(0.5);
    ASSERT_FALSE(picture->isPlaying());
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    EXPECT_TRUE(picture->isPlaying());
    EXPECT_EQ(fx.LastEffect(), nullptr);  // selecting only moves the picture
    // The copper sword is at +3, so this step costs 10 x 9 + 20 = 110 and the 1000 gold covers it.
    // A refused upgrade would leave no effect to look at.
    ASSERT_TRUE(w.Click("toupgrade_sword"));
    ASSERT_NE(fx.LastEffect(), nullptr);
    // The burst hangs under the weapon picture, so it appears at the picture and not at the
    // screen's root.
    EXPECT_EQ(fx.LastEffect()->transform().parent(), &fx.Ani_Weapon_Item->object());
    w.Run(0.6);
    EXPECT_EQ(fx.LastEffect(), nullptr);  // the burst is gone after its fade
    EXPECT_FALSE(picture->isPlaying());
    ASSERT_TRUE(w.Click("SetInvenArray"));
    EXPECT_TRUE(picture->isPlaying());
}

TEST(WeaponScreen, RefusedUpgradesSayWhyAndChangeNothing) {
    {
        // One gold short of the stick's price of 20, the closest amount that must still be
        // refused.
        Screen w([](Screen& s) { s.record().gold = 19; });
        ASSERT_TRUE(w.Click("toupgrade_sword"));  // drawn faint, still pressable
        EXPECT_EQ(w.record().gold, 19);
        EXPECT_EQ(w.record().Sword_Plus[0], 0);
        EXPECT_EQ(w.Message(), "Not enough gold.");
    }
    {
        // The formula would ask 1020 at level 10, so a million gold makes sure that the refusal
        // comes from the cap and not from the purse.
        Screen w([](Screen& s) {
            s.record().gold = 1000000;
            s.record().Sword_Plus[0] = 10;
        });
        EXPECT_FALSE(w.Shown("toupgrade_sword"));
        EXPECT_TRUE(w.Shown("OB_MAX"));
        EXPECT_EQ(w.Text("UI_DETAIL/Label_NextDamage"), "MAX");
        w.ws().UpgradeWeapon();  // the hidden button's handler reached another way
        EXPECT_EQ(w.record().Sword_Plus[0], 10);
        EXPECT_EQ(w.record().gold, 1000000);
        EXPECT_EQ(w.Message(), "This is already the highest level.");
    }
}

// Choosing a slot only changes the selection; the order of the weapons changes when the equip
// button is pressed.
TEST(WeaponScreen, EquipMovesTheChosenWeaponToSlotZero) {
    Screen w([](Screen& s) { s.Give(kBag); });
    ASSERT_TRUE(w.Click("SelectSword_Btn:2"));
    EXPECT_EQ(w.ws().selected_slot, 2);
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Name"), "(no.44) Steel Dagger");
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Damage"), "19.2");  // 16 x 1 x 0.1 x 2 + 16
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Speed"), "103");    // 60 / 0.58
    // Damage divided by the interval, with the fraction dropped: 19.2 / 0.58 is about 33.1.
    EXPECT_EQ(w.Text("UI_DETAIL/Label_Dps"), "33");
    EXPECT_TRUE(w.Shown("tounlock"));
    EXPECT_FALSE(w.Shown("tosell"));  // locked
    ASSERT_TRUE(w.Click("SetInvenArray"));
    // Only the slots up to the chosen one move: 1, 21, 44 becomes 44, 1, 21, while 61, 81 and 11
    // stay where they were.
    EXPECT_EQ(w.Indexes(), (std::vector<int>{44, 1, 21, 61, 81, 11}));
    EXPECT_EQ(w.record().Sword_Plus[0], 1);
    // The copper sword's +3 moved from slot 1 to slot 2 along with its index; the three arrays
    // must shift together or levels would pass to other weapons.
    EXPECT_EQ(w.record().Sword_Plus[2], 3);
    EXPECT_TRUE(w.record().Sword_Lock[0]);
    EXPECT_EQ(w.ws().selected_slot, 0);
    EXPECT_TRUE(w.Shown("OB_EQUIPED"));
    // The game rules read the weapon in slot 0, so they now see the dagger. Its 19.2 comes out as
    // the whole number 19.
    EXPECT_EQ(GameRules::instance->BaseDamage(), 19);
    EXPECT_EQ(w.Stored().Sword_Index[0], 44);
}

TEST(WeaponScreen, EmptySlotsAndOutOfRangeSlotsDoNothing) {
    Screen w([](Screen& s) { s.Give(kBag); });
    const GameData before = w.record();
    ASSERT_TRUE(w.Click("SelectSword_Btn:7"));  // an empty slot sends nothing
    EXPECT_EQ(w.ws().selected_slot, 0);
    // Calling the handler goes past the button's own check. Slot 7 exists but is empty, while 60
    // and -1 lie just outside the valid range of 0 to 59.
    w.ws().ClickSlot(7);
    w.ws().ClickSlot(60);
    w.ws().ClickSlot(-1);
    EXPECT_EQ(w.ws().selected_slot, 0);
    w.ws().selected_slot = 9;  // as if the inventory had changed under the selection
    w.ws().EquipSelected();
    EXPECT_EQ(w.Message(), "There is no weapon in this slot.");
    // Both handlers give the same text, so the first message has to be cleared for the second
    // check to prove anything.
    w.ClearMessage();
    w.ws().LockSelected();
    EXPECT_EQ(w.Message(), "There is no weapon in this slot.");
    EXPECT_EQ(w.record().Sword_Index, before.Sword_Index);
    EXPECT_EQ(w.record().Sword_Lock, before.Sword_Lock);
}

// The lock and unlock buttons replace each other, and the sell button is hidden while the lock is
// on. The selection stays on slot 1 throughout, so both presses act on the same weapon.
TEST(WeaponScreen, LockAndUnlock) {
    Screen w([](Screen& s) { s.Give(kBag); });
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    ASSERT_TRUE(w.Click("tolock"));
    EXPECT_TRUE(w.record().Sword_Lock[1]);
    EXPECT_TRUE(w.Shown("SelectSword_Btn:1/OB_LOCK"));
    EXPECT_FALSE(w.Shown("tosell"));
    EXPECT_TRUE(w.Stored().Sword_Lock[1]);
    ASSERT_TRUE(w.Click("tounlock"));
    EXPECT_FALSE(w.record().Sword_Lock[1]);
    EXPECT_TRUE(w.Shown("tosell"));
    EXPECT_FALSE(w.Shown("SelectSword_Btn:1/OB_LOCK"));
}

TEST(WeaponScreen, SellingOneClosesTheGapAndPays) {
    Screen w([](Screen& s) { s.Give(kBag); });
    ASSERT_TRUE(w.Click("SelectSword_Btn:3"));
    ASSERT_TRUE(w.Click("tosell"));
    EXPECT_TRUE(w.Shown("UI_POPUP_SELL"));
    EXPECT_FALSE(w.Shown("UI_ALL"));
    EXPECT_EQ(w.Text("SellItem/Label_Price"), "830");  // grade 3
    ASSERT_TRUE(w.Click("SellItem"));
    // The record starts without gold, so the total is exactly the price that the pop-up showed.
    EXPECT_EQ(w.record().gold, 830);
    EXPECT_EQ(w.Indexes(), (std::vector<int>{1, 21, 44, 81, 11}));
    EXPECT_FALSE(w.Shown("UI_POPUP_SELL"));
    // After the gap closes, slot 3 holds the flame sword. Keeping the old selection would leave a
    // different weapon chosen than the one the player picked, so it returns to the equipped slot.
    EXPECT_EQ(w.ws().selected_slot, 0);
    EXPECT_EQ(w.Stored().gold, 830);
}

// What a hidden button assumed, reached by its handler: the equipped weapon, a locked one,
// an empty slot.
TEST(WeaponScreen, TheEquippedTheLockedAndEmptySlotsAreNeverSoldOrBroken) {
    struct Case {
        int slot;
        const char* why;
    };
    const std::vector<Case> cases = {{0, "The equipped weapon cannot be sold or broken."},
                                     {2, "Unlock this weapon first."},
                                     {8, "There is no weapon in this slot."}};
    using Handler = void (WeaponScreen::*)();
    // Selling and breaking must refuse the same three cases, so a member pointer runs one table
    // through both handlers. Each of the six runs builds its own world, and nothing carries over.
    for (Handler h : {&WeaponScreen::SellSelected, &WeaponScreen::BreakSelected}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.slot);
            Screen w([](Screen& s) { s.Give(kBag); });
            w.ws().selected_slot = c.slot;
            // The first barrier is the opening of the pop-up: the state stays 0 and the reason is
            // shown.
            w.ws().OpenSellPopup();
            EXPECT_EQ(w.ws().WS_S_SELL_STATE, 0);
            EXPECT_EQ(w.Message(), c.why);
            w.ClearMessage();
            // The second barrier is the handler itself, which must check the slot again and not
            // rely on the pop-up having been opened properly.
            w.ws().WS_S_SELL_STATE = 1;  // as if the pop-up had been left open
            (w.ws().*h)();
            EXPECT_EQ(w.Message(), c.why);
            EXPECT_EQ(w.Indexes(), (std::vector<int>{1, 21, 44, 61, 81, 11}));
            EXPECT_EQ(w.record().gold, 0);
            EXPECT_EQ(w.record().s_key, 0);
        }
    }
}

TEST(WeaponScreen, SellingKeepsWhatWasNotSavedYet) {
    Screen w([](Screen& s) { s.Give(kBag); });
    // The sale adds 30, so both copies must end at 37. If selling started again from the saved
    // record, the 7 would be lost and the total would be 30.
    w.record().gold += 7;  // changed in memory only, as the battle or a timer might
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    ASSERT_TRUE(w.Click("tosell"));
    ASSERT_TRUE(w.Click("SellItem"));
    EXPECT_EQ(w.record().gold, 37);
    EXPECT_EQ(w.Stored().gold, 37);
}

TEST(WeaponScreen, SellAllTakesTheUnlockedOfTheGradeAndKeepsTheOrder) {
    Screen w([](Screen& s) {
        s.Give({{21, 0, false}, {11, 0, false}, {44, 0, false}, {13, 0, true}, {11, 2, false}});
    });
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    // Four weapons here are grade 1, but slot 0 is equipped and the spear is locked, which leaves
    // the two bronze swords.
    EXPECT_EQ(w.ws().Sell_All_Numb, 2);
    ASSERT_TRUE(w.Click("tosell"));
    EXPECT_EQ(w.Text("Bulk/Label_Count"), "All of this grade (2)");
    // The selling price depends on the grade and not on the level: the sword at +2 brings 30 like
    // the one at +0, so 2 x 30.
    EXPECT_EQ(w.Text("SellItem_All/Label_Price"), "60");
    ASSERT_TRUE(w.Click("SellItem_All"));
    EXPECT_EQ(w.record().gold, 60);
    EXPECT_EQ(w.Indexes(), (std::vector<int>{21, 44, 13}));
    // The spear moved from slot 3 to slot 2 as the sold swords closed up, and its lock moved with
    // it.
    EXPECT_TRUE(w.record().Sword_Lock[2]);
}

TEST(WeaponScreen, BreakAllGrantsExactlyThePreview) {
    Screen w([](Screen& s) {
        s.Give({{1, 0, false}, {21, 0, false}, {11, 0, false}, {44, 0, false}, {13, 0, false}});
    });
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    // The keys are drawn at random when the weapon is selected. The amounts are copied before the
    // break, because the grant must equal these numbers and not a second draw.
    const auto shown = w.ws().Price_Break_All;
    ASSERT_TRUE(w.Click("tosell"));
    EXPECT_EQ(w.Text("tobreak_All/Label_S"), "+" + std::to_string(shown[0]));
    EXPECT_FALSE(w.Shown("tobreak_All/OB_GOLD_KEY"));  // grade 1 gives none
    ASSERT_TRUE(w.Click("tobreak_All"));
    EXPECT_EQ(w.record().s_key, shown[0]);
    EXPECT_EQ(w.record().g_key, shown[1]);
    EXPECT_EQ(w.Indexes(), (std::vector<int>{1, 44}));
    EXPECT_EQ(w.Stored().s_key, shown[0]);
    // The keys message waits for the player before the screen takes input again.
    EXPECT_FALSE(SessionState::instance->input_open);
    // Input stays shut until this message is closed, so the clicks further down depend on it.
    w.CloseKeyMessage();
    EXPECT_TRUE(SessionState::instance->input_open);

    // One weapon draws its keys as it breaks: 3 to 11 for the dagger's grade 2.
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    ASSERT_TRUE(w.Click("tosell"));
    ASSERT_TRUE(w.Click("tobreak"));
    // Taking away the keys of the first break leaves what the dagger alone gave. Its amount is
    // random, so only the range can be checked.
    EXPECT_GE(w.record().s_key - shown[0], 3);
    EXPECT_LE(w.record().s_key - shown[0], 11);
    EXPECT_EQ(w.Indexes(), (std::vector<int>{1}));
}

// The first press after a change pays nothing: it reports the change and shows fresh amounts. Only
// a second press, made with the new amounts in view, sells.
TEST(WeaponScreen, ABulkPreviewThatNoLongerMatchesIsDrawnAgain) {
    Screen w([](Screen& s) { s.Give({{1, 0, false}, {21, 0, false}, {11, 0, false}}); });
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    ASSERT_TRUE(w.Click("tosell"));
    // Another screen's draw adds a grade-1 weapon after the preview was made.
    inv::Write(w.record(), 3, {13, 0, false});
    w.data().SaveData();
    ASSERT_TRUE(w.Click("SellItem_All"));
    EXPECT_EQ(w.Message(), "Your weapons changed. Check the amounts again.");
    EXPECT_EQ(w.record().gold, 0);
    EXPECT_EQ(w.Indexes(), (std::vector<int>{1, 21, 11, 13}));
    EXPECT_EQ(w.Text("Bulk/Label_Count"), "All of this grade (3)");
    ASSERT_TRUE(w.Click("SellItem_All"));  // now it pays what it shows
    // Three weapons at 30 each, the added spear included.
    EXPECT_EQ(w.record().gold, 90);
    EXPECT_EQ(w.Indexes(), (std::vector<int>{1}));
}

// The same two-step rule for a single weapon. The selected slot still holds something that may be
// sold, so comparing the slot with the weapon shown is what catches the swap.
TEST(WeaponScreen, SellingChecksTheSlotStillHoldsTheWeaponShown) {
    Screen w([](Screen& s) { s.Give(kBag); });
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    ASSERT_TRUE(w.Click("tosell"));
    EXPECT_EQ(w.Text("SellItem/Label_Price"), "30");
    // Another screen swaps the slot's weapon for a flame sword (grade 4) and saves.
    inv::Write(w.record(), 1, {81, 0, false});
    w.data().SaveData();
    ASSERT_TRUE(w.Click("SellItem"));
    EXPECT_EQ(w.Message(), "Your weapons changed. Check the amounts again.");
    EXPECT_EQ(w.record().gold, 0);
    EXPECT_EQ(w.Text("SellItem/Label_Price"), "1,830");
    ASSERT_TRUE(w.Click("SellItem"));
    EXPECT_EQ(w.record().gold, 1830);
    // The flame sword from slot 1 is gone; the 81 still listed is the other one, from slot 4 of
    // the starting bag.
    EXPECT_EQ(w.Indexes(), (std::vector<int>{1, 44, 61, 81, 11}));
}

// Two refusals follow each other here. The count of 2 no longer matches, so the first press only
// redraws; then the preview agrees with the bag at 0, and the message about there being no other
// weapon can appear.
TEST(WeaponScreen, NoOtherWeaponOfTheGrade) {
    Screen w([](Screen& s) { s.Give({{1, 0, false}, {21, 0, false}, {11, 0, false}}); });
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    ASSERT_TRUE(w.Click("tosell"));
    EXPECT_EQ(w.ws().Sell_All_Numb, 2);
    // Both get locked behind the pop-up's back: the preview is drawn again, showing none.
    w.record().Sword_Lock[1] = w.record().Sword_Lock[2] = true;
    ASSERT_TRUE(w.Click("tobreak_All"));
    EXPECT_EQ(w.Message(), "Your weapons changed. Check the amounts again.");
    EXPECT_EQ(w.ws().Sell_All_Numb, 0);
    w.ClearMessage();
    ASSERT_TRUE(w.Click("tobreak_All"));
    EXPECT_EQ(w.Message(), "No other unlocked weapon of this grade.");
    ASSERT_TRUE(w.Click("SellItem_All"));
    EXPECT_EQ(w.Message(), "No other unlocked weapon of this grade.");
    EXPECT_EQ(w.Indexes(), (std::vector<int>{1, 21, 11}));
    EXPECT_EQ(w.record().s_key, 0);
    EXPECT_EQ(w.record().gold, 0);
}

TEST(WeaponScreen, PagesStopAtBothEnds) {
    Screen w;
    ASSERT_TRUE(w.Click("Btn_Left"));
    EXPECT_EQ(w.ws().WS_S_STATE, 0);
    // Four presses reach the last page, whose state is 4 since counting starts at 0. The other two
    // must change nothing.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(w.Click("Btn_Right"));
    EXPECT_EQ(w.ws().WS_S_STATE, 4);
    EXPECT_EQ(w.Text("Label_Page"), "5/5");
    // The last page begins at slot 4 x 12 = 48.
    EXPECT_TRUE(w.Shown("SelectSword_Btn:48"));
    EXPECT_FALSE(w.Shown("SelectSword_Btn:0"));
    ASSERT_TRUE(w.Click("Btn_Left"));
    EXPECT_EQ(w.Text("Label_Page"), "4/5");
}

TEST(WeaponScreen, TabsShowOnePanelAndIgnoreNumbersOutsideTheirRow) {
    Screen w;
    const char* panels[] = {"UI_WEAPON", "UI_EQUIPMENT", "UI_POTION", "UI_ARTIFACT", "UI_ETC"};
    // Going down from 4 makes each press a real change, the one on tab 0 included, and ends on tab
    // 0, which the checks below expect.
    for (int t = 4; t >= 0; --t) {
        ASSERT_TRUE(w.Click("SelectTap:" + std::to_string(t)));
        for (int p = 0; p < 5; ++p) EXPECT_EQ(w.Shown(panels[p]), p == t) << t << " " << p;
    }
    GameObject& screen = w.ws().object();
    // Buttons reach the screen through these named messages with a number. Sending them by hand
    // allows numbers that no button carries; each must leave its own state untouched.
    screen.SendMessage("SelectTap", 9);
    screen.SendMessage("SelectTap_Orbs", 2);
    screen.SendMessage("SelectTap_Equipment", -1);
    screen.SendMessage("SelectAmmo", 8);
    EXPECT_EQ(w.ws().WS_STATE, 0);
    EXPECT_EQ(w.ws().State_Orbs, 0);
    EXPECT_EQ(w.ws().State_4_Eq, 2);
    EXPECT_EQ(w.ws().Ammo_State, 1);
    // A tab closes the sell pop-up.
    w.ws().WS_S_SELL_STATE = 1;
    w.ws().SelectTab(1);
    EXPECT_EQ(w.ws().WS_S_SELL_STATE, 0);
    // The panels follow the new state on a later frame, so the clock has to move before they are
    // looked at.
    w.Run(0.05);
    EXPECT_TRUE(w.Shown("SelectTap_Equipment_Panel_2/UI_ARMOR"));
    ASSERT_TRUE(w.Click("SelectTap_Equipment:0"));
    EXPECT_FALSE(w.Shown("UI_ARMOR"));
    EXPECT_TRUE(w.Shown("SelectTap_Equipment_Panel_0/UI_DETAIL_SKIN"));
}

TEST(WeaponScreen, ArmorUpgradePaysAndRaisesTheHerosDefence) {
    Screen w([](Screen& s) { s.record().gold = 1000; });
    // Taken before the upgrade, so the check below covers only the gain of one level: the gloves
    // go from 6 to 12.
    const int defence = GameRules::instance->TotalDefense();
    ASSERT_TRUE(w.Click("SelectTap:1"));
    ASSERT_TRUE(w.Click("SelectAmmo:3"));
    EXPECT_EQ(w.Text("Label_Ammo_Name"), "Gloves");
    EXPECT_EQ(w.Text("Label_Ammo_Def"), "+6");
    EXPECT_EQ(w.Text("Label_Ammo_Hp"), "+1");
    EXPECT_EQ(w.Text("Label_Ammo_Mf"), "+0%");
    EXPECT_EQ(w.Text("toupgrade/Label_Price"), "130");
    // A piece at level 0 shows no level mark at all, not "+0".
    EXPECT_EQ(w.Text("Label_Lv_3"), "");
    EXPECT_TRUE(w.Shown("Ring_3"));
    EXPECT_FALSE(w.Shown("Ring_1"));
    ASSERT_TRUE(w.Click("toupgrade"));
    EXPECT_EQ(w.record().gold, 870);
    EXPECT_EQ(w.record().AmmoLv[3], 1);
    EXPECT_EQ(w.Text("Label_Ammo_Def"), "+12");
    EXPECT_EQ(w.Text("Label_Lv_3"), "+1");
    EXPECT_EQ(w.Text("toupgrade/Label_Price"), "165");  // 130 + 35 x 1
    EXPECT_EQ(GameRules::instance->TotalDefense(), defence + 6);
    EXPECT_EQ(w.Stored().AmmoLv[3], 1);
}

TEST(WeaponScreen, RefusedArmorUpgrades) {
    Screen w([](Screen& s) {
        // No piece is pressed before the first upgrade, so it goes to piece 1, the starting
        // choice, which 129 gold cannot pay for.
        s.record().gold = 129;
        s.record().AmmoLv[5] = 100;  // the shipped armor cap
    });
    ASSERT_TRUE(w.Click("SelectTap:1"));
    ASSERT_TRUE(w.Click("toupgrade"));
    EXPECT_EQ(w.Message(), "Not enough gold.");
    EXPECT_EQ(w.record().AmmoLv[1], 0);
    // With this much gold, only the cap can be the reason for the refusal that follows.
    w.record().gold = 100000000;
    ASSERT_TRUE(w.Click("SelectAmmo:5"));
    EXPECT_FALSE(w.Shown("toupgrade"));
    EXPECT_TRUE(w.Shown("OB_AMMO_MAX"));
    w.ws().toupgrade();
    EXPECT_EQ(w.Message(), "This is already the highest level.");
    EXPECT_EQ(w.record().AmmoLv[5], 100);
    EXPECT_EQ(w.record().gold, 100000000);
}

// Three tracks cover the cases: track 0 can just be paid for, track 4 counts downwards and is too
// dear, and track 2 is at its cap.
TEST(WeaponScreen, GemTracks) {
    Screen w([](Screen& s) {
        s.record().gem = 50;
        s.record().Upgrade_Ability_Lv[4] = 2;
        s.record().Upgrade_Ability_Lv[2] = 100;
    });
    ASSERT_TRUE(w.Click("SelectTap:4"));
    EXPECT_EQ(w.Text("Track_0/Label_Value"), "+0% -> [99ff00]+5%");
    EXPECT_EQ(w.Text("Track_0/Label_Price"), "50");
    EXPECT_FLOAT_EQ(w.Alpha("Upgrade_Gem_Charm:0"), 1.0f);  // exactly the price
    // Each level takes off 5%, so level 2 gives -10% and the next one -15%.
    EXPECT_EQ(w.Text("Track_4/Label_Value"), "-10% -> [99ff00]-15%");
    EXPECT_FLOAT_EQ(w.Alpha("Upgrade_Gem_Charm:4"), 0.4f);
    // At level 100 the track gives 100 x 5% and has no next value, so the arrow is left out and
    // the button gives way to the one marking the maximum.
    EXPECT_EQ(w.Text("Track_2/Label_Value"), "[99ff00]+500%");
    EXPECT_TRUE(w.Shown("Track_2/Btn_Max"));
    EXPECT_FALSE(w.Shown("Upgrade_Gem_Charm:2"));
    ASSERT_TRUE(w.Click("Upgrade_Gem_Charm:0"));
    EXPECT_EQ(w.record().gem, 0);
    EXPECT_EQ(w.record().Upgrade_Ability_Lv[0], 1);
    EXPECT_EQ(w.Text("Track_0/Label_Value"), "+5% -> [99ff00]+10%");
    EXPECT_EQ(w.Text("Track_0/Label_Lv"), "+1");
    EXPECT_EQ(w.Stored().Upgrade_Ability_Lv[0], 1);
    ASSERT_TRUE(w.Click("Upgrade_Gem_Charm:1"));
    EXPECT_EQ(w.Message(), "Not enough gems");
    EXPECT_EQ(w.record().Upgrade_Ability_Lv[1], 0);
}

TEST(WeaponScreen, TrackButtonsRedrawOnTheirOwnOnceASecond) {
    Screen w([](Screen& s) { s.record().gem = 10; });
    ASSERT_TRUE(w.Click("SelectTap:4"));
    EXPECT_FLOAT_EQ(w.Alpha("Upgrade_Gem_Charm:0"), 0.4f);
    // The gems are changed directly in the record, with no click that would redraw the buttons.
    // After 0.5 s the old look must remain; after 1.1 s in all, the timed redraw must have
    // happened.
    w.record().gem = 50;  // a reward elsewhere on the screen
    w.Run(0.5);
    EXPECT_FLOAT_EQ(w.Alpha("Upgrade_Gem_Charm:0"), 0.4f);
    w.Run(0.6);
    EXPECT_FLOAT_EQ(w.Alpha("Upgrade_Gem_Charm:0"), 1.0f);
}

// Numbers that no button carries, or a track at its cap: a price of 0 outside the table
// must not mean a free level.
TEST(WeaponScreen, TracksRefuseNumbersOutsideTheirTableAndTheCap) {
    // The flag chooses which of the two handlers gets the number. Each accepts only its own
    // tracks: 20 is refused for gems, and 4, a gem track, is refused for boss coins.
    struct Case {
        bool gems;
        int index;
        const char* why;
    };
    const std::vector<Case> cases = {
        {true, 5, "This upgrade is not available."},
        {true, -1, "This upgrade is not available."},
        {true, 20, "This upgrade is not available."},
        {true, 2, "This is already the highest level."},
        {false, 4, "This upgrade is not available."},
        {false, 23, "This upgrade is not available."},
        {false, 21, "This is already the highest level."},
    };
    Screen w([](Screen& s) {
        // Both purses are full, so no refusal can come from a lack of money.
        s.record().gem = 1000000;
        s.record().coin_boss = 1000000;
        s.record().Upgrade_Ability_Lv[2] = 100;
        s.record().Upgrade_Ability_Lv[21] = 100;
    });
    const GameData before = w.record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        w.ClearMessage();
        w.ws().object().SendMessage(c.gems ? "Upgrade_Gem_Charm" : "Upgrade_Pupple_Charm", c.index);
        EXPECT_EQ(w.Message(), c.why);
    }
    // Comparing the whole array also catches a level written to the wrong track.
    EXPECT_EQ(w.record().Upgrade_Ability_Lv, before.Upgrade_Ability_Lv);
    EXPECT_EQ(w.record().gem, before.gem);
    EXPECT_EQ(w.record().coin_boss, before.coin_boss);
}

TEST(WeaponScreen, BossCoinTrackAtLevelEighty) {
    Screen w([](Screen& s) {
        // One coin short of the price, so the first press must fail and the next, with exactly
        // 7000, must succeed and leave 0.
        s.record().coin_boss = 6999;
        s.record().Upgrade_Ability_Lv[22] = 80;
    });
    ASSERT_TRUE(w.Click("SelectTap:4"));
    ASSERT_TRUE(w.Click("SelectTap_Orbs:1"));
    EXPECT_EQ(w.Text("Track_22/Label_Price"), "7,000");  // less than at 79 (18,700)
    ASSERT_TRUE(w.Click("Upgrade_Pupple_Charm:22"));
    EXPECT_EQ(w.Message(), "Not enough boss coins.");
    EXPECT_EQ(w.record().Upgrade_Ability_Lv[22], 80);
    w.record().coin_boss = 7000;
    ASSERT_TRUE(w.Click("Upgrade_Pupple_Charm:22"));
    EXPECT_EQ(w.record().coin_boss, 0);
    EXPECT_EQ(w.record().Upgrade_Ability_Lv[22], 81);
    // Three percent a level: 81 x 3 = 243, and 82 x 3 = 246 for the next step.
    EXPECT_EQ(w.Text("Track_22/Label_Value"), "+243% -> [99ff00]+246%");
}

TEST(WeaponScreen, RedDotsFollowEveryChange) {
    Screen w([](Screen& s) { s.record().gold = 100; });
    EXPECT_TRUE(w.Shown("SelectTap:0/RedDot"));        // the stick's 20
    EXPECT_TRUE(w.Shown("SelectTap:1/RedDot_Armor"));  // the necklace's 100
    // The armor panel's own dots are raised even while its tab is closed.
    EXPECT_TRUE(w.One("SelectAmmo:0/RedDot").activeSelf());
    EXPECT_FALSE(w.One("SelectAmmo:1/RedDot").activeSelf());
    ASSERT_TRUE(w.Click("toupgrade_sword"));  // 80 left: no armor piece, the stick's 30 yes
    EXPECT_TRUE(w.Shown("SelectTap:0/RedDot"));
    EXPECT_FALSE(w.One("SelectAmmo:0/RedDot").activeSelf());
    EXPECT_FALSE(w.Shown("SelectTap:1/RedDot_Armor"));
    // Waiting out the upgrade lock means the refusal of the third press is due to the gold and not
    // to pressing too soon.
    w.Run(0.3);
    ASSERT_TRUE(w.Click("toupgrade_sword"));
    w.Run(0.3);
    ASSERT_TRUE(w.Click("toupgrade_sword"));  // 50 - 60: refused
    EXPECT_EQ(w.record().gold, 50);
    EXPECT_FALSE(w.Shown("SelectTap:0/RedDot"));  // the next step costs 60
    ASSERT_TRUE(w.Click("toback"));
    w.Run(0.1);
    ASSERT_EQ(w.engine->sceneName(), "3_Lobby");
    EXPECT_FALSE(w.Shown("toweapon/RedDot"));
    w.record().gold = 60;
    // The lobby is entered again so that its dot is worked out anew from the changed gold; 60 is
    // exactly the price of the stick's next step.
    w.Enter("3_Lobby");
    EXPECT_TRUE(w.Shown("toweapon/RedDot"));
}

TEST(WeaponScreen, BackGoesWhereThePlayerCameFrom) {
    Screen w;
    ASSERT_TRUE(w.Click("toback"));
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "3_Lobby");
    ASSERT_TRUE(w.Click("toweapon"));
    w.Run(0.1);
    ASSERT_EQ(w.engine->sceneName(), "5_Weapon");
    // The back key must lead to the same place as the button on the screen.
    w.Back();
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "3_Lobby");

    // The place to return to is taken anew at each entry, so coming from another scene replaces
    // the lobby of the earlier visits.
    w.Enter("7_Select");
    w.Enter();
    w.Back();
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "7_Select");

    // From a finished battle the way back is the lobby, not the battle again.
    w.engine->RegisterScene("GamePlay", [](Engine&) {});
    w.Enter("GamePlay");
    w.Enter();
    w.Back();
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "3_Lobby");
}

TEST(WeaponScreen, TheBackKeyClosesThePopUpFirst) {
    Screen w([](Screen& s) { s.Give(kBag); });
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    ASSERT_TRUE(w.Click("tosell"));
    // The first press of the back key only closes the pop-up: the scene stays the same and no
    // weapon is lost.
    w.Back();
    EXPECT_EQ(w.engine->sceneName(), "5_Weapon");
    EXPECT_EQ(w.ws().WS_S_SELL_STATE, 0);
    EXPECT_EQ(w.Indexes().size(), kBag.size());
}

// Saved arrays may be shorter than the bag or of unequal length. Missing entries count as an empty
// slot, level 0 or unlocked, and the first change that writes the bag brings the arrays to full
// length.
TEST(WeaponScreen, ARecordWithShortArrays) {
    Screen w([](Screen& s) {
        s.record().Sword_Index = {1, 21};
        s.record().Sword_Plus = {0};
        s.record().Sword_Lock = {};
        s.record().AmmoLv = {2};
        s.record().gold = 1000;
    });
    EXPECT_FALSE(w.Shown("SelectSword_Btn:2/Sprite_Item"));
    ASSERT_TRUE(w.Click("SelectSword_Btn:1"));
    ASSERT_TRUE(w.Click("SetInvenArray"));
    EXPECT_EQ(w.Indexes(), (std::vector<int>{21, 1}));
    EXPECT_EQ(w.record().Sword_Lock.size(), 60u);
    ASSERT_TRUE(w.Click("SelectTap:1"));
    ASSERT_TRUE(w.Click("SelectAmmo:7"));
    ASSERT_TRUE(w.Click("toupgrade"));
    // The armor array held one entry, so raising piece 7 has to extend it first. The new level
    // starts from 0, and the 2 already stored for piece 0 must survive.
    EXPECT_EQ(w.record().AmmoLv[7], 1);
    EXPECT_EQ(w.record().AmmoLv[0], 2);
}

}  // namespace
}  // namespace dawnforge
