/*
 * Sells artifact draws, one or ten at a time, for silver keys, gold keys or a watched video. Each
 * way in checks input, range and bag room, and the key purchases then take the price before Draw
 * fills the empty slots and Save stores the result. A video purchase is split: Buy_Sliver_Video
 * starts the video, and the reward handlers set in Start make the draw and begin the wait. In the
 * handlers n is 0 for one draw and 1 for ten, and it also indexes the prices and buttons.
 */
#include "equipment/artipact_shop.h"

#include <string>
#include <vector>

#include "persistence/data_manager.h"
#include "persistence/game_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/data_base_script.h"
#include "services/clock/data_stream_tkrv.h"
#include "services/effects/effect_manager.h"
#include "services/reward_video/full_ad_in_game_tkrv.h"
#include "services/session/state_manager.h"

namespace dawnforge {

namespace {

// Written to Stream_Time after a video draw; the wait for ten is twelve times that for one.
constexpr float kVideoOneWait = 300.0f;
constexpr float kVideoTenWait = 3600.0f;

}  // namespace

Artipact_Shop::Artipact_Shop() {
    OnMessage<&Artipact_Shop::BUY_ARTIPACT_SLIVER>("BUY_ARTIPACT_SLIVER");
    OnMessage<&Artipact_Shop::BUY_ARTIPACT_GOLD>("BUY_ARTIPACT_GOLD");
    OnMessage<&Artipact_Shop::Buy_Sliver_Video>("Buy_Sliver_Video");
    OnMessage<&Artipact_Shop::toartipack_inven_scene>("toartipack_inven_scene");
}

void Artipact_Shop::Awake() {
    RegisterInstance(this);
    if (Data == nullptr) Data = Singleton<DataManager>::Instance(engine());
    // Data and Rules set beforehand are kept; only empty ones are looked up.
    if (Rules == nullptr) Rules = DataBaseScript::instance;
    engine().GetSystem<DrawShops>().artifact = this;
}

void Artipact_Shop::Start() {
    // One handler per video slot, so the slot that was watched decides between one draw and ten.
    // The number passed to the handler is not used.
    if (auto* ads = Singleton<FullAD_InGame_TKRV>::Instance(engine())) {
        ads->Set_Reward_Handler(kVideoOne, object().ref(),
                                [this](int) { toEnd_Video_Artifact_1x(); });
        ads->Set_Reward_Handler(kVideoTen, object().ref(),
                                [this](int) { toEnd_Video_Artifact_10x(); });
    }
    SetPrice_Check_Btns();
}

void Artipact_Shop::OnDestroy() {
    auto& links = engine().GetSystem<DrawShops>();
    // Clears the link only if it still points here, so a shop that registered later is not
    // unlinked by the end of an older one.
    if (links.artifact == this) links.artifact = nullptr;
}

GameData* Artipact_Shop::Record() const {
    return Data != nullptr ? &Data->gameData : nullptr;
}

bool Artipact_Shop::InputOpen() const {
    return State_Manager::instance == nullptr || State_Manager::instance->UI_ACTIVE;
}

// Takes the same 0 or 1 as the handlers, not a number of artifacts. Missing rules or record count
// as no room, which also keeps Draw from running without them.
bool Artipact_Shop::HasRoom(int n) const {
    return Rules != nullptr && Record() != nullptr && Rules->Check_Bool_Can_Get_Artifact(n == 1);
}

void Artipact_Shop::BUY_ARTIPACT_SLIVER(int n) {
    GameData* r = Record();
    // The range check must come before the cast to size_t below, where a negative n would turn
    // into a huge index.
    if (!InputOpen() || r == nullptr || n < 0 || n > 1) return;
    if (!HasRoom(n)) {
        if (EffectManager* fx = EffectManager::instance) fx->SYSMSG_FULLINVEN();
        return;
    }
    const int price = Price_SliverKey[static_cast<size_t>(n)];
    // Ten draws cost 1000 silver keys, so 999 ends here with nothing taken or drawn. There is no
    // message; the button is already dimmed at that balance.
    if (r->s_key < price) return;
    Data->Minus_S_Key(price);
    Draw(n, Keys::kSilver);
    Save();
}

// Same steps as the silver purchase, with the gold price list, the gold balance and the gold draw
// table.
void Artipact_Shop::BUY_ARTIPACT_GOLD(int n) {
    GameData* r = Record();
    if (!InputOpen() || r == nullptr || n < 0 || n > 1) return;
    if (!HasRoom(n)) {
        if (EffectManager* fx = EffectManager::instance) fx->SYSMSG_FULLINVEN();
        return;
    }
    const int price = Price_GoldKey[static_cast<size_t>(n)];
    if (r->g_key < price) return;
    Data->Minus_G_Key(price);
    Draw(n, Keys::kGold);
    Save();
}

void Artipact_Shop::Buy_Sliver_Video(int n) {
    if (!InputOpen() || n < 0 || n > 1) return;
    // The wait is checked here too: a hidden button is not the only guard.
    const DataStream_TKRV* clock = DataStream_TKRV::instance;
    const int slot = n == 0 ? kVideoOne : kVideoTen;
    // Without a clock there is no wait to check and the video may start.
    if (clock != nullptr && !clock->Stream_On[static_cast<size_t>(slot)]) return;
    if (!HasRoom(n)) {
        if (EffectManager* fx = EffectManager::instance) fx->SYSMSG_FULLINVEN();
        return;
    }
    if (auto* ads = Singleton<FullAD_InGame_TKRV>::Instance(engine())) {
        ads->Show_Video_Ads_Admob(slot, 0);
    }
}

void Artipact_Shop::toEnd_Video_Artifact_1x() {
    // Room is checked again because the bag may have filled since the video was started. If it
    // has, nothing is drawn and no wait begins.
    if (!HasRoom(0)) return;
    Draw(0, Keys::kSilver);
    if (DataStream_TKRV* clock = DataStream_TKRV::instance) {
        clock->Stream_Time[kVideoOne] = kVideoOneWait;
        clock->Stream_On[kVideoOne] = false;
    }
    Save();
}

void Artipact_Shop::toEnd_Video_Artifact_10x() {
    if (!HasRoom(1)) return;
    Draw(1, Keys::kSilver);
    if (DataStream_TKRV* clock = DataStream_TKRV::instance) {
        // Time and flag are set together before Save, so the stored timers include the new wait.
        clock->Stream_Time[kVideoTen] = kVideoTenWait;
        clock->Stream_On[kVideoTen] = false;
    }
    Save();
}

// Each artifact goes to the then lowest empty slot; the room check before guarantees one.
void Artipact_Shop::Draw(int n, Keys keys) {
    GameData& r = *Record();
    std::vector<int> drawn;
    const int count = n == 1 ? 10 : 1;
    for (int k = 0; k < count; ++k) {
        const int slot = Rules->GetArtipactEmptyInvennum();
        // The cast also covers a negative answer, which becomes a huge number and fails the size
        // test below.
        const auto s = static_cast<size_t>(slot);
        // The rules answer slot 0 for a full bag as well: never overwrite it.
        if (s >= r.Artifact_Index.size() || r.Artifact_Index[s] != 0) break;
        const int index =
            keys == Keys::kSilver ? Rules->BUYARTIPACK_SLIVER() : Rules->BUYARTIPACK_GOLD();
        // Must be written before the next pass: the slot counts as empty until then, and the
        // search would offer it again.
        r.Artifact_Index[s] = index;
        if (s < r.Artifact_Lv.size()) r.Artifact_Lv[s] = 0;
        if (index >= 0 && static_cast<size_t>(index) < r.Artifact_Book.size()) {
            r.Artifact_Book[static_cast<size_t>(index)] = true;
        }
        drawn.push_back(index);
    }
    EffectManager* fx = EffectManager::instance;
    // After an early stop the artifacts already placed stay in the bag and are still shown; with
    // none placed there is no effect or sound.
    if (fx == nullptr || drawn.empty()) return;
    if (count == 1) {
        fx->GET_ARTIFACT_1X(drawn[0]);
    } else {
        fx->GET_ARTIFACT_11X(drawn);
    }
    fx->AudioPlay_Success(0);
}

void Artipact_Shop::Save() {
    // A registered shop takes over the whole save, and the steps below are skipped. Otherwise the
    // timers and the record are saved here, and the labels are refreshed to match the new balance.
    if (ShopSave* shop = engine().GetSystem<DrawShops>().shop) {
        shop->SaveData_Shop();
        return;
    }
    if (DataStream_TKRV* clock = DataStream_TKRV::instance) clock->Save_Data_Time();
    if (Data != nullptr) Data->SaveData();
    SetPrice_Check_Btns();
}

// Sets the prices the purchase handlers charge as well as the labels, so Start runs it before a
// purchase can be made.
void Artipact_Shop::SetPrice_Check_Btns() {
    Price_SliverKey = {100, 1000};
    Price_GoldKey = {10, 100};
    const GameData* r = Record();
    Now_Sliver_Key = r != nullptr ? r->s_key : 0;
    Now_Gold_Key = r != nullptr ? r->g_key : 0;
    for (size_t i = 0; i < 2; ++i) {
        auto number = [this](int n) {
            return Rules != nullptr ? Rules->Get_String_Number_Gold(n) : std::to_string(n);
        };
        if (Label_Price_SK[i] != nullptr) Label_Price_SK[i]->SetText(number(Price_SliverKey[i]));
        if (Label_Price_GK[i] != nullptr) Label_Price_GK[i]->SetText(number(Price_GoldKey[i]));
        if (Sprite_Btn_Sliver[i] != nullptr) {
            // Only the look changes: at 100 silver keys the single button is at full alpha and the
            // tenfold one at half.
            Sprite_Btn_Sliver[i]->alpha = Now_Sliver_Key < Price_SliverKey[i] ? 0.5f : 1.0f;
        }
        if (Sprite_Btn_Gold[i] != nullptr) {
            Sprite_Btn_Gold[i]->alpha = Now_Gold_Key < Price_GoldKey[i] ? 0.5f : 1.0f;
        }
    }
}

// Opens the scene run by Artifact_Script, which notes the scene it was entered from as the target
// of its back key.
void Artipact_Shop::toartipack_inven_scene() {
    if (!InputOpen()) return;
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay(0);
    engine().LoadScene("12_Artifact");
}

}  // namespace dawnforge
