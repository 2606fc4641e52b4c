/*
 * Drives the mine screen in a game booted on an in-memory store: each test shapes a record, walks
 * in through the lobby's mine button, clicks widgets by path, then compares the live record, the
 * stored record, the labels and the scene name. MineWorld holds the common set-up and the probes,
 * and a fresh one is built for each table row, so no row sees another's gold or levels. Labels
 * follow the state only when frames run, so a test that writes a field directly runs a few frames
 * before it reads a label.
 */
#include <gtest/gtest.h>

#include "lobby/lobby_test_world.h"
#include "lobby/mine/mine_scene.h"
#include "lobby/mine/mine_screen.h"
#include "lobby/mine/mine_upgrade_panel.h"
#include "platform/ui/widget.h"
#include "services/effects/effect_manager.h"
#include "services/mine/mine_manager.h"
#include "services/session/session_state.h"

namespace dawnforge {
namespace {

// The mine screen entered from the lobby's mine button, after `setup` shaped the record.
struct MineWorld : test::LobbyWorld {
    // `setup` runs after the boot but before a screen is entered, so the lobby and the mine
    // already find the shaped record when they are built. The checks in this body are EXPECT ones
    // because gtest's ASSERT macros return from the function, which a constructor does not allow.
    explicit MineWorld(const std::function<void(MineWorld&)>& setup = {}) {
        engine->RegisterScene("10_Mine", BuildMineScene);
        store->SetInt("REVIEW", 1);
        if (setup) setup(*this);
        Enter("3_Lobby");
        // Called for its side effect: it empties the request list, so that a later call reports
        // only what came after the lobby was entered.
        Requested();
        EXPECT_TRUE(Click("tomine"));
        Run(0.1);
        EXPECT_EQ(engine->sceneName(), "10_Mine");
    }
    MineManager& mine() { return *MineManager::Instance; }
    MineUpgradePanel& shop() { return *MineUpgradePanel::instance; }
    // Units waiting in a working miner, as if mined.
    void Mined(int n) {
        // Sets the state directly, since at 60 s a unit even ten units would need 600 s of game
        // time. The count goes to both the manager and the "MineGem" key, and the short run brings
        // the labels up to date. Nothing here limits `n` to the capacity, so a test that wants 12
        // units first raises UpgradeLv[2].
        mine().Mine_Active = true;
        mine().GetGem = n;
        store->SetInt("MineGem", n);
        Run(0.05);
    }
    // Shows what a restart would find: LoadData replaces the service's live record with the saved
    // one, which is copied out before the live one is put back. Without the copy in `now`, asking
    // would itself wipe unsaved changes and spoil every later check on record().
    GameData Stored() {
        RecordService& data = *engine->EnsureService<RecordService>();
        GameData now = data.gameData;
        data.LoadData();
        GameData stored = data.gameData;
        data.gameData = now;
        return stored;
    }
    // Text of the message on display, or "" when there is no manager, no message object, one
    // already being destroyed, or no "Label_Message" among its direct children.
    std::string Message() {
        EffectManager* fx = EffectManager::instance;
        GameObject* m = fx != nullptr ? fx->OB_INS_TXT.get() : nullptr;
        if (m == nullptr || m->isDestroying()) return "";
        for (GameObject* c : m->transform().children()) {
            if (c->name() == "Label_Message") return c->GetComponent<Label>()->text();
        }
        return "";
    }
    // Needed between two refusals in one test: otherwise the next Message() could read the earlier
    // text and pass although nothing new was shown. The step gives the engine a frame to carry out
    // the destruction.
    void ClearMessage() {
        if (EffectManager* fx = EffectManager::instance) {
            if (GameObject* m = fx->OB_INS_TXT.get()) engine->Destroy(*m);
        }
        engine->Step(1.0 / 60.0);
    }
    float Alpha(const std::string& path) { return One(path).GetComponent<Widget>()->alpha; }
    int Achievements() {
        return engine->GetSystem<SocialServices>().signed_out.dropped_achievements;
    }
};

// An untouched record means level 0 on both tracks, hence "Max(10)" and 60 s a unit. Starting
// swaps the start button for the two collect buttons.
TEST(MineScreen, StartMineAndShowTheCounters) {
    MineWorld w;
    EXPECT_TRUE(w.Shown("UI_MINE"));
    EXPECT_FALSE(w.Shown("UI_UPGRADE"));
    EXPECT_TRUE(w.Shown("tostart"));
    EXPECT_FALSE(w.Shown("BTN_GETGEM"));
    EXPECT_FALSE(w.Shown("FX_HIT_STONE"));
    EXPECT_EQ(w.Text("LABEL_MAXGEM"), "Max(10)");
    EXPECT_EQ(w.Text("LABEL_REGENGEM"), "0/60s");

    ASSERT_TRUE(w.Click("tostart"));
    EXPECT_TRUE(w.mine().Mine_Active);
    EXPECT_FALSE(w.Shown("tostart"));
    EXPECT_TRUE(w.Shown("GetGem"));
    EXPECT_TRUE(w.Shown("GetGem_Video"));
    EXPECT_TRUE(w.Shown("FX_HIT_STONE"));
    // The half second keeps the reading away from a whole-second boundary, where one frame more or
    // less would change the label. It is also well short of 60 s, so the count is still 0.
    w.Run(12.5);
    EXPECT_EQ(w.Text("LABEL_REGENGEM"), "12/60s");
    EXPECT_EQ(w.Text("LABEL_GETGEM"), "0");

    w.Mined(10);  // full: the count turns red
    EXPECT_EQ(w.Text("LABEL_GETGEM"), "10");
    EXPECT_EQ(w.One("LABEL_GETGEM").GetComponent<Label>()->color, UiColor::Hex(0xff4d4d));
}

// One gem per unit, and as many potions up to the capacity (20 + 4 per level), never taking
// away potions above it; the video pays both twice. Nothing the player changed since the
// last save is lost on the way (the unsaved gold below).
TEST(MineScreen, CollectPaysGemsAndTopsUpPotions) {
    // `potion_lv` goes into UpgradeLv[0] and sets the potion capacity; `gems_paid` is added to the
    // 100 gems each case starts with; `views` is the expected rise of TOTAL_VIEW_ADS.
    struct Case {
        const char* button;
        int units, potions, potion_lv, gems_paid, potions_after, views;
    };
    // With 12 units and 15 potions at level 0, the sum 27 is cut to 20 while all 12 gems are paid.
    // At level 1 the capacity is 24, so 22 + 5 stops at 24. The video doubles before the cut: 3
    // units give 6 gems and 5 + 6 = 11 potions.
    for (const Case c :
         {Case{"GetGem", 12, 15, 0, 12, 20, 0}, Case{"GetGem", 3, 5, 0, 3, 8, 0},
          Case{"GetGem", 4, 25, 0, 4, 25, 0}, Case{"GetGem", 5, 22, 1, 5, 24, 0},
          Case{"GetGem_Video", 12, 15, 0, 24, 20, 1}, Case{"GetGem_Video", 3, 5, 0, 6, 11, 1}}) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.units << " " << c.potions);
        MineWorld w([&](MineWorld& s) {
            s.record().UpgradeLv[0] = c.potion_lv;
            s.record().UpgradeLv[2] = 2;  // holds 12
            s.record().player_potion = c.potions;
            s.record().gem = 100;
        });
        w.Mined(c.units);
        w.record().gold = 4321;  // not saved yet
        const int views = w.record().TOTAL_VIEW_ADS;
        ASSERT_TRUE(w.Click(c.button));
        EXPECT_EQ(w.record().gem, 100 + c.gems_paid);
        EXPECT_EQ(w.record().player_potion, c.potions_after);
        EXPECT_EQ(w.record().TOTAL_VIEW_ADS, views + c.views);
        EXPECT_EQ(w.record().gold, 4321);
        // The gold was changed only in memory, so finding 4321 in the store shows that collecting
        // saved the live record and did not reload an older one over it.
        const GameData stored = w.Stored();
        EXPECT_EQ(stored.gem, 100 + c.gems_paid);
        EXPECT_EQ(stored.player_potion, c.potions_after);
        EXPECT_EQ(stored.gold, 4321);
        // Emptied and stopped: the player starts the miner again.
        EXPECT_EQ(w.mine().GetGem, 0);
        EXPECT_FALSE(w.mine().Mine_Active);
        EXPECT_EQ(w.store->GetInt("MineGem"), 0);
        w.Run(0.05);
        EXPECT_TRUE(w.Shown("tostart"));
        EXPECT_EQ(w.Text("LABEL_GETGEM"), "0");
    }
}

