// Every successful action of the lobby and its shops, on one shaped record: the record after
// it differs from the record before only where the action may write (what it paid, what it
// paid with, its own flag), and it did change what it is for. A claim that also pays another
// currency, or marks another quest done, fails here even when its own figures are right.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "equipment/draws/draw_pages.h"
#include "lobby/lobby_test_world.h"
#include "lobby/mine/mine_scene.h"
#include "lobby/shop/item_shop_panel.h"
#include "lobby/shop/scroll_exchange_panel.h"
#include "lobby/shop/shop_scene.h"
#include "lobby/shop/shop_screen.h"
#include "services/clock/local_date_time.h"
#include "services/clock/network_clock.h"
#include "services/clock/offer_clock.h"
#include "services/mine/mine_manager.h"
#include "services/shop/potion_shop.h"
#include "support/fake_games.h"
#include "support/record_diff.h"

namespace dawnforge {
namespace {

// Holds the fake games service in a base of its own, because bases are built in the order they are
// listed. World lists this one before LobbyWorld, so games already exists when the setup lambda
// given to LobbyWorld calls games.get(), and it is destroyed after LobbyWorld.
struct GamesHolder {
    std::unique_ptr<test::FakeGames> games = std::make_unique<test::FakeGames>();
};

// The lobby signed in to a fake games service, its network clock fixed, with the shop and
// the mine.
struct World : GamesHolder, test::LobbyWorld {
    int64_t now = TicksFromCivil({2024, 5, 1, 12, 0, 0});

