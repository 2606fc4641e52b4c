/*
 * Checks the stage map: which difficulties, chapters, stages, boss raids and adventures are open
 * for a given record, what a start writes and how the back key unwinds. Each test sets progress
 * and preferences first and then enters the scene, which lays itself out from them. Clicks test
 * what a player can reach, while direct calls on StageSelectScreen test that the handler refuses
 * by itself. A start hands over to the battle through the Mode and Stage preferences and a scene
 * request. Requested is called once to discard older requests before the list is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/game_content.h"
#include "lobby/lobby_test_world.h"
#include "lobby/stage_select/stage_select_screen.h"
#include "platform/ui/int_message_button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"
#include "services/clock/offer_clock.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {
namespace {

using test::LobbyWorld;

// Dimmed and hidden buttons are told apart by the widget's alpha, which Shown does not report.
float AlphaOf(LobbyWorld& w, const std::string& path) {
    return w.One(path).GetComponent<Widget>()->alpha;
}

TEST(SelectMapDifficulty, LockedDifficultiesFallBackToNormal) {
    struct Case {
        int clear, hard_clear, stored, diffi;
        bool hard_lock, hell_lock;
    };
    // Clearing normal stage 220 opens hard and clearing hard stage 220 opens hell, so 219 is just
    // short in both. A stored choice that is locked falls back to normal and not to the next lower
    // difficulty: hell stored with only hard open gives 0. A stored 7 is no difficulty at all and
    // also gives 0.
    for (const Case c : {Case{219, 0, 1, 0, true, true}, Case{220, 0, 1, 1, false, true},
                         Case{220, 219, 2, 0, false, true}, Case{220, 220, 2, 2, false, false},
                         Case{0, 0, 7, 0, true, true}}) {
        // A new world for each case, so no stored choice or progress carries over.
        LobbyWorld w;
        w.record().ClearStage = c.clear;
        w.record().eventClear[1] = c.hard_clear;
        w.store->SetInt("difficult", c.stored);
        w.Enter("7_Select");
        SCOPED_TRACE(testing::Message()
                     << "clear " << c.clear << " hard " << c.hard_clear << " stored " << c.stored);
        EXPECT_EQ(StageSelectScreen::instance->Diffi, c.diffi);
        EXPECT_EQ(w.Shown("OB_LOCK_HARD"), c.hard_lock);
        EXPECT_EQ(w.Shown("OB_LOCK_HELL"), c.hell_lock);
        // A locked difficulty cannot be chosen by clicking through its lock.
        w.Click("todiffi:1");
        // With hard open the click selects it, even from hell in the fourth case; with hard locked
        // the choice stays on normal.
        EXPECT_EQ(StageSelectScreen::instance->Diffi == 1, !c.hard_lock);
    }
}

TEST(SelectMapWorld, ChaptersStagesAndMarkerFollowProgress) {
    LobbyWorld w;
    // Chapters hold ten stages and count from 0, so 25 clears finish chapters 0 and 1 and leave
    // chapter 2 half done.
    w.record().ClearStage = 25;
    w.store->SetInt("Stage_Save", 20);
    w.Enter("7_Select");
    EXPECT_EQ(AlphaOf(w, "tomap:2"), 1.0f);
    // A chapter not yet reached is made fully transparent.
    EXPECT_EQ(AlphaOf(w, "tomap:3"), 0.0f);
    EXPECT_FALSE(w.Shown("tomap:2/Flag_Allclear"));
    EXPECT_TRUE(w.Shown("tomap:1/Flag_Allclear"));
    // Stars fill with the chapter's clears: five of ten give two, all ten three.
    auto star = [&w](const char* path) { return w.One(path).GetComponent<Sprite>()->spriteName; };
    // Stars count from 0, so two stars mean that Star_1 is full and Star_2 is empty.
    EXPECT_EQ(star("tomap:2/Star_1"), "star_full");
    EXPECT_EQ(star("tomap:2/Star_2"), "star_empty");
    EXPECT_EQ(star("tomap:1/Star_2"), "star_full");
    // Stage_Save 20 is the last stage of chapter 1, not the first of chapter 2.
    EXPECT_TRUE(w.Shown("tomap:1/Ob_Magic"));
    EXPECT_FALSE(w.Shown("tomap:2/Ob_Magic"));
    EXPECT_FALSE(w.Shown("tomap:0/Ob_Magic"));
    // A hidden chapter does not open.
    w.Click("tomap:3");
    EXPECT_EQ(StageSelectScreen::instance->Selectmap_State, 0);

    ASSERT_TRUE(w.Click("tomap:2"));
    // State 1 is an open stage page, 2 the boss pop-up and 0 the bare map.
    EXPECT_EQ(StageSelectScreen::instance->Selectmap_State, 1);
    EXPECT_TRUE(w.Shown("UI_STAGESELECT_2"));
    EXPECT_FALSE(w.Shown("UI_STAGESELECT_1"));
    EXPECT_FALSE(w.Shown("BTN_DIFFIBTN"));
    // Cleared stage 25 can be replayed and 26 is the next one; 27 shows a lock in place of its
    // start button.
    EXPECT_TRUE(w.Shown("tostart:25"));
    EXPECT_TRUE(w.Shown("tostart:26"));
    EXPECT_FALSE(w.Shown("tostart:27"));
    EXPECT_TRUE(w.Shown("Stage_27/OB_LOCK"));
    EXPECT_EQ(w.Text("Stage_26/Label_Dungeon_Numb"), "26F");
    // A click that finds nothing to press is fine. The check fails only if the click lands and the
    // scene changes as well.
    EXPECT_FALSE(w.Click("Stage_27/OB_LOCK") && w.engine->sceneName() != "7_Select");
    EXPECT_TRUE(w.store->GetInt("Stage") == 0);
}

TEST(SelectMapWorld, StageRowsSayHowEachStageStands) {
    LobbyWorld w;
    w.record().ClearStage = 3;
    w.Enter("7_Select");
    ASSERT_TRUE(w.Click("tomap:0"));
    const std::string clear = w.engine->GetSystem<GameServices>().content->tables.InterfaceText(36);
    // Rows that are not cleared show an empty text, so an empty word for cleared would make the
    // comparisons below meaningless.
    ASSERT_FALSE(clear.empty());
    EXPECT_EQ(w.Text("UI_STAGESELECT_0/Stage_1/Label_Dungeon_Numb"), "1F");
    // The floor number names the stage: the row beside it tells cleared from not.
    EXPECT_EQ(w.Text("UI_STAGESELECT_0/Stage_3/Label_Name"), clear);
    EXPECT_EQ(w.Text("UI_STAGESELECT_0/Stage_4/Label_Name"), "");
    EXPECT_EQ(w.Text("UI_STAGESELECT_0/Stage_9/Label_Name"), "");
    // The title counts chapters from 1, while the object names count from 0.
    EXPECT_EQ(w.Text("UI_STAGESELECT_0/Label_Dungeon_Name"),
              w.engine->GetSystem<GameServices>().content->tables.InterfaceText(2055) + " 1");
}

TEST(SelectMapWorld, ADifficultyShowsItsOwnPlaceAndTheMapEndsAtItsLastChapter) {
    LobbyWorld w;
    w.record().ClearStage = 230;
    // Twelve hard clears reach chapter 1, since stage 13 comes next, while normal progress is far
    // beyond it. The saved stage 150 lies in chapter (150 - 1) / 10 = 14.
    w.record().eventClear[1] = 12;
    w.store->SetInt("Stage_Save", 150);
    w.Enter("7_Select");
    auto* scroll = w.One("ColliderScroll_Par").GetComponent<ScrollView>();
    // Kept as a plain number because the switch to hard moves the same scroll view.
    const float normal_scroll = scroll->scroll();
    EXPECT_GT(normal_scroll, 0.0f);
    EXPECT_TRUE(w.Shown("tomap:14/Ob_Magic"));
    ASSERT_TRUE(w.Click("todiffi:1"));
    // Hard has only reached chapter 2: the map shows it, with the marker, and ends there.
    EXPECT_LT(scroll->scroll(), normal_scroll);
    EXPECT_TRUE(w.Shown("tomap:1/Ob_Magic"));
    EXPECT_FALSE(w.Shown("tomap:14/Ob_Magic"));
    const auto* last = w.One("tomap:1").GetComponent<Widget>();
    // The scroll range may reach the lower edge of the last open chapter plus a margin of 41, less
    // the height of the view. The maximum with 0 covers a map short enough to fit without
    // scrolling.
    EXPECT_LE(scroll->maxScroll(),
              std::max(0.0f, last->offset.y + last->size.y + 41.0f - scroll->size.y));
}

TEST(SelectMapWorld, MarkerOnTheChapterOfTheLastStageStarted) {
    // The chapter is (stage - 1) / 10: 21 gives 2, while 1 and 10 both give 0. Stage 10 guards the
    // boundary, where a plain division by ten would give 1.
    for (const auto& [now, chapter] : std::vector<std::pair<int, int>>{{21, 2}, {1, 0}, {10, 0}}) {
        LobbyWorld w;
        w.record().ClearStage = 40;
        w.store->SetInt("Stage_Save", now);
        w.Enter("7_Select");
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(w.Shown("tomap:" + std::to_string(c) + "/Ob_Magic"), c == chapter)
                << "Stage_Save " << now << " chapter " << c;
        }
    }
}

TEST(SelectMapStart, NormalStartWritesTheBattlePreferences) {
    LobbyWorld w;
    // More than 220 normal clears are needed here, or the stored hard difficulty would fall back
    // to normal on entry.
    w.record().ClearStage = 230;
    w.store->SetInt("difficult", 1);
    w.store->SetInt("play10x", 1);
    // With eleven hard clears, stage 12 is the next one and sits on the page of chapter 1.
    w.record().eventClear[1] = 11;
    w.Enter("7_Select");
    // Drops the requests made so far, so the comparison at the end sees those of the start alone.
    w.Requested();
    ASSERT_TRUE(w.Click("tomap:1"));
    ASSERT_TRUE(w.Click("tostart:12"));
    EXPECT_EQ(w.store->GetInt("Mode"), 0);
    EXPECT_EQ(w.store->GetInt("Stage"), 12);
    EXPECT_EQ(w.store->GetInt("Stage_Save"), 12);
    EXPECT_EQ(w.store->GetInt("difficult"), 1);
    // An ordinary start also resets play10x, which was set to 1 above.
    EXPECT_EQ(w.store->GetInt("play10x"), 0);
    EXPECT_EQ(w.Requested(), std::vector<std::string>{"8_Loading_togame"});
}

TEST(SelectMapStart, NothingStartsWhileInputIsClosed) {
    LobbyWorld w;
    w.Enter("7_Select");
    w.Requested();
    // The handlers are called directly below, so each has to look at input_open itself: no scene
    // may be requested and no page may open.
    SessionState::instance->input_open = false;
    StageSelectScreen::instance->tostart(1);
    StageSelectScreen::instance->tostart_adv(1);
    StageSelectScreen::instance->tomap(0);
    EXPECT_TRUE(w.Requested().empty());
    EXPECT_EQ(StageSelectScreen::instance->Selectmap_State, 0);
}

TEST(SelectMapBoss, EntriesLockAndSweepByRaidProgress) {
    struct Case {
        int cleared;
        std::vector<int> sweep;  // stages offering a sweep
        int first_locked;
    };
    // Raids up to the cleared count offer a sweep, and the one after it can be fought. With 3
    // cleared, raids 1 to 3 can be swept, 4 can be started and 5 is locked.
    for (const Case& c : {Case{0, {}, 2}, Case{3, {1, 2, 3}, 5}}) {
        LobbyWorld w;
        w.record().eventClear[3] = c.cleared;
        // Tickets are in hand, so what is open here depends on progress and not on an empty ticket
        // count.
        w.record().Ticket_BossRaid = 2;
        w.Enter("7_Select");
        ASSERT_TRUE(w.Click("toboss_popup"));
        // Stops at the first locked raid; the table makes no claim about the entries behind it.
        for (int s = 1; s <= c.first_locked; ++s) {
            const bool sweep = std::find(c.sweep.begin(), c.sweep.end(), s) != c.sweep.end();
            const std::string n = std::to_string(s);
            EXPECT_EQ(w.Shown("tostart_boss_pass:" + n), sweep)
                << "cleared " << c.cleared << " " << s;
            EXPECT_EQ(w.Shown("tostart_boss:" + n), s < c.first_locked) << s;
            EXPECT_EQ(w.Shown("Boss_" + n + "/OB_LOCK"), s == c.first_locked) << s;
        }
    }
}

TEST(SelectMapBoss, SweepPaysOnceForTheLastTicket) {
    LobbyWorld w;
    w.record().eventClear[3] = 3;
    w.record().ClearStage = 15;
    w.record().Ticket_BossRaid = 1;
    w.Enter("7_Select");
    EXPECT_TRUE(w.Shown("RedOn_M1_Bossraid"));
    ASSERT_TRUE(w.Click("toboss_popup"));
    // Noted before the sweep, so the reward can be measured as a difference without fixing the
    // amount in the test.
    const int gold = w.record().gold;
    const int coins = w.record().coin_boss;
    ASSERT_TRUE(w.Click("tostart_boss_pass:2"));
    EXPECT_EQ(w.record().Ticket_BossRaid, 0);
    EXPECT_GT(w.record().gold, gold);
    EXPECT_GT(w.record().coin_boss, coins);
    // Raid 1 was not the one swept, yet it dims too: the last ticket is gone for the whole list.
    EXPECT_FLOAT_EQ(AlphaOf(w, "tostart_boss:1"), 0.3f);
    EXPECT_FLOAT_EQ(AlphaOf(w, "tostart_boss_pass:1"), 0.3f);
    EXPECT_FALSE(w.Shown("RedOn_M1_Bossraid"));
    // The reward pop-up holds input until it is closed; the sum it shows is what was paid.
    EXPECT_FALSE(SessionState::instance->input_open);
    // The pop-up must show the gain of this sweep and not the new balance.
    EXPECT_EQ(w.Text("MSG_GET_GOLD_BCOIN/Label_S"),
              EffectManager::PlusAmount(w.record().gold - gold));
    EXPECT_EQ(w.Text("MSG_GET_GOLD_BCOIN/Label_G"),
              EffectManager::PlusAmount(w.record().coin_boss - coins));
    ASSERT_TRUE(w.Click("MSG_GET_GOLD_BCOIN/Desob"));
    EXPECT_TRUE(SessionState::instance->input_open);

    // No ticket left: neither a sweep nor a start does anything.
    const GameData before = w.record();
    w.Requested();
    // The result of the clicks is not asserted, because it makes no difference whether the button
    // or its handler refuses. What counts is that gold is unchanged and no scene is requested.
    w.Click("tostart_boss_pass:2");
    w.Click("tostart_boss:2");
    EXPECT_EQ(w.record().gold, before.gold);
    EXPECT_TRUE(w.Requested().empty());
}

TEST(SelectMapBoss, SweepRefusesARaidNotYetCleared) {
    LobbyWorld w;
    w.record().eventClear[3] = 2;
    w.record().Ticket_BossRaid = 3;
    w.Enter("7_Select");
    // Raid 5 with 2 cleared offers no sweep, so the handler is called directly. The three tickets
    // must still be there afterwards.
    StageSelectScreen::instance->tostart_boss_pass(5);
    EXPECT_EQ(w.record().Ticket_BossRaid, 3);
}

TEST(SelectMapBoss, StartSpendsNothingHereAndKeepsTheMapPosition) {
    LobbyWorld w;
    w.record().Ticket_BossRaid = 1;
    w.store->SetInt("Stage_Save", 7);
    w.Enter("7_Select");
    ASSERT_TRUE(w.Click("toboss_popup"));
    w.Requested();
    ASSERT_TRUE(w.Click("tostart_boss:1"));
    // Mode is 1 for a boss raid, 0 for an ordinary stage and 2 for an adventure.
    EXPECT_EQ(w.store->GetInt("Mode"), 1);
    EXPECT_EQ(w.store->GetInt("Stage"), 1);
    // Raid numbers are not map stages. Writing 1 here would move the map marker away from the
    // chapter of stage 7.
    EXPECT_EQ(w.store->GetInt("Stage_Save"), 7);
    EXPECT_EQ(w.record().Ticket_BossRaid, 1);  // the battle takes the ticket
    EXPECT_EQ(w.Requested(), std::vector<std::string>{"8_Loading_togame"});
}

TEST(SelectMapBackKey, ClosesTheOpenPopupBeforeGoingHome) {
    const struct {
        const char* opener;
        const char* popup;
    } kCases[] = {
        {"tomap:0", "UI_POPUP"},
        {"toboss_popup", "UI_POPUP_BOSS"},
        {"toadv_popup", "UI_POPUP_ADV"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.popup);
        // Each pop-up gets its own world, because the second Back leaves the scene.
        LobbyWorld w;
        w.Enter("7_Select");
        ASSERT_TRUE(w.Click(c.opener));
        ASSERT_TRUE(w.Shown(c.popup));
        w.Requested();
        w.Back();
        w.Run(0.05);
        EXPECT_FALSE(w.Shown(c.popup));
        // The difficulty button is hidden while a page is open, so its return shows that the bare
        // map is back.
        EXPECT_TRUE(w.Shown("BTN_DIFFIBTN"));
        EXPECT_TRUE(w.Requested().empty());
        EXPECT_EQ(w.engine->sceneName(), "7_Select");
        w.Back();
        w.Run(0.05);
        EXPECT_EQ(w.engine->sceneName(), "3_Lobby");
    }
}

TEST(SelectMapBackKey, IgnoredWhileInputIsClosed) {
    LobbyWorld w;
    w.Enter("7_Select");
    ASSERT_TRUE(w.Click("toboss_popup"));
    SessionState::instance->input_open = false;
    w.Requested();
    w.Back();
    w.Run(0.05);
    // Still 2, so the boss pop-up stays open: Back must not close it while something else holds
    // the input.
    EXPECT_EQ(StageSelectScreen::instance->Selectmap_State, 2);
    EXPECT_TRUE(w.Requested().empty());
}

TEST(SelectMapBoss, PagesAndArrows) {
    LobbyWorld w;
    w.Enter("7_Select");
    auto& map = *StageSelectScreen::instance;
    // With fewer than two pages there would be nothing to turn, and the checks on the arrows below
    // could not hold.
    ASSERT_GE(map.UI_BOSS_INVEN.size(), 2u);
    ASSERT_TRUE(w.Click("toboss_popup"));
    EXPECT_FALSE(w.Shown("to_left_boss"));
    EXPECT_TRUE(w.Shown("UI_BOSS_INVEN_0"));
    while (w.Shown("to_right_boss")) ASSERT_TRUE(w.Click("to_right_boss"));
    // The loop above ends when the right arrow disappears, which must happen on the last page and
    // no sooner.
    EXPECT_EQ(map.State_Boss, static_cast<int>(map.UI_BOSS_INVEN.size()) - 1);
    EXPECT_TRUE(w.Shown("to_left_boss"));
    EXPECT_FALSE(w.Shown("UI_BOSS_INVEN_0"));
}

TEST(SelectMapTickets, TicketLine) {
    LobbyWorld w;
    w.record().Ticket_BossRaid = 2;
    w.Enter("7_Select");
    auto& map = *StageSelectScreen::instance;
    map.Max_Ticket_Br = 3;
    // The seconds are cut and not rounded: 65.7 becomes 65 and reads 01:05.
    map.SetTicketLine(65.7f);
    EXPECT_EQ(w.Text("Label_Boss_Ticket"), "2 / 3 (01:05)");
    map.SetTicketLine(0.9f);  // under a second left reads as none
    EXPECT_EQ(w.Text("Label_Boss_Ticket"), "2 / 3 (0:00)");
    // At the maximum no ticket is on its way, so the line says Max and ignores the time passed in.
    w.record().Ticket_BossRaid = 3;
    map.SetTicketLine(65.7f);
    EXPECT_EQ(w.Text("Label_Boss_Ticket"), "3 / 3 (Max)");
}

TEST(SelectMapAdventure, RedDotAndStart) {
    struct Case {
        int clear, adv, tickets;
        bool m1, m2;
    };
    // The raid dot needs 10 clears and a ticket: 9 clears with three tickets leave it dark. The
    // adventure dot is lit at 20 clears with no adventure done, and goes out once one is done,
    // whatever the tickets say.
    for (const Case c : {Case{9, 0, 3, false, false}, Case{10, 0, 1, true, false},
                         Case{20, 0, 0, false, true}, Case{20, 1, 1, true, false}}) {
        LobbyWorld w;
        w.record().ClearStage = c.clear;
        w.record().eventClear[4] = c.adv;
        w.record().Ticket_BossRaid = c.tickets;
        w.Enter("7_Select");
        EXPECT_EQ(w.Shown("RedOn_M1_Bossraid"), c.m1) << c.clear;
        EXPECT_EQ(w.Shown("RedOn_M2_Adv"), c.m2) << c.clear;
    }
    LobbyWorld w;
    w.record().eventClear[4] = 1;
    w.Enter("7_Select");
    ASSERT_TRUE(w.Click("toadv_popup"));
    // With one adventure done, the second can be started and the third cannot.
    EXPECT_TRUE(w.Shown("tostart_adv:2"));
    EXPECT_FALSE(w.Shown("tostart_adv:3"));
    ASSERT_TRUE(w.Click("tostart_adv:2"));
    EXPECT_EQ(w.store->GetInt("Mode"), 2);
    EXPECT_EQ(w.store->GetInt("Stage"), 2);
    // An adventure start leaves the remembered map stage alone, as a raid start does.
    EXPECT_EQ(w.store->GetInt("Stage_Save"), 0);
}

}  // namespace
}  // namespace dawnforge

namespace dawnforge {
namespace {

// Builds the two button components by hand, without a page around them, to test Refresh on its
// own. Progress is 25 stages and 2 raids with no ticket, and the scene is entered so that the
// record is in use before the buttons read it.
TEST(SelectMapButtons, StageButtonsOfAMapPage) {
    test::LobbyWorld w;
    w.record().ClearStage = 25;
    w.record().eventClear[3] = 2;
    w.record().Ticket_BossRaid = 0;
    w.Enter("7_Select");
    struct Case {
        int num;
        const char* text;
        unsigned colour;
        bool open;
    };
    // Covers both sides of the border: 25 is the last cleared stage, 26 the next and 27 the first
    // locked one. The colour changes along with the word.
    for (const Case c : {Case{26, "Next", 0xffffff, true}, Case{1, "Clear", 0x99ff66, true},
                         Case{25, "Clear", 0x99ff66, true}, Case{27, "Locked", 0xff4d4d, false}}) {
        GameObject& o = w.engine->CreateObject("Page");
        GameObject& text = w.engine->CreateObject("Text", &o);
        GameObject& lock = w.engine->CreateObject("Lock", &o);
        auto& label = text.AddComponent<Label>();
        auto& b = o.AddComponent<StageButton>();
        auto& send = o.AddComponent<IntMessageButton>();
        b.num = c.num;
        b.Label_Text = &label;
        b.OB_LOCK = &lock;
        b.Button = &send;
        // The parts have to be attached before this call, since Refresh writes the result into
        // them.
        b.Refresh();
        EXPECT_EQ(label.text(), c.text) << c.num;
        EXPECT_EQ(label.color, UiColor::Hex(c.colour)) << c.num;
        EXPECT_EQ(b.ACTIVE_BUTTON, c.open) << c.num;
        EXPECT_EQ(send.enabled(), c.open) << c.num;
        EXPECT_EQ(lock.activeSelf(), !c.open) << c.num;
        w.engine->Destroy(o);
    }
    // With 2 raids cleared, raid 3 is the next and open, and raid 4 is not.
    for (const auto& [num, open] : std::vector<std::pair<int, bool>>{{3, true}, {4, false}}) {
        GameObject& o = w.engine->CreateObject("Boss");
        GameObject& pic = w.engine->CreateObject("Pic", &o);
        auto& sprite = pic.AddComponent<Sprite>();
        auto& b = o.AddComponent<BossStageButton>();
        b.num = num;
        b.Sprite_Alpha_Btn = &sprite;
        b.Refresh();
        EXPECT_EQ(b.Bool_Active, open) << num;
        // The dimming for want of a ticket is checked on the open raid, the one a ticket could
        // start.
        if (open) {
            EXPECT_FLOAT_EQ(sprite.alpha, 0.3f);  // no ticket
        }
    }
}

}  // namespace
}  // namespace dawnforge
