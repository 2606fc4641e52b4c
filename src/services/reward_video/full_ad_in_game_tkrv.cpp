/*
 * Carries a reward request from a screen to the handler registered for its type.
 * Show_Video_Ads_Admob stores the type and key in the preferences and goes straight on to
 * Video_End_Admob, which reads the key back, counts and saves the view, then looks up the handler.
 * The handler therefore runs before the request returns to its caller.
 */
#include "services/reward_video/full_ad_in_game_tkrv.h"

#include <utility>

#include "persistence/data_manager.h"
#include "persistence/game_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

namespace {

// An index past the end is ignored: index 4 needs at least five counters, so a shorter list stays
// as it is.
void Bump(std::vector<int32_t>& counters, size_t index) {
    if (index < counters.size()) ++counters[index];
}

}  // namespace

void Count_Ad_View(GameData& record) {
    ++record.TOTAL_VIEW_ADS;
    Bump(record.Fast_Quest_Now_Value, 4);
    Bump(record.Quest_Daily_Value, 6);
}

void FullAD_InGame_TKRV::Awake() {
    RegisterInstance(this);
}

PreferenceStore* FullAD_InGame_TKRV::Store() const {
    if (Prefs) return Prefs;
    return engine().GetSystem<PersistenceServices>().context.store;
}

DataManager* FullAD_InGame_TKRV::Manager() const {
    if (Data) return Data;
    return Singleton<DataManager>::Instance(engine());
}

void FullAD_InGame_TKRV::Set_Reward_Handler(int type, ObjectRef owner, RewardHandler handler) {
    handlers_[type] = Entry{owner, std::move(handler)};
}

void FullAD_InGame_TKRV::Clear_Reward_Handler(int type) {
    handlers_.erase(type);
}

// A dead owner or an empty function counts as no handler. The entry itself stays; Video_End_Admob
// removes it.
bool FullAD_InGame_TKRV::Has_Reward_Handler(int type) const {
    auto it = handlers_.find(type);
    return it != handlers_.end() && it->second.owner && it->second.handler;
}

void FullAD_InGame_TKRV::Show_Video_Ads_Admob(int numb_type_, int numb_key_) {
    if (PreferenceStore* store = Store()) {
        store->SetInt("ADMOB_REWARD_TYPE", numb_type_);
        store->SetInt("ADMOB_REWARD_KEY", numb_key_);
    }
    Video_End_Admob(numb_type_);
}

void FullAD_InGame_TKRV::Video_End_Admob(int ad_type_numb) {
    PreferenceStore* store = Store();
    // The key travels through the store, so with no store the handler receives 0.
    const int q = store ? store->GetInt("ADMOB_REWARD_KEY") : 0;

    // The view is saved before the reward is paid: most handlers reload the stored record
    // first, which would otherwise throw the count away.
    if (DataManager* data = Manager()) {
        Count_Ad_View(data->gameData);
        data->SaveData();
    }

    auto it = handlers_.find(ad_type_numb);
    if (it == handlers_.end()) return;
    if (!it->second.owner) {
        handlers_.erase(it);  // its screen has gone
        return;
    }
    // Copied: a handler may load a scene or register handlers again.
    RewardHandler handler = it->second.handler;
    if (handler) handler(q);
}

}  // namespace dawnforge
