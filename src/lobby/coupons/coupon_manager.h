#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "rules/coupon_rewards.h"

namespace dawnforge {

class HttpClient;
class Settings;
class ShopScreen;
struct HttpResponse;

// What the coupon server answers: a result word and the reward, both as text.
struct CouponResponse {
    std::string result;
    std::string reward;
};

// The coupon tab's link to the coupon server: one signed JSON request per code, sent
// without blocking a frame; the answer is read on the engine's thread (Update) and paid or
// reported through the shop and the coupon panel.
class CouponManager : public Component, public ScreenSingleton<CouponManager> {
  public:
    static constexpr size_t kMaxCodeChars = 32;
    // Coupon answers are a few dozen bytes: anything much larger is not the coupon server.
    static constexpr size_t kMaxAnswerBytes = 4096;
    static constexpr long kConnectTimeoutMs = 5'000;
    static constexpr long kTotalTimeoutMs = 10'000;
    // Gems beyond this from one coupon are taken for a broken answer, not a gift.
    static constexpr int64_t kMaxReward = coupon_rewards::kMaxGems;

    std::string url;     // the coupon endpoint
    std::string secret;  // shared with the server; never logged
    std::string appId = "APPID AUTO";
    std::string caFile;  // authorities to trust beyond the system's
    long totalTimeoutMs = kTotalTimeoutMs;

    // --- wiring (empty ones come from the engine)
    ShopScreen* Shop = nullptr;

    CouponManager();
    ~CouponManager() override;
    void Awake() override;
    void Update() override;

    // `coupon_url` (else the coupon endpoint of `games_server_url`), `coupon_secret`,
    // `app_id` (else the device's application id), `coupon_ca` (else `games_server_ca`).
    void Configure(const Settings& settings);

    void UseCoupon(const std::string& userId, const std::string& coupon);
    void SendCoupon(const std::string& userId, const std::string& coupon);
    void HandleResult(const std::optional<CouponResponse>& response);
    void GiveReward(const std::string& reward);
    void FailReward(const std::string& string_error);
    bool busy() const { return pending_ != 0; }
    // A coupon server to ask: an http(s) address and the secret to sign with.
    bool configured() const;

    static std::string GenerateHash(const std::string& input);
    // The request body: userId, coupon, appId and hash, in that order.
    static std::string BuildRequest(const std::string& userId, const std::string& coupon,
                                    const std::string& appId, const std::string& secret);
    // Nothing when the body is not a JSON object.
    static std::optional<CouponResponse> ParseResponse(const std::string& body);
    // The reward as a whole number within kMaxReward either way (0 or less pays nothing);
    // nothing otherwise.
    static std::optional<int> ReadReward(const std::string& reward);

  private:
    void Answered(const HttpResponse& r);
    ShopScreen* shop();

    std::unique_ptr<HttpClient> http_;
    uint64_t pending_ = 0;
};

}  // namespace dawnforge
