#include "services/mine/mine_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A running engine with a data manager on a new game and the producer beside it, as the
// start-up scene makes them; `Boot` runs the producer's delayed start.
struct MineTest : testing::Test {
    MineTest() {
        auto& ctx = engine->GetSystem<PersistenceServices>().context;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
    }
    ~MineTest() override { engine.reset(); }

    void Boot(int capacity_lv = 0, int speed_lv = 0) {
        GameObject& holder = engine->CreateObject("_DataManager");
        engine->DontDestroyOnLoad(holder);
        data = &holder.AddComponent<RecordService>();
        data->StartUp("0_Logo");
        data->gameData.UpgradeLv[2] = capacity_lv;
        data->gameData.UpgradeLv[3] = speed_lv;
        GameObject& managers = engine->CreateObject("Managers");
        engine->DontDestroyOnLoad(managers);
        mine = &managers.AddComponent<MineManager>();
        mine->Data = data;
        mine->Prefs = store.get();
        fx = &AddEffectManager(*engine);
        Frames(31);  // past the half-second start
    }
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine->Step(dt);
    }
    // Whether a full-mine message went up since the last call.
    bool FullMessage() {
        const bool shown = fx->OB_INS_TXT.get() != nullptr;
        if (GameObject* m = fx->OB_INS_TXT.get()) engine->Destroy(*m);
        fx->OB_INS_TXT = {};
        engine->Step(0.0);
        return shown;
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    RecordService* data = nullptr;
    MineManager* mine = nullptr;
    EffectManager* fx = nullptr;
};

// A unit comes on the first frame past the interval, and the count starts again from 0:
// at 60 frames a second, a unit every 3601 frames at speed level 0 (60 s), 3001 at level 5
// (50 s), 1201 at level 20 (20 s).
TEST_F(MineTest, ProducesOneUnitPerIntervalOfPlay) {
    struct Case {
        int speed_lv, frames, units;
        float interval;
    };
    for (const Case c : {Case{0, 3590, 0, 60.0f}, Case{0, 3700, 1, 60.0f}, Case{0, 7300, 2, 60.0f},
                         Case{5, 2990, 0, 50.0f}, Case{5, 3100, 1, 50.0f}, Case{5, 6100, 2, 50.0f},
                         Case{20, 6100, 5, 20.0f}, Case{29, 1000, 8, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed_lv << ", " << c.frames);
        engine = std::make_unique<Engine>();
        auto& ctx = engine->GetSystem<PersistenceServices>().context;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        store->SetInt("MineGem", 0);
        Boot(0, c.speed_lv);
        EXPECT_FALSE(mine->Mine_Active);  // nothing stored: the miner waits to be started
        EXPECT_FLOAT_EQ(mine->GetInterval, c.interval);
        mine->Start_Work();
        Frames(c.frames);
        EXPECT_EQ(mine->GetGem, c.units);
        EXPECT_EQ(store->GetInt("MineGem"), c.units);
    }
}

TEST_F(MineTest, CountsFramesOfPlayNotTheClock) {
    Boot();
    mine->Start_Work();
    Frames(1, 600.0);  // ten minutes in one frame (a stall): one unit, not ten
    EXPECT_EQ(mine->GetGem, 1);
    EXPECT_FLOAT_EQ(mine->StreamInterval, 0.0f);
    engine->SetTimeScale(0.0f);  // a paused battle
    Frames(4000);
    EXPECT_EQ(mine->GetGem, 1);
    engine->SetTimeScale(2.0f);  // double play speed: play time runs twice as fast
    Frames(1801);
    EXPECT_EQ(mine->GetGem, 2);
    mine->Start_Work();  // starting a working miner changes nothing
    EXPECT_EQ(mine->GetGem, 2);
}

TEST_F(MineTest, AFullMineSaysSoOnceAndAddsNothing) {
    Boot(0, 20);  // capacity 10, a unit every 20 s
    mine->Start_Work();
    Frames(1201 * 10);
    EXPECT_EQ(mine->GetGem, 10);
    EXPECT_FALSE(FullMessage());
    Frames(1201);
    EXPECT_EQ(mine->GetGem, 10);
    EXPECT_TRUE(FullMessage());
    Frames(1201 * 3);
    EXPECT_FALSE(FullMessage());
    EXPECT_EQ(mine->GetGem, 10);
    EXPECT_TRUE(mine->Mine_Active);  // still working, for nothing

    EXPECT_EQ(mine->Take_All(), 10);
    EXPECT_FALSE(mine->Mine_Active);
    EXPECT_EQ(store->GetInt("MineGem"), 0);
    mine->Start_Work();
    Frames(1201 * 11);
    EXPECT_TRUE(FullMessage());  // a new fill tells again
}

// What is in the store when the game starts again decides: units and working, or stopped.
// No time passes for a closed game, so the units are exactly those stored.
TEST_F(MineTest, ARestartResumesFromTheStoredUnits) {
    struct Case {
        int stored, capacity_lv, units;
        bool working;
    };
    for (const Case c : {Case{0, 0, 0, false}, Case{3, 0, 3, true}, Case{10, 0, 10, true},
                         Case{-4, 0, 0, false}, Case{99, 2, 12, true}}) {
        SCOPED_TRACE(c.stored);
        engine = std::make_unique<Engine>();
        auto& ctx = engine->GetSystem<PersistenceServices>().context;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        store->SetInt("MineGem", c.stored);
        Boot(c.capacity_lv);
        EXPECT_EQ(mine->GetGem, c.units);
        EXPECT_EQ(mine->Mine_Active, c.working);
        EXPECT_EQ(mine->MaxGetGem, 10 + c.capacity_lv);
    }
}

TEST_F(MineTest, StartsHalfASecondInAndAgainAfterAnErase) {
    store->SetInt("MineGem", 3);
    GameObject& holder = engine->CreateObject("_DataManager");
    data = &holder.AddComponent<RecordService>();
    data->StartUp("0_Logo");
    mine = &engine->CreateObject("Managers").AddComponent<MineManager>();
    Frames(25);  // 0.42 s
    EXPECT_FALSE(mine->Mine_Active);
    EXPECT_EQ(mine->GetGem, 0);
    Frames(6);
    EXPECT_TRUE(mine->Mine_Active);
    EXPECT_EQ(mine->GetGem, 3);

    store->DeleteAll();  // the player's data erased: the mine forgets its units too
    mine->Restart();
    Frames(31);
    EXPECT_FALSE(mine->Mine_Active);
    EXPECT_EQ(mine->GetGem, 0);
}

TEST_F(MineTest, FollowsTheRecordsLevels) {
    Boot();
    EXPECT_EQ(mine->MaxGetGem, 10);
    data->gameData.UpgradeLv[2] = 5;
    data->gameData.UpgradeLv[3] = 10;
    Frames(1);
    EXPECT_EQ(mine->MaxGetGem, 15);
    EXPECT_FLOAT_EQ(mine->GetInterval, 40.0f);
    data->gameData.UpgradeLv[3] = 45;  // past the limit: never zero or less
    Frames(1);
    EXPECT_FLOAT_EQ(mine->GetInterval, 2.0f);
}

}  // namespace
}  // namespace dawnforge
