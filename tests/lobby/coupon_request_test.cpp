#include <gtest/gtest.h>

#include "lobby/coupons/coupon_manager.h"
#include "platform/crypto/crypto.h"

namespace dawnforge {
namespace {

TEST(CouponRequest, DigestAndBodyInTheServersOrder) {
    // The digest covers user, code, application id and secret, glued together.
    EXPECT_EQ(CouponManager::BuildRequest("hero", "ABC", "x", "k"),
              R"({"userId":"hero","coupon":"ABC","appId":"x","hash":")" +
                  crypto::Sha256Hex("heroABCxk") + R"("})");
    EXPECT_EQ(CouponManager::GenerateHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // What the player typed travels as a JSON string, quotes and all.
    EXPECT_NE(CouponManager::BuildRequest("hero", "A\"B\\", "x", "k").find(R"("coupon":"A\"B\\")"),
              std::string::npos);
}

TEST(CouponRequest, RewardsThatCanBePaid) {
    struct Case {
        const char* text;
        std::optional<int> n;
    };
    for (const Case& c :
         {Case{"100", 100}, Case{"0", 0}, Case{"-5", -5}, Case{"1000000", 1000000},
          Case{"1000001", std::nullopt}, Case{"12.5", std::nullopt}, Case{"", std::nullopt},
          Case{" 7", std::nullopt}, Case{"99999999999999999999", std::nullopt}}) {
        EXPECT_EQ(CouponManager::ReadReward(c.text), c.n) << c.text;
    }
    EXPECT_FALSE(CouponManager::ParseResponse("[1]").has_value());
    auto r = CouponManager::ParseResponse(R"({"result":"success","reward":100})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->reward, "");  // a number where text belongs reads as no reward
}

}  // namespace
}  // namespace dawnforge
