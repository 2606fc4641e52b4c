// What the coupon server answered, read apart from the rest of the manager so the fuzz
// targets can reach it without the screens.
#include <charconv>
#include <nlohmann/json.hpp>

#include "lobby/coupons/coupon_manager.h"

namespace dawnforge {

std::optional<CouponResponse> CouponManager::ParseResponse(const std::string& body) {
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto text = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    return CouponResponse{text("result"), text("reward")};
}

std::optional<int> CouponManager::ReadReward(const std::string& reward) {
    int64_t n = 0;
    const char* end = reward.data() + reward.size();
    auto [stop, ec] = std::from_chars(reward.data(), end, n);
    if (reward.empty() || ec != std::errc{} || stop != end || n < -kMaxReward || n > kMaxReward) {
        return std::nullopt;
    }
    return static_cast<int>(n);
}

}  // namespace dawnforge
