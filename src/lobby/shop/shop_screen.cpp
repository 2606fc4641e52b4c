/*
 * Runs the shop screen: four selector numbers decide which page of each group shows, and the tab
 * messages change them through Select, which applies the layout again. Start reads the numbers
 * from the preferences, and a one-time hint or a fixed tab can override them. Purchases and
 * rewards change the wallet first, then save, and the gold offers' brightness follows the gems
 * held. The free-gem offer keeps its state in the shared OfferClock, so Update compares the
 * buttons with it on each frame. While the loading cover is up the input gate is closed, and the
 * tabs, the offers and the way back to the lobby do nothing.
 */
#include "lobby/shop/shop_screen.h"

#include <algorithm>
#include <string>

#include "lobby/navigation/scene_link_button.h"
#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "services/build_variant/build_variant_info.h"
#include "services/clock/local_date_time.h"
#include "services/clock/network_clock.h"
#include "services/clock/offer_clock.h"
#include "services/consent/consent_services.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/game_services.h"
#include "services/session/player_frame_rate.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0x7ee07e);
constexpr UiColor kTabOff = UiColor::Hex(0xffffff, 0.25f);
// The longest wait, in seconds, that GetReward_Reset leaves on an offer.
constexpr float kResetSeconds = 20.0f;
// Dividing a tick count by this gives a whole day number; GetReward_Reset compares days that way.
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Lights the tab of the page really shown, not of the one asked for: with pages {A, null, C} and
// chosen 1, page 0 opens and tab 0 turns green. With no page at all PageShown gives -1, which
// matches no index, so every tab goes dim. Pages and tabs are walked separately because their
// lists may differ in length.
void ShowPages(const std::vector<GameObject*>& pages, const std::vector<Sprite*>& tabs,
               int chosen) {
    const int shown = ShopScreen::PageShown(pages, chosen);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] != nullptr) pages[i]->SetActive(static_cast<int>(i) == shown);
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] != nullptr) tabs[i]->color = static_cast<int>(i) == shown ? kTabOn : kTabOff;
    }
}

std::string Number(int n) {
    const GameRules* rules = GameRules::instance;
    return rules != nullptr ? rules->FormatAmount(n) : std::to_string(n);
}

}  // namespace

ShopScreen::ShopScreen() {
    // These handlers are reached by name, so each string must stay equal to the message its button
    // sends.
    OnMessage<&ShopScreen::SelectTopBtn>("SelectTopBtn");
    OnMessage<&ShopScreen::SelectBtn>("SelectBtn");
    OnMessage<&ShopScreen::totap_1_itemshop>("totap_1_itemshop");
    OnMessage<&ShopScreen::totap_2_box>("totap_2_box");
    OnMessage<&ShopScreen::GetGold>("GetGold");
}

void ShopScreen::Awake() {
    RegisterInstance(this);
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
    ScreenController::Awake();
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        // The reward is paid in this callback, not when the video is requested; it has to be set
        // before ViewViedeo_gem can ask for one.
        ads->SetRewardHandler(0, object().ref(), [this](int) { ViewViedeo_gem_end(); });
    }
    // Keeps the offers' brightness right when gems change outside GetGold, for instance through
    // Get_Gem. The subscription is held in a member so that it lasts as long as the screen it
    // captures.
    if (Data != nullptr) wallet_changes_ = Data->wallet().Listen([this] { SetGoldOpacity(); });
}

