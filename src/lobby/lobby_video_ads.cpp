/*
 * Ties one rewarded video to one lobby offer. Start reads the clock once to show or hide the offer
 * and registers the payout under kRewardType. When that reward is paid, View_Video_InLobby_end
 * adds and saves the gems, then restarts the cool-down and hides the offer.
 */
#include "lobby/lobby_video_ads.h"

#include <string>

#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "services/clock/data_stream_tkrv.h"
#include "services/effects/effect_manager.h"
#include "services/reward_video/full_ad_in_game_tkrv.h"

namespace dawnforge {

void VideoAds_InLobby::Start() {
    const DataStream_TKRV* clock = DataStream_TKRV::instance;
    // A missing clock counts as not ready, so the offer stays hidden.
    const bool ready = clock != nullptr && clock->Stream_On[kSlot];
    if (FREEGOLDOB != nullptr) FREEGOLDOB->SetActive(ready);
    if (Label_Gem != nullptr) Label_Gem->SetText("+" + std::to_string(GiveGem));
    if (auto* ads = Singleton<FullAD_InGame_TKRV>::Instance(engine())) {
        ads->Set_Reward_Handler(kRewardType, object().ref(),
                                [this](int) { View_Video_InLobby_end(); });
    }
}

void VideoAds_InLobby::View_Video_InLobby_end() {
    DataManager* data = Singleton<DataManager>::Instance(engine());
    // Without the data manager nothing is paid, so the cool-down is not started either.
    if (data == nullptr) return;
    data->Plus_Gem(GiveGem);
    data->SaveData();
    if (EffectManager* fx = EffectManager::instance) {
        fx->SystemMessage_gem("+" + std::to_string(GiveGem));
        fx->AudioPlay(1);
    }
    if (DataStream_TKRV* clock = DataStream_TKRV::instance) {
        clock->Stream_Time[kSlot] = kCooldownSeconds;
        clock->Stream_On[kSlot] = false;
        clock->Save_Data_Time();
    }
    if (FREEGOLDOB != nullptr) FREEGOLDOB->SetActive(false);
}

}  // namespace dawnforge
