/*
 * Runs the offer cooldowns and the boss ticket timer, both counting down in seconds, and makes up
 * for time spent away. Start loads the timers from the record and then schedules the measurement
 * of the absence; Update counts them down by frame time and writes them back every Save_Term
 * seconds. Pausing and saving stamp the current time in the preferences, and MeasureTimeAway turns
 * that stamp into seconds for AdvanceTimers. The timers must be loaded before an absence is
 * applied, because it is subtracted from the loaded values.
 */
#include "services/clock/offer_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

constexpr const char* kTimeSaveKey = "TIME_SAVE";
// A measured absence of -3600 seconds or less counts as the clock having been set back; -3599 does
// not.
constexpr int32_t kSetBackSeconds = -3600;

// An entry the record doesn't have reads as level 0, so a short upgrade list gives the base
// limits.
int32_t At(const std::vector<int32_t>& v, size_t i) {
    return i < v.size() ? v[i] : 0;
}

}  // namespace

TicketLimits TicketLimitsFromRecord(const GameData& record) {
    TicketLimits limits;
    limits.max_tickets = 3 + At(record.Upgrade_Ability_Lv, 3);
    const int64_t level = At(record.Upgrade_Ability_Lv, 4);
    // Each level takes 30 seconds off the 600: level 4 gives 12000 / -100 = -120, so 480 seconds.
    // Level 20 reaches 0, which AdvanceTicketTimer raises to one second.
    limits.seconds_per_ticket = static_cast<float>(600 + (level * 5 * 600) / -100);
    return limits;
}

