/*
 * Drives whole start-ups and single components frame by frame, then checks which scene is
 * requested, at what engine time, and what state is left behind. The boot tests build a BootWorld
 * and read its recorded requests and failures; the fade tests use the barer FadeWorld, which
 * records requests but sets up no content or store. The last tests put one component on a plain
 * Engine and call it directly. Time is moved on by Step, so expected times are given to within
 * about one frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "boot/loading/loading_screen.h"
#include "boot/logo/local_player_id.h"
#include "boot/persistent_managers/cloud_debug_overlay.h"
#include "boot/scene_fade/scene_transition_fade.h"
#include "boot/scene_fade/startup_fade.h"
#include "boot_fixture.h"
#include "services/clock/offer_clock.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/player_frame_rate.h"
#include "services/session/session_state.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

namespace fs = std::filesystem;
using test::BootWorld;

// The same step as BootWorld::Run takes, so a tolerance of kFrame * 1.01 is one frame plus a
// little for rounding.
constexpr double kFrame = 1.0 / 60.0;

TEST(BootFlow, LogoGoesToConsentOrSplashAfterFadeAndWait) {
    struct Case {
        int agreed;
        const char* next;
    } cases[] = {{0, "GDPR_DAWNFORGE"}, {1, "1_AD"}, {2, "1_AD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agreed);
        BootWorld w;
        // 0 is left unwritten, so the first case covers a store that holds no answer at all.
        if (c.agreed != 0) w.store->SetInt("GDPR_COUNTY_AGREE", c.agreed);
        w.Begin();
        // 234 frames, just short of the request expected at 4.0 s. Until then the only request is
        // the one Begin made for the logo itself.
        w.Run(3.9);
        ASSERT_EQ(w.requests.size(), 1u);
        EXPECT_EQ(w.requests[0].scene, "0_Logo");
        EXPECT_EQ(w.requests[0].time, 0.0);
        // 30 more frames reach 4.4 s. A count of exactly 2 also shows that the request is not
        // repeated in the frames after it.
        w.Run(0.5);
        ASSERT_EQ(w.requests.size(), 2u);
        EXPECT_EQ(w.requests[1].scene, c.next);
        EXPECT_NEAR(w.requests[1].time, 4.0, kFrame * 1.01);
        EXPECT_EQ(w.engine->sceneName(), "0_Logo");  // not registered: the logo stays
    }
}

TEST(BootFlow, ManagersComeUpInOrderAndSurviveSceneLoads) {
    BootWorld w;
    w.Boot();
    ASSERT_TRUE(w.failures.empty()) << w.failures.front();
    SessionState* state = SessionState::instance;
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->input_open);
    EXPECT_EQ(state->scene_kind, SceneKind::kLoadingScene);
    EXPECT_TRUE(state->record_ready);
    EXPECT_TRUE(state->tables_ready);
    EXPECT_TRUE(state->rules_ready);
    EXPECT_TRUE(state->clock_ready);
    EXPECT_FALSE(w.content->tables.weapon_rows.empty());
    RecordService* data = w.engine->EnsureService<RecordService>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->gameData.player_potion, 10);  // a new game in the start-up scene
    OfferClock* clock = w.engine->Service<OfferClock>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Max_Ticket_BR, 3);
    EXPECT_EQ(clock->Max_Time_BR, 600.0f);
    // Counted once the managers exist, to compare with the count after the logo has been loaded a
    // second time.
    const size_t logo_objects = w.engine->objectCount();

    w.engine->LoadScene("8_Loading_togame");
    w.engine->Step(kFrame);
    EXPECT_EQ(w.engine->sceneName(), "8_Loading_togame");
    // Comparing pointers shows that the same objects lived through the switch, not that equal ones
    // were built again.
    EXPECT_EQ(w.engine->Service<SessionState>(), state);
    EXPECT_EQ(w.engine->Service<OfferClock>(), clock);
    EXPECT_NE(w.engine->Service<RewardVideoService>(), nullptr);
    EXPECT_EQ(w.engine->EnsureService<RecordService>(), data);

    // Erasing all player data comes back to the logo: the managers are not made twice.
    w.Boot();
    // Boot has loaded the logo scene again and run its first frame; a second set of managers would
    // change the pointer or raise the object count.
    EXPECT_EQ(w.engine->Service<SessionState>(), state);
    EXPECT_EQ(w.engine->objectCount(), logo_objects);
}

TEST(BootFlow, StartUpRepairsThePlainSettings) {
    // Languages 0 and 9 are kept, while 10 and 57 go back to 0. FIRSTRUN_ turns from 0 to 1, but a
    // value already set stays, as 5 does.
    struct Case {
        int language_before, language_after, firstrun_before, firstrun_after;
    } cases[] = {{0, 0, 0, 1}, {9, 9, 1, 1}, {10, 0, 0, 1}, {57, 0, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language_before);
        BootWorld w;
        w.store->SetInt("Language", c.language_before);
        w.store->SetInt("FIRSTRUN_", c.firstrun_before);
        {
            // A stored record: a new game would pick the language from the system itself.
            RecordService earlier(RecordServiceContext{w.store.get(), "KOVRADUNET"});
            // The record goes into the world's own store under the fixture's passphrase, so the
            // boot below finds an existing game.
            earlier.Awake();
            ASSERT_TRUE(earlier.SaveToVault());
        }
        w.Boot();
        EXPECT_EQ(w.store->GetInt("Language"), c.language_after);
        EXPECT_EQ(w.store->GetInt("FIRSTRUN_"), c.firstrun_after);
    }
}

TEST(BootFlow, UserIdIsMadeOnceAndKept) {
    // This store outlives each world in the loop, which is what carries the id from one start-up
    // to the next.
    auto store = PreferenceStore::OpenInMemory();
    std::string first;
    // The seed changes each time, so an id drawn anew would most likely differ from the first.
    for (uint64_t seed : {1u, 2u, 3u}) {
        BootWorld w(seed);
        w.store = nullptr;
        // The store is wired into two systems, and both must point at the shared one before Boot
        // runs.
        auto& services = w.engine->GetSystem<GameServices>();
        services.store = store.get();
        w.engine->GetSystem<PersistenceServices>().context.store = store.get();
        w.Boot();
        auto* init = w.engine->FindObjectOfType<LocalPlayerId>();
        ASSERT_NE(init, nullptr);
        const std::string id = store->GetString("USERID");
        EXPECT_EQ(init->userId(), id);
        // Only the first world comes in here. The id must be a number of up to six digits without
        // leading zeros, then "Player": 0Player and 482913Player match, 007Player does not.
        if (first.empty()) {
            first = id;
            EXPECT_TRUE(std::regex_match(id, std::regex("(0|[1-9][0-9]{0,5})Player"))) << id;
        }
        EXPECT_EQ(id, first);
    }
}

TEST(BootFlow, BadContentStopsTheStartUpWithItsPlace) {
    test::TempDir dir;
    fs::copy(DAWNFORGE_SOURCE_CONTENT_DIR, dir.path(), fs::copy_options::recursive);
    {
        // Appending keeps the shipped rows, so the fault has to be found at the end of the table.
        std::ofstream broken(dir.path() / "tables" / "csv_Weapon.csv", std::ios::app);
        broken << "not-a-number,x\n";
    }
    BootWorld w(7, dir.str());
    w.Boot();
    // The fixture's fail hook stores the message and tells the engine to quit; one entry means
    // that the failure was reported once.
    ASSERT_EQ(w.failures.size(), 1u);
    EXPECT_NE(w.failures[0].find("csv_Weapon.csv:"), std::string::npos) << w.failures[0];
    // Holds both when there is no SessionState and when there is one whose tables never became
    // ready.
    EXPECT_FALSE(SessionState::instance && SessionState::instance->tables_ready);
}

// --- fades

struct FadeWorld {
    // The lambda runs at once, because the options must be complete before the engine member is
    // constructed.
    Engine engine{[] {
        EngineOptions o;
        o.log = [](std::string_view) {};
        return o;
    }()};
    std::vector<std::pair<std::string, double>> requests;
    FadeWorld() {
        // The observer keeps `this`, so a FadeWorld must stay where it was built.
        engine.SetSceneRequestObserver(
            [this](std::string_view s) { requests.emplace_back(std::string(s), engine.time()); });
    }
};

TEST(Fades, GeneralFadeInLoadsAtOnceFadeOutWaits) {
    // Only the fade-out waits: fading in over 1 s with a wait of 3 s still loads at 1.0 s, while
    // fading out over 1 s with a wait of 0.5 s loads at 1.5 s.
    struct Case {
        SceneTransitionFade::FadeDirection type;
        float trans, wait;
        double expected_time;
        float alpha_at_end;
    } cases[] = {
        {SceneTransitionFade::FadeDirection::FadeIn, 1.0f, 3.0f, 1.0, 1.0f},
        {SceneTransitionFade::FadeDirection::FadeOut, 1.0f, 0.5f, 1.5, 0.0f},
        {SceneTransitionFade::FadeDirection::FadeOut, 2.0f, 0.0f, 2.0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected_time);
        FadeWorld w;
        std::vector<float> written;
        w.engine.RegisterScene("fade", [&](Engine& e) {
            auto& f = e.CreateObject("Fade").AddComponent<SceneTransitionFade>();
            f.ThisType = c.type;
            f.TransTime = c.trans;
            f.WaitTime = c.wait;
            f.NextScne = "next";
            f.ThisSprite.set_alpha = [&](float a) { written.push_back(a); };
        });
        w.engine.LoadScene("fade");
        w.engine.Step(0.0);
        // 300 frames are 5 s, well past the longest case of 2.0 s, so a repeated request would
        // show up as a third entry.
        for (int i = 0; i < 300; ++i) w.engine.Step(kFrame);
        // The first entry is the test's own LoadScene; the one made by the fade is at index 1.
        ASSERT_EQ(w.requests.size(), 2u);
        EXPECT_EQ(w.requests[1].first, "next");
        EXPECT_NEAR(w.requests[1].second, c.expected_time, kFrame * 1.01);
        ASSERT_FALSE(written.empty());
        // One frame moves the opacity by kFrame / TransTime: over 1 s that gives about 0.0167
        // fading in and 0.9833 fading out.
        EXPECT_NEAR(written.front(),
                    c.type == SceneTransitionFade::FadeDirection::FadeIn ? kFrame / c.trans
                                                                         : 1 - kFrame / c.trans,
                    1e-4);
        EXPECT_NEAR(written.back(), c.alpha_at_end, kFrame / c.trans + 1e-4);
    }
}

TEST(Fades, LogoFadeWritesOpacityToItsSprite) {
    FadeWorld w;
    std::vector<float> written;
    w.engine.RegisterScene("logo", [&](Engine& e) {
        auto& f = e.CreateObject("Fade").AddComponent<StartupFade>();
        f.ThisSprite.set_alpha = [&](float a) { written.push_back(a); };
    });
    w.engine.LoadScene("logo");
    w.engine.Step(0.0);
    // 75 frames are 1.25 s. One write for each shows that the empty frame before them wrote
    // nothing.
    for (int i = 0; i < 75; ++i) w.engine.Step(kFrame);
    ASSERT_EQ(written.size(), 75u);
    EXPECT_NEAR(written.back(), 0.5f, 1e-3);  // half way through the 2.5 s fade
    // 275 frames in all, about 4.58 s, which covers the fade and the wait before the consent
    // request.
    for (int i = 0; i < 200; ++i) w.engine.Step(kFrame);
    EXPECT_LE(written.back(), kFadeEnd);
    EXPECT_GE(written.back(), -kFrame / 2.5 - 1e-4);  // it stops once it has faded out
    // No store: consent is taken as not given.
    ASSERT_EQ(w.requests.size(), 2u);
    EXPECT_EQ(w.requests[1].first, "GDPR_DAWNFORGE");
}

// --- loading screens

TEST(LoadingScreen, RequestsItsSceneOnceEvenWhileTheSwitchWaits) {
    BootWorld w;
    w.Boot();
    // Starts at 1 so that the 0 read further down must have been written in between.
    w.store->SetInt("bgm", 1);
    w.engine->LoadScene("9_Loading_tolobby");
    w.engine->Step(kFrame);  // the switch happens at the end of this frame
    auto* bar = w.engine->FindObjectOfType<LoadingScreen>();
    ASSERT_NE(bar, nullptr);
    const float seconds = w.content->settings.Time_Next;
    // The length comes from the content settings, and the times below are worked out from it, so
    // another value there does not break the test.
    EXPECT_EQ(bar->Time_Next, seconds);
    std::vector<float> shown;
    bar->show_progress = [&](float p) { shown.push_back(p); };
    // Drops the requests made so far, so that only those of the screen itself are counted.
    w.requests.clear();
    const double shown_at = w.engine->time();
    w.Run(seconds + 2.0);  // "3_Lobby" is not registered, so the screen stays up
    EXPECT_EQ(w.store->GetInt("bgm"), 0);
    ASSERT_EQ(w.requests.size(), 1u);
    EXPECT_EQ(w.requests[0].scene, "3_Lobby");
    EXPECT_NEAR(w.requests[0].time - shown_at, seconds, kFrame * 1.01);
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(shown.front(), kFrame / seconds, 1e-4);
    EXPECT_GE(shown.back(), 1.0f);
}

TEST(LoadingScreen, BeforeAStageLeadsToTheBattle) {
    BootWorld w;
    // The loading scene is entered without Boot, so it has to work with no logo scene before it.
    w.engine->LoadScene("8_Loading_togame");
    w.Run(5.0);
    ASSERT_EQ(w.requests.size(), 2u);
    EXPECT_EQ(w.requests[1].scene, "GamePlay");
}

// --- frame rate and debug lines

TEST(FrameRate, PreferenceMapsToTargetRate) {
    // 0, 1 and 2 choose 60, 30 and 15 frames a second; 3 and -1 leave the rate set beforehand, 45,
    // as it is.
    struct Case {
        int fps, expected;
    } cases[] = {{0, 60}, {1, 30}, {2, 15}, {3, 45}, {-1, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        auto store = PreferenceStore::OpenInMemory();
        store->SetInt("fps", c.fps);
        Engine engine;
        auto& frame = engine.CreateObject("Frame").AddComponent<PlayerFrameRate>();
        frame.Prefs = store.get();
        engine.SetTargetFrameRate(45);
        // Starts at 1 to show that the count is set to 0 for unknown preferences too.
        engine.SetVSyncCount(1);
        frame.ApplyFrameRate();
        EXPECT_EQ(engine.targetFrameRate(), c.expected);
        EXPECT_EQ(engine.vSyncCount(), 0);
        EXPECT_TRUE(engine.neverSleep());
        EXPECT_EQ(engine.Service<PlayerFrameRate>(), &frame);
    }
}

TEST(DebugLines, NewestFirstOldestDropsOut) {
    Engine engine;
    auto& debug = engine.CreateObject("Debug").AddComponent<CloudDebugOverlay>();
    debug.now_text = [] { return std::string("2024-01-02 03:04:05"); };
    for (int i = 1; i <= 6; ++i) debug.GetData("line " + std::to_string(i));
    EXPECT_EQ(debug.DebugText[0], "(2024-01-02 03:04:05) line 6");
    EXPECT_EQ(debug.DebugText[4], "(2024-01-02 03:04:05) line 2");
    EXPECT_TRUE(debug.OverlayLabels(540).empty());
    debug.TestMode = true;
    const auto labels = debug.OverlayLabels(540);
    ASSERT_EQ(labels.size(), 5u);
    // Rows are 20 high, so index 3 begins at 3 x 20 = 60.
    EXPECT_EQ(labels[3].y, 60.0f);
    EXPECT_EQ(labels[3].w, 540.0f);
    EXPECT_EQ(labels[3].h, 20.0f);
}

}  // namespace
}  // namespace dawnforge
