// The quest tab, the quick-quest bar and the seven-day check-in: the goal tables, the
// progress text, every claim and its refusals, the red dots, and the check-in's days on both
// sides of midnight, all on the real lobby scene clicked by path.
#include "lobby/quests/quest_panel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "lobby/check_in/check_in_panel.h"
#include "lobby/hub/lobby_screen.h"
#include "lobby/lobby_test_world.h"
#include "services/clock/network_clock.h"
#include "services/effects/effect_manager.h"
#include "services/effects/upgrade_effects.h"
#include "services/session/session_state.h"
#include "support/chrony_server.h"
#include "support/fake_games.h"

namespace dawnforge {
namespace {

using test::FakeGames;
using test::LobbyWorld;

// Ticks of a civil date and time. The default hour is noon, so a test that names only a date stays
// twelve hours clear of midnight on both sides; tests about the change of date pass the hour and
// minute themselves.
int64_t At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    return TicksFromCivil({y, mo, d, h, mi, s});
}

// Stands in for the text table: text 371 comes back as "<371>". The expected names then show which
// text ids a row joins and in what order, and do not depend on the wording of any language.
std::string Id(int id) {
    return "<" + std::to_string(id) + ">";
}

// A base of its own because bases are built in the order they are listed. QuestLobby hands
// LobbyWorld a callback that reads games.get(), so the fake must exist before that base is
// constructed; as a plain member of QuestLobby it would be built after it. Destruction runs the
// other way round, so the fake also outlives LobbyWorld.
struct GamesHolder {
    std::unique_ptr<FakeGames> games = std::make_unique<FakeGames>();
};

// The lobby signed in to a fake games service, its network clock fixed at `now`.
struct QuestLobby : GamesHolder, LobbyWorld {
    // The current time in ticks. The clock callback reads it through `this` on each call, so
    // assigning w.now moves the clock at once, without installing it again.
    int64_t now = At(2024, 5, 1);

