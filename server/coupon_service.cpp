/*
 * Serves coupon redemption for the game and holds the helpers that check coupon codes and convert
 * expiry dates. A request passes the field checks, then the digest check, and only then reaches
 * the store, whose outcome becomes the result word in the answer. The store and the clock are the
 * only state requests share. The two date functions are inverses around one rule: an expiry is the
 * first millisecond at which the coupon no longer works.
 */
#include "coupon_service.h"

#include <openssl/crypto.h>

#include <chrono>
#include <cstdio>

#include "platform/crypto/crypto.h"
#include "platform/log/log.h"

namespace dawnforge::server {

namespace {

using nlohmann::json;

const char* ResultWord(Redemption r) {
    switch (r) {
        case Redemption::kSuccess:
            return "success";
        case Redemption::kAlreadyUsed:
            return "already_used";
        case Redemption::kSoldOut:
            return "sold_out";
        case Redemption::kNotFound:
            return "not_found";
        case Redemption::kExpired:
            return "expired";
    }
    return "not_found";
}

// The game reads the reward as text.
GamesApi::Reply Answer(const char* result, int64_t reward = 0) {
    return {200, {{"result", result}, {"reward", std::to_string(reward)}}};
}

GamesApi::Reply BadRequest(const std::string& why) {
    return {400, {{"error", why}}};
}

}  // namespace

CouponService::CouponService(CouponOptions options) : options_(std::move(options)) {
    // An empty std::function throws when called, so the default is filled in here and the route
    // can call the clock unchecked.
    if (!options_.now_ms) {
        options_.now_ms = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
}

std::string CouponService::ExpectedHash(const std::string& user, const std::string& coupon,
                                        const std::string& app_id, const std::string& secret) {
    return crypto::Sha256Hex(user + coupon + app_id + secret);
}

bool CouponService::HashMatches(const std::string& expected, const std::string& given) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // buffers.
    return expected.size() == given.size() &&
           CRYPTO_memcmp(expected.data(), given.data(), expected.size()) == 0;
}

void CouponService::Install(GamesApi& api, ServerStore& store) {
    if (options_.secret.empty()) return;
    // The handler keeps this object and the store by reference, so both must outlive the routes of
    // the API.
    api.AddOpenRoute(kCouponPath, [this, &store](const json& body) -> GamesApi::Reply {
        struct Field {
            const char* key;
            size_t max;
            std::string value;
        };
        // The order matters: the code below reads these by index. A SHA-256 digest in hex is 64
        // characters.
        Field fields[] = {{"userId", kMaxUserBytes, {}},
                          {"coupon", kMaxCodeBytes, {}},
                          {"appId", kMaxAppIdBytes, {}},
                          {"hash", 64, {}}};
        for (Field& f : fields) {
            auto it = body.find(f.key);
            // On a body that is not a JSON object, find gives end(), so an array or a number is
            // answered with 400 too.
            if (it == body.end() || !it->is_string()) {
                return BadRequest(std::string("\"") + f.key + "\" must be a string");
            }
            f.value = it->get<std::string>();
            if (HoldsNul(f.value)) {
                return BadRequest(std::string("\"") + f.key + "\" must not hold NUL characters");
            }
            if (f.value.empty() || f.value.size() > f.max) {
                return BadRequest(std::string("\"") + f.key + "\" must be 1 to " +
                                  std::to_string(f.max) + " bytes");
            }
        }
        const std::string& user = fields[0].value;
        const std::string& code = fields[1].value;
        // Checked before the store is touched, so a request with a wrong digest cannot use up a
        // coupon.
        if (!HashMatches(ExpectedHash(user, code, fields[2].value, options_.secret),
                         fields[3].value)) {
            return Answer("invalid_hash");
        }
        const RedeemResult r = store.Redeem(code, user, options_.now_ms());
        if (r.outcome == Redemption::kSuccess) {
            // Who redeemed what is the operator's record; the hash is not worth keeping.
            LogInfo("coupon " + code + " redeemed by " + user);
        }
        return Answer(ResultWord(r.outcome), r.outcome == Redemption::kSuccess ? r.reward : 0);
    });
}

int64_t CouponExpiryFromDate(const std::string& date) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "2027-01-3x" converts four items instead of three and is
    // refused.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' ||
        std::sscanf(date.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) {
        return -1;
    }
    const year_month_day ymd{year{y}, month{m}, day{d}};
    // ok() refuses days such as 2027-02-30. With years from 1970 on, a real result is always
    // positive and cannot be mistaken for -1.
    if (!ymd.ok() || y < 1970) return -1;
    const sys_days next = sys_days{ymd} + days{1};
    return duration_cast<milliseconds>(next.time_since_epoch()).count();
}

std::string CouponExpiryDate(int64_t expires_ms) {
    using namespace std::chrono;
    // Stepping back one millisecond lands on the last usable day: 86400000 becomes 86399999, which
    // floors to 1970-01-01.
    const sys_days last = floor<days>(sys_time<milliseconds>{milliseconds{expires_ms - 1}});
    const year_month_day ymd{last};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::string CouponCodeProblem(const std::string& code) {
    if (code.empty() || code.size() > CouponService::kMaxCodeBytes) {
        return "a coupon code is 1 to " + std::to_string(CouponService::kMaxCodeBytes) +
               " characters";
    }
    // Unsigned, because bytes of UTF-8 letters above 0x7f would be negative in a signed char and
    // count as control characters.
    for (unsigned char c : code) {
        if (c <= 0x20 || c == 0x7f) return "a coupon code has no spaces";
    }
    return {};
}

}  // namespace dawnforge::server
