/*
 * Checks the player's record as DataManager creates, changes, saves, reloads and erases it, with
 * fakes in place of the device, the signed-in identity and the clock. Each test gets its own
 * in-memory store and builds a manager on it through Make, then usually calls StartUp with a scene
 * name, which decides whether a missing record is created. The store belongs to the fixture and
 * not to the manager, so a second manager, or a reload, shows what was really stored. Callbacks
 * only leave marks in the fixture for the tests to read.
 */
#include "persistence/data_manager.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

#include "platform/device/device_info.h"
#include "rules/event_main.h"

namespace dawnforge {
namespace {

using test::FakeDevice;

class FakeIdentity : public SocialIdentity {
public:
    std::string name;
    std::string PlayerName() const override { return name; }
};

class FakeClock : public OfferClockHook {
public:
    bool up = false;
    int saves = 0;
    bool IsUp() const override { return up; }
    // Leaves one mark in the record and one in the preferences. The record is passed by reference,
    // so the 99 reaches the store only if this hook runs before the record is written; the save
    // test reloads to prove that order.
    void BeforeSave(GameData& record, PreferenceStore& prefs) override {
        ++saves;
        record.Stream_Time[0] = 99.0f;
        prefs.SetString("TIME_SAVE", "now");
    }
};

class DataManagerTest : public testing::Test {
protected:
    // Awake is already done when the manager is returned, but StartUp is left to the test because
    // its scene name matters. The context holds plain pointers and callbacks into the fixture, so
    // a manager must not outlive it.
    std::unique_ptr<DataManager> Make() {
        DataManagerContext ctx;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        ctx.device = &device;
        ctx.social = &identity;
        ctx.clock = &clock;
        ctx.on_event_end = [this] { events.ON_Event_Drop2x = events.ON_Event_Gold2x = false; };
        // Records the name instead of loading anything, so nothing runs after a requested restart
        // and the test can still look at the store as the manager left it.
        ctx.load_scene = [this](const std::string& s) { loaded_scenes.push_back(s); };
        ctx.on_ready = [this] { ++ready; };
        auto m = std::make_unique<DataManager>(std::move(ctx));
        m->Awake();
        return m;
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    FakeDevice device;
    FakeIdentity identity;
    FakeClock clock;
    Event_Main events;
    std::vector<std::string> loaded_scenes;
    int ready = 0;
};

TEST_F(DataManagerTest, NewGameInTheStartUpScene) {
    // The device is set before StartUp, which reads it: Korean must come out as Language 1 below,
    // the same code as in the LanguageCodes table.
    device.language = "Korean";
    device.aspect = 0.45f;
    auto m = Make();
    m->StartUp("0_Logo");
    EXPECT_EQ(ready, 1);
    const GameData& d = m->gameData;
    EXPECT_EQ(d.playerName, "456789ABCDEF");
    EXPECT_EQ(d.UpgradeLv.size(), 10u);  // 10, not the construction 20
    EXPECT_EQ(d.Sword_Index[0], 1);
    EXPECT_TRUE(d.Weapon_Book[1]);
    EXPECT_EQ(d.Scroll_Normal, 1);
    EXPECT_EQ(d.player_potion, 10);
    EXPECT_TRUE(d.CharHave[0] && d.Pet_Have[0] && d.Skill_Have[0] && d.Skill_Have[1]);
    EXPECT_EQ(d.Selected_Skill[0], 1);
    EXPECT_EQ(d.EQUIPED, (Item_Array{1, 0}));
    EXPECT_EQ(store->GetInt("Language"), 1);
    EXPECT_EQ(store->GetFloat("potion_float"), 0.5f);
    EXPECT_EQ(store->GetFloat("TIME_5"), 1.0f);
    EXPECT_EQ(store->GetInt("WideCam"), 2);
    EXPECT_EQ(clock.saves, 0);  // the new game is stored without the clock's bookkeeping

    // The next start loads what was stored.
    auto again = Make();
    // Starting in 3_Lobby creates no record, so equality with the first manager's record can only
    // come from the store.
    again->StartUp("3_Lobby");
    EXPECT_EQ(again->gameData, d);
}

TEST_F(DataManagerTest, NoRecordOutsideTheStartUpSceneCreatesNothing) {
    auto m = Make();
    // A missing record outside 0_Logo is not an error: on_ready still fires once, the record keeps
    // its default values, and not even a preference such as Language is written.
    m->StartUp("3_Lobby");
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(m->gameData, GameData{});
    EXPECT_TRUE(store->List().empty());
}

TEST_F(DataManagerTest, LanguageCodes) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"English", 0},    {"Korean", 1},   {"Japanese", 2},          {"Chinese", 3},
        {"ChineseSimplified", 3}, {"ChineseTraditional", 4}, {"French", 5}, {"Spanish", 6},
        {"German", 7},     {"Portuguese", 8}, {"Russian", 9},         {"Unknown", 0}};
    auto m = Make();
    // One manager goes through all the names, so each code has to replace the one before. Unknown
    // follows Russian, which means its 0 must really be written over the 9.
    for (const auto& [name, code] : cases) {
        device.language = name;
        m->CheckLanguage();
        EXPECT_EQ(store->GetInt("Language"), code) << name;
    }
}

