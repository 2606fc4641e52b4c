/*
 * Exercises the battle screen from setup to leaving: what it reads from the preferences, how its
 * phases change, and what it writes back on the way out. A test puts its preferences into the
 * store, calls Build(), steps some frames and then compares phase, panels, scene requests, sounds
 * and stored values. Tests that go through a table of cases make a new fixture per row, since the
 * screen reads its preferences during Build(). Waits are chosen just below or above the screen's
 * own delays, so changing a delay means changing the waits here.
 */
#include "battle/screen/battle_screen.h"

#include <gtest/gtest.h>

#include "battle_screen_fixture.h"
#include "platform/physics/collider_2d.h"
#include "rules/stage_progress.h"

namespace dawnforge::battle_test {
namespace {

using BattleScreenTest = BattleScreenFixture;

// Normal mode takes its difficulty label from texts 45 to 47 and a colour of its own per
// difficulty. Modes 1 and 2 empty the label, even though the difficulty is still read: the last
// row expects Difficlut to be 1.
TEST_F(BattleScreenTest, SetUpReadsTheStageAndShowsItsMode) {
    const struct {
        int mode, difficult, text;  // text 0: the difficulty label is emptied
        ColorRgba stage_colour, difficulty_colour;
    } cases[] = {
        {0, 0, 45, hud_color::kYellow, kDifficultyColours[0]},
        {0, 1, 46, hud_color::kYellow, kDifficultyColours[1]},
        {0, 2, 47, hud_color::kYellow, kDifficultyColours[2]},
        {1, 0, 0, hud_color::kMagenta, hud_color::kWhite},
        {2, 1, 0, hud_color::kMagenta, hud_color::kWhite},
    };
    for (const auto& c : cases) {
        Fresh<BattleScreenFixture> f;
        f.store->SetInt("Mode", c.mode);
        f.store->SetInt("Stage", 2);
        f.store->SetInt("difficult", c.difficult);
        f.Build();
        BattleScreen& g = *f.game;
        // Puts both values into one number for the failure message: mode 2 with difficulty 1 reads
        // 21, normal mode with difficulty 2 reads 2.
        SCOPED_TRACE(c.mode * 10 + c.difficult);
        EXPECT_EQ(g.Mode, c.mode);
        EXPECT_EQ(g.NowStage, 2);
        EXPECT_EQ(g.Difficlut, c.difficult);
        EXPECT_EQ(g.Label_DungeonNum.color, c.stage_colour);
        EXPECT_EQ(g.Sprite_Dungeon_Color.color, c.stage_colour);
        const std::string name = f.rules->StageDisplayName(c.mode, 2, true);
        EXPECT_EQ(g.Label_DungeonNum.text, name);
        EXPECT_EQ(g.Label_ClearStage.text, name + " " + ShippedContent().tables.InterfaceText(36));
        if (c.text) {
            EXPECT_EQ(g.Label_Difficult.text, ShippedContent().tables.InterfaceText(c.text));
            EXPECT_EQ(g.Label_Difficult.color, c.difficulty_colour);
        } else {
            EXPECT_EQ(g.Label_Difficult.text, "");
        }
        // Of the three button groups, just the one whose index equals the mode may be visible.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f.Shown(g.UI_MODE_CLEAR_BTN[static_cast<size_t>(i)]), i == c.mode);
        }
        EXPECT_FALSE(g.Bool_Drop_Charm && c.mode != 0);  // only normal stages roll a charm
    }
}

// Each camera row also carries a repeat count: 0 must leave the label empty, 4 must read (4 / 10).
// Stage 1 is not the last stage, so its next button stays visible.
TEST_F(BattleScreenTest, CameraSizeRepeatLabelAndNextButtons) {
    const struct {
        int widecam;
        float size;
    } cams[] = {{0, kBattleCameraSizes[0]}, {1, kBattleCameraSizes[1]}, {2, kBattleCameraSizes[2]}};
    for (const auto& c : cams) {
        Fresh<BattleScreenFixture> f;
        f.store->SetInt("WideCam", c.widecam);
        f.store->SetInt("Stage", 1);
        f.store->SetInt("play10x", c.widecam == 0 ? 0 : 4);
        f.Build();
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, c.size);
        EXPECT_EQ(f.game->Label_10x.text, c.widecam == 0 ? "" : "(4 / 10)");
        EXPECT_TRUE(f.Shown(f.game->Btns_Next[0]));
    }
    // The last stage of the mode hides the next-stage buttons.
    store->SetInt("Stage", rules->StageCountOfMode(0));
    // The rules exist since the constructor, so the stage count could be written as the chosen
    // stage before this call.
    Build();
    EXPECT_EQ(game->Max_Stage_This, rules->StageCountOfMode(0));
    EXPECT_FALSE(Shown(game->Btns_Next[0]));
    EXPECT_FALSE(Shown(game->Btns_Next[1]));
}

