/*
 * Counts a reward request as a viewed video and pays it through the handler registered for its
 * type. RequestReward stores the type and key, then calls PayReward directly, so the handler has
 * run by the time the request returns. PayReward reads the key back, saves the view and only then
 * looks for the handler, so the view counts even when nobody is there to pay.
 */
#include "services/reward_video/reward_video_service.h"

#include <utility>

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

namespace {

void Bump(std::vector<int32_t>& counters, size_t index) {
    // A list too short for the index is left as it is, not grown: with four entries, index 4 is
    // skipped.
    if (index < counters.size()) ++counters[index];
}

}  // namespace

void CountRewardVideoView(GameData& record) {
    ++record.TOTAL_VIEW_ADS;
    Bump(record.Fast_Quest_Now_Value, 4);
    Bump(record.Quest_Daily_Value, 6);
}

void RewardVideoService::Awake() {
    RegisterInstance(this);
}

PreferenceStore* RewardVideoService::Store() const {
    if (Prefs) return Prefs;
    return engine().GetSystem<PersistenceServices>().context.store;
}

RecordService* RewardVideoService::Manager() const {
    if (Data) return Data;
    return engine().EnsureService<RecordService>();
}

void RewardVideoService::SetRewardHandler(int type, ObjectRef owner, RewardHandler handler) {
    handlers_[type] = Entry{owner, std::move(handler)};
}

void RewardVideoService::ClearRewardHandler(int type) {
    handlers_.erase(type);
}

bool RewardVideoService::HasRewardHandler(int type) const {
    auto it = handlers_.find(type);
    // An entry can outlast its owner until the next payment of its type, so finding it is not
    // enough.
    return it != handlers_.end() && it->second.owner && it->second.handler;
}

void RewardVideoService::RequestReward(int numb_type_, int numb_key_) {
    if (PreferenceStore* store = Store()) {
        store->SetInt("ADMOB_REWARD_TYPE", numb_type_);
        // Must be stored before PayReward, which receives only the type; without a store the
        // handler gets key 0.
        store->SetInt("ADMOB_REWARD_KEY", numb_key_);
    }
    PayReward(numb_type_);
}

void RewardVideoService::PayReward(int ad_type_numb) {
    PreferenceStore* store = Store();
    const int q = store ? store->GetInt("ADMOB_REWARD_KEY") : 0;

    // The view is saved before the reward is paid: most handlers reload the stored record
    // first, which would otherwise throw the count away.
    if (RecordService* data = Manager()) {
        CountRewardVideoView(data->gameData);
        data->SaveData();
    }

    auto it = handlers_.find(ad_type_numb);
    if (it == handlers_.end()) return;
    if (!it->second.owner) {
        // The view has already been saved at this point; only the payment is dropped.
        handlers_.erase(it);  // its screen has gone
        return;
    }
    // Copied: a handler may load a scene or register handlers again.
    RewardHandler handler = it->second.handler;
    if (handler) handler(q);
}

}  // namespace dawnforge