// One world goes through all the refusals in turn, so the order matters: the 99 gold serves the
// price check, and the later parts raise gold and levels for their own rule.
TEST(MineScreen, RefusalsLeaveEverythingAsItWas) {
    MineWorld w([](MineWorld& s) { s.record().gold = 99; });
    ASSERT_TRUE(w.Click("tostart"));
    const int gems = w.record().gem;
    const int views = w.record().TOTAL_VIEW_ADS;
    for (const char* b : {"GetGem", "GetGem_Video"}) {  // nothing mined yet
        // Dimmed does not mean disabled: the button still takes the click and answers with a
        // message.
        EXPECT_FLOAT_EQ(w.Alpha(b), 0.7f);
        ASSERT_TRUE(w.Click(b));
        EXPECT_EQ(w.Message(), "Nothing has been mined yet.");
        EXPECT_EQ(w.record().gem, gems);
        EXPECT_EQ(w.record().TOTAL_VIEW_ADS, views);
        EXPECT_TRUE(w.mine().Mine_Active);
        w.ClearMessage();
    }
    MineScreen::instance->tostart();  // already working (its button is hidden)
    EXPECT_EQ(w.Message(), "The miner is already at work.");
    w.ClearMessage();
    // A reward paid when the units are gone pays nothing.
    MineScreen::instance->toend_video_getgem_2x();
    EXPECT_EQ(w.record().gem, gems);

    ASSERT_TRUE(w.Click("BTN_T_Change:1"));
    EXPECT_FLOAT_EQ(w.Alpha("upgrade_max"), 0.3f);  // 99 gold of 100
    ASSERT_TRUE(w.Click("upgrade_max"));
    EXPECT_EQ(w.Message(), "Not enough gold.");
    EXPECT_EQ(w.record().UpgradeLv[2], 0);
    EXPECT_EQ(w.record().gold, 99);
    w.ClearMessage();

    // More than the 100 + 150 * 29 * 29 = 126,250 gold that the speed upgrade below would cost, so
    // money cannot be what refuses it.
    w.record().gold = 10'000'000;
    w.record().UpgradeLv[2] = w.shop().MineUpgradeMaxLv;  // at the cap: the button is hidden
    w.Run(0.05);
    EXPECT_FALSE(w.Shown("upgrade_max"));
    EXPECT_TRUE(w.Shown("UI_UPGRADEBTN_MAX_MAX"));
    w.shop().upgrade_max();
    EXPECT_EQ(w.Message(), "This is already the highest level.");
    EXPECT_EQ(w.record().UpgradeLv[2], w.shop().MineUpgradeMaxLv);
    w.ClearMessage();

    // A cap set past the speed limit still never lets the interval reach zero.
    w.shop().MineUpgradeMaxLv = 40;
    // Level 29 digs at 60 - 2 * 29 = 2 s a unit, and level 30 would make that 0. With the cap at
    // 40 the level check lets it through, so only the interval rule is left to refuse.
    w.record().UpgradeLv[3] = 29;
    w.Run(0.05);
    ASSERT_TRUE(w.Click("upgrade_speed"));
    EXPECT_EQ(w.Message(), "The mine cannot dig any faster.");
    EXPECT_EQ(w.record().UpgradeLv[3], 29);
    EXPECT_EQ(w.record().gold, 10'000'000);
    w.ClearMessage();

    // Closed input: no handler acts.
    w.Mined(5);
    // The direct calls go past the widgets, so each handler has to look at this flag itself. With
    // 5 units waiting, a collect that acted would empty the miner, and tolobby would change the
    // scene.
    SessionState::instance->input_open = false;
    w.shop().upgrade_max();
    w.shop().upgrade_speed();
    MineScreen::instance->GetGem();
    MineScreen::instance->GetGem_Video();
    MineScreen::instance->tolobby();
    w.Run(0.05);
    EXPECT_EQ(w.mine().GetGem, 5);
    EXPECT_EQ(w.record().gold, 10'000'000);
    EXPECT_EQ(w.engine->sceneName(), "10_Mine");
    SessionState::instance->input_open = true;
}

