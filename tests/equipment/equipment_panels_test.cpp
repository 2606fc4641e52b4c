// The four equipment panels of the weapon screen on the shipped content: skins, totems,
// adventurer gear and charms, clicked as a player would.
#include <gtest/gtest.h>

#include <functional>

#include "equipment/charm_panel/charm_panel.h"
#include "equipment/gear_panel/gear_panel.h"
#include "equipment/skin_panel/skin_panel.h"
#include "equipment/totem_panel/totem_panel.h"
#include "rules/game_rules/game_rules.h"
#include "weapon_test_world.h"

namespace dawnforge {
namespace {

using test::WeaponWorld;

// A weapon screen world whose record the test prepares. setup has to run before the two Enter
// calls, so that the screen opens on the prepared record. The default setup is an empty function,
// which would throw if called, hence the check.
struct Panels : WeaponWorld {
    explicit Panels(const std::function<void(GameData&)>& setup = {}) {
        if (setup) setup(record());
        Enter("3_Lobby");
        Enter();
    }
    // Opens the equipment tab before the sub-tab, then lets the world run briefly so the caller
    // reads a settled panel. ASSERT_TRUE returns from this helper only: after a failed click the
    // test is marked as failed, but its body carries on.
    void Tab(int sub) {
        ASSERT_TRUE(Click("SelectTap:1"));
        ASSERT_TRUE(Click("SelectTap_Equipment:" + std::to_string(sub)));
        Run(0.05);
    }
    // The equipment tab's notice and the sub-tab's own (1 totems, 3 gear).
    bool RedDot(int sub) {
        // Both dots must agree, and the outer tab's is returned. A dot lit on just one of them is
        // reported here, whatever the caller expects.
        const bool tab = Shown("SelectTap:1/RedDot_Items");
        EXPECT_EQ(tab, Shown("SelectTap_Equipment:" + std::to_string(sub) + "/RedDot")) << sub;
        return tab;
    }
};

// The number in each path is the one Tab takes for that panel. The closing slash belongs to the
// prefix, so the second argument of P starts without one.
constexpr const char* kSkin = "SelectTap_Equipment_Panel_0/";
constexpr const char* kTotem = "SelectTap_Equipment_Panel_1/";
constexpr const char* kGear = "SelectTap_Equipment_Panel_3/";
constexpr const char* kCharm = "SelectTap_Equipment_Panel_4/";

std::string P(const char* panel, const std::string& rest) {
    return panel + rest;
}

TEST(SkinPanel, WearLevelAndBreakAreStoredAtOnce) {
    Panels w([](GameData& g) {
        g.Skin_Bool[3] = true;
        // Twelve copies at level 3 pay for one upgrade, which takes 10, and leave 2 for the break
        // buttons.
        g.Skin_Have[3] = 12;
        g.Skin_Lv[3] = 3;
    });
    w.Tab(0);
    // Skin 1 is worn by a new game but not owned: locked, grey, no actions.
    EXPECT_TRUE(w.Shown(P(kSkin, "UI_DETAIL_SKIN/Frame/UIOB_LOCK")));
    EXPECT_FALSE(w.Shown(P(kSkin, "toequip_eq")));
    EXPECT_FALSE(w.Shown(P(kSkin, "tobreak_eq")));
    EXPECT_FALSE(w.Shown(P(kSkin, "toupgrade_eq")));
    EXPECT_FLOAT_EQ(w.Alpha(P(kSkin, "toselect_eq:1")), 0.7f);

    ASSERT_TRUE(w.Click(P(kSkin, "toselect_eq:3")));
    EXPECT_EQ(w.Text(P(kSkin, "UI_DETAIL_SKIN/Label_Name")), "Forest Guard");
    EXPECT_EQ(w.Text(P(kSkin, "UI_DETAIL_SKIN/Frame/Label_Plus")), "+3");
    EXPECT_EQ(w.Text(P(kSkin, "UI_DETAIL_SKIN/Label_Dam")), "+10%");
    EXPECT_EQ(w.Text(P(kSkin, "UI_DETAIL_SKIN/Label_Spd")), "+4%");
    EXPECT_EQ(w.Text(P(kSkin, "UI_DETAIL_SKIN/Label_CriDam")), "+6");
    // The passive gives 4, and 4 more for each level, so level 3 adds 12. Both parts count in the
    // total damage checked below: 4 + 12 is its 4 x 4.
    EXPECT_EQ(w.Text(P(kSkin, "UI_DETAIL_SKIN/Label_Passive")), "+4([99FF66]+12[-])");
    EXPECT_EQ(w.Text(P(kSkin, "UI_UPGRADE/Label_Price")), "12 / 10");
    EXPECT_EQ(w.Text(P(kSkin, "toselect_eq:3/Label_Lv")), "+3");
    EXPECT_EQ(w.Text(P(kSkin, "toselect_eq:3/Label_Have")), "12");

    // Read before the skin is put on, because wearing it must raise the total at once.
    const int damage = GameRules::instance->TotalDamage();
    ASSERT_TRUE(w.Click(P(kSkin, "toequip_eq")));
    EXPECT_EQ(w.Stored().Equiped_Skin, 3);
    EXPECT_TRUE(w.Shown(P(kSkin, "OB_EQUIPED_SKIN")));
    EXPECT_TRUE(w.Shown(P(kSkin, "toselect_eq:3/UI_EQUIP_Eq")));
    // 10 + 4 x 4 + 10 x 10 / 100 with the wooden sword.
    EXPECT_EQ(GameRules::instance->TotalDamage(), 27);
    EXPECT_GT(GameRules::instance->TotalDamage(), damage);

    ASSERT_TRUE(w.Click(P(kSkin, "toupgrade_eq")));  // 3^2 + 1 = 10 copies
    // 12 - 10 = 2 copies remain and level 4 asks for 4 x 4 + 1 = 17, so the button dims.
    GameData stored = w.Stored();
    EXPECT_EQ(stored.Skin_Lv[3], 4);
    EXPECT_EQ(stored.Skin_Have[3], 2);
    EXPECT_EQ(w.Text(P(kSkin, "UI_UPGRADE/Label_Price")), "2 / 17");
    EXPECT_FLOAT_EQ(w.Alpha(P(kSkin, "toupgrade_eq")), 0.5f);
    // A dimmed button still takes the click: it answers with a message and the level stays at 4.
    ASSERT_TRUE(w.Click(P(kSkin, "toupgrade_eq")));
    EXPECT_EQ(w.Message(), "Not enough spare copies.");
    EXPECT_EQ(w.record().Skin_Lv[3], 4);
    w.ClearMessage();

    const int32_t gold = w.record().gold, gem = w.record().gem;
    // This button takes a single copy, 2 to 1, and the next one takes all that are left. At zero a
    // further break only brings a message.
    ASSERT_TRUE(w.Click(P(kSkin, "tobreak_eq")));
    EXPECT_EQ(w.Stored().Skin_Have[3], 1);
    ASSERT_TRUE(w.Click(P(kSkin, "tobreak_eq_all")));
    EXPECT_EQ(w.Stored().Skin_Have[3], 0);
    EXPECT_EQ(w.record().gold, gold);
    EXPECT_EQ(w.record().gem, gem);
    EXPECT_FLOAT_EQ(w.Alpha(P(kSkin, "tobreak_eq_all")), 0.5f);
    ASSERT_TRUE(w.Click(P(kSkin, "tobreak_eq")));
    EXPECT_EQ(w.Message(), "No spare copy to break.");
    // The note under the break buttons promises nothing.
    EXPECT_EQ(w.Text(P(kSkin, "Label_Break_Note")),
              "Breaking removes spare copies. Nothing is given back.");
}

TEST(SkinPanel, ASkinChangeSurvivesTheWeaponSellReload) {
    Panels w([](GameData& g) {
        g.Skin_Bool[2] = true;
        // The three arrays run in parallel, one place for each weapon slot. Slot 0 holds the worn
        // weapon and slot 1 the one to be sold.
        g.Sword_Index = {1, 21};
        g.Sword_Plus = {0, 0};
        g.Sword_Lock = {false, false};
    });
    w.Tab(0);
    ASSERT_TRUE(w.Click(P(kSkin, "toselect_eq:2")));
    ASSERT_TRUE(w.Click(P(kSkin, "toequip_eq")));
    // Selling a weapon reloads the stored record; the skin must already be in it.
    w.ws().WS_STATE = 0;
    w.ws().SelectWeaponSlot(1);
    w.ws().OpenSellPopup();
    w.ws().SellSelected();
    // Index 0 marks an empty slot. It shows that the sale went through, without which the skin
    // check after it would prove nothing.
    EXPECT_EQ(w.record().Sword_Index[1], 0);
    EXPECT_EQ(w.record().Equiped_Skin, 2);
}

TEST(TotemPanel, WearUpgradeMergeAndBreak) {
    Panels w([](GameData& g) {
        g.Eq_13_Tb_Bool[4] = true;
        // Eleven copies make two merges and leave one to break. The 3,000 gold pays for the first
        // upgrade at 1,000 but not also for the second at 2,500.
        g.Eq_13_Tb_Have[4] = 11;
        g.gold = 3000;
    });
    w.Tab(1);
    ASSERT_TRUE(w.Click(P(kTotem, "toselect_18:4")));
    EXPECT_EQ(w.Text(P(kTotem, "UI_DETAIL_TB/Label_Name")), "(no.4) Totem");
    EXPECT_EQ(w.Text(P(kTotem, "UI_DETAIL_TB/Label_Dam")), "+8%");
    EXPECT_EQ(w.Text(P(kTotem, "UI_DETAIL_TB/Label_Hp")), "+16");
    EXPECT_EQ(w.Text(P(kTotem, "toupgrade_18/Label_Price")), "1,000");
    // Copies held over the five a merge needs. The colour tag follows whether they are enough:
    // 99FF66 at 11 here, FF4D4D at 1 after the merge.
    EXPECT_EQ(w.Text(P(kTotem, "OB_MERGE/Label_Merge")), "[99FF66]11 / 5[-]");
    EXPECT_TRUE(w.RedDot(1));  // a totem owned and none worn

    ASSERT_TRUE(w.Click(P(kTotem, "toequip_18")));
    EXPECT_EQ(w.Stored().Equiped_13_Tb, 4);
    // Totem 4 is the only one owned, so once it is worn there is nothing better to point at.
    EXPECT_FALSE(w.RedDot(1));
    ASSERT_TRUE(w.Click(P(kTotem, "toupgrade_18")));
    EXPECT_EQ(w.Stored().Eq_13_Tb_Plus[4], 1);
    EXPECT_EQ(w.record().gold, 2000);
    // Level 1 of rarity 1: 1 x 1 x 1500 + 1000 = 2,500 > 2,000.
    EXPECT_FLOAT_EQ(w.Alpha(P(kTotem, "toupgrade_18")), 0.5f);
    ASSERT_TRUE(w.Click(P(kTotem, "toupgrade_18")));
    EXPECT_EQ(w.Message(), "Not enough gold.");
    EXPECT_EQ(w.record().gold, 2000);
    w.ClearMessage();
    // Level 1 adds the base 16 once more, and the refused second upgrade has not changed that.
    EXPECT_EQ(w.Text(P(kTotem, "UI_DETAIL_TB/Label_Hp")), "+16([99FF66]+16[-])");

    ASSERT_TRUE(w.Click(P(kTotem, "tomerge_18")));
    GameData stored = w.Stored();
    // Two merges use 10 copies. The first makes totem 5 owned and the second becomes its spare
    // copy, so both counts end at 1.
    EXPECT_EQ(stored.Eq_13_Tb_Have[4], 1);
    EXPECT_TRUE(stored.Eq_13_Tb_Bool[5]);
    EXPECT_EQ(stored.Eq_13_Tb_Have[5], 1);
    EXPECT_EQ(w.Text(P(kTotem, "OB_MERGE/Label_Merge")), "[FF4D4D]1 / 5[-]");
    EXPECT_TRUE(w.RedDot(1));  // 5 is better than the worn 4
    EXPECT_EQ(w.Text(P(kTotem, "toselect_18:5/Label_Have")), "1");

    ASSERT_TRUE(w.Click(P(kTotem, "tobreak_18")));
    EXPECT_EQ(w.Stored().Eq_13_Tb_Have[4], 0);
    ASSERT_TRUE(w.Click(P(kTotem, "tobreak_18")));
    EXPECT_EQ(w.Message(), "No spare copy to break.");
}

// Gold spent on another tab: the totem tab, shown again, lights its upgrade only when the
// gold now held pays for it.
TEST(TotemPanel, TheUpgradeShowsWhatIsAffordableWhenTheTabIsShownAgain) {
    Panels w([](GameData& g) {
        g.Eq_13_Tb_Bool[1] = true;
        g.gold = 1000;
    });
    w.Tab(1);
    // The level 0 price is 1,000, exactly the gold held, so the button is fully lit.
    EXPECT_FLOAT_EQ(w.Alpha(P(kTotem, "toupgrade_18")), 1.0f);
    w.Tab(0);
    // Written straight to the record while the skin tab is in front. The totem panel has to read
    // the gold again when it is shown, or its button would stay lit.
    w.record().gold = 999;
    w.Tab(1);
    EXPECT_FLOAT_EQ(w.Alpha(P(kTotem, "toupgrade_18")), 0.5f);
    EXPECT_EQ(w.Text(P(kTotem, "toupgrade_18/Label_Price")), "1,000");
}

TEST(TotemPanel, TwentyNineMergesIntoThirtyAndThirtyHasNoMerge) {
    Panels w([](GameData& g) {
        g.Eq_13_Tb_Bool[29] = true;
        g.Eq_13_Tb_Have[29] = 5;
        // 29 is worn and is the best one owned, so the red dot checked below comes from the merge
        // that adds 30.
        g.Equiped_13_Tb = 29;
    });
    w.Tab(1);
    ASSERT_TRUE(w.Click(P(kTotem, "toselect_18:29")));
    ASSERT_TRUE(w.Click(P(kTotem, "tomerge_18")));
    EXPECT_TRUE(w.Stored().Eq_13_Tb_Bool[30]);
    EXPECT_TRUE(w.RedDot(1));
    ASSERT_TRUE(w.Click(P(kTotem, "toselect_18:30")));
    EXPECT_FALSE(w.Shown(P(kTotem, "OB_MERGE")));
    // Seven copies would be enough for a merge, so being the last index is what stops it. Position
    // 31 exists in the array and must stay false.
    w.record().Eq_13_Tb_Have[30] = 7;
    TotemPanel::instance->MergeSelected();  // a merge the hidden button would have sent
    EXPECT_EQ(w.record().Eq_13_Tb_Have[30], 7);
    EXPECT_FALSE(w.record().Eq_13_Tb_Bool[31]);
    ASSERT_TRUE(w.Click(P(kTotem, "toequip_18")));
    EXPECT_FALSE(w.RedDot(1));
}

// A panel with nothing owned says where its items come from, in the place of the buttons an
// owned item has; the totems' break note stands only beside its button.
TEST(CollectionPanels, AnUnownedItemSaysWhereItComesFrom) {
    Panels w([](GameData& g) {
        g.Skin_Bool[3] = true;
        g.Eq_13_Tb_Bool[2] = true;
    });
    struct Case {
        int tab;
        const char* panel;
        std::string owned, unowned, source, text;
    };
    const std::vector<Case> cases = {
        {0, kSkin, "toselect_eq:3", "toselect_eq:1", "UI_DETAIL_SKIN/Label_Skin_Source",
         "Skins cannot be had yet: no shop or reward gives them for now."},
        {1, kTotem, "toselect_18:2", "toselect_18:1", "UI_DETAIL_TB/Label_Totem_Source",
         "The totems you draw appear here: get them from the Totem draw in the shop's Items "
         "tab."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        w.Tab(c.tab);
        // The unowned item is picked first and the owned one second, so the label has to appear
        // and then go away again.
        ASSERT_TRUE(w.Click(P(c.panel, c.unowned)));
        EXPECT_TRUE(w.Shown(P(c.panel, c.source)));
        EXPECT_EQ(w.Text(P(c.panel, c.source)), c.text);
        ASSERT_TRUE(w.Click(P(c.panel, c.owned)));
        EXPECT_FALSE(w.Shown(P(c.panel, c.source)));
    }
    // The totem tab is still open from the last case, so no Tab call is needed.
    ASSERT_TRUE(w.Click(P(kTotem, "toselect_18:2")));
    EXPECT_TRUE(w.Shown(P(kTotem, "tobreak_18")));
    EXPECT_TRUE(w.Shown(P(kTotem, "UI_DETAIL_TB/Label_Break_Note")));
    ASSERT_TRUE(w.Click(P(kTotem, "toselect_18:1")));
    EXPECT_FALSE(w.Shown(P(kTotem, "tobreak_18")));
    EXPECT_FALSE(w.Shown(P(kTotem, "UI_DETAIL_TB/Label_Break_Note")));
}

TEST(GearPanel, WearingTheBestClearsTheRedDot) {
    Panels w([](GameData& g) {
        // Gear 3 is owned and better than the worn 1, which lights the dot. Gear 2 stays unowned
        // for the refusal below.
        g.Bool_Advanturer[1] = g.Bool_Advanturer[3] = true;
        g.Now_Advanturer = 1;
    });
    w.Tab(3);
    EXPECT_TRUE(w.RedDot(3));
    EXPECT_TRUE(w.Shown(P(kGear, "OB_EQUIPED_ADV")));
    ASSERT_TRUE(w.Click(P(kGear, "toselect_eq:2")));  // not owned: inspected only
    EXPECT_TRUE(w.Shown(P(kGear, "UI_DETAIL_ADV/Frame/UIOB_LOCK")));
    EXPECT_FALSE(w.Shown(P(kGear, "toequip_eq")));
    // The button is hidden, so the method is called directly: it has to refuse by itself and leave
    // gear 1 worn.
    GearPanel::instance->EquipSelected();
    EXPECT_EQ(w.Message(), "You do not own this item yet.");
    EXPECT_EQ(w.record().Now_Advanturer, 1);
    ASSERT_TRUE(w.Click(P(kGear, "toselect_eq:3")));
    EXPECT_EQ(w.Text(P(kGear, "UI_DETAIL_ADV/Label_Dam")), "+9%");
    EXPECT_EQ(w.Text(P(kGear, "UI_DETAIL_ADV/Label_Hp")), "+9%");
    EXPECT_EQ(w.Text(P(kGear, "UI_DETAIL_ADV/Label_CriDam")), "+15%");
    ASSERT_TRUE(w.Click(P(kGear, "toequip_eq")));
    EXPECT_EQ(w.Stored().Now_Advanturer, 3);
    // Nothing owned is better than 3, so the dot goes out, and the worn mark moves from 1 to 3.
    EXPECT_FALSE(w.RedDot(3));
    EXPECT_TRUE(w.Shown(P(kGear, "toselect_eq:3/UI_EQUIP_Eq")));
    EXPECT_FALSE(w.Shown(P(kGear, "toselect_eq:1/UI_EQUIP_Eq")));
}

TEST(CharmPanel, PagesAndAbilityRows) {
    Panels w([](GameData& g) { g.EQ_Charm_Bool[69] = true; });
    w.Tab(4);
    EXPECT_TRUE(w.Shown(P(kCharm, "INVEN_TAPS_0")));
    EXPECT_FALSE(w.Shown(P(kCharm, "INVEN_TAPS_2")));
    // Charm 1: one ability, the second row hidden; not owned.
    EXPECT_EQ(w.Text(P(kCharm, "Label_SP1")), "Attack [99FF66]+3[-]");
    EXPECT_FALSE(w.Shown(P(kCharm, "OB_SP2")));
    EXPECT_FALSE(w.Shown(P(kCharm, "UI_EQUIPED")));
    ASSERT_TRUE(w.Click(P(kCharm, "totap:2")));
    EXPECT_TRUE(w.Shown(P(kCharm, "INVEN_TAPS_2")));
    EXPECT_FALSE(w.Shown(P(kCharm, "INVEN_TAPS_0")));
    // Page 2 holds 61 to 90: its ninth button is charm 69.
    ASSERT_TRUE(w.Click(P(kCharm, "toselect_eq:69")));
    EXPECT_EQ(CharmPanel::instance->Index_This, 69);
    EXPECT_EQ(w.Text(P(kCharm, "UI_DETAIL_CHARM/Label_Name")), "(no.69) Charm");
    EXPECT_TRUE(w.Shown(P(kCharm, "OB_SP2")));
    // Shown without any equip click, since owning a charm is enough to put it to work.
    EXPECT_TRUE(w.Shown(P(kCharm, "UI_EQUIPED")));
    EXPECT_TRUE(w.Shown(P(kCharm, "toselect_eq:69/UI_SELECT")));
    EXPECT_FLOAT_EQ(w.Alpha(P(kCharm, "toselect_eq:69")), 1.0f);
    EXPECT_FLOAT_EQ(w.Alpha(P(kCharm, "toselect_eq:70")), 0.3f);
    // Values just outside the range are ignored and leave the page and the charm as they were. Ten
    // pages, 0 to 9, of 30 charms each make 300, so 10 and 301 are the first ones too high.
    for (int n : {-1, 10}) CharmPanel::instance->SelectPage(n);
    EXPECT_EQ(CharmPanel::instance->State_Tap, 2);
    for (int n : {0, 301}) CharmPanel::instance->SelectItem(n);
    EXPECT_EQ(CharmPanel::instance->Index_This, 69);
}

TEST(EquipmentPanels, HandlersWaitWhileInputIsClosed) {
    Panels w([](GameData& g) {
        g.Eq_13_Tb_Bool[2] = true;
        g.Skin_Bool[2] = true;
        g.Bool_Advanturer[2] = true;
    });
    for (int sub : {0, 3, 1}) w.Tab(sub);  // each panel wakes when first shown
    SessionState::instance->input_open = false;
    TotemPanel::instance->SelectItem(2);
    EXPECT_EQ(TotemPanel::instance->selected_totem, 1);
    // The selections are written straight into the panels, because SelectItem is ignored as well
    // while input is closed. Each points to an owned item, so that closed input is the one thing
    // keeping it from being worn.
    TotemPanel::instance->selected_totem = 2;
    TotemPanel::instance->EquipSelected();
    SkinPanel::instance->Selected_EQ = 2;
    SkinPanel::instance->EquipSelected();
    GearPanel::instance->Index_This = 2;
    GearPanel::instance->EquipSelected();
    EXPECT_EQ(w.record().Equiped_13_Tb, 0);
    EXPECT_EQ(w.record().Equiped_Skin, 1);
    EXPECT_EQ(w.record().Now_Advanturer, 0);
    // The same call with the same selection now succeeds, which shows that the earlier one was
    // held back by the closed input and not by the record.
    SessionState::instance->input_open = true;
    TotemPanel::instance->EquipSelected();
    EXPECT_EQ(w.record().Equiped_13_Tb, 2);
}

}  // namespace
}  // namespace dawnforge
