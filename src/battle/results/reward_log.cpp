/*
 * Keeps a short history of reward messages, newest first, in memory and in the preferences.
 * GetData adds a line and saves the whole list at once, so a restart brings back the same ten
 * lines through LoadFromPreferences. Without a store, both loading and saving do nothing and the
 * lines live in memory only.
 */
#include "battle/results/reward_log.h"

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/clock/local_date_time.h"

namespace dawnforge {

PreferenceStore* RewardLog::Store() const {
    if (Prefs) return Prefs;
    return engine().GetSystem<PersistenceServices>().context.store;
}

namespace {

std::string LogKey(size_t i) {
    // Index 0 gives "RM_01" and index 9 gives "RM_10", so the keys count from one.
    const int n = static_cast<int>(i) + 1;
    return std::string("RM_") + (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

void RewardLog::LoadFromPreferences() {
    PreferenceStore* store = Store();
    if (!store) return;
    for (size_t i = 0; i < DebugText.size(); ++i) DebugText[i] = store->GetString(LogKey(i));
}

void RewardLog::SaveToPreferences() {
    PreferenceStore* store = Store();
    if (!store) return;
    for (size_t i = 0; i < DebugText.size(); ++i) store->SetString(LogKey(i), DebugText[i]);
}

void RewardLog::GetData(const std::string& Datastring) {
    // Runs from the last entry down so that each line is copied before it is overwritten; the
    // oldest one drops out.
    for (size_t i = DebugText.size() - 1; i > 0; --i) DebugText[i] = DebugText[i - 1];
    const std::string when = now_text ? now_text() : FormatDisplayTime(LocalNow().ticks);
    DebugText[0] = "(" + when + ") " + Datastring;
    SaveToPreferences();
}

std::vector<RewardLog::ScreenLine> RewardLog::Lines() const {
    std::vector<ScreenLine> lines;
    if (!ShowText) return lines;
    for (size_t i = 0; i < DebugText.size(); ++i) {
        lines.push_back({50.0f, 100.0f + 20.0f * static_cast<float>(i), 20.0f, DebugText[i]});
    }
    return lines;
}

}  // namespace dawnforge