TEST_F(DataManagerTest, Currencies) {
    auto m = Make();
    GameData& d = m->gameData;
    d.gold = 999'999'950;
    // The sum would be 1,000,000,050, but gold is capped at 1,000,000,000. Taking away
    // 1,000,000,001 then gives -1, as there is no lower limit.
    m->Plus_Gold(100);
    EXPECT_EQ(d.gold, 1'000'000'000);
    m->Minus_Gold(1'000'000'001);
    EXPECT_EQ(d.gold, -1);  // callers test the balance; nothing here does
    m->Plus_Gem(INT32_MAX);
    m->Plus_Gem(5);
    EXPECT_EQ(d.gem, INT32_MAX);  // saturates rather than wrapping negative
    m->Plus_S_Key(3);
    m->Minus_S_Key(1);
    m->Plus_G_Key(4);
    m->Plus_BCoin(7);
    m->Minus_BCoin(2);
    EXPECT_EQ(d.s_key, 2);
    EXPECT_EQ(d.g_key, 4);
    EXPECT_EQ(d.coin_boss, 5);

    // A pointer to member lets one loop check that each grade from 1 to 5 reaches its own scroll
    // field. Adding 3 and taking 1 must leave that field 2 higher.
    struct ChestCase {
        int grade;
        int32_t GameData::*field;
    };
    for (const auto& c : std::vector<ChestCase>{{1, &GameData::Scroll_Normal},
                                                {2, &GameData::Scroll_Magic},
                                                {3, &GameData::Scroll_Rare},
                                                {4, &GameData::Scroll_Unique},
                                                {5, &GameData::Scroll_Legend}}) {
        const int32_t before = d.*c.field;
        m->Plus_Chest(c.grade, 3);
        m->Minus_Chest(c.grade, 1);
        EXPECT_EQ(d.*c.field, before + 2) << c.grade;
    }
    // Grades outside 1 to 5 must be ignored. Comparing the whole record, and not just the scrolls,
    // shows that 6, 0 and -1 touch no field at all.
    const GameData snapshot = d;
    m->Plus_Chest(6, 5);
    m->Plus_Chest(0, 5);
    m->Minus_Chest(-1, 5);
    EXPECT_EQ(d, snapshot);
}

TEST_F(DataManagerTest, SaveRunsTheClockAndCapturesTheSignedInName) {
    auto m = Make();
    m->StartUp("0_Logo");
    identity.name = "Hero of the Realm";
    // The clock is raised only after StartUp, so the single BeforeSave counted below belongs to
    // the SaveData call.
    clock.up = true;
    m->gameData.gold = 77;
    ASSERT_TRUE(m->SaveData());
    EXPECT_EQ(clock.saves, 1);
    EXPECT_EQ(store->GetString("TIME_SAVE"), "now");
    EXPECT_EQ(m->gameData.UserName, "Hero of the Realm");
    EXPECT_TRUE(m->gameData.Logined_Once);
    identity.name = "Someone Else";
    m->Check_Social_ID();
    EXPECT_EQ(m->gameData.UserName, "Hero of the Realm");  // captured once

    // Unsaved changes are dropped by a reload; the stored record is the reference.
    m->gameData.gold = 1;
    m->LoadData();
    EXPECT_EQ(m->gameData.gold, 77);
    EXPECT_EQ(m->gameData.Stream_Time[0], 99.0f);
}

TEST_F(DataManagerTest, PlayTimeSevenDayGateAndDailyReset) {
    auto m = Make();
    GameData& d = m->gameData;
    // Before the first check-in the gate is open whatever the play time. Once First_7Day is set it
    // depends on time played: 3000 frames of 1/60 s make about 50 s and keep it closed, and
    // another 0.1 s opens it.
    EXPECT_TRUE(m->Check_Can_Get_7day());  // first check-in not taken yet
    d.First_7Day = true;
    EXPECT_FALSE(m->Check_Can_Get_7day());
    for (int i = 0; i < 3000; ++i) m->AddPlayTime(1.0f / 60.0f);
    EXPECT_FALSE(m->Check_Can_Get_7day());  // 50 s exactly is not enough
    m->AddPlayTime(0.1f);
    EXPECT_TRUE(m->Check_Can_Get_7day());
    EXPECT_NEAR(d.Infor_Total_Playtime, 50.1, 1e-3);
    EXPECT_NEAR(m->Infor_PlayTime_Ins, 50.1, 1e-3);

    std::fill(d.Quest_Daily_Value.begin(), d.Quest_Daily_Value.end(), 5);
    std::fill(d.Quest_Daily_End.begin(), d.Quest_Daily_End.end(), true);
    d.Cloud_Load_Today = 3;
    // The reset has to follow the array's real length: ten entries must come back as ten zeros,
    // neither written past the end nor grown to 20.
    d.Quest_Daily_Value.resize(10);  // a stored record may be shorter than 20
    m->Reset_All_Daily_Quest();
    EXPECT_EQ(d.Quest_Daily_Value, std::vector<int32_t>(10));
    EXPECT_FALSE(d.Quest_Daily_End[19]);
    // The daily reset covers the end flags 0 to 19 only; flag 20 keeps its value.
    EXPECT_TRUE(d.Quest_Daily_End[20]);
    EXPECT_EQ(d.Cloud_Load_Today, 0);
}

TEST_F(DataManagerTest, DoubleRewardEventEndsAfterFortyEightHours) {
    auto m = Make();
    store->SetInt("EVENT1", 2);
    events.ON_Event_Gold2x = events.ON_Event_Drop2x = true;
    // Forty-eight hours are 172,800 s, so this is one second short and the first check must leave
    // the event on. AddPlayTime then reaches the limit exactly, which is enough to end it.
    m->Infor_PlayTime_Ins = 172'799.0;
    m->Check_Delete_Event();
    EXPECT_EQ(store->GetInt("EVENT1"), 2);
    m->AddPlayTime(1.0f);
    m->Check_Delete_Event();
    EXPECT_EQ(store->GetInt("EVENT1"), 0);
    EXPECT_FALSE(events.ON_Event_Gold2x || events.ON_Event_Drop2x);
    // 172,799 plus the added second is 172,800, so the extra second in this figure comes from
    // Check_Delete_Event itself.
    EXPECT_DOUBLE_EQ(m->Infor_PlayTime_Ins, 172'801.0);
}

TEST_F(DataManagerTest, DeleteAllPlayerDataErasesEverythingAndRestarts) {
    auto m = Make();
    m->StartUp("0_Logo");
    // A preference that has nothing to do with the record, set after StartUp, shows that the
    // erasure takes the whole store. The scene then asked for is 0_Logo, the one where StartUp
    // creates a new game.
    store->SetInt("GDPR", 1);
    m->Delete_All_Player_Data();
    EXPECT_TRUE(store->List().empty());  // "Language", "WideCam" and the record too
    EXPECT_EQ(loaded_scenes, std::vector<std::string>{"0_Logo"});
}

}  // namespace
}  // namespace dawnforge
