/*
 * Checks the service that pays rewards for watched videos. A screen registers a handler for a
 * reward type. A request stores its type and key, counts the view and calls that type's handler
 * with the key, all before the call returns. A handler is tied to its screen's object and is no
 * longer called once that object is destroyed. Counters are read from the record in memory, or
 * through `Stored` from what was saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "services/reward_video/full_ad_in_game_tkrv.h"

namespace dawnforge {
namespace {

// A running engine with a data manager on a new game and the reward service beside it.
struct RewardVideoTest : testing::Test {
    RewardVideoTest() {
        auto& ctx = engine.GetSystem<PersistenceServices>().context;
        // The store and passphrase go in before the data manager starts up, as its record is read
        // and written through them.
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        GameObject& holder = engine.CreateObject("_DataManager");
        engine.DontDestroyOnLoad(holder);
        data = &holder.AddComponent<DataManager>();
        data->StartUp("0_Logo");
        GameObject& ads = engine.CreateObject("FullAD_InGame_TKRV");
        service = &ads.AddComponent<FullAD_InGame_TKRV>();
        screen = &engine.CreateObject("Screen");
    }
    // The singleton's reference is static and would otherwise outlast this fixture's engine into
    // the next test.
    ~RewardVideoTest() override { Singleton<DataManager>::Clear(); }

    // What the stored record says, not the one in memory.
    GameData Stored() {
        DataManagerContext ctx;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        // A second manager on the same store and passphrase shares no memory with the first, so
        // what it loads can only come from a save.
        DataManager other(std::move(ctx));
        other.Awake();
        other.LoadData();
        return other.gameData;
    }

    // Declared before the engine, so it is destroyed after it and the raw pointers handed out
    // above stay valid.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    Engine engine;
    DataManager* data = nullptr;
    FullAD_InGame_TKRV* service = nullptr;
    GameObject* screen = nullptr;
};

TEST_F(RewardVideoTest, PaysTheHandlerOfTheTypeAtOnceAndCountsTheView) {
    std::vector<std::pair<int, int>> paid;  // type, key
    for (int type : {90, 93, 100}) {
        // Each handler copies its own type into the list, which shows both that the right one ran
        // and which key it got.
        service->Set_Reward_Handler(type, screen->ref(), [&paid, type](int key) {
            paid.push_back({type, key});
        });
    }
    service->Show_Video_Ads_Admob(93, 0);
    // No frame is stepped between the request and this check, so the payment must happen inside
    // the call.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(93, 0));
    // One view adds 1 to three separate counters in the record.
    EXPECT_EQ(data->gameData.TOTAL_VIEW_ADS, 1);
    EXPECT_EQ(data->gameData.Fast_Quest_Now_Value[4], 1);
    EXPECT_EQ(data->gameData.Quest_Daily_Value[6], 1);

    service->Show_Video_Ads_Admob(100, 4);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[1], std::make_pair(100, 4));

    // Two requests in a row: both paid, the stored request is the second.
    service->Show_Video_Ads_Admob(90, 7);
    EXPECT_EQ(paid.back(), std::make_pair(90, 7));
    EXPECT_EQ(store->GetInt("ADMOB_REWARD_TYPE"), 90);
    EXPECT_EQ(store->GetInt("ADMOB_REWARD_KEY"), 7);
    EXPECT_EQ(data->gameData.TOTAL_VIEW_ADS, 3);
}

TEST_F(RewardVideoTest, ATypeWithoutAHandlerCountsTheViewAndPaysNothing) {
    int paid = 0;
    service->Set_Reward_Handler(90, screen->ref(), [&](int) { ++paid; });
    service->Show_Video_Ads_Admob(8, 0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(data->gameData.TOTAL_VIEW_ADS, 1);
    EXPECT_EQ(store->GetInt("ADMOB_REWARD_TYPE"), 8);
}

TEST_F(RewardVideoTest, TheViewSurvivesAHandlerThatReloadsTheRecord) {
    // The stage's triple reward reloads the stored record before paying.
    service->Set_Reward_Handler(90, screen->ref(), [&](int) {
        // The reload throws away whatever is in memory and not yet saved. A view merely counted in
        // memory before the handler ran would be lost here, and the stored total would read 0
        // instead of 1.
        data->LoadData();
        data->Plus_Gem(5);
        data->SaveData();
    });
    const int gems = data->gameData.gem;
    service->Show_Video_Ads_Admob(90, 0);
    const GameData stored = Stored();
    EXPECT_EQ(stored.TOTAL_VIEW_ADS, 1);
    EXPECT_EQ(stored.Quest_Daily_Value[6], 1);
    EXPECT_EQ(stored.gem, gems + 5);
}

TEST_F(RewardVideoTest, AScreenThatHasGoneIsNeverCalled) {
    int paid = 0;
    service->Set_Reward_Handler(91, screen->ref(), [&](int) { ++paid; });
    EXPECT_TRUE(service->Has_Reward_Handler(91));
    engine.Destroy(*screen);
    // The frame completes the destruction, after which the type counts as having no handler.
    engine.Step(1.0 / 60);
    EXPECT_FALSE(service->Has_Reward_Handler(91));
    service->Show_Video_Ads_Admob(91, 0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(data->gameData.TOTAL_VIEW_ADS, 1);

    // A later registration replaces an earlier one of the same type.
    GameObject& next = engine.CreateObject("Next");
    int first = 0, second = 0;
    service->Set_Reward_Handler(91, next.ref(), [&](int) { ++first; });
    service->Set_Reward_Handler(91, next.ref(), [&](int) { ++second; });
    service->Show_Video_Ads_Admob(91, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardVideoTest, ReachedAsAPersistentSingleton) {
    // The fixture's own service is removed first, so the lookup finds none and has to make one.
    FullAD_InGame_TKRV::instance = nullptr;
    engine.Destroy(service->object());
    engine.Step(1.0 / 60);
    FullAD_InGame_TKRV* made = Singleton<FullAD_InGame_TKRV>::Instance(engine);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(FullAD_InGame_TKRV::instance, made);
    EXPECT_TRUE(made->object().survivesSceneLoads());
    // The new service belongs to this test's engine, so the reference is dropped before the engine
    // goes.
    Singleton<FullAD_InGame_TKRV>::Clear();
}

}  // namespace
}  // namespace dawnforge
