/*
 * Gives artifact draws, one or ten at a time, for silver keys, gold keys or a watched video. In
 * all handlers n is 0 for one draw and 1 for ten. A key draw checks room and keys, pays, fills the
 * bag through Draw and saves. A video draw only requests the video; the matching FinishVideoDraw
 * method draws as if for silver keys, restarts the wait in the offer clock and saves. DrawShops
 * links this page and the shop to each other.
 */
#include "equipment/draws/artifact_draw_page.h"

#include <string>
#include <vector>

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "services/clock/offer_clock.h"
#include "services/effects/effect_manager.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

constexpr float kVideoOneWait = 300.0f;
constexpr float kVideoTenWait = 3600.0f;

}  // namespace

ArtifactDrawPage::ArtifactDrawPage() {
    OnMessage<&ArtifactDrawPage::DrawWithSilverKeys>("BUY_ARTIPACT_SLIVER");
    OnMessage<&ArtifactDrawPage::DrawWithGoldKeys>("BUY_ARTIPACT_GOLD");
    OnMessage<&ArtifactDrawPage::DrawForVideo>("Buy_Sliver_Video");
    OnMessage<&ArtifactDrawPage::OpenArtifactScreen>("toartipack_inven_scene");
}

void ArtifactDrawPage::Awake() {
    RegisterInstance(this);
    ScreenController::Awake();
    engine().GetSystem<DrawShops>().artifact = this;
    // Keys gained or spent elsewhere change what can be paid here, so a wallet change redraws the
    // buttons.
    if (Data != nullptr) wallet_changes_ = Data->wallet().Listen([this] { SetPrice_Check_Btns(); });
}

void ArtifactDrawPage::Start() {
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        // Must be registered before a video is requested: DrawForVideo gives nothing itself, and
        // the draw happens in these handlers.
        ads->SetRewardHandler(kVideoOne, object().ref(), [this](int) { FinishVideoDrawOne(); });
        ads->SetRewardHandler(kVideoTen, object().ref(), [this](int) { FinishVideoDrawTen(); });
    }
    SetPrice_Check_Btns();
}

void ArtifactDrawPage::OnDestroy() {
    auto& links = engine().GetSystem<DrawShops>();
    // Cleared only while it still points here, because another page may have put itself there in
    // its own Awake.
    if (links.artifact == this) links.artifact = nullptr;
}

bool ArtifactDrawPage::HasRoom(int n) const {
    // Missing rules or record count as no room, so callers stop before they use either.
    return rules() != nullptr && Data != nullptr && rules()->HasRoomForArtifacts(n == 1);
}

void ArtifactDrawPage::DrawWithSilverKeys(int n) {
    if (!InputOpen() || n < 0 || n > 1) return;
    if (!HasRoom(n)) {
        if (EffectManager* fx = Service<EffectManager>()) fx->SYSMSG_FULLINVEN();
        return;
    }
    const int price = Price_SliverKey[static_cast<size_t>(n)];
    // Exactly the price is enough: 100 silver keys pay for one draw and leave 0, while ten draws
    // need 1000. Too few keys end the call silently.
    if (record().s_key < price) return;
    Data->wallet().Spend(Currency::kSilverKey, price);
    Draw(n, Keys::kSilver);
    SaveThroughShop();
}

void ArtifactDrawPage::DrawWithGoldKeys(int n) {
    if (!InputOpen() || n < 0 || n > 1) return;
    if (!HasRoom(n)) {
        if (EffectManager* fx = Service<EffectManager>()) fx->SYSMSG_FULLINVEN();
        return;
    }
    const int price = Price_GoldKey[static_cast<size_t>(n)];
    if (record().g_key < price) return;
    Data->wallet().Spend(Currency::kGoldKey, price);
    Draw(n, Keys::kGold);
    SaveThroughShop();
}

void ArtifactDrawPage::DrawForVideo(int n) {
    if (!InputOpen() || n < 0 || n > 1) return;
    // The wait is checked here too: a hidden button is not the only guard.
    const OfferClock* clock = Service<OfferClock>();
    // n 0 gives slot 4 and n 1 gives slot 5, used both as the index into Stream_On and as the
    // reward type.
    const int slot = n == 0 ? kVideoOne : kVideoTen;
    if (clock != nullptr && !clock->Stream_On[static_cast<size_t>(slot)]) return;
    if (!HasRoom(n)) {
        if (EffectManager* fx = Service<EffectManager>()) fx->SYSMSG_FULLINVEN();
        return;
    }
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        ads->RequestReward(slot, 0);
    }
}

