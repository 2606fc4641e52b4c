#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "persistence/services.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/clock/local_date_time.h"

namespace dawnforge {

class RecordService;
class PreferenceStore;
struct GameData;

// The boss-mode ticket limits the clock works with.
struct TicketLimits {
    int32_t max_tickets = 3;
    float seconds_per_ticket = 600.0f;
};

// The limits from the upgrades of the record, the same formulas as the rules component's;
// for a clock that runs without the rules (tools, tests).
TicketLimits TicketLimitsFromRecord(const GameData& record);

// The timed-offer clock: offer cooldowns, boss-mode ticket regeneration, the periodic save
// and the time spent away. One per run, on the persistent managers' object.
class OfferClock : public Component, public ScreenSingleton<OfferClock>, public OfferClockHook {
  public:
    static constexpr int kSlots = 20;

    std::array<float, kSlots> Stream_Time{};
    std::array<bool, kSlots> Stream_On{};
    float Stream_SaveTime = 0.0f;
    float Save_Term = 25.0f;
    float Stream_Time_Ticket_Br = 0.0f;
    int32_t Max_Ticket_BR = 0;
    float Max_Time_BR = 0.0f;
    double Time_Diffence = 0.0;  // seconds, the last measured time away

    // --- wiring (the scene builder fills these; empty ones fall back as noted)
    PreferenceStore* Prefs = nullptr;                            // from GameServices
    RecordService* Data = nullptr;                               // EnsureService<RecordService>()
    std::function<TicketLimits(const GameData&)> ticket_limits;  // the rules' Max_BossRaid_*
    std::function<LocalInstant()> now;                           // the device clock
    // The clock-set-back popup.
    std::function<void()> on_clock_set_back;
    // An offer became ready while a shop scene ("4_Shop", "11_ItemShop") is showing.
    std::function<void(const std::string& scene)> on_offer_ready;
    // Raises clock_ready (SessionState's flag when left empty).
    std::function<void()> on_ready;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void LoadTimersFromRecord();
    void RefreshTicketLimits();
    void CopyTimersToRecord();
    void CopyTicketTimerToRecord();
    void StampPauseTime();
    void MeasureTimeAway();
    void AdvanceTimers(int32_t AddedTime);
    void AddTickets(int32_t plus_numb);
    void AdvanceTicketTimer(int32_t Added_Time);

    // The data manager's save: running clocks into the record, the time into "TIME_SAVE".
    bool IsUp() const override { return up_; }
    void BeforeSave(GameData& record, PreferenceStore& prefs) override;

  private:
    GameData* Record() const;
    LocalInstant Now() const;
    void CopyTimesInto(GameData& record) const;
    void StampSaveTime(PreferenceStore& prefs) const;

    bool up_ = false;
};

}  // namespace dawnforge