// 100 + 150 L^2 gold for the next level of either track; capacity 10 + L, 60 - 2 L seconds
// a unit; level 10 of capacity unlocks achievement 12, of speed 13 (signed out here, so they
// count as reports the service dropped).
TEST(MineScreen, UpgradesPayRaiseAndTakeEffectAtOnce) {
    struct Case {
        const char* button;
        int level, price;
        const char* price_text;
        const char* now_after;
        int achievements;
    };
    // Price example: level 5 costs 100 + 150 * 25 = 3,850. The rows at level 9 reach level 10 and
    // report one achievement; the row that starts at 10 reports none, so it is reaching the level
    // that counts, not being past it.
    for (const Case c : {Case{"upgrade_max", 0, 100, "100", "Max : 11", 0},
                         Case{"upgrade_max", 5, 3850, "3,850", "Max : 16", 0},
                         Case{"upgrade_max", 9, 12250, "12,250", "Max : 20", 1},
                         Case{"upgrade_max", 10, 15100, "15,100", "Max : 21", 0},
                         Case{"upgrade_speed", 0, 100, "100", "58 /s", 0},
                         Case{"upgrade_speed", 9, 12250, "12,250", "40 /s", 1},
                         Case{"upgrade_speed", 20, 60100, "60,100", "18 /s", 0}}) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.level);
        const bool capacity = std::string(c.button) == "upgrade_max";
        const size_t track = capacity ? 2 : 3;
        MineWorld w([&](MineWorld& s) {
            s.record().UpgradeLv[track] = c.level;
            // Exactly the price, so the upgrade must accept equal gold and leave 0.
            s.record().gold = c.price;
        });
        w.Mined(4);
        ASSERT_TRUE(w.Click("BTN_T_Change:1"));
        EXPECT_FALSE(w.Shown("UI_MINE"));
        const char* price = capacity ? "Label_Price_Max" : "Label_Price_Speed";
        EXPECT_EQ(w.Text(std::string(c.button) + "/PriceRow/" + price), c.price_text);
        EXPECT_EQ(w.Text(capacity ? "Label_MaxLv" : "Label_SpeedLv"),
                  "Lv." + std::to_string(c.level));
        EXPECT_FLOAT_EQ(w.Alpha(c.button), 1.0f);
        ASSERT_TRUE(w.Click(c.button));
        EXPECT_EQ(w.record().gold, 0);
        EXPECT_EQ(w.record().UpgradeLv[track], c.level + 1);
        EXPECT_EQ(w.Stored().UpgradeLv[track], c.level + 1);
        EXPECT_EQ(w.Text(capacity ? "Label_NowMax" : "Label_NowSpeed"), c.now_after);
        EXPECT_EQ(w.Message(), "Upgrade successful!");
        EXPECT_EQ(w.Achievements(), c.achievements);
        EXPECT_EQ(w.mine().GetGem, 4);  // the units stay
        // The manager keeps its own capacity and interval, and both must follow the new level
        // without the screen being entered again.
        if (capacity) {
            EXPECT_EQ(w.mine().MaxGetGem, 10 + c.level + 1);
        } else {
            EXPECT_FLOAT_EQ(w.mine().GetInterval, 60.0f - 2.0f * (c.level + 1));
        }
    }
}

TEST(MineScreen, BackToTheLobbyWhereTheBadgeShowsTheUnits) {
    MineWorld w;
    w.Mined(6);
    ASSERT_TRUE(w.Click("tolobby"));
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "3_Lobby");
    EXPECT_TRUE(w.Shown("tomine/BTN_WORKING"));
    EXPECT_EQ(w.Text("tomine/BTN_WORKING/Label_NowNum"), "+6");
    // Only the manager's field is changed, not the store, so "+7" shows that the badge follows the
    // running miner from the lobby too.
    w.mine().GetGem = 7;
    w.Run(0.05);
    EXPECT_EQ(w.Text("tomine/BTN_WORKING/Label_NowNum"), "+7");
    // The badge sits on the button and does not take its click.
    w.Requested();
    ASSERT_TRUE(w.Click("tomine"));
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "10_Mine");
    // Collecting also stops the miner, which is why the badge is hidden at the end.
    ASSERT_TRUE(w.Click("GetGem"));
    w.Back();  // the back key leaves too
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "3_Lobby");
    EXPECT_FALSE(w.Shown("tomine/BTN_WORKING"));
}

}  // namespace
}  // namespace dawnforge