// The order decides who wins: saved tabs first, then the item-shop hint, then the fixed top tab,
// and only then the layout. With "ITEMSHOP" at 2 the shop opens on top tab 1 and item page 2,
// whatever "SHOP" and "SHOP_1" hold.
void ShopScreen::Start() {
    if (Prefs != nullptr) {
        State_Shop_All = Prefs->GetInt("SHOP");
        Shop_State = Prefs->GetInt("SHOP_0");
        Shop_State_1_Itemshop = Prefs->GetInt("SHOP_1");
        Shop_State_2_Box = Prefs->GetInt("SHOP_2");
    }
    // The item-shop buttons and the battle's potion button name a page of the item shop
    // ("ITEMSHOP", numbered like "SHOP_1"): a one-time hint, so the tab buttons' keys win later.
    if (Prefs != nullptr && Prefs->HasKey("ITEMSHOP")) {
        State_Shop_All = 1;
        Shop_State_1_Itemshop = Prefs->GetInt("ITEMSHOP");
        Prefs->DeleteKey("ITEMSHOP");
    }
    // Comes last so that a scene with a fixed tab beats both the saved tab and the hint; -1 leaves
    // them as they are.
    if (Fixed_Top_Tab >= 0) State_Shop_All = Fixed_Top_Tab;
    SetLayout();
    for (int i = 0; i < 4; ++i) {
        if (Label_GoldBuy[static_cast<size_t>(i)] != nullptr) {
            // The caption is made from the same BUYGOLD entry that GetGold pays out, so the two
            // cannot drift apart.
            Label_GoldBuy[static_cast<size_t>(i)]->SetText(
                "+" + Number(BUYGOLD[static_cast<size_t>(i)]) + "G");
        }
    }
    if (PlayerFrameRate* frames = Service<PlayerFrameRate>()) frames->ApplyFrameRate();
    SetFreeGem();
    SetGoldOpacity();
    if (BTN_YOUTUBE != nullptr) {
        const BuildVariantInfo* vip = Service<BuildVariantInfo>();
        const std::string url = vip != nullptr && !vip->URL_YOUTUBE.empty()
                                    ? vip->URL_YOUTUBE
                                    : engine().GetSystem<ConsentServices>().video_url;
        // Hidden when neither source has an address. The choice between the two sources is made
        // again in toyoutube and has to stay the same there.
        BTN_YOUTUBE->SetActive(!url.empty());
    }
}

void ShopScreen::Update() {
    const OfferClock* clock = Service<OfferClock>();
    if (clock == nullptr) return;
    const bool ready = clock->Stream_On[kFreeGemSlot];
    // The clock marks the slot ready on its own; the offer follows it here.
    if (!BTN_VIDEO.empty() && BTN_VIDEO[0] != nullptr && BTN_VIDEO[0]->activeSelf() != ready) {
        // Reached only when the button disagrees with the clock, so the objects are not switched
        // on every frame.
        SetFreeGem();
    }
    if (!ready && !Label_Time.empty() && Label_Time[0] != nullptr) {
        // The cast drops the fraction: 59.9 seconds left counts as 59.
        const int left = static_cast<int>(clock->Stream_Time[kFreeGemSlot]);
        const GameRules* rules = Service<GameRules>();
        Label_Time[0]->SetText(rules != nullptr ? rules->FormatMinutesSeconds(left) : "");
    }
}

// Tests for a negative number before the cast to size_t, which would turn -1 into a huge index.
// For pages {null, B} and chosen 0 the result is 1; an empty list or one of only nulls gives -1.
int ShopScreen::PageShown(const std::vector<GameObject*>& pages, int chosen) {
    if (chosen >= 0 && static_cast<size_t>(chosen) < pages.size() &&
        pages[static_cast<size_t>(chosen)] != nullptr) {
        return chosen;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] != nullptr) return static_cast<int>(i);
    }
    return -1;
}

// Works from the fields alone, so it can be called again after any change. The inner groups are
// set even while their top page is hidden, so they are already right when it opens.
void ShopScreen::SetLayout() {
    if (UI_ALL_NORMAL != nullptr) UI_ALL_NORMAL->SetActive(cover == Cover::kNone);
    if (UI_ALL_LOADING != nullptr) UI_ALL_LOADING->SetActive(cover == Cover::kLoading);
    ShowPages(UI_INVEN_SHOP_ALL, Sprite_Inven_Shop_All, State_Shop_All);
    ShowPages(UI_SHOP, SPRITE_BTN, Shop_State);
    ShowPages(UI_1_ITEMSHOP, SPRITE_1_ITEMSHOP_BTN, Shop_State_1_Itemshop);
    ShowPages(UI_2_BOX, SPRITE_2_BOX_BTN, Shop_State_2_Box);
}