// The roll happens inside Build(), so one fixture gives one roll, and 60 seeds per ownership state
// give a sample. The charm's index is set even when the charm is owned; ownership only blocks the
// drop.
TEST_F(BattleScreenTest, TheCharmRollsAgainstItsChanceUnlessOwned) {
    const int charm = rules->StageCharm(0, 3, 0);  // stage 3 carries one
    ASSERT_GT(charm, 0);
    ASSERT_GT(rules->StageCharmDropPercent(0, 3), 0.0f);
    for (bool owned : {false, true}) {
        int drops = 0;
        for (int seed = 0; seed < 60; ++seed) {
            Fresh<BattleScreenFixture> f;
            f.store->SetInt("Stage", 3);
            f.data->gameData.EQ_Charm_Bool[static_cast<size_t>(charm)] = owned;
            // Replaces the constructor's seed before Build() rolls. Without it all 60 runs would
            // start from the same random state and give the same answer.
            f.engine.random().Seed(static_cast<uint64_t>(seed));
            f.Build();
            EXPECT_EQ(f.game->GET_Charm_Index, charm);
            drops += f.game->Bool_Drop_Charm;
        }
        if (owned) {
            EXPECT_EQ(drops, 0);
        } else {
            EXPECT_GT(drops, 0);
            // With fixed seeds the count is the same on each run, so these bounds do not fail by
            // chance. They can fail when the drop percent changes or when setup draws random
            // numbers in another order.
            EXPECT_LT(drops, 30);  // a small chance, not every run
        }
    }
    // A stage without a charm never drops one.
    store->SetInt("Stage", 1);
    Build();
    EXPECT_EQ(game->GET_Charm_Index, 0);
    EXPECT_FALSE(game->Bool_Drop_Charm);
}

// The clear waits two seconds in kEnding. One frame plus 1.9 seconds is 115 frames, still short of
// 120; another 0.2 seconds makes 127 and must have reached kCleared.
TEST_F(BattleScreenTest, FlagClearsAfterTwoSecondsAndSettlesOnce) {
    store->SetInt("Stage", 3);
    Build();
    Frames(2);
    EXPECT_EQ(game->GameState(), BattlePhase::kPlaying);
    EXPECT_EQ(Panels(), "N");
    // Gives the run some gold of its own, so that paying it out twice could show in the comparison
    // at the end.
    game->AddGold(10);
    hero->ReachFlag();
    EXPECT_EQ(game->GameState(), BattlePhase::kEnding);
    EXPECT_FALSE(Shown(hero->PlayerOb));  // the clear effect takes the hero away
    Frames(1);
    EXPECT_EQ(Panels(), "N");  // the fight's screen stays until the result panel
    Seconds(1.9);
    EXPECT_EQ(game->GameState(), BattlePhase::kEnding);
    Seconds(0.2);
    EXPECT_EQ(game->GameState(), BattlePhase::kCleared);
    // The phase has already changed; the panels are compared one frame later.
    Frames(1);
    EXPECT_EQ(Panels(), "C");
    EXPECT_TRUE(game->Bool_GameEnd);
    const int gold = data->gameData.gold;
    // Entering 10 again does not settle twice.
    game->SetGameState(BattlePhase::kCleared);
    Frames(3);
    EXPECT_EQ(data->gameData.gold, gold);
    // Read back from the store, which proves that the settlement saved the record and did not just
    // change it in memory.
    EXPECT_EQ(Stored().ClearStage, 3);
}

// A death enters kEnding as well, so the phase alone does not tell the two endings apart. If the
// flag started a clear after all, its two-second wait would run out within the 3.1 seconds stepped
// here, and kCleared would show up instead of kDefeated.
TEST_F(BattleScreenTest, TheFlagAfterDeathDoesNotClear) {
    Build();
    Frames(2);
    hero->Hit(100000);
    EXPECT_EQ(game->GameState(), BattlePhase::kEnding);
    EXPECT_TRUE(Shown(hero->PlayerOb));  // a death is no clear
    hero->ReachFlag();
    Seconds(3.1);
    EXPECT_EQ(game->GameState(), BattlePhase::kDefeated);
    hero->ReachFlag();
    // Longer than the two-second clear delay, so a clear wrongly started from the defeat panel
    // would be seen.
    Seconds(2.5);
    EXPECT_EQ(game->GameState(), BattlePhase::kDefeated);
    EXPECT_EQ(Panels(), "O");
    EXPECT_EQ(Stored().ClearStage, 0);
}

