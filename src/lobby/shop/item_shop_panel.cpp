/*
 * Runs the shop's video offers and its ticket purchase, and keeps their buttons, countdowns and
 * counts current. A press passes the checks in toview_ads, which requests a video; the handlers
 * registered in Awake then pay the reward, start the slot's wait on the OfferClock and save. The
 * clock's Stream_On and Stream_Time, indexed by slot, are the shared state that both the checks
 * and the display read. Ticket decisions depend on the cached Now_Ticket_1 and Max_Ticket_1, so
 * SetTicket has to run before TicketsFull is asked.
 */
#include "lobby/shop/item_shop_panel.h"

#include <string>

#include "lobby/totem_draw/totem_draw_panel.h"
#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "services/clock/offer_clock.h"
#include "services/effects/effect_manager.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

// Position k here ties a slot to BTN_VIDEO[k], BTN_VIDEO_END[k] and Label_Time[k]: k = 1 is slot
// 4. Reordering it means reordering those arrays too.
constexpr std::array<int, 3> kVideoSlots{1, 4, 5};

// Without a clock each slot counts as ready and Left gives 0, so offers stay open.
bool Ready(int slot) {
    const OfferClock* clock = OfferClock::instance;
    return clock == nullptr || clock->Stream_On[static_cast<size_t>(slot)];
}

int Left(int slot) {
    const OfferClock* clock = OfferClock::instance;
    return clock != nullptr ? static_cast<int>(clock->Stream_Time[static_cast<size_t>(slot)]) : 0;
}

}  // namespace

ItemShopPanel::ItemShopPanel() {
    OnMessage<&ItemShopPanel::toview_ads>("toview_ads");
}

bool ItemShopPanel::Offered(int slot) {
    // The other slots are other screens' offers.
    return slot == kWeaponVideo || slot == kTicketVideo || slot == kTotemVideo ||
           slot == kTotemVideoTen;
}

void ItemShopPanel::Awake() {
    RegisterInstance(this);
    ScreenController::Awake();
    // Publishes the panel to the other draw shops; the same DrawShops system supplies the weapon
    // shop used below.
    engine().GetSystem<DrawShops>().shop = this;
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        for (int type : {1, 10}) {
            ads->SetRewardHandler(type, object().ref(), [this](int) { ViewViedeo_wp_end(); });
        }
        for (int type : {kTicketVideo, kTotemVideo, kTotemVideoTen}) {
            // The handler ignores its own argument, so the captured type is what tells toend_videw
            // which slot to pay.
            ads->SetRewardHandler(type, object().ref(), [this, type](int) { toend_videw(type); });
        }
    }
    // The clock tells the shop when an offer's wait is over.
    if (OfferClock* clock = Service<OfferClock>()) {
        // Captures nothing and looks the panel up when called, so a call that finds no panel does
        // nothing.
        clock->on_offer_ready = [](const std::string&) {
            if (ItemShopPanel::instance != nullptr) ItemShopPanel::instance->SetOffers();
        };
    }
}

void ItemShopPanel::OnDestroy() {
    auto& links = engine().GetSystem<DrawShops>();
    // Clears the link only if it still points here, so a panel that registered later keeps its
    // own.
    if (links.shop == this) links.shop = nullptr;
}

void ItemShopPanel::Start() {
    SetOffers();
    SetTicket();
    SetTimers();
    SetScrolls();
}

// Polls instead of waiting for events, so countdowns and counts changed by other screens show up
// at the next update.
void ItemShopPanel::Update() {
    SetOffers();
    SetTimers();
    SetScrolls();
    SetTicket();
}

void ItemShopPanel::SetOffers() {
    for (int i = 0; i < kSlots; ++i) {
        const auto s = static_cast<size_t>(i);
        // A slot without an open button is skipped whole, which leaves its locked button untouched
        // as well.
        if (Btn_Ads_On[s] == nullptr) continue;
        ui::Show(Btn_Ads_On[s], Ready(i));
        ui::Show(Btn_Ads_Locked[s], !Ready(i));
    }
    for (size_t k = 0; k < kVideoSlots.size(); ++k) {
        ui::Show(BTN_VIDEO[k], Ready(kVideoSlots[k]));
        ui::Show(BTN_VIDEO_END[k], !Ready(kVideoSlots[k]));
    }
}

void ItemShopPanel::SetTimers() {
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr) return;
    for (int i = 0; i < kSlots; ++i) {
        if (Label* l = Label_Ads_Time[static_cast<size_t>(i)])
            l->SetText(rules->FormatHoursMinutesSeconds(Left(i)));
    }
    for (size_t k = 0; k < kVideoSlots.size(); ++k) {
        // These labels are written only while the slot waits, unlike the ones above, which are
        // rewritten even when the offer is ready.
        if (Label_Time[k] != nullptr && !Ready(kVideoSlots[k])) {
            Label_Time[k]->SetText(rules->FormatMinutesSeconds(Left(kVideoSlots[k])));
        }
    }
}

void ItemShopPanel::SetScrolls() {
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr || Data == nullptr) return;
    const GameData& g = Data->gameData;
    const int counts[5] = {g.Scroll_Normal, g.Scroll_Magic, g.Scroll_Rare, g.Scroll_Unique,
                           g.Scroll_Legend};
    for (size_t i = 0; i < Label_Scroll.size(); ++i) {
        if (Label_Scroll[i] != nullptr) Label_Scroll[i]->SetText(rules->FormatAmount(counts[i]));
    }
}