// Takes the field by reference so the four tab handlers share one path. The number needs no range
// check, since PageShown falls back to an existing page. The choice lives in the field only and is
// not written to the preferences here.
void ShopScreen::Select(int& field, int numb_) {
    if (!InputOpen()) return;
    field = numb_;
    SetLayout();
    if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void ShopScreen::SelectTopBtn(int numb_) {
    Select(State_Shop_All, numb_);
}
void ShopScreen::SelectBtn(int numb_) {
    Select(Shop_State, numb_);
}
void ShopScreen::totap_1_itemshop(int numb_) {
    Select(Shop_State_1_Itemshop, numb_);
}
void ShopScreen::totap_2_box(int numb_) {
    Select(Shop_State_2_Box, numb_);
}

// Without a clock the request goes through, in line with SetFreeGem, which then shows the offer as
// ready.
void ShopScreen::ViewViedeo_gem() {
    if (!InputOpen()) return;
    const OfferClock* clock = Service<OfferClock>();
    if (clock != nullptr && !clock->Stream_On[kFreeGemSlot]) return;  // still waiting
    if (auto* ads = engine().EnsureService<RewardVideoService>()) {
        ads->RequestReward(0, 0);
    }
}

void ShopScreen::ViewViedeo_gem_end() {
    if (Data == nullptr) return;
    Data->wallet().Gain(Currency::kGem, kFreeGems);
    if (OfferClock* clock = Service<OfferClock>()) {
        // 600 seconds, so the next free video is ten minutes away. The timers go to the record
        // before SaveData, so the gems and the new wait are saved together.
        clock->Stream_Time[kFreeGemSlot] = kFreeGemWait;
        clock->Stream_On[kFreeGemSlot] = false;
        clock->CopyTimersToRecord();
    }
    Data->SaveData();
    if (EffectManager* fx = Fx()) {
        fx->SystemMessage_gem("+" + std::to_string(kFreeGems));
        fx->AudioPlay(1);
    }
    SetFreeGem();
}

void ShopScreen::SetFreeGem() {
    const OfferClock* clock = Service<OfferClock>();
    const bool ready = clock == nullptr || clock->Stream_On[kFreeGemSlot];
    if (!BTN_VIDEO.empty() && BTN_VIDEO[0] != nullptr) BTN_VIDEO[0]->SetActive(ready);
    if (!BTN_VIDEO_END.empty() && BTN_VIDEO_END[0] != nullptr) BTN_VIDEO_END[0]->SetActive(!ready);
}

void ShopScreen::GetGold(int gold_num) {
    // The range test must precede the cast and the array reads below, because the number comes in
    // from a message.
    if (!InputOpen() || Data == nullptr || gold_num < 0 || gold_num >= 4) return;
    const auto i = static_cast<size_t>(gold_num);
    // Nothing is spent or saved when the gems fall short. Exactly enough is accepted: offer 1
    // takes 100 gems and gives 60000 gold.
    if (Data->gameData.gem < kGoldOfferGems[i]) {
        if (EffectManager* fx = Fx()) fx->AudioPlay(2);
        SetGoldOpacity();
        return;
    }
    // Both halves of the trade are done before the single save, so no save from here holds the
    // payment without the gold.
    Data->wallet().Spend(Currency::kGem, kGoldOfferGems[i]);
    Data->wallet().Gain(Currency::kGold, BUYGOLD[i]);
    Data->SaveData();
    if (EffectManager* fx = Fx()) {
        fx->SystemMessage_gold("+" + Number(BUYGOLD[i]));
        fx->AudioPlay(1);
    }
    SetGoldOpacity();
}

// Without game data the gems count as 0 and all four offers are dimmed. With 150 gems the offers
// at 20 and 100 are bright, those at 500 and 1000 faint. Only the look changes; GetGold does its
// own check.
void ShopScreen::SetGoldOpacity() {
    const int gems = Data != nullptr ? Data->gameData.gem : 0;
    for (size_t i = 0; i < 4; ++i) {
        if (Sprite_GoldBuy[i] != nullptr) {
            Sprite_GoldBuy[i]->alpha = gems < kGoldOfferGems[i] ? 0.35f : 1.0f;
        }
    }
}

// Must be paired with to_Loadidng_End, which opens the gate again; until then every handler that
// asks InputOpen returns at once.
void ShopScreen::to_Loadidng_Start() {
    SetInputGate(false);
    cover = Cover::kLoading;
    SetLayout();
}

void ShopScreen::to_Loadidng_End() {
    SetInputGate(true);
    cover = Cover::kNone;
    SetLayout();
}

// Does not ask InputOpen, so a reward is still paid while the loading cover has the gate closed.
void ShopScreen::Get_Gem(int numb_) {
    if (Data == nullptr) return;
    Data->wallet().Gain(Currency::kGem, numb_);
    if (EffectManager* fx = Fx()) fx->SystemMessage_gem("+" + std::to_string(numb_));
    Data->SaveData();
    if (EffectManager* fx = Fx()) fx->AudioPlay(1);
}

void ShopScreen::Get_GoldKey(int key_numb_) {
    if (Data == nullptr) return;
    Data->wallet().Gain(Currency::kGoldKey, key_numb_);
    Data->SaveData();
    if (EffectManager* fx = Fx()) {
        fx->AudioPlay(1);
        fx->SystemMessage(engine().GetSystem<Localization>().Text(291), 1);
    }
}

void ShopScreen::Get_SilverKey(int key_numb_) {
    if (Data == nullptr) return;
    Data->wallet().Gain(Currency::kSilverKey, key_numb_);
    Data->SaveData();
    if (EffectManager* fx = Fx()) {
        fx->AudioPlay(1);
        fx->SystemMessage(engine().GetSystem<Localization>().Text(291), 1);
    }
}

void ShopScreen::GetReward_Reset() {
    if (Data == nullptr) return;
    // Only waits get shorter: an offer that is ready stays ready, and a wait already under
    // the reset's is not lengthened.
    if (OfferClock* clock = Service<OfferClock>()) {
        for (size_t i = 0; i < clock->Stream_Time.size(); ++i) {
            if (!clock->Stream_On[i]) {
                // With the 20 second limit a wait of 400 becomes 20 and a wait of 12 stays 12.
                clock->Stream_Time[i] = std::min(clock->Stream_Time[i], kResetSeconds);
            }
        }
        clock->Stream_Time_Ticket_Br = std::min(clock->Stream_Time_Ticket_Br, kResetSeconds);
        clock->CopyTimersToRecord();
        if (Data->gameData.Stream_Time_Ticket.size() > 1) {
            // Shortened in the record directly, after the copy above, so this is the last write to
            // it before the save.
            Data->gameData.Stream_Time_Ticket[1] =
                std::min(Data->gameData.Stream_Time_Ticket[1], kResetSeconds);
        }
    }
    // The check-in's reference moves to now only when today's reward is taken already:
    // moving it while a reward waits would take that day's reward away.
    if (NetworkClock* net = Service<NetworkClock>()) {
        const int64_t now = net->TrustedNowTicks();
        // A reference into the record, so the assignment below is what SaveData stores.
        int64_t& ref = Data->gameData.Saved_7_Day_Time_long;
        // Compares whole days: a reference on day 100 moves when now is on day 100 too, while one
        // on day 99 is left alone. A time of 0 or less and a reference still at 0 change nothing.
        if (now > 0 && ref != 0 && ref / kTicksPerDay >= now / kTicksPerDay) ref = now;
    }
    Data->SaveData();
    if (EffectManager* fx = Fx()) fx->AudioPlay_Success(0);
}

void ShopScreen::toyoutube() {
    if (EffectManager* fx = Fx()) fx->AudioPlay(0);
    const BuildVariantInfo* vip = Service<BuildVariantInfo>();
    const ConsentServices& s = engine().GetSystem<ConsentServices>();
    const std::string url =
        vip != nullptr && !vip->URL_YOUTUBE.empty() ? vip->URL_YOUTUBE : s.video_url;
    if (url.empty()) return;
    // A missing opener and a failed attempt end in the same log line; the player stays in the shop
    // either way.
    if (s.opener == nullptr || !s.opener->Open(url)) LogWarn("shop: could not open " + url);
}

void ShopScreen::tomain() {
    if (!InputOpen()) return;
    if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
    engine().LoadScene("3_Lobby");
}

}  // namespace dawnforge