// The back key toggles between play and pause, and each press plays sound 0, hence two entries.
// Leaving the pause must bring back the 1.5 chosen by fastplay, not plain 1.0.
TEST_F(BattleScreenTest, PauseResumeBackKeyAndApplicationPause) {
    store->SetInt("fastplay", 1);
    Build();
    Frames(2);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.5f);
    engine.GetSystem<InputState>().PressBack();
    Frames(1);
    EXPECT_EQ(game->GameState(), BattlePhase::kPaused);
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.0f);
    EXPECT_EQ(Panels(), "P");
    const float t = game->Time_Clear;
    Frames(30);
    EXPECT_FLOAT_EQ(game->Time_Clear, t);  // paused time is no play time
    // The key has to be handled although the time scale is 0, otherwise a paused battle could not
    // be resumed with it.
    engine.GetSystem<InputState>().PressBack();
    Frames(1);
    EXPECT_EQ(game->GameState(), BattlePhase::kPlaying);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.5f);  // the chosen speed comes back
    EXPECT_EQ(Panels(), "N");
    EXPECT_EQ(sounds, (std::vector<int>{0, 0}));

    // Checked without stepping a frame: going to the background has to pause at once. The test
    // then resumes by hand before it forces the end states.
    engine.SetApplicationPaused(true);
    EXPECT_EQ(game->GameState(), BattlePhase::kPaused);
    engine.SetApplicationPaused(false);
    game->toresume();
    // In the end states the background changes nothing.
    for (BattlePhase state :
         {BattlePhase::kEnding, BattlePhase::kDefeated, BattlePhase::kCleared}) {
        game->SetGameState(state);
        engine.SetApplicationPaused(true);
        EXPECT_EQ(game->GameState(), state);
        engine.SetApplicationPaused(false);
    }
}

// With fastplay 2 a frame adds 2/60, about 0.033 seconds, so the tolerance of 0.05 forgives a
// single frame. Had the clock kept running in kEnding, the second batch of 60 frames would bring
// the difference to about 4.
TEST_F(BattleScreenTest, ClearTimeCountsScaledPlayTimeOnly) {
    store->SetInt("fastplay", 2);
    Build();
    Frames(1);
    const float start = game->Time_Clear;
    Frames(60);  // one real second at double speed
    EXPECT_NEAR(game->Time_Clear - start, 2.0f, 0.05f);
    game->SetGameState(BattlePhase::kEnding);
    Frames(60);
    EXPECT_NEAR(game->Time_Clear - start, 2.0f, 0.05f);
}

// The main value follows HP at once, while the slow one falls by 0.05 per second. From 1.0 the
// first frame leaves about 0.9992, and two more seconds leave about 0.9. HP is written directly,
// so no damage roll blurs the numbers.
TEST_F(BattleScreenTest, HealthBarTrailsDamageSlowly) {
    Build();
    Frames(2);
    EXPECT_FLOAT_EQ(game->floathp, 1.0f);
    hero->HP = 50;
    Frames(1);
    EXPECT_FLOAT_EQ(game->floathp, 0.5f);
    EXPECT_NEAR(game->floathp_slow, 1.0f - 0.05f / 60, 1e-4);
    EXPECT_EQ(game->Label_Hp.text, "50 / 100");
    Seconds(2);
    EXPECT_NEAR(game->floathp_slow, 0.9f, 0.01f);
    EXPECT_FLOAT_EQ(game->Bar_Hp.value, 0.5f);
    EXPECT_NEAR(game->Bar_Hp_Slow.value, game->floathp_slow, 1e-6);
    hero->HP = 100;  // a heal: the trailing bar jumps with it
    Frames(1);
    EXPECT_FLOAT_EQ(game->floathp_slow, 1.0f);
    // HP below zero must give an empty bar, not a negative fraction.
    hero->HP = -20;
    Frames(1);
    EXPECT_FLOAT_EQ(game->floathp, 0.0f);
}

// Counts the two tap messages on whichever object it sits on. It listens for both, so a message of
// the wrong kind is noticed too.
class TapReceiver : public Component {
  public:
    TapReceiver() {
        OnMessage<&TapReceiver::BreakPot>("Break_Pot");
        OnMessage<&TapReceiver::StartMagnet>("MagActive");
    }
    int pots = 0, mags = 0;
    void BreakPot() { ++pots; }
    void StartMagnet() { ++mags; }
};

