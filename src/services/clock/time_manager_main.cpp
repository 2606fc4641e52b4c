/*
 * Supplies the current local time from a time server or the device clock, and derives from it the
 * saved time, the elapsed seconds and the day and month. GetNetworkTime is the common source: it
 * tries GetNetworkTime_Answered first and falls back to the device clock. Callers then turn a year
 * before kFirstTrustedYear into a zero result. Each such call may block on a query, so values from
 * separate calls can differ.
 */
#include "services/clock/time_manager_main.h"

#include "content/game_content.h"
#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {
constexpr int kFirstTrustedYear = 2000;
}

void Time_Manager_Main::Start() {
    const auto& services = engine().GetSystem<GameServices>();
    // Until the content is loaded the component keeps the OFFLINE_REWARD value it already has.
    if (services.content_loaded) OFFLINE_REWARD = services.content->settings.OFFLINE_REWARD;
}

DateTime Time_Manager_Main::GetNetworkTime_Offline() const {
    return DateTime{(device_clock ? device_clock() : LocalNow()).ticks};
}

std::optional<DateTime> Time_Manager_Main::GetNetworkTime_Answered() {
    if (OFFLINE_REWARD) return GetNetworkTime_Offline();
    const SntpResult result = query ? query(ntp_server, ntp_port, timeout_ms)
                                    : QuerySntp(ntp_server, ntp_port, timeout_ms);
    if (result.time) {
        // The server's answer is shifted to local ticks, so it compares directly with device-clock
        // ticks.
        return DateTime{LocalFromUnixMilliseconds(NtpToUnixMilliseconds(*result.time)).ticks};
    }
    LogDebug("Error? - offline time get (" + result.error + ")");
    return std::nullopt;
}

DateTime Time_Manager_Main::GetNetworkTime() {
    if (const std::optional<DateTime> answered = GetNetworkTime_Answered()) return *answered;
    const DateTime offline = GetNetworkTime_Offline();
    LogDebug("offline time : " + FormatDisplayTime(offline.Ticks));
    return offline;
}

int64_t Time_Manager_Main::Check_Now_Time() {
    const DateTime now = GetNetworkTime();
    return now.Year() < kFirstTrustedYear ? 0 : now.Ticks;
}

DataManager* Time_Manager_Main::Manager() {
    if (Data == nullptr) Data = Singleton<DataManager>::Instance(engine());
    return Data;
}

void Time_Manager_Main::StoreNow(bool save) {
    const int64_t now = Check_Now_Time();
    // 0 marks an implausible clock; the time saved earlier is then left untouched.
    if (now == 0) return;
    DataManager* data = Manager();
    if (data == nullptr) return;
    data->gameData.Saved_Time_Offline = now;
    if (save) data->SaveData();
}

void Time_Manager_Main::Save_Time_Data() {
    StoreNow(true);
}
void Time_Manager_Main::Save_Time_Data_NoSave() {
    StoreNow(false);
}

double Time_Manager_Main::Check_Change_Time(int64_t lastTime) {
    const DateTime now = GetNetworkTime();
    if (now.Year() < kFirstTrustedYear) return 0.0;
    // lastTime must be local ticks too. A difference of 25,000,000 ticks gives 2.5 seconds, and a
    // lastTime ahead of now gives a negative result.
    return static_cast<double>(now.Ticks - lastTime) / static_cast<double>(kTicksPerSecond);
}

int Time_Manager_Main::Check_Now_Date() {
    const DateTime now = GetNetworkTime();
    // No real day is 0, so callers can tell this result from a date.
    return now.Year() < kFirstTrustedYear ? 0 : now.Day();
}

int Time_Manager_Main::Check_Now_Month() {
    const DateTime now = GetNetworkTime();
    return now.Year() < kFirstTrustedYear ? 0 : now.Month();
}

}  // namespace dawnforge
