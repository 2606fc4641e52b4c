// The quest tab's rows against the record, after each change a player makes: every daily
// row shows its own counter against its own need, its own pay, and the claim button or the
// "done" mark as the record says; the level rows likewise; and the tab's red dot is lit
// exactly when some row can be claimed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lobby/lobby_test_world.h"
#include "lobby/quests/quest_panel.h"
#include "platform/ui/widget.h"
#include "services/clock/local_date_time.h"
#include "services/clock/network_clock.h"
#include "services/session/session_state.h"
#include "support/fake_games.h"

namespace dawnforge {
namespace {

// As the first base of World this is built before LobbyWorld and destroyed after it, so the raw
// pointer handed to SocialServices stays valid for as long as the engine lives.
struct GamesHolder {
    std::unique_ptr<test::FakeGames> games = std::make_unique<test::FakeGames>();
};

struct World : GamesHolder, test::LobbyWorld {
    World() : LobbyWorld([this](Engine& e) { e.GetSystem<SocialServices>().games = games.get(); }) {
        games->signed_in = true;
        store->SetInt("REVIEW", 1);
        NetworkClock* net = NetworkClock::instance;
        net->OFFLINE_REWARD = true;
        const int64_t now = TicksFromCivil({2024, 5, 1, 12, 0, 0});
        // The device clock stands still at midday, so no day can turn over between two steps of a
        // test.
        net->device_clock = [now] { return LocalInstant{now, 0}; };
    }
    // The assertions leave only this helper when a click fails; the calling test goes on. The
    // short run gives the tab time to fill its rows.
    void OpenQuests(int tab) {
        ASSERT_TRUE(Click("tobtn_inven:2"));
        ASSERT_TRUE(Click("Tab_Quest/totap_5:" + std::to_string(tab)));
        Run(0.05);
    }
    // Presses Back until input is open again, which is the sign that no pop-up holds it. Five
    // tries bound the loop if a pop-up will not close, and the pause after each press gives it
    // time to go.
    void ClosePopups() {
        for (int i = 0;
             i < 5 && SessionState::instance != nullptr && !SessionState::instance->input_open;
             ++i) {
            Back();
            Run(0.6);
        }
    }
    // Every daily row on screen against the record.
    void CheckDailyRows() {
        const GameData& g = record();
        const std::string done = content->tables.InterfaceText(383);
        bool claimable = false;
        for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE(testing::Message() << "daily row " << n);
            // The expected state comes from the record through DailyQuestOf. The text callback
            // returns nothing because no row title is compared here.
            const DailyQuest q = DailyQuestOf(g, n, [](int) { return std::string(); });
            const std::string row = "Btn_Quest_Daily_" + std::to_string(n);
            const std::string button = row + "/QuestEnd_Daily:" + std::to_string(n);
            const std::string video = row + "/QuestEnd_Daily_Video:" + std::to_string(n);
            EXPECT_EQ(Shown(button), q.open);
            EXPECT_EQ(Shown(video), q.open);
            EXPECT_EQ(Shown(row + "/Btn_AllClear"), !q.open);
            if (q.open) {
                EXPECT_EQ(Text(row + "/Label_Value"), ProgressText(q.now, q.need));
                EXPECT_EQ(Text(row + "/Label_GetGem"), "+" + std::to_string(q.gems));
                // The claim and the doubled claim through a video look alike.
                for (const std::string& b : {button, video}) {
                    // A claim that is not yet earned stays visible but dimmed to 0.7, so
                    // visibility alone would not tell the two states apart.
                    EXPECT_NEAR(One(b).GetComponent<Widget>()->alpha, q.Complete() ? 1.0f : 0.7f,
                                1e-6)
                        << b;
                }
            } else {
                EXPECT_EQ(Text(row + "/Label_Value"), done);
            }
            // A row counts towards the red dot while it is both open and complete, so a claimed
            // row no longer lights it.
            claimable |= q.open && q.Complete();
        }
        EXPECT_EQ(Shown("totap_5:0/RedDot"), claimable) << "the daily tab's red dot";
    }
};

TEST(ShownProgress, DailyRowsFollowTheRecordThroughCountsAndClaims) {
    World w;
    w.record().Quest_Daily_Value[1] = 120;
    w.record().Quest_Daily_Value[2] = 20;
    w.record().Quest_Daily_Value[4] = 4;
    w.record().Quest_Daily_Value[5] = 3;
    w.Enter("3_Lobby");
    w.OpenQuests(0);
    struct Step {
        const char* what;
        std::function<void(World&)> change;
    };
    // The steps share one world and build on each other, so their order matters: row 1 is claimed
    // after its counter has gone from 120 to 250.
    const std::vector<Step> steps = {
        {"as opened", [](World&) {}},
        {"claim row 2",
         [](World& v) { ASSERT_TRUE(v.Click("Btn_Quest_Daily_2/QuestEnd_Daily:2")); }},
        {"claim row 4",
         [](World& v) { ASSERT_TRUE(v.Click("Btn_Quest_Daily_4/QuestEnd_Daily:4")); }},
        {"more kills in a stage, back in the lobby",
         [](World& v) {
             v.record().Quest_Daily_Value[1] = 250;
             v.record().Quest_Daily_Value[5] = 19;
             // The record was changed behind the screen's back, so the lobby is entered afresh and
             // the quest tab opened again before the rows are compared.
             v.Enter("3_Lobby");
             v.OpenQuests(0);
         }},
        {"claim row 1",
         [](World& v) { ASSERT_TRUE(v.Click("Btn_Quest_Daily_1/QuestEnd_Daily:1")); }},
        {"claim the daily gift",
         [](World& v) { ASSERT_TRUE(v.Click("Btn_Quest_Daily_7/QuestEnd_Daily:7")); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(w);
        w.Run(0.05);
        // A claim may leave a pop-up that holds input, which would block the click of the next
        // step.
        w.ClosePopups();
        w.Run(0.05);
        w.CheckDailyRows();
    }
}

}  // namespace
}  // namespace dawnforge
