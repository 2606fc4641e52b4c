/*
 * Sends one coupon code at a time to the coupon server and turns the answer into a payment or an
 * error on the coupon panel. SendCoupon builds the signed body and starts the request; Update
 * polls the client, which brings the answer to Answered, and from there it goes through
 * HandleResult to GiveReward or FailReward. While pending_ is not 0 a request is running and a
 * second call is turned away. An address and a secret must be set, as Configure does, before a
 * code can go out.
 */
#include "lobby/coupons/coupon_manager.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "lobby/coupons/coupon_panel.h"
#include "lobby/shop/shop_screen.h"
#include "platform/config/settings.h"
#include "platform/crypto/crypto.h"
#include "platform/engine/engine.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "services/build_variant/build_variant_info.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

// Where dawnforge-server serves coupons, under its games address.
constexpr const char* kCouponPath = "/v1/coupon";

}  // namespace

CouponManager::CouponManager() = default;
// Defined here rather than in the header because destroying http_ needs the full HttpClient type,
// which the header only declares.
CouponManager::~CouponManager() = default;

void CouponManager::Awake() {
    RegisterInstance(this);
    // The application id the device reports, unless the settings name one.
    if (const BuildVariantInfo* vip = Service<BuildVariantInfo>();
        vip != nullptr && !vip->APPID.empty()) {
        appId = vip->APPID;
    }
    if (const Settings* s = engine().GetSystem<GameServices>().settings) Configure(*s);
}

void CouponManager::Configure(const Settings& settings) {
    std::string games = settings.Get("games_server_url", "");
    while (!games.empty() && games.back() == '/') games.pop_back();
    // The trailing slashes are gone by now, so the join with kCouponPath has a single slash. With
    // neither setting given, url stays empty and configured() is false.
    url = settings.Get("coupon_url", games.empty() ? "" : games + kCouponPath);
    // The current value is passed as the fallback, so a missing key keeps what is already there.
    // This is how the application id that Awake took from the device survives, and why Awake sets
    // it before calling Configure.
    secret = settings.Get("coupon_secret", secret);
    appId = settings.Get("app_id", appId);
    caFile = settings.Get("coupon_ca", settings.Get("games_server_ca", caFile));
}

bool CouponManager::configured() const {
    return IsWebAddress(url) && !secret.empty();
}

void CouponManager::Update() {
    if (http_) http_->Poll();
}

ShopScreen* CouponManager::shop() {
    return Shop != nullptr ? Shop : Service<ShopScreen>();
}

void CouponManager::UseCoupon(const std::string& userId, const std::string& coupon) {
    SendCoupon(userId, coupon);
}

void CouponManager::SendCoupon(const std::string& userId, const std::string& coupon) {
    if (busy()) return;  // the overlay blocks input until the answer; this is a second caller
    // The overlay opens before the configuration check, so both ways out must close it: the early
    // return below and Answered.
    if (ShopScreen* s = shop()) s->to_Loadidng_Start();
    if (!configured()) {
        if (ShopScreen* s = shop()) s->to_Loadidng_End();
        LogWarn("쿠폰 서버 오류: no coupon server is configured");
        FailReward("server");
        return;
    }
    // The client is made at the first send and then kept, so caFile and totalTimeoutMs must be set
    // before that; later changes do not reach it.
    if (!http_) {
        HttpOptions o;
        // Connecting may not outlast the whole request: a total of 3000 ms gives a connect limit
        // of 3000, the default 10000 gives 5000.
        o.connect_timeout_ms = std::min(kConnectTimeoutMs, totalTimeoutMs);
        o.total_timeout_ms = totalTimeoutMs;
        o.max_body_bytes = kMaxAnswerBytes;
        o.ca_file = caFile;
        http_ = std::make_unique<HttpClient>(o);
    }
    pending_ = http_->PostJsonAsync(url, BuildRequest(userId, coupon, appId, secret),
                                    [this](const HttpResponse& r) { Answered(r); });
}

void CouponManager::Answered(const HttpResponse& r) {
    // Cleared before the answer is handled, so busy() is already false when the panel reacts.
    pending_ = 0;
    if (ShopScreen* s = shop()) s->to_Loadidng_End();
    if (!r.ok) {
        LogWarn("쿠폰 서버 오류: " + r.error);
        FailReward("server");
        return;
    }
    LogInfo("서버 응답: " + r.body);
    HandleResult(ParseResponse(r.body));
}

void CouponManager::HandleResult(const std::optional<CouponResponse>& response) {
    if (!response) {
        LogError("응답 파싱 실패");
        FailReward("fail");
        return;
    }
    const std::string& result = response->result;
    if (result == "success") {
        LogInfo("쿠폰 성공! 보상: " + response->reward);
        GiveReward(response->reward);
        return;
    }
    struct Refusal {
        const char* result;
        const char* log;
    };
    static constexpr Refusal kRefusals[] = {
        {"already_used", "이미 사용한 쿠폰"}, {"sold_out", "쿠폰 수량 소진"},
        {"not_found", "쿠폰 없음"},           {"invalid_hash", "보안 오류 (해시 불일치)"},
        {"expired", "쿠폰 만료됨"},
    };
    // The matched word is also what the panel shows, so changing an entry changes the player's
    // message too.
    for (const Refusal& r : kRefusals) {
        if (result == r.result) {
            LogInfo(r.log);
            FailReward(r.result);
            return;
        }
    }
    LogInfo("알 수 없는 응답");
    // An empty result ends here as well, which is what ParseResponse gives when the field is
    // missing or not text.
    FailReward("unknown");
}

void CouponManager::GiveReward(const std::string& reward) {
    LogInfo("보상 지급 처리: " + reward);
    CouponPanel* panel = Service<CouponPanel>();
    // "12x" and an empty text give nothing here, while 0 and negative numbers are read and left
    // for CouponSucceed to drop.
    const std::optional<int> n = ReadReward(reward);
    if (!n) {
        // The server said yes but sent something we cannot pay: say so instead of nothing.
        LogWarn("coupon: the reward '" + reward + "' is not a whole number within " +
                std::to_string(kMaxReward));
        if (panel != nullptr) panel->CouponNotPaid(CouponPanel::kTextUnreadable);
        return;
    }
    if (panel != nullptr) panel->CouponSucceed(*n);
}

void CouponManager::FailReward(const std::string& string_error) {
    if (CouponPanel* panel = Service<CouponPanel>()) panel->CouponFailed(string_error);
}

std::string CouponManager::GenerateHash(const std::string& input) {
    return crypto::Sha256Hex(input);
}

std::string CouponManager::BuildRequest(const std::string& userId, const std::string& coupon,
                                        const std::string& appId, const std::string& secret) {
    nlohmann::ordered_json j;
    j["userId"] = userId;
    j["coupon"] = coupon;
    j["appId"] = appId;
    // The server has to join the same four texts in this order to get the same hash. The secret
    // goes into the hash but is not a field of the body.
    j["hash"] = GenerateHash(userId + coupon + appId + secret);
    // Text the player typed may not be valid UTF-8; replace rather than throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace dawnforge
