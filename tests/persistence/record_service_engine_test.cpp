#include <gtest/gtest.h>

#include "persistence/record_service.h"
#include "platform/engine/singleton.h"

namespace dawnforge {
namespace {

TEST(DataManagerInTheEngine, MadeOnFirstAccessSurvivesScenesAndCountsPlayTime) {
    auto store = PreferenceStore::OpenInMemory();
    Engine engine;
    int ready = 0;
    auto& services = engine.GetSystem<PersistenceServices>().context;
    services.store = store.get();
    services.passphrase = "KOVRADUNET";
    services.on_ready = [&] { ++ready; };
    engine.RegisterScene("0_Logo", [](Engine&) {});
    engine.RegisterScene("3_Lobby", [](Engine&) {});
    engine.LoadScene("0_Logo");
    engine.Step(1.0 / 60);
    ASSERT_EQ(engine.sceneName(), "0_Logo");

    RecordService* m = engine.EnsureService<RecordService>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->object().name(), "_DataManager");
    EXPECT_EQ(engine.EnsureService<RecordService>(), m);
    for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(m->gameData.player_potion, 10);  // a new game in the start-up scene
    EXPECT_NEAR(m->session_play_seconds, 59.0 / 60, 0.02);

    engine.LoadScene("3_Lobby");
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.sceneName(), "3_Lobby");
    EXPECT_EQ(engine.EnsureService<RecordService>(), m);  // survived the load
    EXPECT_EQ(ready, 1);                                  // started once only

    m->gameData.gold = 5000;
    m->SaveData();
    m->Delete_All_Player_Data();     // restarts at the logo scene
    EXPECT_EQ(m->gameData.gold, 0);  // the erased game is gone from memory too
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.sceneName(), "0_Logo");
    engine.Step(1.0 / 60);
    EXPECT_EQ(ready, 2);                       // the start-up rule ran again
    EXPECT_EQ(m->gameData.player_potion, 10);  // a new game, stored at once
    EXPECT_TRUE(store->HasKey(EncryptedPreferences::EntryName("gameData")));
    m->SaveData();
    EXPECT_EQ(m->Prefs().GetClass<GameData>("gameData")->gold, 0);
    engine.Shutdown();
    EXPECT_EQ(engine.EnsureService<RecordService>(), nullptr);
}

}  // namespace
}  // namespace dawnforge