void ItemShopPanel::SetTicket() {
    // Without a clock the maximum keeps its previous value, while the held count is always read
    // afresh and is 0 without a record.
    if (const OfferClock* clock = Service<OfferClock>()) Max_Ticket_1 = clock->Max_Ticket_BR;
    Now_Ticket_1 = Data != nullptr ? Data->gameData.Ticket_BossRaid : 0;
    const std::string line = std::to_string(Now_Ticket_1) + " / " + std::to_string(Max_Ticket_1);
    if (Label_Ticket != nullptr) Label_Ticket->SetText(line);
    if (Label_Ticket_Ads != nullptr) Label_Ticket_Ads->SetText(line);
    const bool full = TicketsFull();
    for (size_t i = 0; i < 2; ++i) {
        ui::Show(Btn_Ticket_1_Buy[i], !full);
        ui::Show(Btn_Ticket_1_Max[i], full);
    }
}

bool ItemShopPanel::TicketsFull() const {
    return Now_Ticket_1 >= Max_Ticket_1;
}

void ItemShopPanel::toview_ads(int numb_) {
    // The slot number comes from the button's message. Offered must come before Ready, because
    // Ready uses the number as an array index without a range check.
    if (!InputOpen() || !Offered(numb_) || !Ready(numb_)) return;
    // The weapon offer leaves here because it needs an inventory check that the other slots do
    // not.
    if (numb_ == kWeaponVideo) return ViewViedeo_wp();
    SetTicket();
    if (numb_ == kTicketVideo && TicketsFull()) return;
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        ads->RequestReward(numb_, 0);
    }
}

void ItemShopPanel::ViewViedeo_wp() {
    if (!InputOpen() || !Ready(kWeaponVideo)) return;
    WeaponDrawShop* draws = engine().GetSystem<DrawShops>().weapon;
    if (draws == nullptr) return;
    // Checked before the video is requested, so a player without room gets the message instead of
    // watching for a reward that has no place to go.
    if (!draws->Check_bool_Draw_11x()) {
        if (EffectManager* fx = Service<EffectManager>()) {
            fx->AudioPlay(2);
            fx->SYSMSG_FULLINVEN();
        }
        return;
    }
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        ads->RequestReward(kWeaponVideo, 0);
    }
}

// Without a weapon shop nothing is paid, and the slot's wait does not start either.
void ItemShopPanel::ViewViedeo_wp_end() {
    WeaponDrawShop* draws = engine().GetSystem<DrawShops>().weapon;
    if (draws == nullptr) return;
    draws->BUY_WEAPON_VIDEO_10X();
    if (EffectManager* fx = Service<EffectManager>()) fx->AudioPlay(1);
    if (OfferClock* clock = Service<OfferClock>()) {
        clock->Stream_Time[kWeaponVideo] = kWait;
        clock->Stream_On[kWeaponVideo] = false;
    }
    SaveData_Shop();
}

void ItemShopPanel::toend_videw(int numb_) {
    // The number indexes the clock's arrays below, so anything outside 0..kSlots-1 is dropped
    // first.
    if (numb_ < 0 || numb_ >= kSlots) return;
    OfferClock* clock = Service<OfferClock>();
    if (numb_ == kTicketVideo && clock != nullptr) {
        // Counts again at payout, since tickets may have filled up after the request: 4 of 5 adds
        // one, 5 of 5 adds none.
        SetTicket();
        if (!TicketsFull()) clock->AddTickets(1);
    }
    if (numb_ == kTotemVideo || numb_ == kTotemVideoTen) {
        if (TotemDrawPanel* tb = Service<TotemDrawPanel>())
            tb->DrawFreeTotems(numb_ == kTotemVideo ? 1 : 2);
    }
    if (clock != nullptr) {
        // Slot 7 waits kLongWait and the other slots kWait. Both fields are set before
        // SaveData_Shop, which stores the timers and redraws the offers from them.
        clock->Stream_Time[static_cast<size_t>(numb_)] = numb_ == 7 ? kLongWait : kWait;
        clock->Stream_On[static_cast<size_t>(numb_)] = false;
    }
    SaveData_Shop();
    SetTicket();
}

void ItemShopPanel::BUY_TICKET_GEM() {
    if (!InputOpen() || Data == nullptr) return;
    SetTicket();
    // Both refusals come before the spending, so a full or too poor player loses no gems. Exactly
    // kTicketGems is enough.
    if (TicketsFull() || Data->gameData.gem < kTicketGems) return;
    Data->wallet().Spend(Currency::kGem, kTicketGems);
    // The ticket is stored with its timer; AddTickets saves the whole record.
    if (OfferClock* clock = Service<OfferClock>()) {
        clock->AddTickets(1);
    } else {
        // Without a clock the ticket is added to the record directly, so it has to be saved here.
        Data->gameData.Ticket_BossRaid += 1;
        Data->SaveData();
    }
    // Brings the labels and the buy or full buttons in line with the new count.
    SetTicket();
    if (EffectManager* fx = Service<EffectManager>()) fx->AudioPlay(1);
}

// The timers must be copied into the record before it is saved, or the stored record would still
// hold the old waits.
void ItemShopPanel::SaveData_Shop() {
    if (OfferClock* clock = Service<OfferClock>()) clock->CopyTimersToRecord();
    if (Data != nullptr) Data->SaveData();
    SetOffers();
}

}  // namespace dawnforge
