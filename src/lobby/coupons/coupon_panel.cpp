/*
 * Takes the code the player typed, hands it to the coupon manager and later carries out the
 * answer. toinput_coupon checks and sends; the manager calls back into CouponSucceed, CouponFailed
 * or CouponNotPaid once the outcome is known. Payment itself goes through the shop screen, and
 * messages and sounds through the effect manager.
 */
#include "lobby/coupons/coupon_panel.h"

#include "lobby/coupons/coupon_manager.h"
#include "lobby/shop/shop_screen.h"
#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"
#include "rules/coupon_rewards.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

constexpr int kErrorStyle = 2;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

CouponPanel::CouponPanel() {
    OnMessage<&CouponPanel::toinput_coupon>("toinput_coupon");
}

void CouponPanel::Awake() {
    RegisterInstance(this);
    ScreenController::Awake();
}

std::string CouponPanel::Trimmed(const std::string& s) {
    // b and e close in from both ends: " AB " has size 4, ends with b = 1 and e = 3, and yields
    // "AB". For blanks alone they meet and the result is empty.
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

void CouponPanel::toinput_coupon() {
    // The button sits under the loading overlay while a request runs.
    if (Service<SessionState>() != nullptr && !Service<SessionState>()->input_open) return;
    if (Input_UIINPUT == nullptr) return;
    const std::string code = Trimmed(Input_UIINPUT->text());
    if (code.empty()) return;
    CouponManager* coupons = Service<CouponManager>();
    if (coupons == nullptr) return;
    if (!coupons->configured()) {
        // Nothing to send to: say so, and leave the code for when a server is set up.
        CouponNotPaid(kTextNoServer);
        return;
    }
    // The name is sent empty when there is no record or no name has been chosen yet.
    const std::string player =
        Data != nullptr ? Data->gameData.playerName.value_or(std::string()) : std::string();
    coupons->UseCoupon(player, code);
    if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
    // The field is cleared last, after the code has been handed over; the earlier returns leave
    // the typed text alone.
    Reset_Text();
}

void CouponPanel::Reset_Text() {
    if (Input_UIINPUT != nullptr) Input_UIINPUT->SetText("");
}

void CouponPanel::CouponSucceed(int numb_) {
    ShopScreen* shop = Service<ShopScreen>();
    // Zero or less is a valid answer that pays nothing, so it ends without a message.
    if (numb_ <= 0) return;
    if (numb_ < coupon_rewards::kFirstGems) {
        // Numbered shop packages are not part of this game's shop (yet): tell the player
        // rather than take the coupon silently.
        LogWarn("coupon: reward " + std::to_string(numb_) + " names a shop package, paid as none");
        CouponNotPaid(kTextNoPackage);
        return;
    }
    if (shop == nullptr) return;
    // This number is a code, not an amount, so it must be caught before Get_Gem would pay it as
    // gems. It is tested after the kFirstGems limit and so has to lie at or above it.
    if (numb_ == coupon_rewards::kResetTimers) {
        shop->GetReward_Reset();
    } else {
        shop->Get_Gem(numb_);
    }
}

void CouponPanel::CouponFailed(const std::string& msg) {
    if (EffectManager* fx = Fx()) {
        // msg is the manager's untranslated word, so a used-up coupon reads "ERROR : sold_out".
        fx->SystemMessage("ERROR : " + msg, kErrorStyle);
        fx->AudioPlay_Error();
    }
}

void CouponPanel::CouponNotPaid(int text_id) {
    if (EffectManager* fx = Fx()) {
        fx->SystemMessage(engine().GetSystem<Localization>().Text(text_id), kErrorStyle);
        fx->AudioPlay_Error();
    }
}

}  // namespace dawnforge
