/*
 * Drives an offer clock, saved-time texts, a network clock and unscaled engine time through an
 * engine stepped by hand, so frame time passes without waiting. The offer clock tests may first
 * write a record, then start the scene, run frames or call the clock directly, and read the result
 * back from the same in-memory store. Device time is a value the tests change themselves, separate
 * from frame time. The network clock tests run their queries on another thread, and stepping the
 * engine is what lets the clock take up an answer. Objects shared with the engine or a query
 * thread must therefore outlive them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "services/clock/local_date_time.h"
#include "services/clock/network_clock.h"
#include "services/clock/offer_clock.h"
#include "services/clock/real_time.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"
#include "support/chrony_server.h"

namespace dawnforge {
namespace {

// Run turns seconds into frames with its own factor of 60, so the two have to change together.
constexpr double kFrame = 1.0 / 60.0;
constexpr int64_t kSecond = kTicksPerSecond;

// 2024-03-10 12:00:00 local, one hour east of UTC.
LocalInstant Noon() {
    // The ticks hold wall-clock time and 3600 is the offset in seconds, which is why stamps made
    // from this instant end in +01:00.
    return {TicksFromCivil({2024, 3, 10, 12, 0, 0}), 3600};
}

// The clock on the start-up scene with the data manager and the state manager, a device
// clock the test moves, and a count of full saves and set-back popups.
struct ClockWorld {
    // Declared before the engine so that it is destroyed after it, because the engine's services
    // keep raw pointers to this store.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    std::unique_ptr<Engine> engine;
    // The clock reads this through a callback, so a change takes effect at its next reading.
    // Stepping frames does not move it.
    LocalInstant now = Noon();
    int set_back_popups = 0;
    OfferClock* clock = nullptr;
    RecordService* data = nullptr;
    // Three tickets at most and 600 seconds for each. A test that needs other values sets them
    // before Start.
    TicketLimits limits{3, 600.0f};

    // Call StoreRecord before this when a test needs a saved record. The pointers data and clock
    // stay null until the scene has been built by the steps below.
    void Start() {
        EngineOptions o;
        o.log = [](std::string_view) {};
        engine = std::make_unique<Engine>(std::move(o));
        engine->GetSystem<GameServices>().store = store.get();
        auto& ctx = engine->GetSystem<PersistenceServices>().context;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        engine->RegisterScene("0_Logo", [this](Engine& e) {
            GameObject& managers = e.CreateObject("Managers");
            // Added ahead of the record service, because the on_ready callback dereferences
            // SessionState::instance.
            managers.AddComponent<SessionState>();
            auto& pctx = e.GetSystem<PersistenceServices>().context;
            pctx.on_ready = [] { SessionState::instance->record_ready = true; };
            data = e.EnsureService<RecordService>();
            clock = &managers.AddComponent<OfferClock>();
            clock->now = [this] { return now; };
            clock->ticket_limits = [this](const GameData&) { return limits; };
            clock->on_clock_set_back = [this] { ++set_back_popups; };
            // This link lets a save made through the record service copy the clock's timers and
            // stamp the time.
            pctx.clock = clock;
        });
        engine->LoadScene("0_Logo");
        engine->Step(kFrame);  // the scene is built at the end of this frame
        engine->Step(kFrame);  // and starts in this one
    }
    // Shuts the engine down while the store, the limits and the counter its callbacks use still
    // exist. The engine is null if Start was never called.
    ~ClockWorld() {
        if (engine) engine->Shutdown();
    }
    // A record as stored by an earlier run.
    void StoreRecord(const GameData& record) {
        // This service stands outside the engine, so Awake is called by hand. Its store and
        // passphrase match those given in Start, so that each side can read what the other wrote.
        auto m = std::make_unique<RecordService>(RecordServiceContext{store.get(), "KOVRADUNET"});
        m->Awake();
        m->gameData = record;
        // A failed ASSERT in a helper returns from the helper alone, and the calling test goes on.
        ASSERT_TRUE(m->SaveToVault());
    }
    // Loads through a fresh service, so the result shows what was really persisted and not what
    // the running service holds in memory.
    GameData Stored() {
        auto m = std::make_unique<RecordService>(RecordServiceContext{store.get(), "KOVRADUNET"});
        m->Awake();
        m->LoadData();
        return m->gameData;
    }
    GameData& record() { return data->gameData; }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.05 seconds gives 63.5, cut to 63 frames.
        // Without it, a product just below a whole number would lose a frame.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) engine->Step(kFrame);
    }
};

TEST(OfferClock, StartCopiesTimersFromTheRecordAndRaisesItsFlag) {
    ClockWorld w;
    GameData stored;
    stored.Stream_Time[0] = 600.0f;
    stored.Stream_Time[4] = -3.0f;
    stored.Stream_Time_Ticket[1] = 250.0f;
    w.StoreRecord(stored);
    w.Start();
    EXPECT_TRUE(SessionState::instance->clock_ready);
    EXPECT_TRUE(w.clock->IsUp());
    // Start has already run one counting frame, so a sixtieth of a second is gone from the 600.
    EXPECT_NEAR(w.clock->Stream_Time[0], 600.0f - kFrame, 1e-3);
    EXPECT_FALSE(w.clock->Stream_On[0]);
    // A negative stored time counts as run out, and so does slot 19, which was left at its
    // default.
    EXPECT_TRUE(w.clock->Stream_On[4]);
    EXPECT_TRUE(w.clock->Stream_On[19]);
    EXPECT_EQ(w.clock->Max_Ticket_BR, 3);
}

// From 3 tickets and 600 seconds, levels 2 and 5 lead to 5 tickets and 450 seconds, which fits one
// more ticket and 30 seconds less per level.
TEST(OfferClock, TicketLimitsFollowTheUpgrades) {
    GameData r;
    EXPECT_EQ(TicketLimitsFromRecord(r).max_tickets, 3);
    EXPECT_EQ(TicketLimitsFromRecord(r).seconds_per_ticket, 600.0f);
    r.Upgrade_Ability_Lv[3] = 2;
    r.Upgrade_Ability_Lv[4] = 5;
    EXPECT_EQ(TicketLimitsFromRecord(r).max_tickets, 5);
    EXPECT_EQ(TicketLimitsFromRecord(r).seconds_per_ticket, 450.0f);
}

TEST(OfferClock, SlotBecomesReadyOnceAndIsCopiedToTheRecord) {
    ClockWorld w;
    GameData stored;
    stored.Stream_Time[2] = 1.0f;
    w.StoreRecord(stored);
    w.Start();
    w.Run(0.5);
    EXPECT_FALSE(w.clock->Stream_On[2]);
    // Together with the first half second this makes 1.1 seconds, past the one second stored. The
    // timer must then stop at exactly 0 and not go below it.
    w.Run(0.6);
    EXPECT_TRUE(w.clock->Stream_On[2]);
    EXPECT_EQ(w.clock->Stream_Time[2], 0.0f);
    EXPECT_EQ(w.record().Stream_Time[2], 0.0f);
}

TEST(OfferClock, TicketsRegenerateWhileBelowTheCap) {
    ClockWorld w;
    // A two-second period brings the regeneration within a few seconds of frames.
    w.limits = {3, 2.0f};
    GameData stored;
    stored.Ticket_BossRaid = 1;
    stored.Stream_Time_Ticket[1] = 1.0f;
    w.StoreRecord(stored);
    w.Start();
    w.Run(1.05);
    EXPECT_EQ(w.record().Ticket_BossRaid, 2);
    EXPECT_EQ(w.Stored().Ticket_BossRaid, 2);  // a granted ticket is saved at once
    // The first ticket falls due 1 second after the start and the second 2 seconds later. With the
    // frame spent in Start, 184 frames have run by now, about 3.07 seconds.
    w.Run(2.0);
    EXPECT_EQ(w.record().Ticket_BossRaid, 3);
    // Taken once the cap is reached, so the exact comparison after 300 more frames shows that
    // nothing was subtracted.
    const float timer = w.clock->Stream_Time_Ticket_Br;
    w.Run(5.0);
    EXPECT_EQ(w.record().Ticket_BossRaid, 3);  // capped: the timer stands still
    EXPECT_EQ(w.clock->Stream_Time_Ticket_Br, timer);
}

TEST(OfferClock, PeriodicSaveEverySaveTerm) {
    ClockWorld w;
    w.Start();
    // Set after Start so that the stored record still holds 0 here. That makes the first periodic
    // save visible as a change from 0 to about 75.
    w.clock->Stream_Time[0] = 100.0f;
    w.clock->Stream_On[0] = false;
    // Stops just short of the 25 seconds at which the save is due. The next second of frames goes
    // past it.
    w.Run(24.5);
    EXPECT_EQ(w.Stored().Stream_Time[0], 0.0f);
    EXPECT_EQ(w.store->GetString("TIME_SAVE"), "");
    w.Run(1.0);
    const GameData stored = w.Stored();
    EXPECT_NEAR(stored.Stream_Time[0], 75.0f, 0.1f);
    // The stamp still says noon after 25 seconds of frames, since it comes from the device clock,
    // which this test leaves alone.
    EXPECT_EQ(w.store->GetString("TIME_SAVE"), "2024-03-10 12:00:00 +01:00");
    // The save counter starts over after a save, so it holds only the half second or so since
    // then.
    EXPECT_LT(w.clock->Stream_SaveTime, 1.0f);
}

TEST(OfferClock, DataManagerSaveCopiesClocksAndStampsTheTime) {
    ClockWorld w;
    w.Start();
    w.clock->Stream_Time[7] = 3000.0f;
    w.clock->Stream_On[7] = false;
    // Moves the device clock without running a frame. The stamp therefore reads 12:01:30 while the
    // slot keeps exactly 3000 seconds.
    w.now.ticks += 90 * kSecond;
    ASSERT_TRUE(w.data->SaveData());
    EXPECT_EQ(w.Stored().Stream_Time[7], 3000.0f);
    EXPECT_EQ(w.store->GetString("TIME_SAVE"), "2024-03-10 12:01:30 +01:00");
}

// AdvanceTicketTimer with T = 600 and a cap of 3.
TEST(OfferClock, TicketsForTimeAway) {
    // The timer is the time left to the next ticket. With 800 seconds away and 100 left, the first
    // ticket uses 100 and the second 600; the remaining 100 come off a new period, leaving 500.
    // Once the cap is reached, surplus time is dropped and the timer goes back to a full 600.
    struct Case {
        const char* what;
        int held;
        float timer;
        int away;
        int held_after;
        float timer_after;
    } cases[] = {
        {"one ticket capped by the limit", 2, 100, 1000, 3, 600},
        {"no time away", 1, 100, 0, 1, 100},
        {"negative time away", 1, 100, -5000, 1, 100},
        {"cap already reached", 3, 100, 5, 3, 600},
        {"not yet due", 0, 100, 40, 0, 60},
        {"due to the second", 0, 100, 100, 1, 600},
        {"two tickets with time left over", 0, 100, 800, 2, 500},
        {"everything in one go", 0, 100, 100000, 3, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockWorld w;
        w.Start();
        w.record().Ticket_BossRaid = c.held;
        w.clock->Stream_Time_Ticket_Br = c.timer;
        // No frame runs between setting the timer and this call, so the results can be compared
        // exactly.
        w.clock->AdvanceTicketTimer(c.away);
        EXPECT_EQ(w.record().Ticket_BossRaid, c.held_after);
        EXPECT_EQ(w.clock->Stream_Time_Ticket_Br, c.timer_after);
        // A grant has to reach the store as part of the call. Cases that grant nothing are not
        // checked for a save.
        if (c.held_after != c.held) {
            EXPECT_EQ(w.Stored().Ticket_BossRaid, c.held_after);
        }
    }
}

// With a period of zero the ticket count cannot come from a division, and any time away is enough
// to fill up to the cap.
TEST(OfferClock, ZeroSecondTicketPeriodDoesNotDivideByZero) {
    ClockWorld w;
    w.limits = {3, 0.0f};
    w.Start();
    w.record().Ticket_BossRaid = 0;
    w.clock->Stream_Time_Ticket_Br = 0.0f;
    w.clock->AdvanceTicketTimer(10);
    EXPECT_EQ(w.record().Ticket_BossRaid, 3);
}

TEST(OfferClock, TimeAwayShortensRunningOffersOnly) {
    // The time away is subtracted with its sign: 500 - 120 gives 380, while a clock set back by
    // 120 seconds lengthens the offer to 620.
    struct Case {
        int away;
        float running_after;
    } cases[] = {{120, 380.0f}, {-120, 620.0f}, {0, 500.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        ClockWorld w;
        w.Start();
        w.clock->Stream_Time[3] = 500.0f;
        w.clock->Stream_On[3] = false;
        w.clock->Stream_Time[5] = 0.0f;
        w.clock->Stream_On[5] = true;
        // Any non-empty text will do. It proves that AdvanceTimers clears the stamp, even when the
        // time away is 0.
        w.store->SetString("TIME_SAVE", "x");
        w.clock->AdvanceTimers(c.away);
        EXPECT_EQ(w.clock->Stream_Time[3], c.running_after);
        EXPECT_EQ(w.clock->Stream_Time[5], 0.0f);
        EXPECT_TRUE(w.clock->Stream_On[5]);
        EXPECT_EQ(w.store->GetString("TIME_SAVE"), "");
    }
}

TEST(OfferClock, ClockSetBackAnHourOrMoreIsNoticed) {
    // The limit is inclusive: 59 minutes is -3540 seconds and passes unnoticed, 60 minutes is
    // -3600 and counts. Ten hours still counts as one event.
    struct Case {
        int minutes_back;
        int popups;
    } cases[] = {{59, 0}, {60, 1}, {600, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes_back);
        ClockWorld w;
        w.Start();
        w.clock->AdvanceTimers(-60 * c.minutes_back);
        EXPECT_EQ(w.set_back_popups, c.popups);
        EXPECT_EQ(w.record().TIME_BACK_NUM, c.popups);
        // The raised count is written out within the call, as no frame or other save comes
        // between.
        EXPECT_EQ(w.Stored().TIME_BACK_NUM, c.popups);
    }
}

TEST(OfferClock, TimeAwayIsAppliedHalfASecondAfterStart) {
    ClockWorld w;
    GameData stored;
    stored.Stream_Time[1] = 600.0f;
    stored.Ticket_BossRaid = 0;
    stored.Stream_Time_Ticket[1] = 300.0f;
    w.StoreRecord(stored);
    // Saved 20 minutes ago.
    LocalInstant saved = Noon();
    saved.ticks -= 1200 * kSecond;
    // Written in the clock's own text format, offset included, as if an earlier run had left it at
    // 11:40.
    w.store->SetString("TIME_SAVE", FormatSavedTime(saved));
    w.Start();
    w.Run(0.4);
    EXPECT_EQ(w.record().Ticket_BossRaid, 0);
    w.Run(0.2);
    // The 1200 seconds away pay 300 for the first ticket and 600 for the second. The last 300 come
    // off a new period of 600, which leaves 300 on the timer.
    EXPECT_EQ(w.record().Ticket_BossRaid, 2);  // 300 s + 600 s, 300 s left over
    // The tolerance covers the fraction of a second that the frames before and after the
    // correction take off the timer.
    EXPECT_NEAR(w.clock->Stream_Time_Ticket_Br, 300.0f, 2.0f);
    EXPECT_NEAR(w.clock->Time_Diffence, 1200.0, 1e-6);
    EXPECT_TRUE(w.clock->Stream_On[1] || w.clock->Stream_Time[1] <= 0.0f);
    EXPECT_EQ(w.store->GetString("TIME_SAVE"), "");
}

TEST(OfferClock, DaylightSavingChangeIsNotASetBack) {
    // Saved at 02:50 summer time (+02:00); ten minutes later the clocks went back an hour.
    ClockWorld w;
    w.now = {TicksFromCivil({2024, 10, 27, 2, 0, 0}), 3600};
    w.Start();
    w.store->SetString("TIME_SAVE", "2024-10-27 02:50:00 +02:00");
    w.clock->MeasureTimeAway();
    EXPECT_EQ(w.set_back_popups, 0);
    // The wall clock alone would give 50 minutes backwards. With the offsets removed it is 01:00
    // minus 00:50 UTC, ten minutes forwards.
    EXPECT_NEAR(w.clock->Time_Diffence, 600.0, 1e-6);
}

TEST(OfferClock, PauseStampsTheTimeAndResumeAppliesIt) {
    ClockWorld w;
    w.Start();
    w.clock->Stream_Time[6] = 100.0f;
    w.clock->Stream_On[6] = false;
    w.engine->SetApplicationPaused(true);
    EXPECT_EQ(w.store->GetString("TIME_SAVE"), "2024-03-10 12:00:00 +01:00");
    w.now.ticks += 40 * kSecond;
    // Resuming applies the gap within this call, before any frame: 100 - 40 = 60. The stamp is
    // then cleared, so the same gap cannot be counted again from it.
    w.engine->SetApplicationPaused(false);
    EXPECT_EQ(w.clock->Stream_Time[6], 60.0f);
    EXPECT_EQ(w.store->GetString("TIME_SAVE"), "");
}

// A text that does not parse is removed like a used one, and it must not be taken for a clock set
// back.
TEST(OfferClock, UnreadableSavedTimeGivesNoTimeAway) {
    ClockWorld w;
    w.Start();
    w.store->SetString("TIME_SAVE", "yesterday, probably");
    w.clock->MeasureTimeAway();
    EXPECT_EQ(w.store->GetString("TIME_SAVE"), "");
    EXPECT_EQ(w.set_back_popups, 0);
}

// --- date-time stamps

TEST(LocalDateTime, TicksAndTexts) {
    // Ticks count from the first moment of year 1, and the Unix epoch is a fixed distance from
    // there.
    EXPECT_EQ(TicksFromCivil({1, 1, 1, 0, 0, 0}), 0);
    EXPECT_EQ(TicksFromCivil({1970, 1, 1, 0, 0, 0}), kUnixEpochTicks);
    // A leap day just before midnight checks the conversion back to a date at a month's end.
    const CivilTime c = CivilFromTicks(TicksFromCivil({2028, 2, 29, 23, 59, 58}));
    EXPECT_EQ(c.year, 2028);
    EXPECT_EQ(c.month, 2);
    EXPECT_EQ(c.day, 29);
    EXPECT_EQ(c.second, 58);
    // The minus sign covers hours and minutes together, so the offset is -19800 seconds and has to
    // come back from the text unchanged.
    const LocalInstant t{TicksFromCivil({2024, 1, 2, 3, 4, 5}), -(5 * 3600 + 30 * 60)};
    const std::string text = FormatSavedTime(t);
    EXPECT_EQ(text, "2024-01-02 03:04:05 -05:30");
    const auto back = ParseSavedTime(text, 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ticks, t.ticks);
    EXPECT_EQ(back->utc_offset_seconds, t.utc_offset_seconds);
    // A text without an offset is accepted and takes the fallback given as the second argument.
    const auto naive = ParseSavedTime("2024-01-02 03:04:05", 7200);
    ASSERT_TRUE(naive);
    EXPECT_EQ(naive->utc_offset_seconds, 7200);
    // Rejected here are an empty text, month 13, an offset without its colon, trailing words and a
    // date without a time.
    for (const char* bad : {"", "2024-13-01 00:00:00", "2024-01-01 00:00:00 +0100",
                            "2024-01-01 00:00:00 trailing", "2024-01-01"}) {
        EXPECT_FALSE(ParseSavedTime(bad, 0)) << bad;
    }
}

// --- network clock

struct NetworkClockWorld {
    // The lambda is called on the spot, since the options need a log function set before the
    // member is constructed.
    Engine engine{[] {
        EngineOptions o;
        o.log = [](std::string_view) {};
        return o;
    }()};
    NetworkClock* net = nullptr;
    // Atomic because the query function raises it on the query thread while the test reads it on
    // its own.
    std::atomic<int> queries{0};
    NetworkClockWorld() {
        net = &engine.CreateObject("Clock").AddComponent<NetworkClock>();
        // Day 14 of month 7 differs from the answer's day 1 of month 1, so a test can tell which
        // clock a reading came from.
        net->device_clock = [] { return LocalInstant{TicksFromCivil({2023, 7, 14, 9, 0, 0}), 0}; };
    }
    // A query still out runs the world's function on its thread: let it finish first.
    ~NetworkClockWorld() {
        // Tests that shut the engine down themselves set net to null, because waiting would touch
        // a destroyed component.
        if (net != nullptr) WaitForAnswer();
    }
    // An engaged stamp stands for success and comes with no error text; an empty one stands for a
    // query that timed out.
    void Answer(std::optional<NtpTimestamp> stamp) {
        net->query = [this, stamp](const std::string&, uint16_t, int) {
            ++queries;
            return SntpResult{stamp, stamp ? "" : "timed out"};
        };
    }
    // Runs frames until the query out has come back (at most 5 s).
    void WaitForAnswer() {
        // The clock takes up an answer while frames run, so waiting has to step the engine. The
        // short sleep gives the query thread time, and the deadline turns a lost answer into a
        // failed check instead of an endless loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (net->state() == TimeQueryState::kAsking &&
               std::chrono::steady_clock::now() < deadline) {
            engine.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// 2024-01-01 00:00:00 UTC.
constexpr NtpTimestamp kNewYear{1704067200u + 2208988800u, 0};

TEST(NetworkClock, TheAnswerComesOnALaterFrameAndIsCarriedForward) {
    NetworkClockWorld w;
    w.Answer(kNewYear);
    EXPECT_EQ(w.net->state(), TimeQueryState::kNotAsked);
    EXPECT_FALSE(w.net->GetAnsweredNetworkTime());
    // Before any answer the device clock stands in, and a query goes out behind it.
    EXPECT_EQ(w.net->GetNetworkTime().Ticks, w.net->DeviceTime().Ticks);
    EXPECT_EQ(w.net->state(), TimeQueryState::kAsking);
    // A second reading while it is out does not ask again.
    w.net->GetNetworkTime();
    w.WaitForAnswer();
    EXPECT_EQ(w.queries, 1);
    ASSERT_EQ(w.net->state(), TimeQueryState::kAnswered);
    // Converted to local time because the clock reports local ticks.
    const int64_t answered = LocalFromUnixMilliseconds(1704067200000LL).ticks;
    // A carried answer has aged by the time it is read, so it may lie a little after the stamp but
    // never before it.
    const auto near = [&](int64_t ticks) {
        return ticks >= answered && ticks - answered < 5 * kSecond;
    };
    EXPECT_TRUE(near(w.net->GetAnsweredNetworkTime()->Ticks));
    EXPECT_TRUE(near(w.net->TrustedNowTicks()));
    EXPECT_EQ(w.net->CurrentDay(), 1);
    EXPECT_EQ(w.net->CurrentMonth(), 1);
    EXPECT_EQ(w.queries, 1);  // a fresh answer is not asked again

    // A later failure keeps the answer known: the steady clock carries it.
    w.Answer(std::nullopt);
    // Ask sends a new query even though a fresh answer is known. Its return value identifies that
    // query, and Finished is true for a failed one too.
    const uint64_t again = w.net->Ask();
    w.WaitForAnswer();
    EXPECT_TRUE(w.net->Finished(again));
    EXPECT_EQ(w.net->state(), TimeQueryState::kNoAnswer);
    EXPECT_EQ(w.net->last_error(), "timed out");
    EXPECT_TRUE(near(w.net->TrustedNowTicks()));
}

TEST(NetworkClock, DeviceClockWithoutAnAnswerOrWithOfflineReward) {
    NetworkClockWorld w;
    w.Answer(std::nullopt);
    w.net->Ask();
    w.WaitForAnswer();
    EXPECT_EQ(w.net->state(), TimeQueryState::kNoAnswer);
    EXPECT_FALSE(w.net->GetAnsweredNetworkTime());
    EXPECT_EQ(w.net->CurrentDay(), 14);
    EXPECT_EQ(w.net->CurrentMonth(), 7);
    w.WaitForAnswer();

    // Offline reward: the device clock is the answer, at once and with no query.
    w.net->OFFLINE_REWARD = true;
    // Reset so that the later checks for 0 prove that neither offline reward nor a fixed answer
    // sent a query.
    w.queries = 0;
    const uint64_t q = w.net->Ask();
    EXPECT_TRUE(w.net->Finished(q));
    EXPECT_EQ(w.net->GetAnsweredNetworkTime()->Ticks, w.net->DeviceTime().Ticks);
    EXPECT_EQ(w.net->CurrentDay(), 14);
    EXPECT_EQ(w.queries, 0);

    // A fixed answer (a scripted run's clock) likewise, on the main thread.
    w.net->OFFLINE_REWARD = false;
    const int64_t fixed = TicksFromCivil({2025, 2, 3, 4, 5, 6});
    w.net->fixed_answer = [fixed] { return std::optional<DateTime>(DateTime{fixed}); };
    // Finished is already true without a frame in between, so the answer was taken within Ask.
    EXPECT_TRUE(w.net->Finished(w.net->Ask()));
    EXPECT_EQ(w.net->GetAnsweredNetworkTime()->Ticks, fixed);
    EXPECT_EQ(w.queries, 0);
}

TEST(NetworkClock, YearsBefore2000MeanNoTime) {
    NetworkClockWorld w;
    // Any query sent behind these readings fails locally, which keeps the device clock in use.
    w.Answer(std::nullopt);
    w.net->device_clock = [] { return LocalInstant{TicksFromCivil({1999, 12, 31, 23, 0, 0}), 0}; };
    EXPECT_EQ(w.net->TrustedNowTicks(), 0);
    EXPECT_EQ(w.net->CurrentDay(), 0);
    // The start lies months before the device time, yet the result is 0, because a current time
    // before 2000 counts as unknown.
    EXPECT_EQ(w.net->SecondsSince(TicksFromCivil({1999, 1, 1, 0, 0, 0})), 0.0);
    w.net->device_clock = [] { return LocalInstant{TicksFromCivil({2000, 1, 1, 0, 0, 10}), 0}; };
    EXPECT_EQ(w.net->SecondsSince(TicksFromCivil({2000, 1, 1, 0, 0, 0})), 10.0);
}

TEST(NetworkClock, AQueryThatHangsHoldsNoFrame) {
    NetworkClockWorld w;
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    // The function refers to locals declared after the world, which are destroyed before it. The
    // test must therefore see the query finished before it returns.
    w.net->query = [&](const std::string&, uint16_t, int) {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return release; });
        return SntpResult{kNewYear, ""};
    };
    const uint64_t q = w.net->Ask();
    // Frames go on while the query hangs.
    for (int i = 0; i < 30; ++i) w.engine.Step(kFrame);
    EXPECT_FALSE(w.net->Finished(q));
    EXPECT_EQ(w.net->state(), TimeQueryState::kAsking);
    EXPECT_EQ(w.net->CurrentDay(), 14);  // the device clock meanwhile
    {
        std::lock_guard lock(m);
        // Changed under the mutex, so the waiting thread cannot miss it between testing the flag
        // and going to sleep.
        release = true;
    }
    cv.notify_all();
    w.WaitForAnswer();
    EXPECT_TRUE(w.net->Finished(q));
    EXPECT_EQ(w.net->CurrentDay(), 1);
}

TEST(NetworkClock, AClockGoneBeforeItsAnswerLeavesTheQueryToFinishAlone) {
    // A quit while the server stays silent: the clock and its engine go first.
    std::mutex m;
    // These are declared outside the inner block because the query thread still uses them after
    // the world is gone.
    std::condition_variable cv;
    bool release = false, answered = false;
    {
        NetworkClockWorld w;
        w.net->query = [&](const std::string&, uint16_t, int) {
            std::unique_lock lock(m);
            cv.wait(lock, [&] { return release; });
            answered = true;
            cv.notify_all();
            return SntpResult{kNewYear, ""};
        };
        w.net->Ask();
        // The query is released only after this block, so a shutdown that waited for its thread
        // would hang here.
        w.engine.Shutdown();
        w.net = nullptr;  // gone with its engine
    }
    std::unique_lock lock(m);
    release = true;
    // wait_for gives up the mutex while it sleeps, which lets the query thread see the flag, set
    // answered and notify in turn.
    cv.notify_all();
    // The thread ends on its own and touches nothing that went (the sanitizers watch).
    EXPECT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return answered; }));
}

TEST(NetworkClock, ASilentTimeServerOnLoopbackIsGivenUpAfterTheTimeOut) {
    if (!test::ChronyServer::Installed()) {
        GTEST_SKIP() << "chronyd is not installed (scripts/install-deps.sh installs it)";
    }
    test::ChronyServer chrony;
    ASSERT_TRUE(chrony.running());
    ASSERT_TRUE(chrony.WaitUntilAnswering()) << "chronyd said:\n" << chrony.Log();
    // The server has answered before being frozen, so the silence that follows is not a failed
    // start.
    chrony.Freeze();
    NetworkClockWorld w;
    w.net->ntp_server = "127.0.0.1";
    w.net->ntp_port = chrony.port();
    // Far below the five seconds WaitForAnswer allows, so the query gives up by itself within that
    // wait.
    w.net->timeout_ms = 400;
    const uint64_t q = w.net->Ask();
    w.engine.Step(kFrame);
    EXPECT_EQ(w.net->state(), TimeQueryState::kAsking);
    w.WaitForAnswer();
    EXPECT_TRUE(w.net->Finished(q));
    EXPECT_EQ(w.net->state(), TimeQueryState::kNoAnswer);
    EXPECT_EQ(w.net->CurrentDay(), 14);
}

TEST(RealTimeClock, IgnoresTheTimeScale) {
    Engine engine;
    engine.SetTimeScale(0.0f);
    engine.Step(0.25);
    // 0.25 has an exact float value, so plain equality works here.
    EXPECT_EQ(RealTime::time(engine), 0.25f);
    EXPECT_EQ(RealTime::deltaTime(engine), 0.25f);
    EXPECT_EQ(engine.time(), 0.0);
}

}  // namespace
}  // namespace dawnforge
