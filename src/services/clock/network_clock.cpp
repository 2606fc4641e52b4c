#include "services/clock/network_clock.h"

#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {
constexpr int kFirstTrustedYear = 2000;
}

void NetworkClock::Start() {
    const auto& services = engine().GetSystem<GameServices>();
    if (services.content_loaded) OFFLINE_REWARD = services.content->settings.OFFLINE_REWARD;
}

DateTime NetworkClock::DeviceTime() const {
    return DateTime{(device_clock ? device_clock() : LocalNow()).ticks};
}

std::optional<DateTime> NetworkClock::GetAnsweredNetworkTime() {
    if (OFFLINE_REWARD) return DeviceTime();
    const SntpResult result = query ? query(ntp_server, ntp_port, timeout_ms)
                                    : QuerySntp(ntp_server, ntp_port, timeout_ms);
    if (result.time) {
        return DateTime{LocalFromUnixMilliseconds(NtpToUnixMilliseconds(*result.time)).ticks};
    }
    LogDebug("Error? - offline time get (" + result.error + ")");
    return std::nullopt;
}

DateTime NetworkClock::GetNetworkTime() {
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
