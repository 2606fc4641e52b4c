/*
 * Runs the shop's timed video offers, the ticket purchase with gems and the counters beside them.
 * A tap arrives as the "toview_ads" message and is checked against the input lock, the slot and
 * its wait before a video is asked for; the reward handlers set in Awake pay out later. A payout
 * normally restarts the slot's wait in the shared clock and saves. Update redraws buttons and
 * labels from the clock and the game data each frame.
 */
#include "lobby/item_shop_script.h"

#include <string>

#include "lobby/draw_tb_manager.h"
#include "persistence/data_manager.h"
#include "persistence/game_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "rules/data_base_script.h"
#include "services/clock/data_stream_tkrv.h"
#include "services/effects/effect_manager.h"
#include "services/reward_video/full_ad_in_game_tkrv.h"
#include "services/session/state_manager.h"

namespace dawnforge {

namespace {

// Entry k of BTN_VIDEO, BTN_VIDEO_END and Label_Time belongs to clock slot kVideoSlots[k], so
// entry 1 reads clock slot 4. Keep this order in step with how those arrays are filled.
constexpr std::array<int, 3> kVideoSlots{1, 4, 5};

// Update comes here for many objects per frame, so SetActive is called only on a real change. Null
// entries are skipped, which lets a scene leave buttons unset.
void Show(GameObject* o, bool shown) {
    if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

// Without a clock every slot counts as ready, and Left gives 0. The slot must be a valid index.
bool Ready(int slot) {
    const DataStream_TKRV* clock = DataStream_TKRV::instance;
    return clock == nullptr || clock->Stream_On[static_cast<size_t>(slot)];
}

int Left(int slot) {
    const DataStream_TKRV* clock = DataStream_TKRV::instance;
    return clock != nullptr ? static_cast<int>(clock->Stream_Time[static_cast<size_t>(slot)]) : 0;
}

}  // namespace

ItemShop_Script::ItemShop_Script() {
    OnMessage<&ItemShop_Script::toview_ads>("toview_ads");
}

bool ItemShop_Script::Offered(int slot) {
    // The other slots are other screens' offers.
    return slot == kWeaponVideo || slot == kTicketVideo || slot == kTbVideo || slot == kTbVideo10;
}

void ItemShop_Script::Awake() {
    RegisterInstance(this);
    if (Data == nullptr) Data = Singleton<DataManager>::Instance(engine());
    engine().GetSystem<DrawShops>().shop = this;
    if (auto* ads = Singleton<FullAD_InGame_TKRV>::Instance(engine())) {
        for (int type : {1, 10}) {
            ads->Set_Reward_Handler(type, object().ref(), [this](int) { ViewViedeo_wp_end(); });
        }
        for (int type : {kTicketVideo, kTbVideo, kTbVideo10}) {
            ads->Set_Reward_Handler(type, object().ref(), [this, type](int) { toend_videw(type); });
        }
    }
    // The clock tells the shop when an offer's wait is over.
    if (DataStream_TKRV* clock = DataStream_TKRV::instance) {
        // Captures nothing and looks the instance up when called, because the clock may hold this
        // callback longer than one shop lives.
        clock->on_offer_ready = [](const std::string&) {
            if (ItemShop_Script::instance != nullptr) ItemShop_Script::instance->SetOffers();
        };
    }
}

void ItemShop_Script::OnDestroy() {
    auto& links = engine().GetSystem<DrawShops>();
    // Cleared only if the link still points here, so a shop that registered later keeps its own.
    if (links.shop == this) links.shop = nullptr;
}

void ItemShop_Script::Start() {
    SetOffers();
    SetTicket();
    SetTimers();
    SetScrolls();
}

void ItemShop_Script::Update() {
    SetOffers();
    SetTimers();
    SetScrolls();
    SetTicket();
}

bool ItemShop_Script::InputOpen() const {
    return State_Manager::instance == nullptr || State_Manager::instance->UI_ACTIVE;
}

void ItemShop_Script::SetOffers() {
    for (int i = 0; i < kSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        if (Btn_Ads_On[s] == nullptr) continue;
        Show(Btn_Ads_On[s], Ready(i));
        Show(Btn_Ads_Locked[s], !Ready(i));
    }
    for (size_t k = 0; k < kVideoSlots.size(); ++k) {
        Show(BTN_VIDEO[k], Ready(kVideoSlots[k]));
        Show(BTN_VIDEO_END[k], !Ready(kVideoSlots[k]));
    }
}

void ItemShop_Script::SetTimers() {
    const DataBaseScript* rules = DataBaseScript::instance;
    if (rules == nullptr) return;
    for (int i = 0; i < kSlots; ++i) {
        if (Label* l = Label_Ads_Time[static_cast<size_t>(i)])
            l->SetText(rules->SecondToTime_3(Left(i)));
    }
    for (size_t k = 0; k < kVideoSlots.size(); ++k) {
        if (Label_Time[k] != nullptr && !Ready(kVideoSlots[k])) {
            Label_Time[k]->SetText(rules->SecondToTime(Left(kVideoSlots[k])));
        }
    }
}

void ItemShop_Script::SetScrolls() {
    const DataBaseScript* rules = DataBaseScript::instance;
    if (rules == nullptr || Data == nullptr) return;
    const GameData& g = Data->gameData;
    const int counts[5] = {g.Scroll_Normal, g.Scroll_Magic, g.Scroll_Rare, g.Scroll_Unique,
                           g.Scroll_Legend};
    for (size_t i = 0; i < Label_Scroll.size(); ++i) {
        if (Label_Scroll[i] != nullptr)
            Label_Scroll[i]->SetText(rules->Get_String_Number_Gold(counts[i]));
    }
}

void ItemShop_Script::SetTicket() {
    // Without a clock the limit keeps its last value, 1 at first. TicketsFull compares the two
    // members set here, so code that decides on it must run SetTicket first. With 2 tickets of 3
    // the line reads "2 / 3" and the buy buttons show; at 3 the max buttons replace them.
    if (const DataStream_TKRV* clock = DataStream_TKRV::instance)
        Max_Ticket_1 = clock->Max_Ticket_BR;
    Now_Ticket_1 = Data != nullptr ? Data->gameData.Ticket_BossRaid : 0;
    const std::string line = std::to_string(Now_Ticket_1) + " / " + std::to_string(Max_Ticket_1);
    if (Label_Ticket != nullptr) Label_Ticket->SetText(line);
    if (Label_Ticket_Ads != nullptr) Label_Ticket_Ads->SetText(line);
    const bool full = TicketsFull();
    for (size_t i = 0; i < 2; ++i) {
        Show(Btn_Ticket_1_Buy[i], !full);
        Show(Btn_Ticket_1_Max[i], full);
    }
}

bool ItemShop_Script::TicketsFull() const {
    return Now_Ticket_1 >= Max_Ticket_1;
}

void ItemShop_Script::toview_ads(int numb_) {
    // Offered is tested before Ready because the number comes from a message and Ready uses it
    // directly as an array index.
    if (!InputOpen() || !Offered(numb_) || !Ready(numb_)) return;
    if (numb_ == kWeaponVideo) return ViewViedeo_wp();
    SetTicket();
    if (numb_ == kTicketVideo && TicketsFull()) return;
    if (auto* ads = Singleton<FullAD_InGame_TKRV>::Instance(engine())) {
        ads->Show_Video_Ads_Admob(numb_, 0);
    }
}

void ItemShop_Script::ViewViedeo_wp() {
    if (!InputOpen() || !Ready(kWeaponVideo)) return;
    WeaponDrawShop* draws = engine().GetSystem<DrawShops>().weapon;
    if (draws == nullptr) return;
    // Room is checked before the video starts, so nobody watches one for a draw that cannot be
    // stored. The refusal gives a sound and a message and leaves the wait untouched.
    if (!draws->Check_bool_Draw_11x()) {
        if (EffectManager* fx = EffectManager::instance) {
            fx->AudioPlay(2);
            fx->SYSMSG_FULLINVEN();
        }
        return;
    }
    if (auto* ads = Singleton<FullAD_InGame_TKRV>::Instance(engine())) {
        ads->Show_Video_Ads_Admob(kWeaponVideo, 0);
    }
}

void ItemShop_Script::ViewViedeo_wp_end() {
    WeaponDrawShop* draws = engine().GetSystem<DrawShops>().weapon;
    if (draws == nullptr) return;
    draws->BUY_WEAPON_VIDEO_10X();
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay(1);
    if (DataStream_TKRV* clock = DataStream_TKRV::instance) {
        clock->Stream_Time[kWeaponVideo] = kWait;
        clock->Stream_On[kWeaponVideo] = false;
    }
    SaveData_Shop();
}

void ItemShop_Script::toend_videw(int numb_) {
    if (numb_ < 0 || numb_ >= kSlots) return;
    DataStream_TKRV* clock = DataStream_TKRV::instance;
    if (numb_ == kTicketVideo && clock != nullptr) {
        // Counted afresh, since the stock may have changed while the video ran. At the limit no
        // ticket is added.
        SetTicket();
        if (!TicketsFull()) clock->Plus_Ticket(1);
    }
    if (numb_ == kTbVideo || numb_ == kTbVideo10) {
        if (Draw_Tb_Manager* tb = Draw_Tb_Manager::instance)
            tb->toGet_Tb(numb_ == kTbVideo ? 1 : 2);
    }
    if (clock != nullptr) {
        // Slot 6 waits 600 seconds, slot 7 waits 3600. Time and flag are set together, as the
        // buttons go by the flag and the labels show the time.
        clock->Stream_Time[static_cast<size_t>(numb_)] = numb_ == 7 ? kLongWait : kWait;
        clock->Stream_On[static_cast<size_t>(numb_)] = false;
    }
    SaveData_Shop();
    SetTicket();
}

void ItemShop_Script::BUY_TICKET_GEM() {
    if (!InputOpen() || Data == nullptr) return;
    SetTicket();
    // Both tests come before Minus_Gem, so a refused purchase costs nothing. Exactly 100 gems is
    // enough, 99 is not.
    if (TicketsFull() || Data->gameData.gem < kTicketGems) return;
    Data->Minus_Gem(kTicketGems);
    // The ticket is stored with its timer; Plus_Ticket saves the whole record.
    if (DataStream_TKRV* clock = DataStream_TKRV::instance) {
        clock->Plus_Ticket(1);
    } else {
        Data->gameData.Ticket_BossRaid += 1;
        Data->SaveData();
    }
    SetTicket();
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay(1);
}

void ItemShop_Script::SaveData_Shop() {
    if (DataStream_TKRV* clock = DataStream_TKRV::instance) clock->Save_Data_Time();
    if (Data != nullptr) Data->SaveData();
    // Redrawn at once, so the slot just used shows as locked without waiting for the next Update.
    // A linked artifact shop then refreshes its buttons too.
    SetOffers();
    if (ArtifactDrawShop* artifacts = engine().GetSystem<DrawShops>().artifact) {
        artifacts->SetPrice_Check_Btns();
    }
}

}  // namespace dawnforge
