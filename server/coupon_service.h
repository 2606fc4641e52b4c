#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "games_api.h"

namespace dawnforge::server {

struct CouponOptions {
    std::string secret;               // shared with the game; the route is not served without one
    std::function<int64_t()> now_ms;  // the wall clock unless a test sets one
};

// The address the game posts its coupon requests to.
inline constexpr const char* kCouponPath = "/v1/coupon";

// The coupon endpoint: {"userId", "coupon", "appId", "hash"} in, {"result", "reward"} out.
// The hash is the lower-case hex SHA-256 of userId + coupon + appId + the shared secret; the
// game names its player itself (it has no session here), and the hash is what vouches for
// the request. Every decided request answers 200 with its result word; only a malformed one
// gets an error status.
class CouponService : public ServerExtension {
  public:
    explicit CouponService(CouponOptions options);
    void Install(GamesApi& api, ServerStore& store) override;

    static constexpr size_t kMaxCodeBytes = 64;
    static constexpr size_t kMaxUserBytes = 64;
    static constexpr size_t kMaxAppIdBytes = 128;

    // The digest the request must carry.
    static std::string ExpectedHash(const std::string& user, const std::string& coupon,
                                    const std::string& app_id, const std::string& secret);
    // Compares in constant time, so the answer's timing tells nothing about the digest.
    static bool HashMatches(const std::string& expected, const std::string& given);

  private:
    CouponOptions options_;
};

// Why `code` cannot be a coupon's code ("" when it can): 1 to kMaxCodeBytes characters,
// no spaces or control characters. The command line and the operator page both ask.
std::string CouponCodeProblem(const std::string& code);

// "2027-01-31" as the first instant after that day (UTC): the day is the last one a coupon
// can be used. -1 for anything else.
int64_t CouponExpiryFromDate(const std::string& date);
// The last day a coupon can be used, as "YYYY-MM-DD".
std::string CouponExpiryDate(int64_t expires_ms);

}  // namespace dawnforge::server
