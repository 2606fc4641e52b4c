#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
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

// Where the time server's query stands, for what the screens say meanwhile.
enum class TimeQueryState {
    kNotAsked,  // nothing asked yet on this run
    kAsking,    // a query is out; its answer comes on a later frame
    kAnswered,  // the last query answered
    kNoAnswer,  // the last query failed (no network, no name, a time-out)
};

// The network clock for the daily check-in and the shop's daily reset. The time server is
// asked on a worker thread, never on the frame: a name lookup or a silent server would
// freeze the window for the whole time-out. The answer arrives in a later frame's Update;
// until then, and when it fails, the readings below fall back as each one says.
class NetworkClock : public Component, public ScreenSingleton<NetworkClock> {
  public:
    bool OFFLINE_REWARD = false;  // no query; the device clock
    // The time server, from the settings "ntp_server" and "ntp_port".
    std::string ntp_server = "pool.ntp.org";
    uint16_t ntp_port = 123;
    int timeout_ms = 3000;

    // --- wiring (empty: the real query, the device clock, EnsureService<RecordService>())
    // Runs on a worker thread: it may touch nothing of the game.
    std::function<SntpResult(const std::string& host, uint16_t port, int timeout_ms)> query;
    std::function<LocalInstant()> device_clock;
    // Asked on the main thread before any query: a time that stands for the server's answer
    // (a scripted run's fixed clock), or nothing for a real query.
    std::function<std::optional<DateTime>()> fixed_answer;
    RecordService* Data = nullptr;

    NetworkClock();
    ~NetworkClock() override;

    void Awake() override { RegisterInstance(this); }
    void Start() override;   // takes OFFLINE_REWARD from the content settings
    void Update() override;  // takes in an answer that has arrived

    // Starts a query unless one is out already, and returns the number of the query whose
    // answer to wait for (see Finished). With OFFLINE_REWARD or a fixed answer the query is
    // answered at once, before this returns.
    uint64_t Ask();
    // Whether query `number` (or a later one) has come back, answered or not.
    bool Finished(uint64_t number) const { return finished_ >= number && number != 0; }
    TimeQueryState state() const { return state_; }
    // Why the last query failed, for the debug log.
    const std::string& last_error() const { return last_error_; }

    // The last answer of the time server (the device clock with OFFLINE_REWARD), carried
    // forward by the steady clock since it came: the player cannot move that. Nothing when
    // the server never answered this run. Never waits.
    std::optional<DateTime> GetAnsweredNetworkTime() const;
    // The answered time, or the device clock; asks in the background while no answer is
    // known, so a later reading can have one. Never waits.
    DateTime GetNetworkTime();
    int64_t TrustedNowTicks();
    void StoreOfflineTimeAndSave();
    void StoreOfflineTime();
    double SecondsSince(int64_t lastTime);
    int CurrentDay();
    int CurrentMonth();
    DateTime DeviceTime() const;

  private:
    struct Pending;
    RecordService* Manager();
    void StoreNow(bool save);
    void Accept(const std::optional<DateTime>& answer, std::string error);

    std::shared_ptr<Pending> pending_;  // the query out, shared with its thread
    uint64_t asked_ = 0;                // numbers of queries started and finished
    uint64_t finished_ = 0;
    TimeQueryState state_ = TimeQueryState::kNotAsked;
    std::string last_error_;
    std::optional<DateTime> answer_;  // the last answer and when it came
    std::chrono::steady_clock::time_point answered_at_{};
};

}  // namespace dawnforge