// The colliders cover x from -0.1 to 0.1 and from 0.4 to 0.6, so a tap can hit just one of them.
// Both objects carry the same receiver, which leaves the tag to decide which message is sent.
TEST_F(BattleScreenTest, TapsReachPotsAndCoinsByTagInPlayOnly) {
    Build();
    TapReceiver* pot = nullptr;
    TapReceiver* coin = nullptr;
    engine.Build([&] {
        GameObject& p = engine.CreateObject("Pot");
        p.SetTag("Pot");
        p.transform().SetPosition({0.0f, 0.0f, 0});
        p.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
        pot = &p.AddComponent<TapReceiver>();
        GameObject& c = engine.CreateObject("Coin");
        c.SetTag("Gold");
        c.transform().SetPosition({0.5f, 0.0f, 0});
        c.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
        coin = &c.AddComponent<TapReceiver>();
    });
    Frames(2);
    const Vec2 at_pot = camera->WorldToScreen({0.0f, 0.0f});
    const Vec2 at_coin = camera->WorldToScreen({0.5f, 0.0f});
    game->PointerDown(at_pot);
    Frames(1);
    EXPECT_EQ(pot->pots, 1);
    game->PointerDown(at_coin);
    Frames(1);
    EXPECT_EQ(coin->mags, 1);
    EXPECT_EQ(coin->pots, 0);
    // The same tap as before, now during a pause: the count has to stay at 1.
    game->topause();
    game->PointerDown(at_pot);
    Frames(1);
    EXPECT_EQ(pot->pots, 1);
}

// Sets the roll's result by hand, so the outcome does not depend on the seed or on the stage.
TEST_F(BattleScreenTest, CharmPickupAppearsOnceAndOnlyWhenRolled) {
    Build();
    Frames(1);
    game->Bool_Drop_Charm = false;
    game->Death_Last_Monster_Pos({3, 0, 0});
    EXPECT_EQ(engine.FindWithTag("Charm"), nullptr);
    game->Bool_Drop_Charm = true;
    game->GET_Charm_Index = rules->StageCharm(0, 3, 0);
    game->Death_Last_Monster_Pos({3, 0, 0});
    GameObject* charm = engine.FindWithTag("Charm");
    ASSERT_NE(charm, nullptr);
    EXPECT_EQ(charm->name(),
              "Charm" + std::to_string(rules->EquipmentGrade(13, game->GET_Charm_Index)));
    EXPECT_FLOAT_EQ(charm->transform().position().x, 3.0f);
    EXPECT_TRUE(game->Already_Drop_This_Stage);
    // Removing the first charm matters: a search that then finds nothing proves that the second
    // death created none.
    engine.Destroy(*charm);
    Frames(1);
    game->Death_Last_Monster_Pos({4, 0, 0});
    EXPECT_EQ(engine.FindWithTag("Charm"), nullptr);
}

// Indices -1 and 3 lie outside the range and must fire nothing. The size check proves it, since a
// trigger with another name would add a fourth entry.
TEST_F(BattleScreenTest, ShakeFiresTheCameraTriggerOfItsIndex) {
    Build();
    for (int i : {-1, 0, 1, 2, 3}) game->ShakeCamera(i);
    EXPECT_EQ(shake_animator->Triggered("CAM_0"), 1);
    EXPECT_EQ(shake_animator->Triggered("CAM_1"), 1);
    EXPECT_EQ(shake_animator->Triggered("CAM_2"), 1);
    EXPECT_EQ(shake_animator->trigger_count.size(), 3u);
}

// --- leaving

