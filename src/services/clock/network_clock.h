#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "platform/ntp/sntp_client.h"
#include "services/clock/local_date_time.h"

namespace dawnforge {

class RecordService;

// A local date and time (ticks since 0001-01-01 in local time).
struct DateTime {
    int64_t Ticks = 0;
    int Year() const { return CivilFromTicks(Ticks).year; }
    int Month() const { return CivilFromTicks(Ticks).month; }
    int Day() const { return CivilFromTicks(Ticks).day; }
};

// The network clock for the daily check-in and the shop's daily reset: one time-server
// query per call, the device clock when it fails. The query blocks for at most its
// time-out.
class NetworkClock : public Component, public ScreenSingleton<NetworkClock> {
  public:
    bool OFFLINE_REWARD = false;  // no query; the device clock
    // The time server, from the settings "ntp_server" and "ntp_port".
    std::string ntp_server = "pool.ntp.org";
    uint16_t ntp_port = 123;
    int timeout_ms = 3000;

    // --- wiring (empty: the real query, the device clock, EnsureService<RecordService>())
    std::function<SntpResult(const std::string& host, uint16_t port, int timeout_ms)> query;
    std::function<LocalInstant()> device_clock;
    RecordService* Data = nullptr;

    void Awake() override { RegisterInstance(this); }
    void Start() override;  // takes OFFLINE_REWARD from the content settings

    DateTime GetNetworkTime();
    // The time server's answer only (the device clock when OFFLINE_REWARD is on): nothing
    // when it did not answer, for what must not follow a device clock the player can move.
    std::optional<DateTime> GetAnsweredNetworkTime();
    int64_t TrustedNowTicks();
    void StoreOfflineTimeAndSave();
    void StoreOfflineTime();
    double SecondsSince(int64_t lastTime);
    int CurrentDay();
    int CurrentMonth();
    DateTime DeviceTime() const;

  private:
    RecordService* Manager();
    void StoreNow(bool save);
};

}  // namespace dawnforge