void ArtifactDrawPage::FinishVideoDrawOne() {
    if (!HasRoom(0)) return;
    Draw(0, Keys::kSilver);
    // The wait starts only once the draw has been given, and before the save, which may copy the
    // timers to the record.
    if (OfferClock* clock = Service<OfferClock>()) {
        clock->Stream_Time[kVideoOne] = kVideoOneWait;
        clock->Stream_On[kVideoOne] = false;
    }
    SaveThroughShop();
}

void ArtifactDrawPage::FinishVideoDrawTen() {
    if (!HasRoom(1)) return;
    Draw(1, Keys::kSilver);
    if (OfferClock* clock = Service<OfferClock>()) {
        clock->Stream_Time[kVideoTen] = kVideoTenWait;
        clock->Stream_On[kVideoTen] = false;
    }
    SaveThroughShop();
}

// Each artifact goes to the then lowest empty slot; the room check before guarantees one.
void ArtifactDrawPage::Draw(int n, Keys keys) {
    GameData& r = record();
    std::vector<int> drawn;
    const int count = n == 1 ? 10 : 1;
    for (int k = 0; k < count; ++k) {
        // Asked again for each artifact, since the one just stored has taken its slot. With slots
        // 3 and 7 empty, the first goes to 3 and the second to 7.
        const int slot = rules()->FirstFreeArtifactSlot();
        const auto s = static_cast<size_t>(slot);
        // The rules answer slot 0 for a full bag as well: never overwrite it.
        if (s >= r.Artifact_Index.size() || r.Artifact_Index[s] != 0) break;
        const int index = keys == Keys::kSilver ? rules()->DrawArtifactForSilverKey()
                                                : rules()->DrawArtifactForGoldKey();
        r.Artifact_Index[s] = index;
        // The slot may still hold the level of an artifact that was there before.
        if (s < r.Artifact_Lv.size()) r.Artifact_Lv[s] = 0;
        if (index >= 0 && static_cast<size_t>(index) < r.Artifact_Book.size()) {
            r.Artifact_Book[static_cast<size_t>(index)] = true;
        }
        drawn.push_back(index);
    }
    EffectManager* fx = Service<EffectManager>();
    // The record is already filled at this point, so a missing effect manager costs only the popup
    // and the sound.
    if (fx == nullptr || drawn.empty()) return;
    if (count == 1) {
        fx->GET_ARTIFACT_1X(drawn[0]);
    } else {
        fx->GET_ARTIFACT_11X(drawn);
    }
    fx->AudioPlay_Success(0);
}

void ArtifactDrawPage::SaveThroughShop() {
    if (ShopSave* shop = engine().GetSystem<DrawShops>().shop) {
        shop->SaveData_Shop();
        return;
    }
    // The timers go into the record before it is written; the other way round a new wait would be
    // left out of this save.
    if (OfferClock* clock = Service<OfferClock>()) clock->CopyTimersToRecord();
    if (Data != nullptr) Data->SaveData();
    SetPrice_Check_Btns();
}

void ArtifactDrawPage::SetPrice_Check_Btns() {
    // Set again on each refresh, so changing only the initial values in the header would not last
    // past the first one.
    Price_SliverKey = {100, 1000};
    Price_GoldKey = {10, 100};
    Now_Sliver_Key = Data != nullptr ? record().s_key : 0;
    Now_Gold_Key = Data != nullptr ? record().g_key : 0;
    for (size_t i = 0; i < 2; ++i) {
        auto number = [this](int n) {
            return rules() != nullptr ? rules()->FormatAmount(n) : std::to_string(n);
        };
        if (Label_Price_SK[i] != nullptr) Label_Price_SK[i]->SetText(number(Price_SliverKey[i]));
        if (Label_Price_GK[i] != nullptr) Label_Price_GK[i]->SetText(number(Price_GoldKey[i]));
        // Dimming does not block the press; the key test in the draw handlers does.
        if (Sprite_Btn_Sliver[i] != nullptr) {
            Sprite_Btn_Sliver[i]->alpha = Now_Sliver_Key < Price_SliverKey[i] ? 0.5f : 1.0f;
        }
        if (Sprite_Btn_Gold[i] != nullptr) {
            Sprite_Btn_Gold[i]->alpha = Now_Gold_Key < Price_GoldKey[i] ? 0.5f : 1.0f;
        }
    }
}

void ArtifactDrawPage::OpenArtifactScreen() {
    if (!InputOpen()) return;
    if (EffectManager* fx = Service<EffectManager>()) fx->AudioPlay(0);
    engine().LoadScene("12_Artifact");
}

}  // namespace dawnforge
