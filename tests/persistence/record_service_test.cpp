/*
 * Drives RecordService through starts, saves, reloads, currency changes, play time and a full
 * erase, with fakes in place of the device, the signed-in identity and the clock. The fixture's
 * Make builds a service on the shared in-memory store and calls Awake; the test then calls StartUp
 * with a scene name where it needs a record created or loaded. Because the store outlives each
 * service, a second Make in the same test acts as the next start of the game. Callbacks leave
 * their traces in fixture members, which the tests read afterwards.
 */
#include "persistence/record_service.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/device_info.h"
#include "rules/event_switches.h"
#include "support/fakes.h"

namespace dawnforge {
namespace {

using test::FakeDevice;

class FakeIdentity : public SocialIdentity {
  public:
    std::string name;
    std::string PlayerName() const override { return name; }
};

// BeforeSave leaves one mark in the record and one in the store, so a test can tell that the hook
// ran and that its change to the record was stored. The clock counts as down until a test sets up.
class FakeClock : public OfferClockHook {
  public:
    bool up = false;
    int saves = 0;
    bool IsUp() const override { return up; }
    void BeforeSave(GameData& record, PreferenceStore& prefs) override {
        ++saves;
        record.Stream_Time[0] = 99.0f;
        prefs.SetString("TIME_SAVE", "now");
    }
};

class RecordServiceTest : public testing::Test {
  protected:
    // The context holds plain pointers to fixture members, which live until the test body has
    // ended and its services are gone. StartUp is left to the test, because the scene decides
    // whether a missing record is created.
    std::unique_ptr<RecordService> Make() {
        RecordServiceContext ctx;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        ctx.device = &device;
        ctx.social = &identity;
        ctx.clock = &clock;
        // The service gets no pointer to the event switches; this callback is its way to turn them
        // off.
        ctx.on_event_end = [this] { events.double_drops = events.double_gold = false; };
        // Records the request without loading anything, so a restart asked for by the service does
        // not run StartUp again here.
        ctx.load_scene = [this](const std::string& s) { loaded_scenes.push_back(s); };
        ctx.on_ready = [this] { ++ready; };
        auto m = std::make_unique<RecordService>(std::move(ctx));
        m->Awake();
        return m;
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    FakeDevice device;
    FakeIdentity identity;
    FakeClock clock;
    EventSwitches events;
    std::vector<std::string> loaded_scenes;
    int ready = 0;
};

TEST_F(RecordServiceTest, NewGameInTheStartUpScene) {
    // Language and aspect are set before the start because StartUp derives stored settings from
    // them.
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
    EXPECT_EQ(d.EQUIPED, (ItemEntry{1, 0}));
    EXPECT_EQ(store->GetInt("Language"), 1);
    EXPECT_EQ(store->GetFloat("potion_float"), 0.5f);
    EXPECT_EQ(store->GetFloat("TIME_5"), 1.0f);
    // The aspect of 0.45 set above gives 2. The next test keeps the fake device's own aspect and
    // gets 1.
    EXPECT_EQ(store->GetInt("WideCam"), 2);
    EXPECT_EQ(clock.saves, 0);  // the new game is stored without the clock's bookkeeping

    // The next start loads what was stored.
    auto again = Make();
    // Outside the start-up scene a missing record is not created, so equality here can come only
    // from the stored one.
    again->StartUp("3_Lobby");
    EXPECT_EQ(again->gameData, d);
}

// A tool's start leaves the new game to its next save: nothing is stored before, and what
// that save stores is the game made at once.
TEST_F(RecordServiceTest, ANewGameLeftForTheNextSaveIsTheOneStoredAtOnce) {
    auto at_once = Make();
    at_once->StartUp("0_Logo");
    // A copy, taken before the store is emptied, so that the second service starts from nothing
    // and can still be compared with the first.
    const GameData made = at_once->gameData;
    store->DeleteAll();

    auto later = Make();
    later->StartUp("0_Logo", RecordService::NewGame::kStoreWithNextSave);
    EXPECT_EQ(later->gameData, made);
    // The new game exists in memory alone at this point; ending the run before a save would lose
    // it.
    EXPECT_FALSE(later->Vault().HasRecord());
    EXPECT_EQ(store->GetInt("WideCam"), 1);  // the settings are stored at once
    ASSERT_TRUE(later->SaveToVault());
    auto next = Make();
    next->StartUp("3_Lobby");
    EXPECT_EQ(next->gameData, made);
}

TEST_F(RecordServiceTest, NoRecordOutsideTheStartUpSceneCreatesNothing) {
    auto m = Make();
    m->StartUp("3_Lobby");
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(m->gameData, GameData{});
    // Not even the language or camera settings are written on this path, unlike a start in the
    // logo scene.
    EXPECT_TRUE(store->List().empty());
}

TEST_F(RecordServiceTest, LanguageCodes) {
    // "Chinese" shares code 3 with the simplified form, and a name without a code of its own, such
    // as "Unknown", falls back to 0, the code of English.
    const std::vector<std::pair<std::string, int>> cases = {{"English", 0},
                                                            {"Korean", 1},
                                                            {"Japanese", 2},
                                                            {"Chinese", 3},
                                                            {"ChineseSimplified", 3},
                                                            {"ChineseTraditional", 4},
                                                            {"French", 5},
                                                            {"Spanish", 6},
                                                            {"German", 7},
                                                            {"Portuguese", 8},
                                                            {"Russian", 9},
                                                            {"Unknown", 0}};
    auto m = Make();
    for (const auto& [name, code] : cases) {
        // The name changes after the service was built, so CheckLanguage has to ask the device on
        // each call and not keep an earlier answer.
        device.language = name;
        m->CheckLanguage();
        EXPECT_EQ(store->GetInt("Language"), code) << name;
    }
}

TEST_F(RecordServiceTest, Currencies) {
    auto m = Make();
    GameData& d = m->gameData;
    constexpr int32_t kMax = INT32_MAX;
    constexpr int32_t kMin = INT32_MIN;
    // Every currency operation: the balance before, the amount, the balance after.
    struct CurrencyCase {
        const char* op;
        void (RecordService::*fn)(int32_t);
        int32_t GameData::*field;
        int32_t start, amount, expected;
    };
    // Gold stops at 1,000,000,000: 999,999,950 + 100 would be 1,000,000,050. The other balances
    // stop at the int32_t limits. Several rows, such as 5 + INT32_MAX, do not fit in 32 bits, so
    // the sum must be limited before it is narrowed; signed overflow would be undefined.
    const CurrencyCase cases[] = {
        {"Plus_Gold", &RecordService::Plus_Gold, &GameData::gold, 10, 25, 35},
        {"Plus_Gold cap", &RecordService::Plus_Gold, &GameData::gold, 999'999'950, 100,
         1'000'000'000},
        {"Plus_Gold above cap", &RecordService::Plus_Gold, &GameData::gold, 5, kMax, 1'000'000'000},
        {"Minus_Gold", &RecordService::Minus_Gold, &GameData::gold, 100, 40, 60},
        // Callers check the balance first; the operation itself does not floor it.
        {"Minus_Gold below zero", &RecordService::Minus_Gold, &GameData::gold, 1'000'000'000,
         1'000'000'001, -1},
        {"Plus_Gem", &RecordService::Plus_Gem, &GameData::gem, 7, 5, 12},
        {"Plus_Gem saturates", &RecordService::Plus_Gem, &GameData::gem, kMax - 2, 5, kMax},
        {"Minus_Gem", &RecordService::Minus_Gem, &GameData::gem, 300, 120, 180},
        {"Minus_Gem saturates", &RecordService::Minus_Gem, &GameData::gem, kMin + 1, 5, kMin},
        {"Plus_S_Key", &RecordService::Plus_S_Key, &GameData::s_key, 1, 3, 4},
        {"Plus_S_Key saturates", &RecordService::Plus_S_Key, &GameData::s_key, kMax, 1, kMax},
        {"Minus_S_Key", &RecordService::Minus_S_Key, &GameData::s_key, 3, 1, 2},
        {"Minus_S_Key saturates", &RecordService::Minus_S_Key, &GameData::s_key, kMin, 1, kMin},
        {"Plus_G_Key", &RecordService::Plus_G_Key, &GameData::g_key, 0, 4, 4},
        {"Plus_G_Key saturates", &RecordService::Plus_G_Key, &GameData::g_key, kMax - 1, 9, kMax},
        {"Minus_G_Key", &RecordService::Minus_G_Key, &GameData::g_key, 10, 4, 6},
        {"Minus_G_Key saturates", &RecordService::Minus_G_Key, &GameData::g_key, kMin + 3, 9, kMin},
        {"Plus_BCoin", &RecordService::Plus_BCoin, &GameData::coin_boss, 2, 7, 9},
        {"Plus_BCoin saturates", &RecordService::Plus_BCoin, &GameData::coin_boss, kMax, kMax,
         kMax},
        {"Minus_BCoin", &RecordService::Minus_BCoin, &GameData::coin_boss, 7, 2, 5},
        {"Minus_BCoin saturates", &RecordService::Minus_BCoin, &GameData::coin_boss, kMin, kMax,
         kMin},
    };
    for (const CurrencyCase& c : cases) {
        d.*c.field = c.start;
        // The expected record is built before the operation runs: the current one with just this
        // field set to its expected value. Comparing whole records afterwards exposes a change to
        // any other member.
        const GameData others = [&] {
            GameData o = d;
            o.*c.field = c.expected;
            return o;
        }();
        (m.get()->*c.fn)(c.amount);
        EXPECT_EQ(d.*c.field, c.expected) << c.op;
        EXPECT_EQ(d, others) << c.op << " changed another member";
    }

    struct ChestCase {
        int grade;
        int32_t GameData::*field;
    };
    for (const auto& c : std::vector<ChestCase>{{1, &GameData::Scroll_Normal},
                                                {2, &GameData::Scroll_Magic},
                                                {3, &GameData::Scroll_Rare},
                                                {4, &GameData::Scroll_Unique},
                                                {5, &GameData::Scroll_Legend}}) {
        // Adding 3 and taking 1 leaves 2 more than before. Using the balance found here keeps the
        // check independent of earlier steps.
        const int32_t before = d.*c.field;
        m->Plus_Chest(c.grade, 3);
        m->Minus_Chest(c.grade, 1);
        EXPECT_EQ(d.*c.field, before + 2) << c.grade;
    }
    // Grades run from 1 to 5. Values just outside, 0 and 6, and a negative one must change
    // nothing, rather than reach some other counter.
    const GameData snapshot = d;
    m->Plus_Chest(6, 5);
    m->Plus_Chest(0, 5);
    m->Minus_Chest(-1, 5);
    EXPECT_EQ(d, snapshot);
}

TEST_F(RecordServiceTest, SaveRunsTheClockAndCapturesTheSignedInName) {
    auto m = Make();
    m->StartUp("0_Logo");
    identity.name = "Hero of the Realm";
    // Raised after StartUp, so the count of 1 below belongs to the explicit save alone.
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
    // The mark survives the reload, so BeforeSave must have changed the record before it was
    // written.
    EXPECT_EQ(m->gameData.Stream_Time[0], 99.0f);
}

TEST_F(RecordServiceTest, PlayTimeSevenDayGateAndDailyReset) {
    auto m = Make();
    GameData& d = m->gameData;
    EXPECT_TRUE(m->Check_Can_Get_7day());  // first check-in not taken yet
    d.First_7Day = true;
    EXPECT_FALSE(m->Check_Can_Get_7day());
    // 3000 steps of 1/60 s add up to 50 s, the limit itself. The 0.1 s step that follows goes past
    // it.
    for (int i = 0; i < 3000; ++i) m->AddPlayTime(1.0f / 60.0f);
    EXPECT_FALSE(m->Check_Can_Get_7day());  // 50 s exactly is not enough
    m->AddPlayTime(0.1f);
    EXPECT_TRUE(m->Check_Can_Get_7day());
    // One AddPlayTime call feeds three counters: the total in the record, the session's time and
    // the seven-day delay. The tolerance covers rounding summed over 3001 float steps.
    EXPECT_NEAR(d.Infor_Total_Playtime, 50.1, 1e-3);
    EXPECT_NEAR(m->session_play_seconds, 50.1, 1e-3);

    // The gate opens strictly after 50 s of play since the last check-in.
    for (const auto& [counter, open] :
         std::vector<std::pair<float, bool>>{{0.0f, false},
                                             {49.99f, false},
                                             {50.0f, false},
                                             {std::nextafter(50.0f, 100.0f), true},
                                             {50.01f, true}}) {
        // Setting the counter directly avoids summed rounding, so even the next float above 50 can
        // be tested.
        d.Delay_Stream_7Day = counter;
        EXPECT_EQ(m->Check_Can_Get_7day(), open) << counter;
    }

    std::fill(d.Quest_Daily_Value.begin(), d.Quest_Daily_Value.end(), 5);
    std::fill(d.Quest_Daily_End.begin(), d.Quest_Daily_End.end(), true);
    d.Cloud_Load_Today = 3;
    d.Quest_Daily_Value.resize(10);  // a stored record may be shorter than 20
    m->Reset_All_Daily_Quest();
    // The reset follows the array's actual length: ten elements stay ten, neither grown back to 20
    // nor written past the end.
    EXPECT_EQ(d.Quest_Daily_Value, std::vector<int32_t>(10));
    // Flags are cleared up to index 19; the one at index 20 lies outside the daily range and must
    // keep its value.
    EXPECT_FALSE(d.Quest_Daily_End[19]);
    EXPECT_TRUE(d.Quest_Daily_End[20]);
    EXPECT_EQ(d.Cloud_Load_Today, 0);
}

TEST_F(RecordServiceTest, DoubleRewardEventEndsAfterFortyEightHours) {
    auto m = Make();
    store->SetInt("EVENT1", 2);
    events.double_gold = events.double_drops = true;
    // 48 hours are 172,800 s, so this is one second short and the first check must leave the event
    // alone. The one-second step then reaches the limit, which already counts as over.
    m->session_play_seconds = 172'799.0;
    m->Check_Delete_Event();
    EXPECT_EQ(store->GetInt("EVENT1"), 2);
    m->AddPlayTime(1.0f);
    m->Check_Delete_Event();
    EXPECT_EQ(store->GetInt("EVENT1"), 0);
    EXPECT_FALSE(events.double_gold || events.double_drops);
    // The step alone would give 172,800. The expected value is a second higher, so code around
    // these checks cannot assume that the session time grows by the step alone.
    EXPECT_DOUBLE_EQ(m->session_play_seconds, 172'801.0);
}

TEST_F(RecordServiceTest, DeleteAllPlayerDataErasesEverythingAndRestarts) {
    auto m = Make();
    m->StartUp("0_Logo");
    // The test writes this key itself, so an erase limited to the service's own entries would
    // leave it behind.
    store->SetInt("GDPR", 1);
    m->Delete_All_Player_Data();
    EXPECT_TRUE(store->List().empty());  // "Language", "WideCam" and the record too
    // One request for the logo scene is expected. The fake does not carry it out, so no new game
    // is created and the store is still empty when checked.
    EXPECT_EQ(loaded_scenes, std::vector<std::string>{"0_Logo"});
}

}  // namespace
}  // namespace dawnforge
