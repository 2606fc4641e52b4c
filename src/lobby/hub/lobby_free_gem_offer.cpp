/*
 * Wires the free-gem button to the reward video service and pays out when a reward arrives. Start
 * shows the button only if the clock marks its slot ready, then registers the handler that pays
 * the gems, restarts the cool-down and hides the button.
 */
#include "lobby/hub/lobby_free_gem_offer.h"

#include <string>

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "services/clock/offer_clock.h"
#include "services/effects/effect_manager.h"
#include "services/reward_video/reward_video_service.h"

namespace dawnforge {

void LobbyFreeGemOffer::Start() {
    const OfferClock* clock = Service<OfferClock>();
    const bool ready = clock != nullptr && clock->Stream_On[kSlot];
    if (FREEGOLDOB != nullptr) FREEGOLDOB->SetActive(ready);
    if (Label_Gem != nullptr) Label_Gem->SetText("+" + std::to_string(GiveGem));
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        // The object's reference goes along with the handler because the lambda uses this
        // component through its captured pointer.
        ads->SetRewardHandler(kRewardType, object().ref(),
                              [this](int) { View_Video_InLobby_end(); });
    }
}

void LobbyFreeGemOffer::View_Video_InLobby_end() {
    RecordService* data = engine().EnsureService<RecordService>();
    if (data == nullptr) return;
    data->wallet().Gain(Currency::kGem, GiveGem);
    data->SaveData();
    if (EffectManager* fx = Service<EffectManager>()) {
        fx->SystemMessage_gem("+" + std::to_string(GiveGem));
        fx->AudioPlay(1);
    }
    if (OfferClock* clock = Service<OfferClock>()) {
        clock->Stream_Time[kSlot] = kCooldownSeconds;
        // Time and ready flag change together; Start reads the flag, not the time, to decide on
        // showing the button.
        clock->Stream_On[kSlot] = false;
        clock->CopyTimersToRecord();
    }
    if (FREEGOLDOB != nullptr) FREEGOLDOB->SetActive(false);
}

}  // namespace dawnforge