void OfferClock::Awake() {
    RegisterInstance(this);
    Stream_SaveTime = 0.0f;
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

GameData* OfferClock::Record() const {
    RecordService* data = Data;
    if (data == nullptr) data = engine().EnsureService<RecordService>();
    return data != nullptr ? &data->gameData : nullptr;
}

LocalInstant OfferClock::Now() const {
    return now ? now() : LocalNow();
}

void OfferClock::Start() {
    const auto& services = engine().GetSystem<GameServices>();
    if (services.content_loaded) Save_Term = services.content->settings.Save_Term;
    if (Data == nullptr) Data = engine().EnsureService<RecordService>();
    LoadTimersFromRecord();
    RefreshTicketLimits();
    // Raised only after the load, so IsUp() stays false while the timers still hold their zero
    // defaults, which would overwrite the record's cooldowns if copied.
    up_ = true;
    if (on_ready) {
        on_ready();
    } else if (Service<SessionState>() != nullptr) {
        Service<SessionState>()->clock_ready = true;
    }
    // Real time: the time away is owed even if something stops the game clock meanwhile.
    AfterUnscaled(0.5, [this] { MeasureTimeAway(); });
}

void OfferClock::LoadTimersFromRecord() {
    const GameData* record = Record();
    if (record == nullptr) return;
    Stream_Time_Ticket_Br =
        record->Stream_Time_Ticket.size() > 1 ? record->Stream_Time_Ticket[1] : 0.0f;
    for (int i = 0; i < kSlots; ++i) {
        const size_t at = static_cast<size_t>(i);
        Stream_Time[at] = at < record->Stream_Time.size() ? record->Stream_Time[at] : 0.0f;
        // Zero or less means the offer is ready, so a slot the record lacks starts ready.
        Stream_On[at] = Stream_Time[at] <= 0.0f;
    }
}

void OfferClock::RefreshTicketLimits() {
    const GameData* record = Record();
    if (record == nullptr) return;
    const TicketLimits limits =
        ticket_limits ? ticket_limits(*record) : TicketLimitsFromRecord(*record);
    Max_Ticket_BR = limits.max_tickets;
    Max_Time_BR = limits.seconds_per_ticket;
}

void OfferClock::Update() {
    GameData* record = Record();
    if (record == nullptr) return;
    const float dt = engine().deltaTime();
    for (int i = 0; i < kSlots; ++i) {
        const size_t at = static_cast<size_t>(i);
        if (Stream_On[at]) continue;
        Stream_Time[at] -= dt;
        if (Stream_Time[at] > 0.0f) continue;
        Stream_Time[at] = 0.0f;
        Stream_On[at] = true;
        const std::string& scene = engine().sceneName();
        if (on_offer_ready && (scene == "4_Shop" || scene == "11_ItemShop")) on_offer_ready(scene);
        // This changes the record in memory only; the periodic block below is what asks for a
        // save.
        CopyTimersToRecord();
    }
    if (record->Ticket_BossRaid < Max_Ticket_BR) {
        Stream_Time_Ticket_Br -= dt;
        if (Stream_Time_Ticket_Br <= 0.0f) {
            // Refilled before AddTickets, which saves the timer along with the ticket, so the
            // record gets the full new period.
            Stream_Time_Ticket_Br = Max_Time_BR;
            AddTickets(1);
        }
    }
    Stream_SaveTime += dt;
    if (Stream_SaveTime >= Save_Term) {
        // The cooldowns are copied first because CopyTicketTimerToRecord also saves the record.
        CopyTimersToRecord();
        CopyTicketTimerToRecord();
        Stream_SaveTime = 0.0f;
    }
}

void OfferClock::OnApplicationPause(bool paused) {
    if (paused) {
        StampPauseTime();
    } else {
        MeasureTimeAway();
    }
}

void OfferClock::CopyTimesInto(GameData& record) const {
    // Copies only as many slots as the record holds, and never grows its array.
    const size_t n = std::min<size_t>(record.Stream_Time.size(), kSlots);
    for (size_t i = 0; i < n; ++i) record.Stream_Time[i] = Stream_Time[i];
}

void OfferClock::StampSaveTime(PreferenceStore& prefs) const {
    prefs.SetString(kTimeSaveKey, FormatSavedTime(Now()));
}

void OfferClock::CopyTimersToRecord() {
    if (GameData* record = Record()) CopyTimesInto(*record);
}

void OfferClock::CopyTicketTimerToRecord() {
    GameData* record = Record();
    if (record == nullptr) return;
    // A record read from an older text may carry a shorter array; the timer still needs
    // its element.
    if (record->Stream_Time_Ticket.size() < 2) record->Stream_Time_Ticket.resize(2);
    record->Stream_Time_Ticket[1] = Stream_Time_Ticket_Br;
    if (Data != nullptr) Data->SaveData();
}

void OfferClock::StampPauseTime() {
    if (Prefs != nullptr) StampSaveTime(*Prefs);
}

void OfferClock::BeforeSave(GameData& record, PreferenceStore& prefs) {
    CopyTimesInto(record);
    StampSaveTime(prefs);
}

void OfferClock::MeasureTimeAway() {
    if (Prefs == nullptr) return;
    const std::string saved = Prefs->GetString(kTimeSaveKey);
    if (saved.empty()) return;
    const LocalInstant now_time = Now();
    const auto then = ParseSavedTime(saved, now_time.utc_offset_seconds);
    if (!then) {
        // Nothing sensible to apply; forget the text so it is not tried again.
        LogWarn("the stored time of the last save is not a date and time; no time away");
        Prefs->SetString(kTimeSaveKey, "");
        return;
    }
    // Subtracting in UTC keeps an offset change out of the result: from 01:30 +01:00 to 03:30
    // +02:00 is 3600 seconds, not 7200.
    const int64_t ticks = now_time.UtcTicks() - then->UtcTicks();
    Time_Diffence = static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
    // Division drops the fraction towards zero, so 1.9 seconds counts as 1. The clamp keeps a huge
    // gap within the 32-bit argument.
    const int64_t seconds = ticks / kTicksPerSecond;
    AdvanceTimers(static_cast<int32_t>(std::clamp<int64_t>(
        seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

void OfferClock::AdvanceTimers(int32_t AddedTime) {
    AdvanceTicketTimer(AddedTime);
    for (int i = 0; i < kSlots; ++i) {
        const size_t at = static_cast<size_t>(i);
        // A slot may go below zero here and stay marked as running; the next Update sets it to 0,
        // marks it ready and reports it. A negative AddedTime lengthens the wait: -600 adds 600
        // seconds.
        if (!Stream_On[at]) Stream_Time[at] -= static_cast<float>(AddedTime);
    }
    // Clearing the stamp keeps the same absence from being applied twice.
    if (Prefs != nullptr) Prefs->SetString(kTimeSaveKey, "");
    if (AddedTime <= kSetBackSeconds) {
        if (on_clock_set_back) on_clock_set_back();
        if (GameData* record = Record()) {
            if (record->TIME_BACK_NUM < std::numeric_limits<int32_t>::max())
                ++record->TIME_BACK_NUM;
        }
        if (Data != nullptr) Data->SaveData();
    }
}

void OfferClock::AddTickets(int32_t plus_numb) {
    if (plus_numb <= 0) return;
    GameData* record = Record();
    if (record == nullptr) return;
    // Added in 64 bits and capped at the 32-bit maximum. Max_Ticket_BR isn't applied here; callers
    // in this class limit the amount themselves.
    const int64_t sum = int64_t{record->Ticket_BossRaid} + plus_numb;
    record->Ticket_BossRaid =
        static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    CopyTicketTimerToRecord();
}

void OfferClock::AdvanceTicketTimer(int32_t Added_Time) {
    // A zero or negative absence leaves the ticket timer alone, so setting the clock back doesn't
    // lengthen this wait.
    if (Added_Time < 1) return;
    GameData* record = Record();
    if (record == nullptr) return;
    // A period under a second (upgrades past the table's end) would divide by zero; such a
    // timer refills every ticket at once, which a one-second period gives as well.
    const int64_t T = std::max<int64_t>(1, static_cast<int64_t>(std::trunc(Max_Time_BR)));
    const int64_t M = Max_Ticket_BR;
    int64_t h = record->Ticket_BossRaid;
    if (h >= M) {
        Stream_Time_Ticket_Br = static_cast<float>(T);
        return;
    }
    int64_t rem = static_cast<int64_t>(std::trunc(Stream_Time_Ticket_Br)) - Added_Time;
    // With T = 600, 1 of 5 tickets, 100 seconds left and 1500 away, rem is -1400 and g is 1400 /
    // 600 + 1 = 3. Adding 3 * 600 back leaves 400 seconds to the next ticket.
    int64_t g = rem > 0 ? 0 : rem == 0 ? 1 : (-rem) / T + 1;
    // Time beyond a full stock earns nothing: with 4 of 5 tickets, a g of 3 becomes 1.
    g = std::min(g, M - h);
    if (g >= 1) {
        AddTickets(static_cast<int32_t>(g));
        h += g;
        rem += g * T;
    }
    // A full stock resets the timer to a whole period. Otherwise the clamp also shortens a
    // remainder longer than the present period, as when an upgrade has cut it.
    Stream_Time_Ticket_Br = static_cast<float>(h >= M ? T : std::clamp<int64_t>(rem, 0, T));
}

}  // namespace dawnforge
