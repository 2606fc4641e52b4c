// NUL characters and broken UTF-8 through every route, on both stores: each is refused with
// 400 (or 404 where it makes the address another one) or kept whole, never cut short, and
// both stores answer alike.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "backends.h"
#include "coupon_service.h"

namespace dawnforge::test {
namespace {

constexpr const char* kSecret = "secret-of-the-text-test";

class TextTest : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        if (IsSkipped()) return;
        const auto secret = dir_.path() / "coupon.secret";
        std::ofstream(secret) << kSecret << "\n";
        StartServer({"--coupon-secret-file", secret.string()});
    }
};

// A coupon request that vouches for itself, with whatever user id it is given.
std::string CouponBody(const std::string& user, const std::string& code) {
    const std::string app = "com.example.dawnforge";
    return nlohmann::json{{"userId", user},
                          {"coupon", code},
                          {"appId", app},
                          {"hash", server::CouponService::ExpectedHash(user, code, app, kSecret)}}
        .dump();
}

TEST_P(TextTest, NulAndBrokenUtf8AreRefusedOrKeptWhole) {
    auto p = Player("textual");
    ASSERT_TRUE(p->SaveSlot("before", 5).ok());
    ASSERT_TRUE(p->SubmitScore("board", 7).ok());
    const std::string bearer = "Bearer " + p->session().token;

    struct Case {
        const char* what;
        const char* method;
        std::string target, body;
        bool signed_in;
        int status;
        std::string header = "";  // a raw header line, sent as it is
    };
    using namespace std::string_literals;
    const Case cases[] = {
        // Sign-up and sign-in: a name is kept, so NUL is refused.
        {"NUL in a new name", "POST", "/v1/accounts",
         R"({"name":"ab\u0000cd","password":"password1"})", false, 400},
        {"broken UTF-8 in a new name", "POST", "/v1/accounts",
         "{\"name\":\"ab\xff\",\"password\":\"password1\"}", false, 400},
        {"a lone surrogate in a new name", "POST", "/v1/accounts",
         R"({"name":"ab\ud800","password":"password1"})", false, 400},
        {"NUL in a name signing in", "POST", "/v1/sessions",
         R"({"name":"textual\u0000x","password":"password1"})", false, 400},
        {"broken UTF-8 in a password", "POST", "/v1/sessions",
         "{\"name\":\"textual\",\"password\":\"pass\xc3(word\"}", false, 400},
        // The slot: "SAVE\0REST" must not become "SAVE".
        {"NUL in a saved game", "PUT", "/v1/slot", R"({"data":"SAVE\u0000REST","play_time":9})",
         true, 400},
        {"broken UTF-8 in a saved game", "PUT", "/v1/slot",
         "{\"data\":\"SAVE\xed\xa0\x80REST\",\"play_time\":9}", true, 400},
        {"an overlong NUL in a saved game", "PUT", "/v1/slot",
         "{\"data\":\"SAVE\xc0\x80REST\",\"play_time\":9}", true, 400},
        {"NUL in a key", "PUT", "/v1/slot", R"({"data\u0000":"x","play_time":9})", true, 400},
        // Names in the address: another address, so no such route.
        {"NUL in a board", "POST", "/v1/boards/bo%00ard/scores", R"({"score":9})", true, 404},
        {"broken UTF-8 in a board", "GET", "/v1/boards/bo%FFard/top", "", true, 404},
        {"NUL in an achievement", "POST", "/v1/achievements/a%00b", "", true, 404},
        {"NUL in the path's end", "GET", "/v1/slot%00", "", true, 404},
        {"NUL in a query", "GET", "/v1/boards/board/top?limit=5%00", "", true, 400},
        {"broken UTF-8 in a query", "GET", "/v1/boards/board/around?span=%C3", "", true, 400},
        {"NUL in sign-out's query", "DELETE", "/v1/sessions?all=tr%00ue", "", true, 400},
        {"a raw NUL in the address", "GET", "/v1/sl\0ot"s, "", true, 400},
        {"a raw NUL in a header", "GET", "/v1/slot", "", false, 400,
         "Authorization: Bearer \0"s + p->session().token},
        {"broken UTF-8 in the token", "GET", "/v1/slot", "", false, 401,
         "Authorization: Bearer \xff\xfe"},
        // Coupons: the player id is kept, so one id cannot collapse into another.
        {"NUL in a coupon's player", "POST", server::kCouponPath, CouponBody("p1\0x"s, "CODE"),
         false, 400},
        {"NUL in a coupon's code", "POST", server::kCouponPath, CouponBody("p1", "CO\0DE"s), false,
         400},
        {"broken UTF-8 in a coupon's player", "POST", server::kCouponPath,
         "{\"userId\":\"p\xff\",\"coupon\":\"CODE\",\"appId\":\"a\",\"hash\":\"0\"}", false, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection raw(server_->port(), cert_.cert.string());
        std::vector<std::pair<std::string, std::string>> headers;
        if (c.signed_in) headers.emplace_back("Authorization", bearer);
        RawResponse r;
        if (!c.header.empty()) {
            ASSERT_TRUE(raw.Send(std::string(c.method) + " " + c.target +
                                 " HTTP/1.1\r\nHost: x\r\n" + c.header + "\r\n\r\n"));
            r = raw.Read();
        } else {
            r = raw.Request(c.method, c.target, c.body, headers);
        }
        EXPECT_EQ(r.status, c.status) << r.body;
        auto body = nlohmann::json::parse(r.body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << r.body;
        EXPECT_TRUE(body["error"].is_string()) << r.body;
    }
    // Nothing of it landed.
    auto slot = p->LoadSlot();
    ASSERT_TRUE(slot.ok()) << slot.error().message;
    EXPECT_EQ(slot.value().data, "before");
    EXPECT_EQ(slot.value().play_time, 5);
    EXPECT_EQ(p->OwnRank("board").value().score, 7);
    auto top = p->Top("board", 10);
    ASSERT_TRUE(top.ok());
    EXPECT_EQ(top.value().size(), 1u);
    EXPECT_EQ(p->Achievements().value().size(), 0u);
    EXPECT_FALSE(NewClient()->SignIn("ab", "password1").ok());
}

TEST_P(TextTest, WhatIsKeptComesBackWhole) {
    // A password is only hashed: every byte of it counts, a NUL too.
    auto p = NewClient();
    using namespace std::string_literals;
    ASSERT_TRUE(p->SignUp("nully", "password\0one"s).ok());
    EXPECT_EQ(NewClient()->SignIn("nully", "password\0two"s).error().status, 401);
    EXPECT_EQ(NewClient()->SignIn("nully", "password"s).error().status, 401);
    EXPECT_TRUE(NewClient()->SignIn("nully", "password\0one"s).ok());

    // Text beyond the first plane and escapes JSON must write come back byte for byte.
    const std::string record = "\xf0\x9f\x98\x80 \xe2\x82\xac \xc3\xa9 \\ \" \x01 \x7f end";
    ASSERT_TRUE(p->SaveSlot(record, 3).ok());
    auto slot = p->LoadSlot();
    ASSERT_TRUE(slot.ok());
    EXPECT_EQ(slot.value().data, record);
}

INSTANTIATE_TEST_SUITE_P(Backends, TextTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace dawnforge::test
