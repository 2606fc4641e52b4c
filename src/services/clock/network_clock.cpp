/*
 * Reads the time from a time server without holding up a frame and gives out local date-time
 * readings that fall back to the device clock. Ask numbers a query and sends it to a detached
 * thread; Update picks the result up on a later frame and hands it to Accept, which settles the
 * state and the finished number. A non-null pending_ means a query is out, and it keeps a second
 * one from starting. The stored times, elapsed seconds and calendar readings go through
 * GetNetworkTime, and they treat a year before 2000 as no usable time.
 */
#include "services/clock/network_clock.h"

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {
constexpr int kFirstTrustedYear = 2000;
// A device that slept does not move the steady clock; an answer this old is asked again
// the next time the time is read.
constexpr auto kAnswerRefresh = std::chrono::minutes(10);
}  // namespace

// A query out on its worker thread. The thread owns a share of it, so a clock destroyed
// meanwhile (a quit while the server stays silent) leaves the thread to finish alone.
struct NetworkClock::Pending {
    // Set with release order after the result is stored and read with acquire order in Update, so
    // a frame that sees true also sees the result, and one that sees false leaves without touching
    // the mutex.
    std::atomic<bool> done{false};
    std::mutex mutex;
    SntpResult result;
};

NetworkClock::NetworkClock() = default;
NetworkClock::~NetworkClock() = default;

void NetworkClock::Start() {
    const auto& services = engine().GetSystem<GameServices>();
    if (services.content_loaded) OFFLINE_REWARD = services.content->settings.OFFLINE_REWARD;
}

DateTime NetworkClock::DeviceTime() const {
    return DateTime{(device_clock ? device_clock() : LocalNow()).ticks};
}

// Marking asked_ as finished is correct because Ask raises it only when no query is out. A failure
// leaves answer_ as it was, so readings carry on from an earlier answer.
void NetworkClock::Accept(const std::optional<DateTime>& answer, std::string error) {
    finished_ = asked_;
    if (answer) {
        answer_ = answer;
        answered_at_ = std::chrono::steady_clock::now();
        state_ = TimeQueryState::kAnswered;
        last_error_.clear();
        return;
    }
    state_ = TimeQueryState::kNoAnswer;
    last_error_ = std::move(error);
    LogDebug("Error? - offline time get (" + last_error_ + ")");
}

// The first real query returns 1, and so does a second call while it is out; once that one has
// finished, the next call returns 2.
uint64_t NetworkClock::Ask() {
    if (pending_) return asked_;
    ++asked_;
    // The device clock and a fixed clock answer at once; neither is kept as the server's
    // answer, since each is read afresh (and the device clock is the player's to move).
    if (OFFLINE_REWARD || (fixed_answer && fixed_answer())) {
        finished_ = asked_;
        state_ = TimeQueryState::kAnswered;
        return asked_;
    }
    auto pending = std::make_shared<Pending>();
    auto run =
        query ? query : std::function<SntpResult(const std::string&, uint16_t, int)>(QuerySntp);
    try {
        // Host, port, time-out and the query function are captured by value, so the thread reads
        // no member of the component while it runs.
        std::thread([pending, run, host = ntp_server, port = ntp_port, ms = timeout_ms] {
            SntpResult result = run(host, port, ms);
            {
                std::lock_guard lock(pending->mutex);
                pending->result = std::move(result);
            }
            pending->done.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error& e) {
        // A thread that can't start counts as a finished query, so a caller waiting on this number
        // isn't left waiting.
        Accept(std::nullopt, std::string("no thread for the time query: ") + e.what());
        return asked_;
    }
    pending_ = std::move(pending);
    state_ = TimeQueryState::kAsking;
    return asked_;
}

void NetworkClock::Update() {
    if (!pending_ || !pending_->done.load(std::memory_order_acquire)) return;
    SntpResult result;
    {
        std::lock_guard lock(pending_->mutex);
        result = std::move(pending_->result);
    }
    pending_.reset();
    if (result.time) {
        Accept(DateTime{LocalFromUnixMilliseconds(NtpToUnixMilliseconds(*result.time)).ticks}, "");
    } else {
        Accept(std::nullopt, result.error);
    }
}

std::optional<DateTime> NetworkClock::GetAnsweredNetworkTime() const {
    if (OFFLINE_REWARD) return DeviceTime();
    if (fixed_answer) {
        if (const std::optional<DateTime> fixed = fixed_answer()) return fixed;
    }
    if (!answer_) return std::nullopt;
    const auto since = std::chrono::steady_clock::now() - answered_at_;
    // Microseconds times 10 give ticks: 1.5 s is 1,500,000 microseconds, or 15,000,000 ticks.
    const auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(since).count() *
                       (kTicksPerSecond / 1'000'000);
    return DateTime{answer_->Ticks + ticks};
}

DateTime NetworkClock::GetNetworkTime() {
    // A stale answer is still returned below while its replacement is being fetched. After a
    // failure with no earlier answer, the next reading asks again.
    const bool stale = !answer_ || std::chrono::steady_clock::now() - answered_at_ > kAnswerRefresh;
    if (stale && !OFFLINE_REWARD) Ask();
    if (const std::optional<DateTime> answered = GetAnsweredNetworkTime()) return *answered;
    const DateTime offline = DeviceTime();
    LogDebug("offline time : " + FormatDisplayTime(offline.Ticks));
    return offline;
}

int64_t NetworkClock::TrustedNowTicks() {
    const DateTime now = GetNetworkTime();
    return now.Year() < kFirstTrustedYear ? 0 : now.Ticks;
}

RecordService* NetworkClock::Manager() {
    if (Data == nullptr) Data = engine().EnsureService<RecordService>();
    return Data;
}

void NetworkClock::StoreNow(bool save) {
    const int64_t now = TrustedNowTicks();
    // With no usable time the record keeps the stamp it had.
    if (now == 0) return;
    RecordService* data = Manager();
    if (data == nullptr) return;
    data->gameData.Saved_Time_Offline = now;
    if (save) data->SaveData();
}

void NetworkClock::StoreOfflineTimeAndSave() {
    StoreNow(true);
}
void NetworkClock::StoreOfflineTime() {
    StoreNow(false);
}

// Negative when lastTime lies ahead of the reading; 25,000,000 ticks apart gives 2.5.
double NetworkClock::SecondsSince(int64_t lastTime) {
    const DateTime now = GetNetworkTime();
    if (now.Year() < kFirstTrustedYear) return 0.0;
    return static_cast<double>(now.Ticks - lastTime) / static_cast<double>(kTicksPerSecond);
}

int NetworkClock::CurrentDay() {
    const DateTime now = GetNetworkTime();
    return now.Year() < kFirstTrustedYear ? 0 : now.Day();
}

int NetworkClock::CurrentMonth() {
    const DateTime now = GetNetworkTime();
    return now.Year() < kFirstTrustedYear ? 0 : now.Month();
}

}  // namespace dawnforge
