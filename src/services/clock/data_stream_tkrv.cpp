/*
 * Counts down the offer cooldowns and the boss-raid ticket timer, both while the game runs and for
 * the time it was closed. Start copies the timers from the save record into the component, Update
 * lowers them by the frame time, and the save methods copy them back. Pausing or saving stores the
 * current time as text; half a second after Start, or on resuming, that text gives the time away,
 * which is taken off the timers. The text is then emptied so that the same absence is not counted
 * twice.
 */
#include "services/clock/data_stream_tkrv.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/game_content.h"
#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"
#include "services/session/state_manager.h"

namespace dawnforge {

namespace {

constexpr const char* kTimeSaveKey = "TIME_SAVE";
// A measured time away of minus one hour or less counts as the clock set back; smaller backward
// steps are not counted.
constexpr int32_t kSetBackSeconds = -3600;

int32_t At(const std::vector<int32_t>& v, size_t i) {
    return i < v.size() ? v[i] : 0;
}

}  // namespace

TicketLimits TicketLimitsFromRecord(const GameData& record) {
    TicketLimits limits;
    limits.max_tickets = 3 + At(record.Upgrade_Ability_Lv, 3);
    const int64_t level = At(record.Upgrade_Ability_Lv, 4);
    // The level is held in 64 bits, so the product cannot overflow. Level 4 gives 12000 / -100 =
    // -120, hence 480 seconds.
    limits.seconds_per_ticket = static_cast<float>(600 + (level * 5 * 600) / -100);
    return limits;
}

void DataStream_TKRV::Awake() {
    RegisterInstance(this);
    Stream_SaveTime = 0.0f;
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

GameData* DataStream_TKRV::Record() const {
    DataManager* data = Data;
    if (data == nullptr) data = Singleton<DataManager>::Instance(engine());
    return data != nullptr ? &data->gameData : nullptr;
}

LocalInstant DataStream_TKRV::Now() const {
    return now ? now() : LocalNow();
}

void DataStream_TKRV::Start() {
    const auto& services = engine().GetSystem<GameServices>();
    if (services.content_loaded) Save_Term = services.content->settings.Save_Term;
    if (Data == nullptr) Data = Singleton<DataManager>::Instance(engine());
    Get_StreamData_Start();
    Get_Change_Data();
    // Set only after the timers are loaded: IsUp reports it, and a BeforeSave ahead of this point
    // would copy the initial zeros over the record.
    up_ = true;
    if (on_ready) {
        on_ready();
    } else if (State_Manager::instance != nullptr) {
        State_Manager::instance->ON_DataStreamManager = true;
    }
    // Real time: the time away is owed even if something stops the game clock meanwhile.
    AfterUnscaled(0.5, [this] { GetTimeDiff(); });
}

void DataStream_TKRV::Get_StreamData_Start() {
    const GameData* record = Record();
    if (record == nullptr) return;
    Stream_Time_Ticket_Br =
        record->Stream_Time_Ticket.size() > 1 ? record->Stream_Time_Ticket[1] : 0.0f;
    for (int i = 0; i < kSlots; ++i) {
        const size_t at = static_cast<size_t>(i);
        Stream_Time[at] = at < record->Stream_Time.size() ? record->Stream_Time[at] : 0.0f;
        // A slot that is missing from the record, or has run out, starts as ready.
        Stream_On[at] = Stream_Time[at] <= 0.0f;
    }
}

// Both limits are cached, so after an upgrade this has to run again before the clock uses the new
// values.
void DataStream_TKRV::Get_Change_Data() {
    const GameData* record = Record();
    if (record == nullptr) return;
    const TicketLimits limits =
        ticket_limits ? ticket_limits(*record) : TicketLimitsFromRecord(*record);
    Max_Ticket_BR = limits.max_tickets;
    Max_Time_BR = limits.seconds_per_ticket;
}

void DataStream_TKRV::Update() {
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
        Save_Data_Time();
    }
    if (record->Ticket_BossRaid < Max_Ticket_BR) {
        Stream_Time_Ticket_Br -= dt;
        if (Stream_Time_Ticket_Br <= 0.0f) {
            // Refilled before Plus_Ticket because that call saves the timer; the other order would
            // store the expired value.
            Stream_Time_Ticket_Br = Max_Time_BR;
            Plus_Ticket(1);
        }
    }
    Stream_SaveTime += dt;
    if (Stream_SaveTime >= Save_Term) {
        // Copies the cooldowns first, so that the record already holds them when
        // Save_Data_Time_Ticket saves it.
        Save_Data_Time();
        Save_Data_Time_Ticket();
        Stream_SaveTime = 0.0f;
    }
}

void DataStream_TKRV::OnApplicationPause(bool paused) {
    if (paused) {
        Save_Time_Added();
    } else {
        GetTimeDiff();
    }
}

void DataStream_TKRV::CopyTimesInto(GameData& record) const {
    // A record with fewer slots is filled as far as it goes and not enlarged.
    const size_t n = std::min<size_t>(record.Stream_Time.size(), kSlots);
    for (size_t i = 0; i < n; ++i) record.Stream_Time[i] = Stream_Time[i];
}

void DataStream_TKRV::StampSaveTime(PreferenceStore& prefs) const {
    prefs.SetString(kTimeSaveKey, FormatSavedTime(Now()));
}

void DataStream_TKRV::Save_Data_Time() {
    if (GameData* record = Record()) CopyTimesInto(*record);
}

void DataStream_TKRV::Save_Data_Time_Ticket() {
    GameData* record = Record();
    if (record == nullptr) return;
    // A record read from an older text may carry a shorter array; the timer still needs
    // its element.
    if (record->Stream_Time_Ticket.size() < 2) record->Stream_Time_Ticket.resize(2);
    record->Stream_Time_Ticket[1] = Stream_Time_Ticket_Br;
    if (Data != nullptr) Data->SaveData();
}

void DataStream_TKRV::Save_Time_Added() {
    if (Prefs != nullptr) StampSaveTime(*Prefs);
}

void DataStream_TKRV::BeforeSave(GameData& record, PreferenceStore& prefs) {
    CopyTimesInto(record);
    StampSaveTime(prefs);
}

void DataStream_TKRV::GetTimeDiff() {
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
    const int64_t ticks = now_time.UtcTicks() - then->UtcTicks();
    Time_Diffence = static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
    const int64_t seconds = ticks / kTicksPerSecond;
    // Clamped before the cast, as a gap of more than about 68 years would not fit 32 bits.
    AddedRaidTime(static_cast<int32_t>(std::clamp<int64_t>(
        seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

void DataStream_TKRV::AddedRaidTime(int32_t AddedTime) {
    Plus_Ticket_Time_Added(AddedTime);
    for (int i = 0; i < kSlots; ++i) {
        const size_t at = static_cast<size_t>(i);
        // A slot may drop below zero here; the next Update marks it ready. A negative time away
        // lengthens the wait instead, while the ticket timer ignores it.
        if (!Stream_On[at]) Stream_Time[at] -= static_cast<float>(AddedTime);
    }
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

void DataStream_TKRV::Plus_Ticket(int32_t plus_numb) {
    if (plus_numb <= 0) return;
    GameData* record = Record();
    if (record == nullptr) return;
    // The sum is 64-bit and capped at the int32 limit. The ticket maximum is not applied here;
    // Plus_Ticket_Time_Added limits its own grant.
    const int64_t sum = int64_t{record->Ticket_BossRaid} + plus_numb;
    record->Ticket_BossRaid =
        static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    Save_Data_Time_Ticket();
}

void DataStream_TKRV::Plus_Ticket_Time_Added(int32_t Added_Time) {
    if (Added_Time < 1) return;
    GameData* record = Record();
    if (record == nullptr) return;
    // A period under a second (upgrades past the table's end) would divide by zero; such a
    // timer refills every ticket at once, which a one-second period gives as well.
    const int64_t T = std::max<int64_t>(1, static_cast<int64_t>(std::trunc(Max_Time_BR)));
    const int64_t M = Max_Ticket_BR;
    int64_t h = record->Ticket_BossRaid;
    // Already full: no ticket is due, and the next period starts whole.
    if (h >= M) {
        Stream_Time_Ticket_Br = static_cast<float>(T);
        return;
    }
    int64_t rem = static_cast<int64_t>(std::trunc(Stream_Time_Ticket_Br)) - Added_Time;
    // With a period of 600, 100 left and 1500 seconds away, rem is -1400 and g is 1400 / 600 + 1 =
    // 3: one ticket for the running period and two for whole periods after it. Adding back 3 * 600
    // leaves 400 on the timer.
    int64_t g = rem > 0 ? 0 : rem == 0 ? 1 : (-rem) / T + 1;
    g = std::min(g, M - h);
    if (g >= 1) {
        Plus_Ticket(static_cast<int32_t>(g));
        h += g;
        rem += g * T;
    }
    // When the limit cut the grant, rem can still be negative, so a full count sets the timer to a
    // whole period instead.
    Stream_Time_Ticket_Br = static_cast<float>(h >= M ? T : std::clamp<int64_t>(rem, 0, T));
}

}  // namespace dawnforge