TEST_F(BattleScreenTest, ExitHandlersWriteTheirPreferencesPotionsAndLoadTheirScene) {
    using Handler = void (BattleScreen::*)();
    // The starting values differ from what a handler writes, so an untouched preference can be
    // told from a changed one. With play10x at 5, torestart keeps the series, torestart_10x starts
    // one of 10, and the other handlers end it with 0.
    const struct {
        const char* name;
        Handler handler;
        const char* scene;
        int play10x;  // after
        bool music;   // "bgm" set to 0
    } cases[] = {
        {"tomain", &BattleScreen::tomain, "9_Loading_tolobby", 0, false},
        {"torestart", &BattleScreen::torestart, "8_Loading_togame", 5, false},
        {"toshop", &BattleScreen::toshop, "5_Weapon", 0, true},
        {"toequip", &BattleScreen::toequip, "5_Weapon", 0, true},
        {"tohero", &BattleScreen::tohero, "6_Character", 0, true},
        {"topotion", &BattleScreen::topotion, "4_Shop", 0, true},
        {"tonext", &BattleScreen::tonext, "8_Loading_togame", 0, false},
        {"torestart_10x", &BattleScreen::torestart_10x, "8_Loading_togame", 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh<BattleScreenFixture> f;
        f.store->SetInt("Stage", 4);
        f.store->SetInt("play10x", 5);
        f.store->SetInt("bgm", 1);
        f.store->SetInt("ITEMSHOP", 3);
        f.Build();
        f.Frames(2);
        // Differs from the 3 potions the hero was built with, so the 1 found in the stored record
        // must have been written while leaving.
        f.hero->POTION = 1;
        (f.game->*c.handler)();
        f.Frames(1);
        EXPECT_EQ(f.scenes, std::vector<std::string>{c.scene});
        EXPECT_EQ(f.store->GetInt("play10x"), c.play10x);
        EXPECT_EQ(f.store->GetInt("bgm"), c.music ? 0 : 1);
        EXPECT_EQ(f.store->GetInt("Stage"), c.handler == &BattleScreen::tonext ? 5 : 4);
        EXPECT_EQ(f.store->GetInt("ITEMSHOP"), c.handler == &BattleScreen::topotion ? 0 : 3);
        EXPECT_EQ(f.Stored().player_potion, 1);
        EXPECT_EQ(f.sounds, std::vector<int>{0});
    }
}

// The second ticket edit comes after Build() and still counts, so the ticket is looked up when the
// handler is called. A refusal is silent: no sound and no scene request.
TEST_F(BattleScreenTest, BossRaidRestartNeedsATicket) {
    store->SetInt("Mode", 1);
    EditRecord([](GameData& r) { r.Ticket_BossRaid = 0; });
    Build();
    Frames(2);
    game->torestart_bossraid();
    Frames(1);
    EXPECT_TRUE(scenes.empty());
    EXPECT_TRUE(sounds.empty());
    EditRecord([](GameData& r) { r.Ticket_BossRaid = 1; });
    game->torestart_bossraid();
    Frames(1);
    EXPECT_EQ(scenes, std::vector<std::string>{"8_Loading_togame"});
}

TEST_F(BattleScreenTest, LeavingAPausedBattleRestoresTheClock) {
    Build();
    Frames(2);
    game->topause();
    game->tomain();
    // No frame runs between the pause and this check, so the handler itself has to reset the time
    // scale. At 0 the next scene would start with its time stopped.
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f);
}

// --- repeat play

TEST_F(BattleScreenTest, AClearInASeriesStartsTheNextRunAtOnce) {
    // The cleared run is taken off the count, 3 to 2, and the next one is requested without any
    // button. 2.2 seconds is just past the clear delay.
    store->SetInt("play10x", 3);
    Build();
    Frames(2);
    EXPECT_EQ(game->Label_10x.text, "(3 / 10)");
    hero->ReachFlag();
    Seconds(2.2);
    EXPECT_EQ(store->GetInt("play10x"), 2);
    EXPECT_EQ(scenes, std::vector<std::string>{"8_Loading_togame"});
}

// A defeat leaves the count at 3 and requests nothing, so the player can choose. The back key on
// this screen then acts like tomain, which sets the count to 0 and goes to the lobby.
TEST_F(BattleScreenTest, ADefeatInASeriesStopsAndTomainEndsIt) {
    store->SetInt("play10x", 3);
    Build();
    Frames(2);
    hero->Hit(100000);
    Seconds(3.2);
    EXPECT_EQ(game->GameState(), BattlePhase::kDefeated);
    EXPECT_EQ(store->GetInt("play10x"), 3);
    EXPECT_TRUE(scenes.empty());
    engine.GetSystem<InputState>().PressBack();
    Frames(1);
    EXPECT_EQ(store->GetInt("play10x"), 0);
    EXPECT_EQ(scenes, std::vector<std::string>{"9_Loading_tolobby"});
}

TEST_F(BattleScreenTest, ThirtyRunsThroughTheRewardService) {
    Build();
    Frames(2);
    const int views = data->gameData.TOTAL_VIEW_ADS;
    game->torestart_30x();
    // These values are checked before any frame is stepped, so the reward has to be granted inside
    // the call itself. The scene request is looked at one frame later.
    EXPECT_EQ(store->GetInt("play10x"), 30);
    EXPECT_EQ(store->GetInt("ADMOB_REWARD_TYPE"), 91);
    EXPECT_EQ(data->gameData.TOTAL_VIEW_ADS, views + 1);
    Frames(1);
    EXPECT_EQ(scenes, std::vector<std::string>{"8_Loading_togame"});
}

}  // namespace
}  // namespace dawnforge::battle_test
