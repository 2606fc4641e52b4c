/*
 * Checks how the social manager reports scores and achievements, tells the sign-in state and
 * fetches the player's own rank. In the fixture, calls pass from the manager through the cloud
 * save service to a fake games service that records them. Rank answers are read only after an
 * engine step. The tests outside the fixture cover a player who is signed out, whose reports are
 * dropped, and a service that is offline, whose reports wait in the preference store for the next
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"
#include "services/social/social_manager.h"
#include "support/fake_games.h"

namespace dawnforge {
namespace {

using RecordingGames = test::FakeGames;

struct SocialTest : testing::Test {
    SocialTest() {
        GameObject& g = engine.CreateObject("GPC_SaveLoad");
        gpc = &g.AddComponent<CloudSaveService>();
        gpc->Games = &games;
        GameObject& o = engine.CreateObject("SocialManager");
        social = &o.AddComponent<SocialManager>();
        social->Cloud = gpc;
        // The number in each made-up identifier is its index here, so a failed mapping shows which
        // entry was picked. The same goes for the A identifiers below.
        social->A_Leaderboard = {"LB0", "LB1", "LB2", "LB3", "LB4", "LB5"};
        for (int i = 0; i < 14; ++i)
            social->A_Achieve[static_cast<size_t>(i)] = "A" + std::to_string(i);
        // Here the number is the slot, not the index: slots 1 to 4 fill entries 0 to 3 and slots
        // 11 to 14 fill entries 4 to 7, so F11 sits at index 4.
        social->Fixed_Achieve = {"F1", "F2", "F3", "F4", "F11", "F12", "F13", "F14"};
    }
    Engine engine;
    RecordingGames games;
    CloudSaveService* gpc = nullptr;
    SocialManager* social = nullptr;
};

TEST_F(SocialTest, LeaderboardSlotsMapToTheirIdentifiers) {
    // Slot 0 maps to entry 0, while slots 2 to 6 map to the entry one below, so slot 4 gives LB3.
    // Slot 1 has no board, and slots outside the range, such as 7 and -1, report nothing.
    const struct {
        int slot;
        const char* id;  // nullptr: not reported
    } cases[] = {{0, "LB0"}, {2, "LB1"},   {3, "LB2"},   {4, "LB3"},   {5, "LB4"},
                 {6, "LB5"}, {1, nullptr}, {7, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        games.scores.clear();
        social->RankEnd(c.slot, 42);
        if (c.id) {
            // An assertion that stops the test, because the next line would otherwise read the
            // first element of an empty vector.
            ASSERT_EQ(games.scores.size(), 1u) << c.slot;
            EXPECT_EQ(games.scores[0], std::make_pair(std::string(c.id), 42L)) << c.slot;
        } else {
            EXPECT_TRUE(games.scores.empty()) << c.slot;
        }
    }
}

TEST_F(SocialTest, AchievementSlotsMapToTheirIdentifiers) {
    // Slots from 100 to 113 map to A_Achieve by subtracting 100, so 104 gives A4. Slots 1 to 4 and
    // 11 to 14 use the fixed identifiers. The null cases sit on the edges of these ranges: 0, 5,
    // 10, 99 and 114.
    const struct {
        int slot;
        const char* id;
    } cases[] = {{110, "A10"},  {100, "A0"},    {113, "A13"}, {104, "A4"},  {1, "F1"},
                 {4, "F4"},     {11, "F11"},    {14, "F14"},  {5, nullptr}, {10, nullptr},
                 {99, nullptr}, {114, nullptr}, {0, nullptr}};
    for (const auto& c : cases) {
        games.unlocked.clear();
        social->AchieveEnd(c.slot);
        if (c.id) {
            ASSERT_EQ(games.unlocked.size(), 1u) << c.slot;
            EXPECT_EQ(games.unlocked[0], c.id) << c.slot;
        } else {
            EXPECT_TRUE(games.unlocked.empty()) << c.slot;
        }
    }
}

TEST_F(SocialTest, SignInStateNameAndTestSwitches) {
    EXPECT_FALSE(social->Logined());
    EXPECT_FALSE(social->IsSignedInOrSigningIn());
    EXPECT_EQ(social->SignedInPlayerName(), "");
    // A sign-in under way satisfies only the wider question; Logined stays false until someone is
    // really signed in or the test switch is on.
    social->Bool_Login_Activity = true;
    EXPECT_TRUE(social->IsSignedInOrSigningIn());
    EXPECT_FALSE(social->Logined());
    social->Dummy_Server = true;
    EXPECT_TRUE(social->Logined());
    // The test switch opens the gates, but the service has no one signed in to name.
    EXPECT_EQ(social->SignedInPlayerName(), "");
    // Switched off again, so that the next Logined can be true only because of the fake's own
    // state.
    social->Dummy_Server = false;
    games.signed_in = true;
    EXPECT_TRUE(social->Logined());
    EXPECT_EQ(social->SignedInPlayerName(), "Aria");
    // No slot seen yet: no saved time.
    EXPECT_EQ(social->Get_String_Saved_Time(), "");
}

TEST_F(SocialTest, OwnRankIsFetchedOnlyWhenSignedInAndKeptWhenAboveZero) {
    // While signed out the request is not even sent, so no board is asked for.
    social->Get_Score_Player_by_Server();
    EXPECT_TRUE(games.asked_boards.empty());
    games.signed_in = true;
    // The rank is set before the request, and the step afterwards lets the answer arrive before
    // anything is checked.
    auto ask = [&](long rank) {
        games.rank = rank;
        social->Get_Score_Player_by_Server();
        engine.Step(1.0 / 60);
    };
    // A rank of 0 means no rank: the board was asked, but the flag stays false.
    ask(0);
    // The rank is read from the power board, the one the lobby writes.
    ASSERT_EQ(games.asked_boards, std::vector<std::string>{"LB3"});
    EXPECT_FALSE(social->Bool_Get_Score_Rank);
    ask(12345);
    EXPECT_TRUE(social->Bool_Get_Score_Rank);
    EXPECT_EQ(social->Get_Score_Rank_numb, 12345);
    // An answer below zero leaves the last good rank, 12345, in place.
    ask(-3);
    EXPECT_EQ(social->Get_Score_Rank_numb, 12345);

    GameContent content;
    ASSERT_TRUE(LoadGameContent(DAWNFORGE_SOURCE_CONTENT_DIR, content).empty());
    engine.GetSystem<SocialServices>().tables = &content.tables;
    EXPECT_EQ(social->Get_String_Rank_Score(),
              "[99ff00]12,345" + content.tables.InterfaceText(638) + "[-]");
    // Without this check the comparison above would also pass with a missing suffix, since both
    // sides would then lack it.
    EXPECT_FALSE(content.tables.InterfaceText(638).empty());
}

TEST_F(SocialTest, ARankAnswerAfterTheManagerHasGoneIsIgnored) {
    games.signed_in = true;
    games.rank = 7;
    social->Get_Score_Player_by_Server();
    // The request went out while the manager was alive; destroying it before the step puts the
    // answer after its end.
    engine.Destroy(social->object());
    engine.Step(1.0 / 60);  // the answer arrives with nothing to write into, and no crash
    EXPECT_EQ(games.asked_boards.size(), 1u);
}

// No games service is set here, so reports end in the signed-out one, which counts what it drops.
TEST(SocialSignedOut, ReportsAreDroppedAndAutoSignInFollowsItsSwitches) {
    auto store = PreferenceStore::OpenInMemory();
    Engine engine;
    auto& services = engine.GetSystem<SocialServices>();
    services.store = store.get();
    SocialManager& social = engine.CreateObject("SocialManager").AddComponent<SocialManager>();
    social.RankEnd(0, 10);
    social.AchieveEnd(104);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(social.Logined());
    EXPECT_EQ(services.signed_out.dropped_scores, 1);
    EXPECT_EQ(services.signed_out.dropped_achievements, 1);

    // Off, and never signed in: no attempt. Signed in once before: it tries.
    engine.Build(
        [&] { engine.CreateObject("Auto").AddComponent<AutoSignIn>().Bool_Auto_Login_Go = false; });
    engine.Step(1.0 / 60);
    EXPECT_EQ(services.signed_out.sign_in_attempts, 0);
    // Bool_Auto_Login_Go is false for both objects, so the single attempt can come only from this
    // stored value.
    store->SetInt("Auto_Login", 1);
    engine.Build([&] {
        engine.CreateObject("Auto2").AddComponent<AutoSignIn>().Bool_Auto_Login_Go = false;
    });
    engine.Step(1.0 / 60);
    EXPECT_EQ(services.signed_out.sign_in_attempts, 1);
}

}  // namespace
}  // namespace dawnforge

namespace dawnforge {
namespace {

// Reports made while signed in but with the service away are kept (across a restart too)
// and sent once it answers again.
TEST(SocialOffline, ReportsWaitForTheServiceAndSurviveARestart) {
    auto store = PreferenceStore::OpenInMemory();
    test::FakeGames games;
    games.signed_in = true;
    // Being signed in matters: reports from a signed-out player are dropped, while these have to
    // be kept.
    games.offline = true;
    {
        // The inner scope ends the first engine with its services, which leaves the store as the
        // only thing carried into the next run.
        Engine engine;
        engine.GetSystem<GameServices>().store = store.get();
        auto& gpc = engine.CreateObject("GPC").AddComponent<CloudSaveService>();
        gpc.Games = &games;
        gpc.ReportScore("stage_normal", 12);
        gpc.UnlockAchievement("achieve_104");
        engine.Step(1.0 / 60);
        EXPECT_EQ(gpc.PendingReports(), 2u);
        EXPECT_FALSE(store->GetString(CloudSaveService::kPendingKey).empty());
    }
    // The next run, on a service that answers (a service's answers never outlive its run).
    test::FakeGames back;
    back.signed_in = true;
    Engine engine;
    engine.GetSystem<GameServices>().store = store.get();
    auto& gpc = engine.CreateObject("GPC").AddComponent<CloudSaveService>();
    gpc.Games = &back;
    // Both reports are back before the first step, read from the store and not yet sent.
    EXPECT_EQ(gpc.PendingReports(), 2u);
    for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
    // Comparing the whole list also shows that the score was sent once and not repeated over the
    // five steps.
    EXPECT_EQ(back.scores, (std::vector<std::pair<std::string, long>>{{"stage_normal", 12}}));
    EXPECT_EQ(back.unlocked, std::vector<std::string>{"achieve_104"});
    EXPECT_EQ(gpc.PendingReports(), 0u);
    // The stored list is emptied too, otherwise another run would send the same reports again.
    EXPECT_EQ(store->GetString(CloudSaveService::kPendingKey), "");
}

}  // namespace
}  // namespace dawnforge