    World() : LobbyWorld([this](Engine& e) { e.GetSystem<SocialServices>().games = games.get(); }) {
        games->signed_in = true;
        store->SetInt("REVIEW", 1);
        NetworkClock* net = NetworkClock::instance;
        net->OFFLINE_REWARD = true;
        // The lambda reads now through this at each call, so the clock stands at noon on 1 May
        // 2024 until a test changes now. It also ties the clock to this World's address, so a
        // World must not be copied or moved.
        net->device_clock = [this] { return LocalInstant{now, 0}; };
        engine->RegisterScene("4_Shop", [](Engine& e) {
            BuildShopScene(e, ShopDrawPages{BuildWeaponDraws, BuildArtifactDraws});
        });
        engine->RegisterScene("10_Mine", BuildMineScene);
    }
    GameData Stored() {
        RecordService& data = *engine->EnsureService<RecordService>();
        const GameData live = data.gameData;
        data.LoadData();
        GameData stored = data.gameData;
        data.gameData = live;
        return stored;
    }
};

// Some of every currency and every counter a claim reads, so that a stray write shows.
void Shape(GameData& g) {
    g.gold = 100'000;
    g.gem = 5'000;
    g.s_key = 500;
    g.g_key = 60;
    g.coin_boss = 3'000;
    g.Skill_Stone = 40;
    g.Ticket_BossRaid = 1;
    g.player_potion = 5;
    g.UpgradeLv[0] = 2;
    g.UpgradeLv[2] = 2;
    g.Scroll_Normal = 30;
    g.Scroll_Magic = 31;
    g.Scroll_Rare = 32;
    g.Scroll_Unique = 33;
    g.Scroll_Legend = 34;
    // The slots filled here are those the claims below use: daily quest 2 has its counter at 20,
    // and level quest 0 starts from QuestLv 29. A claim that could not pay would fail the must
    // list, so keep these figures in step with the actions.
    g.Quest_Daily_Value[1] = 99;
    g.Quest_Daily_Value[2] = 20;
    g.stageClear[0] = 310;
    g.QuestLv[0] = 29;
}

// Fields that change with time whatever the player does.
const std::vector<std::string> kTimers = {"Infor_Total_Playtime", "Saved_Time_Offline",
                                          "Delay_Stream_7Day", "Stream_Time", "Stream_Time_Ticket"};

// One row of the table: act runs in scene, may names the fields allowed to differ afterwards and
// must those that have to differ. A name with an index, such as Quest_Daily_End[2], narrows the
// permission to one element, so marking quest 3 as done would still fail. Whatever stands in must
// also has to stand in may.
struct Action {
    const char* what;
    const char* scene;
    std::function<void(World&)> act;
    std::vector<std::string> may;
    std::vector<std::string> must;
};

// ASSERT_TRUE returns from this function only, so after a failed click the calling lambda goes on
// with its next step; the test looks for the failure once act returns. The short run after the
// click lets the scene react before the next path is looked up.
void Click(World& w, const std::string& path) {
    ASSERT_TRUE(w.Click(path)) << path;
    w.Run(0.05);
}

// The tab number becomes the end of the path: tab 2 clicks "Tab_Quest/totap_5:2". The actions use
// 0 for daily quests, 1 for gifts and 2 for level quests.
void OpenQuests(World& w, int tab) {
    Click(w, "tobtn_inven:2");
    Click(w, "Tab_Quest/totap_5:" + std::to_string(tab));
}

// The table is built at the first call and shared afterwards. Its lambdas capture nothing and get
// their World as an argument, so no state passes from one action to another through it.
const std::vector<Action>& Actions() {
    static const std::vector<Action> actions = {
        {"claim a daily quest",
         "3_Lobby",
         [](World& w) {
             OpenQuests(w, 0);
             Click(w, "Btn_Quest_Daily_2/QuestEnd_Daily:2");
         },
         {"gem", "Quest_Daily_End[2]"},
         {"gem", "Quest_Daily_End[2]"}},
        {"claim a level quest",
         "3_Lobby",
         [](World& w) {
             // A level quest has no separate done flag here: the claim shows in QuestLv[0] itself,
             // which is why that field stands in both lists.
             OpenQuests(w, 2);
             Click(w, "Btn_Quest_0/QuestEnd:0");
         },
         {"gem", "QuestLv[0]"},
         {"gem", "QuestLv[0]"}},
        {"claim a gift",
         "3_Lobby",
         [](World& w) {
             OpenQuests(w, 1);
             Click(w, "Btn_Quest_Gift_5/QuestEnd_Gift:5");
         },
         {"gem", "Quest_Gift[5]"},
         {"gem", "Quest_Gift[5]"}},
        {"collect the first check-in day",
         "3_Lobby",
         [](World& w) {
             Click(w, "Tab_Home/toopen_check_in");
             Click(w, "UI_CHECK_7/GetReward");
         },
         {"gem", "First_7Day", "Now_Day", "Get_Reward_7_Day[0]", "Saved_7_Day_Time_long",
          "DAY7_GET_NUM"},
         {"gem", "Get_Reward_7_Day[0]", "DAY7_GET_NUM"}},
        {"collect the mine",
         "3_Lobby",
         [](World& w) {
             Click(w, "tomine");
             MineManager& mine = *MineManager::Instance;
             // The mine is given something to pay only after its scene is open. The manager's
             // GetGem and the stored MineGem get the same 12, and the world runs once more before
             // the click so that the scene works from these values. The lists check that gems and
             // potions change, not by how much.
             mine.Mine_Active = true;
             mine.GetGem = 12;
             w.store->SetInt("MineGem", 12);
             w.Run(0.05);
             Click(w, "GetGem");
         },
         {"gem", "player_potion"},
         {"gem", "player_potion"}},
        {"buy a potion",
         "4_Shop",
         [](World&) { PotionShop::instance->Potion_Buy(); },
         {"gold", "player_potion"},
         {"gold", "player_potion"}},
        {"upgrade the potions",
         "4_Shop",
         [](World&) { PotionShop::instance->Potion_Upgrade1(); },
         {"gold", "UpgradeLv[0]"},
         {"gold", "UpgradeLv[0]"}},
        {"buy gold with gems",
         "4_Shop",
         [](World&) { ShopScreen::instance->GetGold(0); },
         {"gold", "gem"},
         {"gold", "gem"}},
        {"buy a boss ticket",
         "4_Shop",
         [](World&) { ItemShopPanel::instance->BUY_TICKET_GEM(); },
         {"gem", "Ticket_BossRaid"},
         {"gem", "Ticket_BossRaid"}},
        {"trade scrolls for keys",
         "4_Shop",
         [](World& w) { w.engine->Find("Shop")->GetComponent<ScrollExchangePanel>()->BUY_KEY(1); },
         {"Scroll_Normal", "s_key"},
         {"Scroll_Normal", "s_key"}},
        {"trade scrolls for better scrolls",
         "4_Shop",
         [](World& w) {
             w.engine->Find("Shop")->GetComponent<ScrollExchangePanel>()->BUY_SCROLL(1);
         },
         {"Scroll_Normal", "Scroll_Magic"},
         {"Scroll_Normal", "Scroll_Magic"}},
        {"draw a totem for gems",
         "4_Shop",
         [](World& w) {
             // Only the payment and TB_DRAW_EXP have to change. The owned, count, book and level
             // fields of the totems are permitted but not required, so the row does not depend on
             // what the draw gives or on whether it raises the level.
             Click(w, "SelectTopBtn:1");
             Click(w, "totap_1_itemshop:3");
             Click(w, "tobuy_tb_gem:1");
         },
         {"gem", "Eq_13_Tb_Bool", "Eq_13_Tb_Have", "Eq_13_Tb_Book", "TB_DRAW_EXP", "TB_DRAW_LV"},
         {"gem", "TB_DRAW_EXP"}},
    };
    return actions;
}

TEST(UntouchedFields, EachLobbyActionChangesOnlyWhatItMay) {
    for (const Action& action : Actions()) {
        SCOPED_TRACE(action.what);
        World w;
        // The record is shaped before any scene is entered, so the screens are built from these
        // amounts.
        Shape(w.record());
        w.Enter("3_Lobby");
        // The scene is a plain char pointer; wrapping it in std::string compares the text rather
        // than the addresses. Shop actions pass through the lobby first.
        if (std::string(action.scene) != "3_Lobby") w.Enter(action.scene);
        // This is a copy taken after the scenes are entered, so whatever entering them writes is
        // not charged to the action.
        const GameData before = w.record();
        action.act(w);
        // The failure flag belongs to the whole test, not to one action, so after one broken click
        // the loop cannot go on meaningfully and stops here.
        if (testing::Test::HasFatalFailure()) return;
        const GameData after = w.record();
        // The list is copied because the table is shared and constant. The counters and timers are
        // added to may alone, so they are free to change but never have to.
        std::vector<std::string> may = action.may;
        // The quest counters count actions; each counter's own tests check it.
        may.insert(may.end(), {"Quest_Daily_Value", "Fast_Quest_Now_Value"});
        may.insert(may.end(), kTimers.begin(), kTimers.end());
        test::ExpectOnlyChanged(before, after, may, action.must);
    }
}

}  // namespace
}  // namespace dawnforge
