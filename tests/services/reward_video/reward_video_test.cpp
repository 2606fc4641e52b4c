/*
 * Runs the reward service against a real record service, an in-memory preference store and a live
 * engine. The tests register handlers by reward type, each tied to a game object, then request a
 * reward. They check what the handler was paid, the counters in the in-memory record, and the
 * request's type and key left in the store. Where it matters what was really saved, a second
 * record service reads the store back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "services/reward_video/reward_video_service.h"

namespace dawnforge {
namespace {

// A running engine with a data manager on a new game and the reward service beside it.
struct RewardVideoTest : testing::Test {
    // The context gets its store and passphrase before StartUp runs on the record. Nothing here
    // hands `data` to the reward service, which reaches the record on its own.
    RewardVideoTest() {
        auto& ctx = engine.GetSystem<PersistenceServices>().context;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        GameObject& holder = engine.CreateObject("_DataManager");
        engine.DontDestroyOnLoad(holder);
        data = &holder.AddComponent<RecordService>();
        data->StartUp("0_Logo");
        GameObject& ads = engine.CreateObject("FullAD_InGame_TKRV");
        service = &ads.AddComponent<RewardVideoService>();
        screen = &engine.CreateObject("Screen");
    }
    ~RewardVideoTest() override {}

    // What the stored record says, not the one in memory.
    GameData Stored() {
        // A separate service over the same store and passphrase sees only what was saved, so
        // unsaved changes in `data` don't show. It belongs to no engine object, hence the call to
        // Awake by hand.
        RecordServiceContext ctx;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        RecordService other(std::move(ctx));
        other.Awake();
        other.LoadData();
        return other.gameData;
    }

    // Declared before `engine` so that it is destroyed after it: the context in the engine holds
    // only a raw pointer to the store.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    Engine engine;
    RecordService* data = nullptr;
    RewardVideoService* service = nullptr;
    GameObject* screen = nullptr;
};

TEST_F(RewardVideoTest, PaysTheHandlerOfTheTypeAtOnceAndCountsTheView) {
    std::vector<std::pair<int, int>> paid;  // type, key
    for (int type : {90, 93, 100}) {
        service->SetRewardHandler(type, screen->ref(), [&paid, type](int key) {
            paid.push_back({type, key});
        });
    }
    service->RequestReward(93, 0);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(93, 0));
    EXPECT_EQ(data->gameData.TOTAL_VIEW_ADS, 1);
    EXPECT_EQ(data->gameData.Fast_Quest_Now_Value[4], 1);
    EXPECT_EQ(data->gameData.Quest_Daily_Value[6], 1);

    service->RequestReward(100, 4);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[1], std::make_pair(100, 4));

    // Two requests in a row: both paid, the stored request is the second.
    service->RequestReward(90, 7);
    EXPECT_EQ(paid.back(), std::make_pair(90, 7));
    EXPECT_EQ(store->GetInt("ADMOB_REWARD_TYPE"), 90);
    EXPECT_EQ(store->GetInt("ADMOB_REWARD_KEY"), 7);
    // All three requests (93, 100, 90) count, whichever handler took them.
    EXPECT_EQ(data->gameData.TOTAL_VIEW_ADS, 3);
}

TEST_F(RewardVideoTest, ATypeWithoutAHandlerCountsTheViewAndPaysNothing) {
    int paid = 0;
    service->SetRewardHandler(90, screen->ref(), [&](int) { ++paid; });
    service->RequestReward(8, 0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(data->gameData.TOTAL_VIEW_ADS, 1);
    EXPECT_EQ(store->GetInt("ADMOB_REWARD_TYPE"), 8);
}

TEST_F(RewardVideoTest, TheViewSurvivesAHandlerThatReloadsTheRecord) {
    // The stage's triple reward reloads the stored record before paying.
    service->SetRewardHandler(90, screen->ref(), [&](int) {
        // This load replaces the record in memory, so a view counted only there would be lost. The
        // stored count of 1 below holds only if the service itself gets the view into the store.
        data->LoadData();
        data->Plus_Gem(5);
        data->SaveData();
    });
    const int gems = data->gameData.gem;
    service->RequestReward(90, 0);
    const GameData stored = Stored();
    EXPECT_EQ(stored.TOTAL_VIEW_ADS, 1);
    EXPECT_EQ(stored.Quest_Daily_Value[6], 1);
    EXPECT_EQ(stored.gem, gems + 5);
}

TEST_F(RewardVideoTest, AScreenThatHasGoneIsNeverCalled) {
    int paid = 0;
    service->SetRewardHandler(91, screen->ref(), [&](int) { ++paid; });
    EXPECT_TRUE(service->HasRewardHandler(91));
    engine.Destroy(*screen);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(service->HasRewardHandler(91));
    // The handler went with its screen, so nobody is paid, yet the view still counts.
    service->RequestReward(91, 0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(data->gameData.TOTAL_VIEW_ADS, 1);

    // A later registration replaces an earlier one of the same type.
    GameObject& next = engine.CreateObject("Next");
    int first = 0, second = 0;
    service->SetRewardHandler(91, next.ref(), [&](int) { ++first; });
    service->SetRewardHandler(91, next.ref(), [&](int) { ++second; });
    service->RequestReward(91, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardVideoTest, ReachedAsAPersistentSingleton) {
    // With the static pointer cleared and the fixture's object destroyed, EnsureService has to
    // make a new service instead of returning the old one.
    RewardVideoService::instance = nullptr;
    engine.Destroy(service->object());
    engine.Step(1.0 / 60);
    RewardVideoService* made = engine.EnsureService<RewardVideoService>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(engine.Service<RewardVideoService>(), made);
    EXPECT_TRUE(made->object().survivesSceneLoads());
}

}  // namespace
}  // namespace dawnforge
