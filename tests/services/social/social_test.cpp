#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/social/social_manager.h"

namespace dawnforge {
namespace {

class RecordingGames : public GamesService {
  public:
    bool signed_in = false;
    std::vector<std::pair<std::string, long>> scores;
    std::vector<std::string> unlocked;
    std::vector<std::string> asked;
    std::function<void(long)> pending_rank;
    int inits = 0;

    bool IsLogined() const override { return signed_in; }
    std::string Get_User_Name() const override { return "Aria"; }
    void Init() override { ++inits; }
    void ShowAchievementUI() override {}
    void ShowLeaderboardUI() override {}
    void ReportScore(const std::string& id, long score) override { scores.push_back({id, score}); }
    void UnlockAchievement(const std::string& id) override { unlocked.push_back(id); }
    void Get_Score_Player(const std::string& id, std::function<void(long)> on_rank) override {
        asked.push_back(id);
        pending_rank = std::move(on_rank);
    }
    std::string Get_String_Saved_Time() const override { return "12:00"; }
};

struct SocialTest : testing::Test {
    SocialTest() {
        GameObject& o = engine.CreateObject("SocialManager");
        social = &o.AddComponent<SocialManager>();
        social->Games = &games;
        social->A_Leaderboard = {"LB0", "LB1", "LB2", "LB3", "LB4", "LB5"};
        for (int i = 0; i < 14; ++i)
            social->A_Achieve[static_cast<size_t>(i)] = "A" + std::to_string(i);
        social->Fixed_Achieve = {"F1", "F2", "F3", "F4", "F11", "F12", "F13", "F14"};
    }
    Engine engine;
    RecordingGames games;
    SocialManager* social = nullptr;
};

TEST_F(SocialTest, LeaderboardSlotsMapToTheirIdentifiers) {
    const struct {
        int slot;
        const char* id;  // nullptr: not reported
    } cases[] = {{0, "LB0"},   {2, "LB1"},   {3, "LB2"},   {5, "LB4"},   {6, "LB5"},
                 {1, nullptr}, {4, nullptr}, {7, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        games.scores.clear();
        social->RankEnd(c.slot, 42);
        if (c.id) {
            ASSERT_EQ(games.scores.size(), 1u) << c.slot;
            EXPECT_EQ(games.scores[0], std::make_pair(std::string(c.id), 42L)) << c.slot;
        } else {
            EXPECT_TRUE(games.scores.empty()) << c.slot;
        }
    }
}

TEST_F(SocialTest, AchievementSlotsMapToTheirIdentifiers) {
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
    EXPECT_FALSE(social->IsLgoined_Activity());
    EXPECT_EQ(social->CheckGPC_Name(), "");
    social->Bool_Login_Activity = true;
    EXPECT_TRUE(social->IsLgoined_Activity());
    EXPECT_FALSE(social->Logined());
    social->Dummy_Server = true;
    EXPECT_TRUE(social->Logined());
    EXPECT_EQ(social->CheckGPC_Name(), "Aria");
    social->Dummy_Server = false;
    games.signed_in = true;
    EXPECT_TRUE(social->Logined());
    EXPECT_EQ(social->Get_String_Saved_Time(), "12:00");
}

TEST_F(SocialTest, OwnRankIsFetchedOnlyWhenSignedInAndKeptWhenAboveZero) {
    social->Get_Score_Player_by_Server();
    EXPECT_TRUE(games.asked.empty());
    games.signed_in = true;
    social->Get_Score_Player_by_Server();
    ASSERT_EQ(games.asked.size(), 1u);
    games.pending_rank(0);
    EXPECT_FALSE(social->Bool_Get_Score_Rank);
    games.pending_rank(12345);
    EXPECT_TRUE(social->Bool_Get_Score_Rank);
    EXPECT_EQ(social->Get_Score_Rank_numb, 12345);
    games.pending_rank(-3);
    EXPECT_EQ(social->Get_Score_Rank_numb, 12345);

    GameContent content;
    ASSERT_TRUE(LoadGameContent(DAWNFORGE_SOURCE_CONTENT_DIR, content).empty());
    engine.GetSystem<SocialServices>().tables = &content.tables;
    EXPECT_EQ(social->Get_String_Rank_Score(),
              "[99ff00]12,345" + content.tables.GetLanguageData(638) + "[-]");
    EXPECT_FALSE(content.tables.GetLanguageData(638).empty());
}

TEST_F(SocialTest, ARankAnswerAfterTheManagerHasGoneIsIgnored) {
    games.signed_in = true;
    social->Get_Score_Player_by_Server();
    engine.Destroy(social->object());
    engine.Step(1.0 / 60);
    games.pending_rank(7);  // nothing to write into, and no crash
    SUCCEED();
}

TEST(SocialSignedOut, ReportsAreDroppedAndAutoSignInFollowsItsSwitches) {
    auto store = PreferenceStore::OpenInMemory();
    Engine engine;
    auto& services = engine.GetSystem<SocialServices>();
    services.store = store.get();
    SocialManager& social = engine.CreateObject("SocialManager").AddComponent<SocialManager>();
    social.RankEnd(0, 10);
    social.AchieveEnd(104);
    EXPECT_FALSE(social.Logined());
    EXPECT_EQ(services.signed_out.dropped_scores, 1);
    EXPECT_EQ(services.signed_out.dropped_achievements, 1);

    // Off, and never signed in: no attempt. Signed in once before: it tries.
    engine.Build([&] {
        engine.CreateObject("Auto").AddComponent<Google_Login_Auto>().Bool_Auto_Login_Go = false;
    });
    engine.Step(1.0 / 60);
    EXPECT_EQ(services.signed_out.sign_in_attempts, 0);
    store->SetInt("Auto_Login", 1);
    engine.Build([&] {
        engine.CreateObject("Auto2").AddComponent<Google_Login_Auto>().Bool_Auto_Login_Go = false;
    });
    engine.Step(1.0 / 60);
    EXPECT_EQ(services.signed_out.sign_in_attempts, 1);
}

}  // namespace
}  // namespace dawnforge
