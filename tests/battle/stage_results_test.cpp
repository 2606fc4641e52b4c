/*
 * Checks what the end of a battle writes to the saved record and shows on the result panel. In the
 * battle tests Start prepares the record and the battle, Loot sets what the run found, and End
 * switches to a finished phase and steps one frame. The tests then read the record back with
 * Stored and the panel from the game's labels and sprites. The tests further down need no battle:
 * they apply the quest counters to bare records and drive the reward log in an engine of its own.
 */
#include "battle/results/stage_results.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/results/quest_tracker.h"
#include "battle/results/reward_log.h"
#include "battle/results/reward_log_screen.h"
#include "battle_screen_fixture.h"

namespace dawnforge::battle_test {
namespace {

// A battle on a known record: 1000 gold, 10 gems, 5 boss coins, 1 scroll of each kind,
// best normal stage 9.
struct StageResultsTest : BattleScreenFixture {
    // Preferences and record are written before Build, so that the battle starts from them. A test
    // that needs another value can still edit the stored record afterwards, as long as it does so
    // before End.
    void Start(int mode, int stage, int difficult = 0) {
        store->SetInt("Mode", mode);
        store->SetInt("Stage", stage);
        store->SetInt("difficult", difficult);
        EditRecord([](GameData& r) {
            r.gold = 1000;
            r.gem = 10;
            r.coin_boss = 5;
            r.Scroll_Normal = r.Scroll_Magic = r.Scroll_Rare = r.Scroll_Unique = 1;
            r.ClearStage = 9;
            r.Ticket_BossRaid = 1;
        });
        Build();
        Frames(2);
    }
    // Replaces the run's counts instead of adding to them; leaving out the scrolls sets them to
    // zero.
    void Loot(int gold, int gems, int purple, std::array<int, 5> scrolls = {}) {
        game->GETGOLD = gold;
        game->GETGEM = gems;
        game->GETPUPPLE = purple;
        game->GET_SCROLL = scrolls;
    }
    // When this returns, the settlement has been saved, for a clear with the triple reward
    // included.
    void End(BattlePhase state) {
        game->SetGameState(state);
        Frames(1);
    }
};

// With 120 gold, a 50 percent bonus and the event on, the settlement grants 120 + 60 + 60 = 240.
// The triple reward adds 2 * 120 = 240 more, so 1000 becomes 1480. For 1 gold the bonus of 0.5 is
// cut to 0 and its label stays empty.
TEST_F(StageResultsTest, GoldBonusAndEventWorkedCases) {
    const struct {
        int getgold, bonus_percent, event;
        const char* plus_label;
        int granted;  // by the settlement itself, before the triple reward
    } cases[] = {
        {120, 50, 0, "+60", 180}, {120, 50, 1, "+60", 240}, {1, 50, 0, "", 1},
        {0, 50, 1, "", 0},        {200, 0, 0, "", 200},
    };
    for (const auto& c : cases) {
        // Gold and event flag in one number: 120001 is the case of 120 gold with the event on.
        SCOPED_TRACE(c.getgold * 1000 + c.event);
        Fresh<StageResultsTest> f;
        f.hero_stats.GET_GOLD = c.bonus_percent;
        f.store->SetInt("EVENT1", c.event);
        f.Start(0, 3);
        f.Loot(c.getgold, 0, 0);
        f.End(BattlePhase::kCleared);
        BattleScreen& g = *f.game;
        EXPECT_EQ(g.Label_GetGold_Plus.text, c.plus_label);
        // Only the event flag decides this, so the event line appears even when the run found no
        // gold.
        EXPECT_EQ(f.Shown(g.Ob_Event), c.event == 1);
        if (c.event == 1) {
            // Half of the run's own gold, with the percentage bonus left out.
            EXPECT_EQ(g.Label_GetGold_Event.text, "+" + std::to_string(c.getgold / 2));
        }
        // The triple reward adds twice the run's gold on top, and only that.
        EXPECT_EQ(f.Stored().gold, 1000 + c.granted + 2 * c.getgold);
        // The panel shows the run's gold and what the triple made of it.
        EXPECT_EQ(g.Label_GetGold.text,
                  std::to_string(c.getgold) + " \u00d7 3 = " + std::to_string(3 * c.getgold));
    }
}

TEST_F(StageResultsTest, ClearGrantsEverythingInOrderAndSavesIt) {
    // Without a bonus the gold comes to exactly three times the find, like the other loot.
    hero_stats.GET_GOLD = 0;
    Start(0, 10, 0);
    Loot(100, 2, 3, {2, 0, 1, 0, 0});
    game->KILL_ENEMY_NORMAL = 14;
    game->KILL_ENEMY_BOSS = 1;
    game->Bool_Drop_Charm = true;  // rolled at the start; the last monster never died
    game->GET_Charm_Index = 7;
    // The fraction is dropped on the panel, which shows 75 seconds, not 76.
    game->Time_Clear = 75.9f;
    // Taken after Start, so the counter checks below measure only what the settlement adds.
    const GameData before = Stored();
    End(BattlePhase::kCleared);
    const GameData after = Stored();
    EXPECT_EQ(after.gold, 1000 + 3 * 100);
    EXPECT_EQ(after.gem, 10 + 3 * 2);
    EXPECT_EQ(after.coin_boss, 5 + 3 * 3);
    EXPECT_EQ(after.Scroll_Normal, 1 + 3 * 2);
    EXPECT_EQ(after.Scroll_Magic, 1);
    EXPECT_EQ(after.Scroll_Rare, 1 + 3 * 1);
    EXPECT_EQ(after.Scroll_Unique, 1);
    // The flag set on the run is enough to grant the charm; no monster has to die for it.
    EXPECT_TRUE(after.EQ_Charm_Bool[7]);
    EXPECT_EQ(after.ClearStage, 10);
    // Index 1 counts normal kills and index 2 boss kills in both lists. Daily counter 3 counts
    // normal clears and 4 boss raid clears, so 4 must not move here.
    EXPECT_EQ(after.Fast_Quest_Now_Value[1], before.Fast_Quest_Now_Value[1] + 14);
    EXPECT_EQ(after.Quest_Daily_Value[1], before.Quest_Daily_Value[1] + 14);
    EXPECT_EQ(after.Fast_Quest_Now_Value[2], before.Fast_Quest_Now_Value[2] + 1);
    EXPECT_EQ(after.Quest_Daily_Value[2], before.Quest_Daily_Value[2] + 1);
    EXPECT_EQ(after.Quest_Daily_Value[3], before.Quest_Daily_Value[3] + 1);
    EXPECT_EQ(after.Quest_Daily_Value[4], before.Quest_Daily_Value[4]);
    EXPECT_EQ(after.TOTAL_VIEW_ADS, before.TOTAL_VIEW_ADS + 1);  // the triple reward's view
    // A normal clear leaves the boss raid ticket alone.
    EXPECT_EQ(after.Ticket_BossRaid, 1);

    BattleScreen& g = *game;
    EXPECT_EQ(g.Label_Time_Clear.text, rules->FormatMinutesSeconds(75));
    EXPECT_EQ(g.Label_GetGem.text, "2 \u00d7 3 = 6");
    EXPECT_EQ(g.Label_GetPupple.text, "3 \u00d7 3 = 9");
    EXPECT_EQ(g.Label_GetScroll[0].text, "+6");  // +2, tripled
    EXPECT_EQ(g.Label_GetScroll[1].text, "+0");
    // With the triple reward taken, its button gives way to the finished one, so it cannot be
    // claimed twice from this panel.
    EXPECT_FALSE(Shown(g.Btn_reward3x));
    EXPECT_TRUE(Shown(g.Btn_reward3x_end));
    EXPECT_EQ(g.Label_Potion_Result.text, "3 / " + std::to_string(rules->MaxPotions()));
    for (const HudSlot& star : g.Sprite_Star) EXPECT_EQ(star.sprite, "star_full");
    EXPECT_EQ(sounds, std::vector<int>{1});

    // Scores and the stage-10 achievement reach the games service.
    ASSERT_EQ(games.scores.size(), 1u);
    // The score sent to the board is the stage number.
    EXPECT_EQ(games.scores[0], std::make_pair(std::string("LB0"), 10L));
    EXPECT_EQ(games.unlocked, std::vector<std::string>{"A105"});
}

// Gold and gems are granted once, without the tripling, while boss coins, scrolls and the charm
// are lost. Kills still count towards the quests; the clear counter, the best stage and the
// scoreboard stay as they were.
TEST_F(StageResultsTest, DefeatKeepsGoldAndGemsOnly) {
    Start(0, 12);
    Loot(100, 2, 3, {2, 1, 0, 0, 0});
    game->KILL_ENEMY_NORMAL = 5;
    game->Bool_Drop_Charm = true;
    game->GET_Charm_Index = 7;
    const GameData before = Stored();
    // Kills the hero instead of calling End, so the battle has to reach the defeat by itself. That
    // takes some seconds of play, and the ASSERT stops the test if the phase has not come by then.
    hero->Hit(100000);
    Seconds(3.2);
    ASSERT_EQ(game->GameState(), BattlePhase::kDefeated);
    const GameData after = Stored();
    EXPECT_EQ(after.gold, 1100);
    EXPECT_EQ(after.gem, 12);
    EXPECT_EQ(after.coin_boss, 5);
    EXPECT_EQ(after.Scroll_Normal, 1);
    EXPECT_EQ(after.Scroll_Magic, 1);
    EXPECT_FALSE(after.EQ_Charm_Bool[7]);
    EXPECT_EQ(after.ClearStage, 9);
    EXPECT_EQ(after.Quest_Daily_Value[1], before.Quest_Daily_Value[1] + 5);
    EXPECT_EQ(after.Quest_Daily_Value[3], before.Quest_Daily_Value[3]);
    EXPECT_EQ(after.TOTAL_VIEW_ADS, before.TOTAL_VIEW_ADS);
    // The panel still lists the scrolls that were found, although none reached the record.
    EXPECT_EQ(game->Label_GetScroll[0].text, "+2");
    EXPECT_EQ(game->Label_GetScroll[1].text, "+1");
    EXPECT_TRUE(games.scores.empty());
}

// Normal mode has a track per difficulty, and modes 1 and 2 have one each. A track only rises:
// stage 10 replaces a stored 9, but stage 3 leaves a stored 5 alone.
TEST_F(StageResultsTest, EachTrackKeepsItsBestStage) {
    const struct {
        int mode, difficult, stage, stored;  // stored: the track's value before
        int expect;
    } cases[] = {
        {0, 0, 7, 9, 9}, {0, 0, 9, 9, 9}, {0, 0, 10, 9, 10}, {0, 1, 4, 2, 4},
        {0, 2, 3, 5, 5}, {1, 0, 6, 1, 6}, {2, 0, 8, 3, 8},
    };
    for (const auto& c : cases) {
        // Mode, difficulty and stage packed into one number: 14 is stage 4 at difficulty 1 in
        // normal mode.
        SCOPED_TRACE(c.mode * 100 + c.difficult * 10 + c.stage);
        Fresh<StageResultsTest> f;
        f.Start(c.mode, c.stage, c.difficult);
        // Edited between Start and End: the settlement has to work from the stored record, or the
        // kept 5 of the third difficulty would be missing.
        f.EditRecord([&](GameData& r) { *ClearRecordOf(r, c.mode, c.difficult) = c.stored; });
        f.End(BattlePhase::kCleared);
        GameData after = f.Stored();
        EXPECT_EQ(*ClearRecordOf(after, c.mode, c.difficult), c.expect);
        // The per-stage flag belongs to adventure mode; a clear in the other modes leaves it
        // unset.
        EXPECT_EQ(after.Bool_Advanturer[static_cast<size_t>(c.stage)], c.mode == 2);
    }
}

TEST_F(StageResultsTest, BossRaidClearSpendsTheTicketAndDimsReplay) {
    Start(1, 2);
    End(BattlePhase::kCleared);
    EXPECT_EQ(Stored().Ticket_BossRaid, 0);
    // Start gave a single ticket, so none is left for another raid and the replay button is
    // dimmed.
    EXPECT_FLOAT_EQ(game->Sprite_REPLAY_BR.alpha, 0.3f);
    EXPECT_EQ(games.scores, (std::vector<std::pair<std::string, long>>{{"LB4", 2}}));
    EXPECT_EQ(Stored().Quest_Daily_Value[4], 1);
}

// The cap holds back the run's gold and its tripling but is no ceiling for the record, which ends
// 600 above it. The bonus is 100 percent of 400, the event half of 400.
TEST_F(StageResultsTest, GoldAtTheCapStillTakesBonusAndEvent) {
    hero_stats.GET_GOLD = 100;
    store->SetInt("EVENT1", 1);
    Start(0, 3);
    EditRecord([&](GameData& r) { r.gold = rules->max_held_gold; });
    Loot(400, 0, 0);
    End(BattlePhase::kCleared);
    // No run gold, no tripled gold: only the bonus (400) and the event gold (200).
    EXPECT_EQ(Stored().gold, rules->max_held_gold + 600);
}

// Shown icons stand 100 apart and hidden ones take no slot. The charm fills the first, so scroll
// kinds 1 and 3 land at 100 and 200. The layout is called directly, without settling the run.
TEST_F(StageResultsTest, RewardIconsAreLaidOutLeftToRight) {
    Start(0, 3);
    const int charm = rules->StageCharm(0, 3, 0);
    game->Bool_Drop_Charm = true;
    game->GET_Charm_Index = charm;
    Loot(5, 0, 1, {0, 3, 0, 1, 0});
    game->SetUI_Reward_Array();
    EXPECT_TRUE(Shown(game->OB_REWARD_CHARM));
    EXPECT_EQ(game->Label_Charm_no.text, "no." + std::to_string(charm));
    EXPECT_EQ(game->Sprite_Icon_Charm.sprite, rules->EquipmentSprite(13, charm));
    EXPECT_EQ(game->Sprite_Frame_Charm.color, rules->EquipmentLabelColor(13, charm));
    EXPECT_FALSE(Shown(game->OB_REWARD_ITEM[0]));
    EXPECT_TRUE(Shown(game->OB_REWARD_ITEM[1]));
    EXPECT_FALSE(Shown(game->OB_REWARD_ITEM[2]));
    EXPECT_FLOAT_EQ(game->OB_REWARD_ITEM[1]->transform().localPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(game->OB_REWARD_ITEM[3]->transform().localPosition().x, 200.0f);
    // A reward icon is shown only for a count above zero: 5 gold and 1 boss coin appear, 0 gems do
    // not.
    EXPECT_TRUE(Shown(game->OB_REWARD_GOLD));
    EXPECT_FALSE(Shown(game->OB_REWARD_GEM));
    EXPECT_TRUE(Shown(game->OB_REWARD_PUPPLE));

    game->Bool_Drop_Charm = false;  // without the charm the scrolls start at 0
    // Runs on the panel as the first call left it, so it must also hide the charm again and move
    // the scrolls back by one slot.
    game->SetUI_Reward_Array();
    EXPECT_FALSE(Shown(game->OB_REWARD_CHARM));
    EXPECT_FLOAT_EQ(game->OB_REWARD_ITEM[1]->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(game->OB_REWARD_ITEM[3]->transform().localPosition().x, 100.0f);
}

// Stars do not fill from the left: one star lights the middle, two light the first and the middle,
// three light the whole row.
TEST_F(StageResultsTest, StarSprites) {
    Start(0, 1);
    const struct {
        int n;
        const char* s[3];
    } cases[] = {{0, {"star_empty", "star_empty", "star_empty"}},
                 {1, {"star_empty", "star_full", "star_empty"}},
                 {2, {"star_full", "star_full", "star_empty"}},
                 {3, {"star_full", "star_full", "star_full"}}};
    for (const auto& c : cases) {
        game->SetStarSprite(c.n);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(game->Sprite_Star[i].sprite, c.s[i]) << c.n;
    }
    // Comes after three full stars, so it also shows that a lower count empties stars again.
    game->SetStarSprite(1);
    game->SetStarSprite(4);  // other values change nothing
    game->SetStarSprite(-1);
    EXPECT_EQ(game->Sprite_Star[0].sprite, "star_empty");
    EXPECT_EQ(game->Sprite_Star[1].sprite, "star_full");
}

// The difficulty picks the board and the stage picks the achievement. Stages 1, 20 and 50 unlock
// one, stage 11 none, but a score is sent in each case.
TEST_F(StageResultsTest, StageAchievementsAtAnyDifficulty) {
    const struct {
        int stage, difficult;
        const char* board;
        const char* achievement;  // nullptr: none
    } cases[] = {{1, 0, "LB0", "A104"},
                 {20, 1, "LB1", "A106"},
                 {50, 2, "LB2", "A109"},
                 {11, 0, "LB0", nullptr}};
    for (const auto& c : cases) {
        Fresh<StageResultsTest> f;
        f.Start(0, c.stage, c.difficult);
        // Drops whatever was sent earlier, so the single score expected below must come from this
        // call.
        f.games.scores.clear();
        f.game->ReportAchievements();
        ASSERT_EQ(f.games.scores.size(), 1u);
        EXPECT_EQ(f.games.scores[0].first, c.board);
        EXPECT_EQ(f.games.unlocked.size(), c.achievement ? 1u : 0u);
        if (c.achievement) {
            EXPECT_EQ(f.games.unlocked[0], c.achievement);
        }
    }
}

// Applies each operation to a default record and compares whole counter lists with a second
// default record raised by the listed amounts, so a change to a counter that is not listed fails
// too.
TEST(TrackingCounters, EachOperationMovesItsCounters) {
    // Skin draws and equipment draws share fast counter 3, and a clear in mode 2 moves neither
    // list.
    const struct {
        const char* name;
        std::function<void(GameData&)> op;
        std::vector<std::pair<int, int>> fast, daily;  // index, amount
        int views;
    } cases[] = {
        {"kill", [](GameData& r) { tracking::CountKills(r, 4); }, {{1, 4}}, {{1, 4}}, 0},
        {"boss", [](GameData& r) { tracking::CountBossKills(r, 2); }, {{2, 2}}, {{2, 2}}, 0},
        {"clear0", [](GameData& r) { tracking::CountModeClear(r, 0); }, {}, {{3, 1}}, 0},
        {"clear1", [](GameData& r) { tracking::CountModeClear(r, 1); }, {}, {{4, 1}}, 0},
        {"clear2", [](GameData& r) { tracking::CountModeClear(r, 2); }, {}, {}, 0},
        {"skin", [](GameData& r) { tracking::CountSkinDraw(r); }, {{3, 1}}, {}, 0},
        {"draw", [](GameData& r) { tracking::CountEquipmentDraws(r, 11); }, {{3, 11}}, {}, 0},
        {"upgrade", [](GameData& r) { tracking::Upgrade(r); }, {}, {{5, 1}}, 0},
        {"ads", [](GameData& r) { CountRewardVideoView(r); }, {{4, 1}}, {{6, 1}}, 1},
    };
    for (const auto& c : cases) {
        GameData r;
        c.op(r);
        GameData expect;
        for (auto [i, n] : c.fast) expect.Fast_Quest_Now_Value[static_cast<size_t>(i)] += n;
        for (auto [i, n] : c.daily) expect.Quest_Daily_Value[static_cast<size_t>(i)] += n;
        EXPECT_EQ(r.Fast_Quest_Now_Value, expect.Fast_Quest_Now_Value) << c.name;
        EXPECT_EQ(r.Quest_Daily_Value, expect.Quest_Daily_Value) << c.name;
        EXPECT_EQ(r.TOTAL_VIEW_ADS, c.views) << c.name;
    }
    // A short record (loaded from an old save) is not written past its end.
    GameData small;
    // Two daily counters and no fast ones: the clear wants daily index 3 and is dropped, while the
    // kills still reach daily index 1.
    small.Quest_Daily_Value.resize(2);
    small.Fast_Quest_Now_Value.clear();
    tracking::CountModeClear(small, 0);
    tracking::CountKills(small, 3);
    EXPECT_EQ(small.Quest_Daily_Value, (std::vector<int32_t>{0, 3}));
}

// A clear raises one counter: 0, 1 or 2 by difficulty in normal mode, 7 for a raid, 9 for an
// adventure. A loss or an unknown difficulty raises none of these, but the counters for loot,
// kills and skill triggers move either way.
TEST(TrackingCounters, LevelQuestCountersFollowTheRun) {
    StageRunLoot run;
    run.GETGOLD = 500;
    run.GETGEM = 2;
    run.GET_SCROLL = {1, 0, 2, 0, 0};
    run.KILL_ENEMY_NORMAL = 40;
    run.KILL_ENEMY_BOSS = 1;
    run.WEAPON_SKILL = 6;
    const struct {
        const char* name;
        int mode, difficult;
        bool cleared;
        int clear_counter;  // the counter a clear raises, -1 for none
    } cases[] = {
        {"normal", 0, 0, true, 0},
        {"hard", 0, 1, true, 1},
        {"hell", 0, 2, true, 2},
        {"raid", 1, 0, true, 7},
        {"adventure", 2, 0, true, 9},
        {"lost", 0, 1, false, -1},
        {"bad difficulty", 0, 5, true, -1},
    };
    for (const auto& c : cases) {
        StageRunLoot loot = run;
        loot.Mode = c.mode;
        loot.Difficlut = c.difficult;
        GameData r;
        tracking::CountLevelQuests(r, loot, c.cleared);
        std::vector<int32_t> expect(r.stageClear.size());
        expect[3] = 500;  // gold found
        expect[4] = 1;    // bosses
        expect[5] = 40;   // monsters
        // Two gems plus 1 + 2 scrolls make 5; the scroll kinds are added together.
        expect[6] = 5;    // gems and scrolls found
        expect[8] = 6;    // weapon-skill triggers
        if (c.clear_counter >= 0) expect[static_cast<size_t>(c.clear_counter)] = 1;
        EXPECT_EQ(r.stageClear, expect) << c.name;
    }
    // Counters stop at the top of their range, and a short old record is not overrun.
    GameData full;
    // Room for 10 more while the run brings 500: a plain addition would overflow, so the counter
    // has to stop at the maximum.
    full.stageClear[3] = std::numeric_limits<int32_t>::max() - 10;
    tracking::CountLevelQuests(full, run, true);
    EXPECT_EQ(full.stageClear[3], std::numeric_limits<int32_t>::max());
    GameData small;
    // Indexes 0 to 3 remain. The clear and the 500 gold are still counted, and the counters from 4
    // on are skipped.
    small.stageClear.resize(4);
    tracking::CountLevelQuests(small, run, true);
    EXPECT_EQ(small.stageClear, (std::vector<int32_t>{1, 0, 0, 500}));
}

// Slot 0 is the newest entry and is stored under RM_01, so key numbers run one ahead of the index.
// A new entry pushes the others down by one and saves the shifted list at once.
TEST(RewardLog, NewestFirstTenKeptInThePreferences) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetString("RM_01", "old one");
    store->SetString("RM_10", "oldest");
    Engine engine;
    RewardLog& log = engine.CreateObject("RewardManager").AddComponent<RewardLog>();
    log.Prefs = store.get();
    // A fixed clock makes the time stamp in front of each entry predictable.
    log.now_text = [] { return std::string("2024-05-01 13:05:09"); };
    log.LoadFromPreferences();
    EXPECT_EQ(log.DebugText[0], "old one");
    log.GetData("gems 5");
    EXPECT_EQ(log.DebugText[0], "(2024-05-01 13:05:09) gems 5");
    EXPECT_EQ(log.DebugText[1], "old one");
    EXPECT_EQ(store->GetString("RM_01"), "(2024-05-01 13:05:09) gems 5");
    EXPECT_EQ(store->GetString("RM_02"), "old one");
    // This key now holds what was in the ninth slot, which was empty.
    EXPECT_EQ(store->GetString("RM_10"), "");  // the oldest fell off
    EXPECT_TRUE(log.Lines().empty());
    // Lines gives nothing while this is off. Once it is on, ten lines come back even though only
    // two entries have text.
    log.ShowText = true;
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_FLOAT_EQ(lines[3].y, 160.0f);
    EXPECT_FLOAT_EQ(lines[3].x, 50.0f);

    RewardLogScreen* scene = nullptr;
    engine.Build([&] {
        scene = &engine.CreateObject("RewardScene").AddComponent<RewardLogScreen>();
        // Set inside the build step, so the screen has its log before its first frame.
        scene->Manager = &log;
    });
    engine.Step(1.0 / 60);
    // Labels keep the order of the log and are filled by the step above, so index 1 is the second
    // newest entry.
    EXPECT_EQ(scene->Labels[1].text, "old one");
    EXPECT_EQ(scene->Labels[5].text, "");
    // Leaving the screen switches the log's text off again.
    scene->GoBack();
    EXPECT_FALSE(log.ShowText);
}

}  // namespace
}  // namespace dawnforge::battle_test
