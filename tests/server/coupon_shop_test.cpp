// The shop's coupon tab as the player uses it: against the real server, and against
// servers that fail in the ways a network does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "../lobby/lobby_test_world.h"
#include "backends.h"
#include "coupon_service.h"
#include "lobby/coupons/coupon_manager.h"
#include "lobby/coupons/coupon_panel.h"
#include "lobby/shop/shop_scene.h"
#include "platform/config/settings.h"
#include "platform/ui/text_field.h"
#include "services/effects/effect_manager.h"
#include "services/session/session_state.h"
#include "support/http_test_server.h"

namespace dawnforge::test {
namespace {

// Plays the coupon tab through clicks, typed text and engine steps, then checks the gem count and
// the message shown. A CouponShop enters the scene on construction; the coupon manager must then
// be given an address and secret, by Configure() or Aim(), before Redeem() sends a code and steps
// the engine until the manager is idle. The first test uses a server process and a stored coupon.
// The second uses canned answers, none of which may change the gems.
constexpr const char* kSecret = "shop-test-secret";

struct CouponShop : LobbyWorld {
    CouponShop() {
        engine->RegisterScene("4_Shop", [](Engine& e) { BuildShopScene(e, ShopDrawPages{}); });
        record().playerName = "hero";
        Enter("4_Shop");
    }
    // Dereferences a global pointer, so it may be called only while a CouponManager exists.
    CouponManager& coupons() { return *CouponManager::instance; }
    // Sets the manager's fields directly instead of going through Settings, which lets one shop
    // switch servers between cases. The one-second limit is shorter than the slow route's three
    // seconds.
    void Aim(const std::string& url, const std::string& ca) {
        coupons().url = url;
        coupons().secret = kSecret;
        coupons().caFile = ca;
        coupons().totalTimeoutMs = 1'000;
    }
    // Types `code` into the input the way the player does and sends it; waits for the answer.
    void Redeem(const std::string& code) {
        // A failed ASSERT leaves this helper, not the calling test, whose later checks still run.
        ASSERT_TRUE(Click("SelectTopBtn:3"));
        ASSERT_TRUE(Click("Input_UIINPUT"));
        ASSERT_TRUE(engine->GetSystem<UiSystem>().TypeText(code));
        ASSERT_TRUE(Click("toinput_coupon"));
        // Bounds the wait in real time, so a request that never finishes fails the busy() check
        // below instead of hanging the run.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (coupons().busy() && std::chrono::steady_clock::now() < give_up) {
            EXPECT_TRUE(Shown("UI_ALL_LOADING"));  // input stays blocked meanwhile
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine->Step(1.0 / 60.0);
        }
        ASSERT_FALSE(coupons().busy());
        Run(0.05);
    }
    // The last system message, or with `gems` the last gem message.
    std::string LastMessage(bool gems = false) {
        const EffectManager* fx = EffectManager::instance;
        GameObject* m = (gems ? fx->OB_INS_GET_ITEMS : fx->OB_INS_TXT).get();
        // The placeholder texts turn a missing message or label into a readable mismatch rather
        // than a null dereference.
        if (m == nullptr) return "<none>";
        const Label* l = m->GetComponentInChildren<Label>();
        return l != nullptr ? l->text() : "<no label>";
    }
};

TEST(CouponTab, TypedCodePaysOnceThenTheServerRefuses) {
    TempDir dir;
    TestCertificate cert(dir.path());
    const auto secret = dir.path() / "secret";
    std::ofstream(secret) << kSecret;
    const std::string db = "sqlite:" + (dir.path() / "games.db").string();
    const std::string add = std::string(DAWNFORGE_SERVER_BIN) + " coupon add WELCOME --reward 100" +
                            " --uses 5 --expires 2099-12-31 --db " + db + " >/dev/null";
    ASSERT_EQ(std::system(add.c_str()), 0);
    ServerProcess server(db, cert, {"--coupon-secret-file", secret.string()});

    CouponShop w;
    auto s = Settings::FromText("games_server_url = " + server.Url() + "/\ngames_server_ca = " +
                                cert.cert.string() + "\ncoupon_secret = " + kSecret + "\n");
    w.coupons().Configure(s);
    EXPECT_EQ(w.coupons().url, server.Url() + server::kCouponPath);

    w.record().gem = 5;
    w.Redeem("  WELCOME ");
    EXPECT_EQ(w.record().gem, 105);
    EXPECT_EQ(w.LastMessage(/*gems=*/true), "+100");
    EXPECT_FALSE(w.Shown("UI_ALL_LOADING"));
    EXPECT_EQ(CouponPanel::instance->Input_UIINPUT->text(), "");

    w.Redeem("welcome");
    EXPECT_EQ(w.record().gem, 105);
    EXPECT_EQ(w.LastMessage(), "ERROR : already_used");
}

TEST(CouponTab, WithNoServerSetUpNothingIsSentAndTheCodeStays) {
    CouponShop w;  // no coupon_url, no games_server_url: a game out of the box
    ASSERT_FALSE(w.coupons().configured());
    w.record().gem = 5;
    const int64_t gold = w.record().gold;
    w.Redeem("WELCOME");
    EXPECT_EQ(w.LastMessage(), "No coupon server is set up for this game: nothing was sent.");
    EXPECT_EQ(CouponPanel::instance->Input_UIINPUT->text(), "WELCOME");
    EXPECT_EQ(w.record().gem, 5);
    EXPECT_EQ(w.record().gold, gold);
    EXPECT_FALSE(w.Shown("UI_ALL_LOADING"));
    EXPECT_TRUE(SessionState::instance == nullptr || SessionState::instance->input_open);

    // An address without the secret to sign with is not a server either.
    w.coupons().url = "https://127.0.0.1:1/c";
    EXPECT_FALSE(w.coupons().configured());
}

TEST(CouponTab, NetworkFailuresEndInTheServerError) {
    HttpTestServer https(/*tls=*/true);
    https.ServeSlowly("/slow", 3'000, R"({"result":"success","reward":"100"})");
    https.Serve("/garbage", "<html>hello</html>");
    https.Serve("/huge", std::string(CouponManager::kMaxAnswerBytes + 1, ' ') + "{}");
    https.Serve("/Success", R"({"result":"Success","reward":"100"})");
    https.Serve("/half", R"({"result":"success","reward":"12.5"})");
    https.Serve("/package", R"({"result":"success","reward":"7"})");
    const std::string ca = https.certificate().string();
    struct Case {
        const char* what;
        std::string url, message;
    };
    const Case cases[] = {
        {"nobody listening",
         "https://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/c",
         "ERROR : server"},
        {"too slow", https.Url("/slow"), "ERROR : server"},
        {"not JSON", https.Url("/garbage"), "ERROR : fail"},
        {"an oversized answer", https.Url("/huge"), "ERROR : server"},
        {"success in other letters", https.Url("/Success"), "ERROR : unknown"},
        {"a reward that is not whole", https.Url("/half"),
         "The coupon server sent a reward the game cannot read."},
        {"a shop package", https.Url("/package"),
         "This coupon's reward is not available in this version."},
    };
    CouponShop w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Aim(c.url, ca);
        w.record().gem = 5;
        const auto start = std::chrono::steady_clock::now();
        w.Redeem("ABC");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(w.LastMessage(), c.message);
        EXPECT_EQ(w.record().gem, 5);
        EXPECT_TRUE(SessionState::instance == nullptr || SessionState::instance->input_open);
    }
}

}  // namespace
}  // namespace dawnforge::test