    // Both callbacks capture `this`, so a QuestLobby has to stay where it was built: copying or
    // moving one would leave them pointing at the old object.
    QuestLobby()
        : LobbyWorld([this](Engine& e) { e.GetSystem<SocialServices>().games = games.get(); }) {
        games->signed_in = true;
        store->SetInt("REVIEW", 1);
        NetworkClock* net = NetworkClock::instance;
        // With this flag on, the date comes from device_clock and no test has to wait for a query.
        // The tests about the time server turn it off and give the clock a server or a query
        // function instead.
        net->OFFLINE_REWARD = true;
        net->device_clock = [this] { return LocalInstant{now, 0}; };
    }
    void Lobby() { Enter("3_Lobby"); }
    // Runs frames until the check-in's time query has come back (at most 5 s).
    void WaitForTime() {
        // The limit is in real time, because a query's time-out is real time too, while each Step
        // advances the engine by a fixed 1/60 s. Reaching the limit is not reported here, so
        // callers check the outcome themselves afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (check().AskingTime() && std::chrono::steady_clock::now() < deadline) {
            engine->Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Looked up on each call instead of being kept, so a test that enters the lobby again talks to
    // the panel that is current then. Do not hold the reference across a call of Lobby().
    QuestPanel& quests() { return *QuestPanel::instance; }
    CheckInPanel& check() { return *CheckInPanel::instance; }
    // Closes the reward pop-ups so the next press meets open input.
    void ClosePopups() {
        // Claims are refused while input_open is false, so tests call this between two claims;
        // otherwise a refusal could come from the pop-up and not from the rule under test. Each
        // Back gets 0.6 s of frames to take effect, and the limit of five keeps a stuck pop-up
        // from hanging the test.
        for (int i = 0;
             i < 5 && SessionState::instance != nullptr && !SessionState::instance->input_open;
             ++i) {
            Back();
            Run(0.6);
        }
    }
    // The record as it was last written, not the one in memory.
    GameData Stored() {
        // LoadData puts its result in data->gameData, so the live record is copied first and put
        // back afterwards. Changes a test has made in memory but not saved therefore survive the
        // call, and the returned record shows only what was written.
        RecordService* data = engine->EnsureService<RecordService>();
        const GameData live = data->gameData;
        data->LoadData();
        GameData stored = data->gameData;
        data->gameData = live;
        return stored;
    }
    // Sub-tab 0 holds the daily quests, 1 the gifts and 2 the level quests. The bottom-bar button
    // comes first because the sub-tab buttons lie inside the tab it opens. ASSERT_TRUE needs a
    // function returning void, and on failure it leaves only this helper, not the calling test.
    void OpenQuests(int sub_tab) {
        ASSERT_TRUE(Click("tobtn_inven:2"));
        ASSERT_TRUE(Click("Tab_Quest/totap_5:" + std::to_string(sub_tab)));
    }
};

// ---------------------------------------------------------------- tables

TEST(QuestTables, DailyGoalsAndTheirPay) {
    // The record puts quest 1 exactly on its goal (250 of 250), quest 2 one short (19 of 20) and
    // marks quest 3 as claimed, which turns `open` off. Quest 7 needs nothing set: it reads 1 of 1
    // on any new record, and later tests use it as the claim that is always ready.
    GameData g;
    g.Quest_Daily_Value[1] = 250;
    g.Quest_Daily_Value[2] = 19;
    g.Quest_Daily_End[3] = true;
    struct Case {
        int n;
        int64_t need, now;
        int gems;
        bool open, complete;
        std::string name;
    };
    const Case cases[] = {
        {1, 250, 250, 25, true, true, Id(371)},
        {2, 20, 19, 100, true, false, Id(371) + " (" + Id(373) + ")"},
        {3, 50, 0, 25, false, false, Id(36) + " (" + Id(58) + ")"},
        {4, 4, 0, 25, true, false, Id(36) + " (" + Id(345) + ")"},
        {5, 20, 0, 25, true, false, Id(544) + " (" + Id(62) + ")"},
        {6, 20, 0, 25, true, false, Id(374)},
        {7, 1, 1, 100, true, true, Id(69)},
        {8, 0, 0, 0, true, true, Id(15)},  // no row: complete for nothing
    };
    for (const Case& c : cases) {
        const DailyQuest q = DailyQuestOf(g, c.n, Id);
        EXPECT_EQ(q.need, c.need) << c.n;
        EXPECT_EQ(q.now, c.now) << c.n;
        EXPECT_EQ(q.gems, c.gems) << c.n;
        EXPECT_EQ(q.open, c.open) << c.n;
        EXPECT_EQ(q.Complete(), c.complete) << c.n;
        EXPECT_EQ(q.name, c.name) << c.n;
    }
}

TEST(QuestTables, LevelGoalsGrowWithTheLevel) {
    GameData g;
    // One record serves all the rows: quest 0 has 30, quests 3 to 9 have 1250, and the counters of
    // 1 and 2 stay at 0. That is why quest 1 is refused although it needs only 1.
    g.stageClear[0] = 30;
    for (size_t i = 3; i <= 9; ++i) g.stageClear[i] = 1250;
    struct Case {
        int n, lv;
        int64_t need;
        int max_lv;
        bool claimable;
    };
    // Quest 0 needs 10 * (level + 1): 30 at level 2, which the 30 cleared just meet, and 40 at
    // level 3, which they do not. Quest 7 at level 10 needs 11 and has 1250, so only the top level
    // of 10 refuses it. The last row needs 1800 * 99999 * 99999 + 1200 = 17,999,640,003,000, far
    // past 32 bits; int64_t{1800} makes the expected product 64-bit from its first step.
    const Case cases[] = {
        {0, 0, 10, 30, true},
        {0, 2, 30, 30, true},
        {0, 3, 40, 30, false},
        {0, 30, 310, 30, false},
        {1, 0, 1, 100, false},
        {3, 0, 1200, 100000, true},
        {3, 1, 3000, 100000, false},
        {4, 3, 950, 100000, true},
        {5, 2, 700, 100000, true},
        {7, 9, 10, 10, true},
        {7, 10, 11, 10, false},
        {8, 6, 1100, 100000, true},
        {9, 0, 1, 100, true},
        {10, 0, 0, 20, true},
        {10, 20, 0, 20, false},
        // Large levels do not overflow the requirement.
        {3, 99999, int64_t{1800} * 99999 * 99999 + 1200, 100000, false},
    };
    for (const Case& c : cases) {
        const LevelQuest q = LevelQuestOf(g, c.n, c.lv, Id);
        EXPECT_EQ(q.need, c.need) << c.n << " L" << c.lv;
        EXPECT_EQ(q.max_lv, c.max_lv) << c.n;
        EXPECT_EQ(q.Claimable(), c.claimable) << c.n << " L" << c.lv;
        // Quests 0 to 9 pay 3 gems at any level. Number 10 has no pay and no name, yet it counts
        // as claimable below level 20, so Claimable() alone does not tell a caller that a number
        // belongs to a real quest.
        EXPECT_EQ(q.gems, c.n < 10 ? 3 : 0);
    }
    EXPECT_EQ(LevelQuestOf(g, 0, 0, Id).name, Id(493) + "(" + Id(212) + ")");
    EXPECT_EQ(LevelQuestOf(g, 2, 0, Id).name, Id(493) + "(" + Id(47) + ")");  // "Hell"
    EXPECT_EQ(LevelQuestOf(g, 10, 0, Id).name, "");
}

// Each level quest follows a counter of its own: raising one moves only its quest.
TEST(QuestTables, EachLevelQuestReadsItsOwnCounter) {
    // Every pair of counter and quest is tried, 100 in all. The record is new for each counter, so
    // a 77 from an earlier round cannot hide a quest that reads the wrong slot.
    for (int counter = 0; counter <= 9; ++counter) {
        GameData g;
        g.stageClear[static_cast<size_t>(counter)] = 77;
        for (int n = 0; n <= 9; ++n) {
            EXPECT_EQ(LevelQuestOf(g, n, 0, Id).now, n == counter ? 77 : 0)
                << "quest " << n << ", counter " << counter;
        }
    }
}

TEST(QuestTables, GiftsAndQuickQuestKinds) {
    struct GiftCase {
        int n, type, index, amount;
        bool complete;
    };
    // Gifts 1, 2 and 5 pay type 98 index 2, the gems, with 50, 50 and 100. Gifts 3 and 4 are never
    // complete. Number 6 lies past the table and, like daily number 8, reports complete with
    // nothing to pay.
    for (const GiftCase& c :
         {GiftCase{1, 98, 2, 50, true}, GiftCase{2, 98, 2, 50, true}, GiftCase{3, 0, 0, 0, false},
          GiftCase{4, 0, 0, 0, false}, GiftCase{5, 98, 2, 100, true}, GiftCase{6, 0, 0, 0, true}}) {
        const GiftQuest q = GiftQuestOf(c.n);
        EXPECT_EQ(q.type, c.type) << c.n;
        EXPECT_EQ(q.index, c.index) << c.n;
        EXPECT_EQ(q.amount, c.amount) << c.n;
        EXPECT_EQ(q.Complete(), c.complete) << c.n;
    }

    GameData g;
    // Slot i holds 10 * i, so the value read tells which slot it came from: 30 can only be slot 3.
    // The four fields set next hold 12, 4, 9 and 6, which are no multiples of ten and so cannot be
    // taken for a slot.
    for (int i = 1; i <= 7; ++i) g.Fast_Quest_Now_Value[i] = 10 * i;
    g.ClearStage = 12;
    g.eventClear[3] = 4;
    g.playerLevel = 9;
    g.UpgradeLv[0] = 6;
    struct KindCase {
        int t1, t2;
        int64_t now;
        std::string name;
    };
    // For kind 5 the second number picks the source: 0 reads ClearStage (12), 1 reads
    // eventClear[3] (4), and 2 falls back to slot 5 (50) without a name. Kind 7 does the same past
    // its first entry, giving 70, and kind 9 gives 0 and no name.
    const KindCase kinds[] = {
        {1, 3, 10, Id(371)},
        {2, 0, 20, Id(371) + " [" + Id(373) + "]"},
        {3, 0, 30, Id(372) + " [" + Id(126) + "]"},
        {4, 0, 40, Id(374)},
        {5, 0, 12, Id(36) + " [" + Id(123) + "]"},
        {5, 1, 4, Id(36) + " [" + Id(345) + "]"},
        {5, 2, 50, ""},
        {6, 0, 9, Id(211) + " Lv."},
        {7, 0, 6, Id(1) + " [STR]"},
        {7, 1, 70, ""},
        {9, 0, 0, ""},
    };
    for (const KindCase& k : kinds) {
        const FastQuestGoal goal = FastQuestGoalOf(g, k.t1, k.t2, Id);
        EXPECT_EQ(goal.now, k.now) << k.t1 << "," << k.t2;
        EXPECT_EQ(goal.name, k.name) << k.t1 << "," << k.t2;
    }
    const std::pair<int, const char*> icons[] = {
        {1, "Icon_Gold"},     {2, "Icon_Gem"}, {3, "Icon_Gem"}, {4, "Icon_Bcoin"},
        {5, "Icon_Blackgem"}, {6, ""},         {0, ""}};
    for (const auto& [type, icon] : icons) EXPECT_EQ(FastQuestIcon(type), icon) << type;
}

TEST(QuestTables, ProgressTextColourRule) {
    struct Case {
        int64_t now, need;
        const char* text;
    };
    // The count turns green only when it has reached the goal and is at least 1. So 30 of 30 is
    // green and 12 of 30 red, while 0 of 0 stays red although it meets its goal. Both numbers get
    // thousands separators.
    const Case cases[] = {
        {12, 30, "[FF0000]12[-] / 30"},
        {30, 30, "[99ff00]30[-] / 30"},
        {1250, 1200, "[99ff00]1,250[-] / 1,200"},
        {0, 0, "[FF0000]0[-] / 0"},  // below 1 is always red
        {1, 0, "[99ff00]1[-] / 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressText(c.now, c.need), c.text) << c.now;
    }
}

TEST(QuestTables, CheckInRewardsAndCountdown) {
    struct Day {
        int i, type, index, amount;
    };
    // Days count from 0 to 6, and a number outside that range, here 7 and -1, gets the reward of
    // day 0. The type and index pairs match the record's fields in the cycle test below: 98/2 is
    // gem, 97/3 Scroll_Rare, 97/4 Scroll_Unique, 99/1 s_key and 99/2 g_key.
    for (const Day& d : {Day{0, 98, 2, 50}, Day{1, 97, 3, 2}, Day{2, 99, 1, 100},
                         Day{3, 98, 2, 100}, Day{4, 99, 1, 200}, Day{5, 99, 2, 10},
                         Day{6, 97, 4, 1}, Day{7, 98, 2, 50}, Day{-1, 98, 2, 50}}) {
        const CheckInReward r = CheckInRewardOf(d.i);
        EXPECT_EQ(r.type, d.type) << d.i;
        EXPECT_EQ(r.index, d.index) << d.i;
        EXPECT_EQ(r.amount, d.amount) << d.i;
    }
    struct Time {
        int64_t ref, now;
        bool ready;
        const char* left;
    };
    // Dates are compared, not 24 hours of elapsed time: 23:59 to 00:01 is ready after two minutes,
    // while 00:01 to 23:59 is not ready after almost a day. From 11:30:15 to midnight leaves
    // 12:29:45. A reference of 0 means nothing was collected yet and is ready; a time before the
    // reference is not ready and has no countdown to show.
    const Time times[] = {
        // The time left until the next date, not the elapsed time turned around.
        {At(2024, 5, 1, 9, 0, 0), At(2024, 5, 1, 11, 30, 15), false, "12:29:45"},
        {At(2024, 5, 1, 23, 59), At(2024, 5, 2, 0, 1), true, ""},
        {At(2024, 5, 1, 0, 1), At(2024, 5, 1, 23, 59), false, "00:01:00"},
        {At(2024, 5, 1, 7, 0), At(2024, 5, 1, 7, 0), false, "17:00:00"},  // just collected
        {At(2024, 5, 3, 12), At(2024, 5, 1, 12), false, ""},              // clock set back
        {0, At(2024, 5, 1), true, ""},
    };
    for (const Time& t : times) {
        const CheckInStatus d = CheckInStatusAt(t.ref, t.now);
        EXPECT_EQ(d.ready, t.ready) << t.left;
        EXPECT_EQ(d.time_left, t.left);
    }
}

// ---------------------------------------------------------------- quest tab

TEST(QuestTab, ShownWithItsRowsAndDots) {
    QuestLobby w;
    w.Lobby();
    EXPECT_TRUE(w.Shown("BottomBar/tobtn_inven:2"));
    w.OpenQuests(0);
    EXPECT_TRUE(w.Shown("Quest_Page_0/Btn_Quest_Daily_1"));
    EXPECT_FALSE(w.Shown("Quest_Page_1"));
    // A new record: only the daily gift is complete, the gifts 1, 2 and 5 are open.
    EXPECT_TRUE(w.Shown("tobtn_inven:2/RedDot"));
    EXPECT_TRUE(w.Shown("totap_5:0/RedDot"));
    EXPECT_TRUE(w.Shown("totap_5:1/RedDot"));
    EXPECT_EQ(w.Text("Btn_Quest_Daily_1/Label_Value"), "[FF0000]0[-] / 250");
    EXPECT_EQ(w.Text("Btn_Quest_Daily_7/Label_Value"), "[99ff00]1[-] / 1");
    EXPECT_EQ(w.Text("Btn_Quest_Daily_2/Label_GetGem"), "+100");
    // The claim button of an unfinished quest is dimmed, not hidden, and its video button can
    // still be pressed, as the doubled-claims test does. The refusal therefore has to come from
    // the claim itself. The small tolerance allows for alpha being a float.
    EXPECT_NEAR(w.One("Btn_Quest_Daily_1/QuestEnd_Daily:1").GetComponent<Widget>()->alpha, 0.7f,
                1e-6);
    EXPECT_NEAR(w.One("Btn_Quest_Daily_7/QuestEnd_Daily:7").GetComponent<Widget>()->alpha, 1.0f,
                1e-6);
    w.OpenQuests(2);
    EXPECT_EQ(w.Text("Btn_Quest_0/Label_Name"), w.content->tables.InterfaceText(493) + "(" +
                                                    w.content->tables.InterfaceText(212) + ")-1");
    EXPECT_EQ(w.Text("Btn_Quest_0/Label_GetGem"), "3");
}

TEST(QuestTab, DailyClaimPaysOnceAndIsSavedAtOnce) {
    QuestLobby w;
    // Set before the lobby is entered, so the row is already complete when the tab is first drawn.
    w.record().Quest_Daily_Value[2] = 20;
    w.Lobby();
    w.OpenQuests(0);
    const int gems = w.record().gem;
    ASSERT_TRUE(w.Click("Btn_Quest_Daily_2/QuestEnd_Daily:2"));
    EXPECT_EQ(w.record().gem, gems + 100);
    EXPECT_TRUE(w.Stored().Quest_Daily_End[2]);
    EXPECT_EQ(w.Stored().gem, gems + 100);
    // A claimed row swaps its claim button for Btn_AllClear and its progress for text 383. A level
    // quest at its top level ends with the same look.
    EXPECT_FALSE(w.Shown("Btn_Quest_Daily_2/QuestEnd_Daily:2"));
    EXPECT_TRUE(w.Shown("Btn_Quest_Daily_2/Btn_AllClear"));
    EXPECT_EQ(w.Text("Btn_Quest_Daily_2/Label_Value"), w.content->tables.InterfaceText(383));

    // Refusals: a second claim, a claim after a reload, an incomplete one, numbers outside
    // the tab, and a claim while a pop-up holds the input.
    w.ClosePopups();
    // The methods are called directly because the button is gone by now; this checks that the
    // claim itself refuses and does not rely on a hidden button. Both values of the second
    // argument are tried, since either could pay.
    w.quests().QuestEnd_Daily(2, false);
    w.quests().QuestEnd_Daily(2, true);
    w.quests().QuestEnd_Daily(1, false);
    for (int n : {0, -1, 8, 20, 1000}) w.quests().QuestEnd_Daily(n, false);
    EXPECT_EQ(w.record().gem, gems + 100);
    w.Lobby();
    w.quests().QuestEnd_Daily(2, false);
    EXPECT_EQ(w.record().gem, gems + 100);
    // Quest 7 is complete and unclaimed here, so the closed input is the only thing left that can
    // refuse it.
    SessionState::instance->input_open = false;
    w.quests().QuestEnd_Daily(7, false);
    EXPECT_FALSE(w.record().Quest_Daily_End[7]);
    SessionState::instance->input_open = true;
}

TEST(QuestTab, DoubledClaimsPayTwiceThroughTheVideo) {
    QuestLobby w;
    w.record().Quest_Daily_Value[2] = 20;
    w.Lobby();
    w.OpenQuests(0);
    const int gems = w.record().gem;
    const int views = w.record().TOTAL_VIEW_ADS;
    // The pay arrives within the click: twice the quest's 100 gems, one more counted view, and the
    // claim already saved.
    ASSERT_TRUE(w.Click("Btn_Quest_Daily_2/QuestEnd_Daily_Video:2"));
    EXPECT_EQ(w.record().gem, gems + 200);
    EXPECT_EQ(w.record().TOTAL_VIEW_ADS, views + 1);
    EXPECT_TRUE(w.Stored().Quest_Daily_End[2]);
    // No video is asked for an incomplete quest, and none pays twice.
    w.ClosePopups();
    ASSERT_TRUE(w.Click("Btn_Quest_Daily_1/QuestEnd_Daily_Video:1"));
    EXPECT_EQ(w.record().TOTAL_VIEW_ADS, views + 1);
    // Asks the video service directly for the reward of quest 2, going round the panel's button.
    // The claim was marked when the first video paid, so this one must add nothing.
    RewardVideoService::instance->RequestReward(QuestPanel::kVideoDaily, 2);
    EXPECT_EQ(w.record().gem, gems + 200);

    // Level quest 9 at level 0 needs one, and its video pays 6.
    w.record().stageClear[9] = 1;  // one adventure cleared
    w.ClosePopups();
    w.OpenQuests(2);
    ASSERT_TRUE(w.Click("Btn_Quest_9/QuestEnd_Video:9"));
    EXPECT_EQ(w.record().gem, gems + 206);
    EXPECT_EQ(w.record().QuestLv[9], 1);
    EXPECT_EQ(w.Stored().QuestLv[9], 1);
    // Level 1 needs two: neither claim pays.
    w.ClosePopups();
    // All three ways to a level claim are tried: the plain one, the request for a video and the
    // callback after it. With the counter at 1 and a need of 2, each has to check the goal for
    // itself.
    w.quests().QuestEnd(9);
    w.quests().QuestEnd_Video(9);
    w.quests().Quest_End_VideoView(9);
    EXPECT_EQ(w.record().gem, gems + 206);
}

TEST(QuestTab, LevelClaimsRaiseTheLevelUpToTheTop) {
    QuestLobby w;
    // At level 29 quest 0 needs 300, so 310 is enough and the claim lifts it to its top level, 30.
    // At level 30 the need is 310, which is met exactly, so the second claim below can be refused
    // only by the top level and not by a missing count.
    w.record().stageClear[0] = 310;
    w.record().QuestLv[0] = 29;
    w.Lobby();
    w.OpenQuests(2);
    const int gems = w.record().gem;
    ASSERT_NE(UpgradeEffects::instance, nullptr);
    // Checked before the claim as well, so that the effect found after it must come from the
    // claim.
    EXPECT_EQ(UpgradeEffects::instance->LastEffect(), nullptr);
    ASSERT_TRUE(w.Click("Btn_Quest_0/QuestEnd:0"));
    EXPECT_NE(UpgradeEffects::instance->LastEffect(), nullptr);  // the upgrade burst
    EXPECT_EQ(w.record().gem, gems + 3);
    EXPECT_EQ(w.Stored().QuestLv[0], 30);
    EXPECT_TRUE(w.Shown("Btn_Quest_0/Btn_AllClear"));
    EXPECT_FALSE(w.Shown("Btn_Quest_0/QuestEnd:0"));
    EXPECT_EQ(w.Text("Btn_Quest_0/Label_Value"), w.content->tables.InterfaceText(383));
    w.ClosePopups();
    for (int n : {0, -1, 10, 99}) w.quests().QuestEnd(n);
    EXPECT_EQ(w.record().gem, gems + 3);
    EXPECT_EQ(w.record().QuestLv[0], 30);
}

TEST(QuestTab, GiftsPayOnceAndLockedOnesNever) {
    QuestLobby w;
    w.Lobby();
    w.OpenQuests(1);
    EXPECT_TRUE(w.Shown("Btn_Quest_Gift_5/QuestEnd_Gift:5"));
    const int gems = w.record().gem;
    ASSERT_TRUE(w.Click("Btn_Quest_Gift_5/QuestEnd_Gift:5"));
    EXPECT_EQ(w.record().gem, gems + 100);
    EXPECT_TRUE(w.Stored().Quest_Gift[5]);
    EXPECT_TRUE(w.Shown("Btn_Quest_Gift_5/Btn_Rewarded"));
    EXPECT_TRUE(w.Shown("Btn_Quest_Gift_5/UI_GETTED_REWARD"));
    EXPECT_FALSE(w.Shown("Btn_Quest_Gift_5/QuestEnd_Gift:5"));
    w.ClosePopups();
    // Gift 5 has just been taken, 3 and 4 are never complete, and the rest lie outside the table
    // on both sides.
    for (int n : {5, 3, 4, 0, -2, 200, 5000}) w.quests().QuestEnd_Gift(n);
    EXPECT_EQ(w.record().gem, gems + 100);
    // The gift dot goes with the last open gift; the daily gift keeps the tab's dot.
    w.quests().QuestEnd_Gift(1);
    // The pay-out leaves a pop-up holding the input, so without this the claim of gift 2 would be
    // refused and the dot would stay lit.
    w.ClosePopups();
    w.quests().QuestEnd_Gift(2);
    EXPECT_FALSE(w.Shown("totap_5:1/RedDot"));
    EXPECT_TRUE(w.Shown("tobtn_inven:2/RedDot"));
    w.ClosePopups();
    // Daily quest 7 is the last thing ready on this record. Claiming it clears the dot of the
    // daily sub-tab and, with the gifts gone too, the one on the bottom bar.
    w.quests().QuestEnd_Daily(7, false);
    EXPECT_FALSE(w.Shown("tobtn_inven:2/RedDot"));
    EXPECT_FALSE(w.Shown("totap_5:0/RedDot"));
}

TEST(QuestTab, RedDotRules) {
    struct Case {
        const char* what;
        std::function<void(GameData&)> set;
        bool quest, daily, gift;
    };
    // Only gifts 1, 2 and 5 are marked: 3 and 4 are never complete, so they cannot light a dot.
    auto all_gifts = [](GameData& g) {
        g.Quest_Gift[1] = g.Quest_Gift[2] = g.Quest_Gift[5] = true;
    };
    // The quest dot is lit when either sub-tab's dot is. A finished level quest lights none of
    // them: 5000 against a need of 1200 leaves all three off, while 300 kills against the daily
    // 250 light two.
    const Case cases[] = {
        {"new record", [](GameData&) {}, true, true, true},
        {"gifts taken", all_gifts, true, true, false},
        {"gifts and daily gift taken",
         [&](GameData& g) {
             all_gifts(g);
             g.Quest_Daily_End[7] = true;
         },
         false, false, false},
        {"a level quest is complete",
         [&](GameData& g) {
             all_gifts(g);
             g.Quest_Daily_End[7] = true;
             g.stageClear[3] = 5000;
         },
         false, false, false},
        {"kills done",
         [&](GameData& g) {
             all_gifts(g);
             g.Quest_Daily_End[7] = true;
             g.Quest_Daily_Value[1] = 300;
         },
         true, true, false},
    };
    for (const Case& c : cases) {
        QuestLobby w;
        c.set(w.record());
        w.Lobby();
        w.quests().Check_Red_Icon();
        EXPECT_EQ(w.quests().Bool_RedIcon_Quest, c.quest) << c.what;
        EXPECT_EQ(w.quests().Bool_RedIcon_Quest_Tap[0], c.daily) << c.what;
        EXPECT_EQ(w.quests().Bool_RedIcon_Quest_Tap[1], c.gift) << c.what;
    }
    // A daily number without a row counts as complete once the tab counts it.
    QuestLobby w;
    w.Lobby();
    // This is the record of the third case above, which lights no dot. With the count raised to 8,
    // number 8 (0 of 0, never claimed) is the only thing that can light it.
    all_gifts(w.record());
    w.record().Quest_Daily_End[7] = true;
    w.quests().MAX_Quest_Daily = 8;
    w.quests().Check_Red_Icon();
    EXPECT_TRUE(w.quests().Bool_RedIcon_Quest);
}

// ---------------------------------------------------------------- quick quest

TEST(FastQuestBar, ClaimMovesOnAndRestartsTheCounters) {
    QuestLobby w;
    // The bar goes to the first row not yet claimed, so with 1 and 2 marked it starts at row 3 and
    // stores that number in the record.
    w.record().Fast_Quest[1] = w.record().Fast_Quest[2] = true;
    w.record().Fast_Quest_Now_Value[3] = 3;  // row 3: draw three items for 15 gems
    // Progress of another kind, left over on purpose: the claim of row 3 must set it back to 0
    // along with the rest.
    w.record().Fast_Quest_Now_Value[1] = 80;
    w.Lobby();
    FastQuestBar& bar = *FastQuestBar::instance;
    EXPECT_EQ(bar.now_quest, 3);
    EXPECT_EQ(w.record().Fast_Quest_Now_index, 3);
    EXPECT_TRUE(w.Shown("FastQuest/UI_INVENS_OPEN/toget_reward"));
    EXPECT_TRUE(w.Shown("toget_reward/OB_RED_ICON"));
    EXPECT_EQ(w.Text("FastQuest/UI_INVENS_OPEN/Label_Quest_Reward"), "+15");
    // The bar writes a finished count in its own colour, 99FF66, and in round brackets after the
    // name, so its text is not what ProgressText returns.
    EXPECT_NE(w.Text("FastQuest/UI_INVENS_OPEN/Label_Quest_Name").find(" ([99FF66]3[-] / 3)"),
              std::string::npos);
    const int gems = w.record().gem;
    ASSERT_TRUE(w.Click("FastQuest/UI_INVENS_OPEN/toget_reward"));
    EXPECT_EQ(w.record().gem, gems + 15);
    EXPECT_EQ(bar.now_quest, 4);
    // Row 4 counts bosses from zero; the kills made under row 3 count for nothing.
    EXPECT_EQ(w.Stored().Fast_Quest_Now_Value[1], 0);
    EXPECT_TRUE(w.Stored().Fast_Quest[3]);
    EXPECT_EQ(w.Stored().Fast_Quest_Now_index, 4);
    EXPECT_FALSE(w.Shown("FastQuest/UI_INVENS_OPEN/toget_reward"));
    EXPECT_TRUE(w.Shown("FastQuest/UI_INVENS_OPEN/BTN_REWARD_OFF"));
    // Row 4 has just begun with nothing counted. The direct call shows that the claim refuses by
    // itself, without help from the hidden button.
    bar.toget_reward();
    EXPECT_EQ(w.record().gem, gems + 15);
    EXPECT_EQ(bar.now_quest, 4);
}

TEST(FastQuestBar, StageKindIsClaimableAtOnceAndAllClearHides) {
    {
        QuestLobby w;
        w.record().Fast_Quest[1] = true;
        // A stage goal reads ClearStage itself, not one of the counters that restart with each
        // row. The 40 stages cleared earlier therefore satisfy the six asked for as soon as the
        // row comes up.
        w.record().ClearStage = 40;  // row 2: clear six normal stages
        w.Lobby();
        EXPECT_TRUE(FastQuestBar::instance->Bool_Clear_This_Quest);
    }
    QuestLobby all;
    // Rows are numbered from 1. With none left, now_quest becomes 100 and the bar hides both its
    // open and its closed form. Calling the claim in that state must pay nothing, which the end of
    // the test checks.
    for (size_t i = 1; i < all.record().Fast_Quest.size(); ++i) all.record().Fast_Quest[i] = true;
    all.Lobby();
    EXPECT_TRUE(FastQuestBar::instance->Bool_All_Clear);
    EXPECT_EQ(FastQuestBar::instance->now_quest, 100);
    EXPECT_FALSE(all.Shown("FastQuest/UI_INVENS_OPEN"));
    EXPECT_FALSE(all.Shown("FastQuest/UI_INVENS_CLOSE"));
    const int gems = all.record().gem;
    FastQuestBar::instance->toget_reward();
    EXPECT_EQ(all.record().gem, gems);
}

TEST(FastQuestBar, CollapseIsRemembered) {
    QuestLobby w;
    w.Lobby();
    ASSERT_TRUE(w.Click("FastQuest/UI_INVENS_OPEN/toopenclose:1"));
    // The choice is kept in the store and not in the game record: 1 means collapsed. Entering the
    // lobby again has to bring the bar up in that form.
    EXPECT_EQ(w.store->GetInt("LOBBY_FASTQUEST_POPUP"), 1);
    EXPECT_FALSE(w.Shown("FastQuest/UI_INVENS_OPEN"));
    w.Lobby();
    EXPECT_TRUE(w.Shown("FastQuest/UI_INVENS_CLOSE"));
    ASSERT_TRUE(w.Click("FastQuest/UI_INVENS_CLOSE/toopenclose:0"));
    EXPECT_TRUE(w.Shown("FastQuest/UI_INVENS_OPEN"));
}

// ---------------------------------------------------------------- check-in

TEST(CheckIn, FirstEntryCollectsDayOneWithoutTheDailyReset) {
    QuestLobby w;
    // Progress made before the very first collection. It must still read 99 afterwards, because
    // the first date the check-in learns of counts as the day these quests belong to.
    w.record().Quest_Daily_Value[1] = 99;
    w.Lobby();
    EXPECT_TRUE(w.Shown("toopen_check_in/RedIcon_Event"));
    ASSERT_TRUE(w.Click("Tab_Home/toopen_check_in"));
    EXPECT_TRUE(w.Shown("UI_CHECK_7/GetReward"));
    const int gems = w.record().gem;
    ASSERT_TRUE(w.Click("UI_CHECK_7/GetReward"));
    EXPECT_EQ(w.record().gem, gems + 50);
    const GameData stored = w.Stored();
    EXPECT_TRUE(stored.First_7Day);
    EXPECT_EQ(stored.Now_Day, 1);
    EXPECT_TRUE(stored.Get_Reward_7_Day[0]);
    EXPECT_EQ(stored.Saved_7_Day_Time_long, w.now);
    EXPECT_EQ(stored.DAY7_GET_NUM, 1);
    EXPECT_EQ(stored.Quest_Daily_Value[1], 99);
    EXPECT_TRUE(w.Shown("UI_CHECK_7/BTN_LOCK"));
    EXPECT_TRUE(w.Shown("UI_CHECK_7/Day_0/UI_REWARD_END"));
    EXPECT_FALSE(w.Shown("toopen_check_in/RedIcon_Event"));
    // Once a day: again now, after a reload, and with the clock set back.
    w.ClosePopups();
    w.check().GetReward();
    w.Lobby();
    w.check().GetReward();
    // This lies before the saved collection of 1 May. Such a time is not ready, so moving the
    // clock back does not make the same day collectable twice.
    w.now = At(2024, 4, 20);
    w.Lobby();
    w.check().GetReward();
    EXPECT_EQ(w.record().gem, gems + 50);
    EXPECT_EQ(w.record().DAY7_GET_NUM, 1);
}

TEST(CheckIn, DayOneIsCollectedOnTheTimeOfARealTimeServer) {
    if (!test::ChronyServer::Installed()) {
        GTEST_SKIP() << "chronyd is not installed (scripts/install-deps.sh installs it)";
    }
    test::ChronyServer chrony;
    ASSERT_TRUE(chrony.running());
    ASSERT_TRUE(chrony.WaitUntilAnswering()) << "chronyd said:\n" << chrony.Log();
    QuestLobby w;
    // The device clock sits in 2024; the server's answer, today's date, is what counts.
    NetworkClock* net = NetworkClock::instance;
    net->OFFLINE_REWARD = false;
    // With no query function set, the clock sends a real request to ntp_server, here the chronyd
    // started above on a port of its own.
    net->query = nullptr;
    net->ntp_server = "127.0.0.1";
    net->ntp_port = chrony.port();
    net->timeout_ms = 1000;
    w.Lobby();
    w.WaitForTime();
    ASSERT_TRUE(w.check().Connected_Internet);
    ASSERT_TRUE(w.Click("Tab_Home/toopen_check_in"));
    ASSERT_TRUE(w.Click("UI_CHECK_7/GetReward"));
    const GameData stored = w.Stored();
    EXPECT_EQ(stored.DAY7_GET_NUM, 1);
    EXPECT_TRUE(stored.Get_Reward_7_Day[0]);
    const int64_t today = LocalNow().ticks;
    // The saved stamp is compared in local ticks, and a minute of difference is allowed for the
    // time the test takes. A stamp taken from the device clock would still say 2024 and miss by
    // far more.
    EXPECT_NEAR(static_cast<double>(stored.Saved_7_Day_Time_long - today), 0.0,
                60.0 * static_cast<double>(kTicksPerSecond));
    EXPECT_TRUE(w.Shown("UI_CHECK_7/BTN_LOCK"));
    net->ntp_server = "pool.ntp.org";
    net->ntp_port = 123;
    net->timeout_ms = 3000;
}

TEST(CheckIn, NextDayAcrossMidnightResetsTheDailyQuests) {
    QuestLobby w;
    w.now = At(2024, 5, 1, 23, 59);
    w.Lobby();
    w.check().GetReward();
    w.ClosePopups();
    w.record().Quest_Daily_Value[1] = 250;
    w.record().Quest_Daily_End[7] = true;
    // Stands for enough play since the last collection: 60 is accepted, while the refusal test
    // further down uses 30 and is turned away. Without it the next day's reward would be held back
    // for that reason and not for the date.
    w.record().Delay_Stream_7Day = 60.0f;
    // Still the same date one minute before midnight: locked, nothing reset.
    w.now = At(2024, 5, 1, 23, 59, 59);
    w.Lobby();
    EXPECT_TRUE(w.Shown("UI_CHECK_7/BTN_LOCK") || !w.One("UI_CHECK_7").activeSelf());
    // activeSelf reads the button's own state, which counts even while the panel around it is
    // closed and the lock is not visible on screen.
    EXPECT_TRUE(w.check().BTN_LOCK->activeSelf());
    w.check().GetReward();
    EXPECT_EQ(w.record().Quest_Daily_Value[1], 250);
    // Two minutes after the first collection, on the next date.
    w.now = At(2024, 5, 2, 0, 1);
    w.Lobby();
    EXPECT_TRUE(w.check().BTN_GET->activeSelf());
    const int keys = w.record().s_key;
    const int scrolls = w.record().Scroll_Rare;
    w.check().GetReward();
    EXPECT_EQ(w.record().Scroll_Rare, scrolls + 2);  // day 2: two rare scrolls
    // Only the day's own reward may change: day 2 adds scrolls and leaves the keys as they were.
    EXPECT_EQ(w.record().s_key, keys);
    const GameData stored = w.Stored();
    EXPECT_EQ(stored.Quest_Daily_Value[1], 0);
    EXPECT_FALSE(stored.Quest_Daily_End[7]);
    EXPECT_EQ(stored.Now_Day, 2);
}

TEST(CheckIn, DailyQuestsResetOncePerDateWhetherOrNotTheRewardIsCollected) {
    QuestLobby w;
    RecordService* data = w.engine->EnsureService<RecordService>();
    w.Lobby();  // the first date known: its quests are the day's already
    w.check().GetReward();
    w.ClosePopups();
    w.record().Quest_Daily_Value[1] = 250;
    w.record().Quest_Daily_End[3] = true;
    w.record().Delay_Stream_7Day = 60.0f;
    // Written now so that the stored value is 250. The 0 that Stored() finds after the next date
    // begins then proves that the reset itself was saved; a record never written would have read 0
    // anyway.
    ASSERT_TRUE(data->SaveData());
    w.Lobby();
    w.OpenQuests(0);
    EXPECT_EQ(w.Text("Btn_Quest_Daily_1/Label_Value"), "[99ff00]250[-] / 250");
    // The next date with the reward left alone: the day's quests start again all the same.
    w.now = At(2024, 5, 2, 9);
    w.Lobby();
    EXPECT_EQ(w.Stored().Quest_Daily_Value[1], 0);
    EXPECT_FALSE(w.Stored().Quest_Daily_End[3]);
    // The quest tab shows the fresh day, not yesterday's progress.
    w.OpenQuests(0);
    EXPECT_EQ(w.Text("Btn_Quest_Daily_1/Label_Value"), "[FF0000]0[-] / 250");
    // Progress and a claim of that day survive entering the lobby again and collecting the
    // reward later that day.
    w.record().Quest_Daily_Value[1] = 120;
    w.record().Quest_Daily_End[3] = true;
    ASSERT_TRUE(data->SaveData());
    w.now = At(2024, 5, 2, 18);
    w.Lobby();
    // The panel chose its buttons on entering the lobby, before this value was set, so
    // SetUI_CheckIn has to run again for the collect button to appear.
    w.record().Delay_Stream_7Day = 60.0f;
    w.check().SetUI_CheckIn();
    ASSERT_TRUE(w.check().BTN_GET->activeSelf());
    w.check().GetReward();
    GameData stored = w.Stored();
    EXPECT_EQ(stored.DAY7_GET_NUM, 2);
    // The date's reset was already done on entry at 9:00. Collecting at 18:00 on that date must
    // not run it a second time and wipe the 120.
    EXPECT_EQ(stored.Quest_Daily_Value[1], 120);
    EXPECT_TRUE(stored.Quest_Daily_End[3]);
    // A clock set back resets nothing; days skipped reset once.
    w.ClosePopups();
    w.now = At(2024, 4, 28);
    w.Lobby();
    EXPECT_EQ(w.Stored().Quest_Daily_Value[1], 120);
    w.now = At(2024, 5, 9);
    w.Lobby();
    stored = w.Stored();
    EXPECT_EQ(stored.Quest_Daily_Value[1], 0);
    EXPECT_FALSE(stored.Quest_Daily_End[3]);
}

TEST(CheckIn, EachDayOfTheCyclePaysItsRewardAndTheCycleRestarts) {
    QuestLobby w;
    w.record().First_7Day = true;
    // The last collection is the day before the loop starts, so its first round, on 1 May, is
    // already due.
    w.record().Saved_7_Day_Time_long = At(2024, 4, 30);
    w.record().Delay_Stream_7Day = 120.0f;
    // A pointer to member lets one loop compare a different currency on each day.
    struct Pay {
        int GameData::*field;
        int amount;
    };
    // Eight entries for a cycle of seven: the last one, on 8 May, is the first day's 50 gems again
    // and shows that the cycle has started over.
    const Pay pays[] = {{&GameData::gem, 50},          {&GameData::Scroll_Rare, 2},
                        {&GameData::s_key, 100},       {&GameData::gem, 100},
                        {&GameData::s_key, 200},       {&GameData::g_key, 10},
                        {&GameData::Scroll_Unique, 1}, {&GameData::gem, 50}};
    for (int day = 0; day < 8; ++day) {
        w.now = At(2024, 5, 1 + day, 10);
        w.Lobby();
        w.record().Delay_Stream_7Day = 120.0f;
        w.check().SetUI_CheckIn();
        ASSERT_TRUE(w.check().BTN_GET->activeSelf()) << day;
        const int before = w.record().*(pays[day].field);
        w.check().GetReward();
        EXPECT_EQ(w.record().*(pays[day].field), before + pays[day].amount) << day;
        w.ClosePopups();
        // Collecting the seventh day clears all the marks and sets Now_Day back to 0 at once,
        // without waiting for the next date.
        if (day == 6) {
            for (bool mark : w.record().Get_Reward_7_Day) EXPECT_FALSE(mark);
            EXPECT_EQ(w.record().Now_Day, 0);
        }
    }
}

TEST(CheckIn, RefusalsShowTheirLooks) {
    // One lobby at a time: the screens' instances are shared by the process.
    {
        // Too little play since the last collection: the not-connected look even when due.
        QuestLobby w;
        w.record().First_7Day = true;
        w.record().Saved_7_Day_Time_long = At(2024, 4, 1);
        // The date has been due for a month, so the short play time is the only reason left to
        // refuse.
        w.record().Delay_Stream_7Day = 30.0f;
        w.Lobby();
        EXPECT_TRUE(w.check().BTN_NOTCONNECT->activeSelf());
        EXPECT_EQ(w.Text("UI_CHECK_7/BTN_NOTCONNECT/Label"), "Play a little first");
        EXPECT_FALSE(w.check().BTN_GET->activeSelf());
        const int gems = w.record().gem;
        w.check().GetReward();
        EXPECT_EQ(w.record().gem, gems);
    }
    {
        // Signed out: the sign-in message, nothing is paid.
        QuestLobby out;
        out.games->signed_in = false;
        out.Lobby();
        EXPECT_TRUE(out.check().BTN_GET->activeSelf());
        EXPECT_EQ(out.Text("UI_CHECK_7/Label_LastTime"), "Sign in to collect");
        out.check().GetReward();
        EXPECT_EQ(out.record().DAY7_GET_NUM, 0);
        // Signed in now, the next press collects.
        out.games->signed_in = true;
        // The refused press leaves its message up. The lobby is not entered again, so the
        // collection that follows shows that the sign-in is looked up at the press.
        out.ClosePopups();
        out.check().GetReward();
        EXPECT_EQ(out.record().DAY7_GET_NUM, 1);
    }

    {
        // The time server does not answer: the device clock, which the player can move,
        // does not stand in for it; once it answers the reward is there.
        QuestLobby silent;
        NetworkClock* net = NetworkClock::instance;
        net->OFFLINE_REWARD = false;
        bool answers = false;
        // Reads `answers` by reference, so the same function first fails and later succeeds. NTP
        // counts seconds from 1900: 3923553600 less the 2208988800 up to 1970 is 1714564800, which
        // is noon UTC on 1 May 2024.
        net->query = [&](const std::string&, uint16_t, int) {
            if (!answers) return SntpResult{std::nullopt, "no reply within the time-out"};
            // 2024-05-01 12:00 UTC as an NTP stamp.
            return SntpResult{NtpTimestamp{3923553600u, 0}, ""};
        };
        silent.Lobby();
        silent.WaitForTime();
        EXPECT_FALSE(silent.check().Connected_Internet);
        EXPECT_TRUE(silent.check().BTN_NOTCONNECT->activeSelf());
        EXPECT_EQ(silent.Text("UI_CHECK_7/BTN_NOTCONNECT/Label"), "No answer from the time server");
        silent.check().GetReward();
        EXPECT_EQ(silent.record().DAY7_GET_NUM, 0);
        answers = true;
        silent.Lobby();
        silent.WaitForTime();
        EXPECT_TRUE(silent.check().Connected_Internet);
        EXPECT_TRUE(silent.check().BTN_GET->activeSelf());
        // The function refers to the local `answers`, which ends with this block, so it must not
        // stay installed past it.
        net->query = nullptr;
    }

    // No network time: no button, no pay, and the panel stays so.
    QuestLobby off;
    // Zero ticks count as no time at all, so even with OFFLINE_REWARD on the panel has no date to
    // go by.
    NetworkClock::instance->device_clock = [] { return LocalInstant{0, 0}; };
    off.Lobby();
    EXPECT_FALSE(off.check().Connected_Internet);
    EXPECT_TRUE(off.check().BTN_NOTCONNECT->activeSelf());
    off.check().GetReward();
    EXPECT_EQ(off.record().DAY7_GET_NUM, 0);
}

TEST(CheckIn, WithoutAGamesServiceTheNetworkTimeAloneLetsItBeCollected) {
    // The setting "off": no games service to sign in to.
    QuestLobby w;
    // No service is a different case from a service that is signed out: there is nobody to sign in
    // to, so the sign-in message stays away and the time alone decides.
    w.engine->GetSystem<SocialServices>().games = nullptr;
    w.Lobby();
    ASSERT_TRUE(w.check().BTN_GET->activeSelf());
    EXPECT_EQ(w.Text("UI_CHECK_7/Label_LastTime"), "");
    EXPECT_TRUE(w.Shown("toopen_check_in/RedIcon_Event"));
    const int gems = w.record().gem;
    const int keys = w.record().s_key;
    w.check().GetReward();
    EXPECT_EQ(w.record().gem, gems + 50);
    EXPECT_EQ(w.record().s_key, keys);
    EXPECT_EQ(w.Stored().DAY7_GET_NUM, 1);
    EXPECT_TRUE(w.check().BTN_LOCK->activeSelf());
    // The time is still needed: with no answer nothing is paid.
    w.ClosePopups();
    // The next date and enough play make the second reward due, so only the failed query can hold
    // it back.
    w.now = At(2024, 5, 2);
    w.record().Delay_Stream_7Day = 60.0f;
    NetworkClock* net = w.engine->Service<NetworkClock>();
    net->OFFLINE_REWARD = false;
    net->query = [](const std::string&, uint16_t, int) {
        return SntpResult{std::nullopt, "cannot resolve: no network"};
    };
    w.Lobby();
    w.WaitForTime();
    EXPECT_TRUE(w.check().BTN_NOTCONNECT->activeSelf());
    w.check().GetReward();
    EXPECT_EQ(w.record().DAY7_GET_NUM, 1);
    net->query = nullptr;
}

TEST(CheckIn, ASilentTimeServerHoldsNoFrameAndThePanelSaysItIsAsking) {
    if (!test::ChronyServer::Installed()) {
        GTEST_SKIP() << "chronyd is not installed (scripts/install-deps.sh installs it)";
    }
    test::ChronyServer chrony;
    ASSERT_TRUE(chrony.running());
    ASSERT_TRUE(chrony.WaitUntilAnswering()) << "chronyd said:\n" << chrony.Log();
    chrony.Freeze();  // it takes every query and answers none
    QuestLobby w;
    NetworkClock* net = NetworkClock::instance;
    net->OFFLINE_REWARD = false;
    net->ntp_server = "127.0.0.1";
    net->ntp_port = chrony.port();
    // Long enough for the lobby to come up and be clicked while the query is still out, and well
    // inside the five seconds that WaitForTime allows.
    net->timeout_ms = 800;
    w.Lobby();
    // The lobby is up and its frames run while the query is still out.
    ASSERT_TRUE(w.check().AskingTime());
    EXPECT_EQ(net->state(), TimeQueryState::kAsking);
    ASSERT_TRUE(w.Click("Tab_Home/toopen_check_in"));
    EXPECT_TRUE(w.Shown("UI_CHECK_7/BTN_NOTCONNECT"));
    EXPECT_FALSE(w.Shown("UI_CHECK_7/GetReward"));
    EXPECT_EQ(w.Text("UI_CHECK_7/BTN_NOTCONNECT/Label"), "Asking the time server...");
    w.check().GetReward();
    EXPECT_EQ(w.record().DAY7_GET_NUM, 0);
    // The time-out ends the wait: the panel says there was no answer.
    w.WaitForTime();
    EXPECT_EQ(net->state(), TimeQueryState::kNoAnswer);
    EXPECT_TRUE(w.Shown("UI_CHECK_7/BTN_NOTCONNECT"));
    EXPECT_EQ(w.Text("UI_CHECK_7/BTN_NOTCONNECT/Label"), "No answer from the time server");
    EXPECT_EQ(w.record().DAY7_GET_NUM, 0);
    net->ntp_server = "pool.ntp.org";
    net->ntp_port = 123;
    net->timeout_ms = 3000;
}

TEST(CheckIn, CountdownLabel) {
    QuestLobby w;
    w.record().First_7Day = true;
    // The same times as the first row of the countdown table, this time through the panel:
    // collected at 9:00, seen at 11:30:15, with 12:29:45 left until midnight.
    w.record().Saved_7_Day_Time_long = At(2024, 5, 1, 9, 0, 0);
    w.now = At(2024, 5, 1, 11, 30, 15);
    w.Lobby();
    EXPECT_EQ(w.Text("UI_CHECK_7/Label_LastTime"), "12:29:45");
}

}  // namespace
}  // namespace dawnforge
