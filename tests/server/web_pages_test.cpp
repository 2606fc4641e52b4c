// The server's two web pages in a real headless Chromium, against the real server on both
// storage back ends: the public boards and the coupon operator's page. Screenshots at phone
// and desktop widths go to web_shots/ beside the test program, for looking at.
#include "web_pages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "backends.h"
#include "coupon_service.h"
#include "lobby/coupons/coupon_manager.h"
#include "platform/http/http_client.h"
#include "support/headless_chromium.h"

namespace dawnforge::test {
namespace {

// Drives the board page and the operator page by running JavaScript in a browser, while game
// clients and plain HTTP requests act on the same server from the other side. The fixture writes
// the secret files, starts the server with them and then opens the browser, in that order. Page
// scripts work asynchronously, so the tests wait for a condition before they read the results of
// an action. The last two tests need no browser: they call the cookie and operator file code
// directly, with a clock the test moves by hand.
constexpr const char* kCouponSecret = "web-test-coupon-secret";
constexpr const char* kOperator = "opal";
constexpr const char* kOperatorSecret = "a-long-operator-secret-for-tests";

class WebPagesTest : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the server is started.
        if (IsSkipped()) return;
        if (!HeadlessChromium::Find()) GTEST_SKIP() << "install the chromium package";
        // The temporary stream closes at the end of the statement, so the contents are on file
        // before the server reads them.
        std::ofstream(dir_.path() / "coupon.secret") << kCouponSecret << "\n";
        std::ofstream(dir_.path() / "operators") << "# who may manage coupons\n"
                                                 << kOperator << " " << kOperatorSecret << "\n";
        StartServer({"--coupon-secret-file", (dir_.path() / "coupon.secret").string(),
                     "--operator-file", (dir_.path() / "operators").string()});
        std::filesystem::create_directories(dir_.path() / "profile");
        browser_ = std::make_unique<HeadlessChromium>(dir_.path() / "profile");
        // Fixed to English because the tests compare visible texts such as "Normal stages" and
        // "Active".
        browser_->Languages("en-US,en");
    }

    // The back end is part of the name, as in web_shots/board_phone_pg.png, so the two runs of a
    // test do not overwrite each other's pictures.
    std::string Shot(const std::string& name) const {
        return "web_shots/" + name + "_" + (GetParam() == Backend::Sqlite ? "sqlite" : "pg") +
               ".png";
    }

    // What the game's coupon tab gets for `code` as `player`.
    std::string Redeem(const std::string& player, const std::string& code) const {
        // Goes through the game's own request builder and parser, so the page's coupons are
        // checked against what the game really sends. The result and reward are joined, as in
        // "success:100"; an answer that does not parse gives the transport error instead.
        HttpOptions o;
        o.ca_file = cert_.cert.string();
        o.total_timeout_ms = 30'000;
        HttpClient http(o);
        const HttpResponse r =
            http.PostJson(server_->Url() + server::kCouponPath,
                          CouponManager::BuildRequest(player, code, "app", kCouponSecret));
        const auto answer = CouponManager::ParseResponse(r.body);
        return answer ? answer->result + ":" + answer->reward : "no answer: " + r.error;
    }

    // An element that is missing reads as an empty string instead of raising a script error. The
    // selector is placed inside single quotes, so it must not contain one.
    std::string Text(const std::string& selector) {
        return browser_
            ->Eval("(document.querySelector('" + selector + "') || {}).textContent || ''")
            .get<std::string>();
    }

    // Made at the end of SetUp, so it stays null when the test is skipped.
    std::unique_ptr<HeadlessChromium> browser_;
};

TEST_P(WebPagesTest, BoardsShowScoresAsTheyArePostedAndFindAPlayer) {
    auto ann = Player("ann"), bo = Player("bo"), cy = Player("cy");
    ASSERT_TRUE(ann->SubmitScore("stage_normal", 120).ok());
    ASSERT_TRUE(bo->SubmitScore("stage_normal", 80).ok());
    ASSERT_TRUE(cy->SubmitScore("stage_normal", 40).ok());
    ASSERT_TRUE(bo->SubmitScore("stage_hard", 7).ok());
    ASSERT_TRUE(bo->Unlock("achieve_104").ok());

    HeadlessChromium& b = *browser_;
    b.Viewport(1280, 900, false);
    b.Open(server_->Url() + "/");
    // A piece of JavaScript, not a result: it is spliced into later scripts and so looks the rows
    // up afresh each time.
    const std::string rows = "document.querySelectorAll('#board tbody tr')";
    ASSERT_TRUE(b.WaitFor(rows + ".length === 3"));
    // textContent runs the cells together without spaces: rank 1, ann and 120 read as "1ann120".
    EXPECT_EQ(b.Eval("[..." + rows + "].map(r => r.textContent).join('|')"), "1ann120|2bo80|3cy40");
    EXPECT_EQ(Text("#board-title"), "Normal stages");  // the game's own name for the board

    // A new best shows without a reload.
    ASSERT_TRUE(cy->SubmitScore("stage_normal", 1500).ok());
    // Cy rises from 40 to 1500 and so from third place to first; the page writes the score with a
    // thousands comma.
    EXPECT_TRUE(b.WaitFor(rows + "[0].textContent === '1cy1,500'", 15));

    // A player's rank, neighbours and achievements.
    b.Eval(
        "document.getElementById('find-name').value = 'BO';"
        "document.getElementById('find').requestSubmit(); true");
    // The name was typed as "BO" and the player is "bo", so the search must ignore case.
    ASSERT_TRUE(b.WaitFor("!document.getElementById('found-player').hidden"));
    EXPECT_EQ(Text("#found-name"), "bo");
    // Cy's new 1500 and ann's 120 are now ahead of bo's 80.
    EXPECT_EQ(Text("#found-rank"), "3");
    EXPECT_EQ(b.Eval("document.querySelectorAll('#around tbody tr').length"), 3);
    EXPECT_EQ(b.Eval("document.querySelector('#around tr.me').textContent"), "3bo80");
    // The achievement was unlocked as achieve_104, and the page must show its title.
    EXPECT_NE(Text("#achievements").find("First Victory"), std::string::npos);
    b.Screenshot(Shot("board_desktop"));
    b.Viewport(390, 844, true);
    b.Screenshot(Shot("board_phone"));

    // Another board, by keyboard: the player's place there follows.
    b.Eval("document.getElementById('tab-stage_hard').click(); true");
    // Only bo has a score on the hard board, so the one row also shows that the normal board's
    // rows are gone.
    EXPECT_TRUE(b.WaitFor(rows + ".length === 1 && " + rows + "[0].textContent === '1bo7'"));
    // The player found earlier is kept across the switch: the rank goes from 3 to 1 without a new
    // search.
    EXPECT_TRUE(b.WaitFor("document.getElementById('found-rank').textContent === '1'"));

    b.Eval(
        "document.getElementById('find-name').value = 'nobody';"
        "document.getElementById('find').requestSubmit(); true");
    EXPECT_TRUE(b.WaitFor(
        "document.getElementById('found-note').textContent === 'No player by that name.'"));

    // The browser's language picks; the menu overrides and is remembered.
    b.Languages("ru-RU,ru");
    b.Open(server_->Url() + "/");
    EXPECT_NE(Text("h1").find("Таблицы лидеров"), std::string::npos) << Text("h1");
    b.Screenshot(Shot("board_phone_ru"));
    b.Eval(
        "const s = document.getElementById('language'); s.value = 'JP';"
        "s.dispatchEvent(new Event('change')); true");
    EXPECT_TRUE(b.WaitFor("document.querySelector('h1').textContent.includes('ランキング')"));
    b.Open(server_->Url() + "/");
    // The browser still asks for Russian, so Japanese after this reload can only come from the
    // remembered menu choice.
    EXPECT_NE(Text("h1").find("ランキング"), std::string::npos) << Text("h1");
    // The menu's value is JP, but the document must carry the standard language code, ja.
    EXPECT_EQ(b.Eval("document.documentElement.lang"), "ja");
    b.Viewport(1280, 900, false);
    b.Screenshot(Shot("board_desktop_ja"));
}

TEST_P(WebPagesTest, OperatorAddsAndDisablesACouponTheGameThenRedeemsOrIsRefused) {
    HeadlessChromium& b = *browser_;
    b.Viewport(1280, 900, false);
    b.Open(server_->Url() + "/operator");
    ASSERT_TRUE(b.WaitFor("!document.getElementById('sign-in').hidden"));

    // Without the credential nothing is shown or changed.
    EXPECT_EQ(b.Eval("fetch('/operator/api/coupons').then(r => r.status)"), 401);
    EXPECT_EQ(b.Eval("fetch('/operator/api/coupons', {method: 'POST', headers: {'Content-Type': "
                     "'application/json'}, body: '{}'}).then(r => r.status)"),
              401);

    // Fills in and submits the real form. The secret is spliced into a single-quoted script
    // string, so it must not contain a quote or a backslash.
    auto sign_in = [&](const std::string& secret) {
        b.Eval("document.getElementById('operator-name').value = '" + std::string(kOperator) +
               "'; document.getElementById('operator-secret').value = '" + secret +
               "'; document.getElementById('sign-in-form').requestSubmit(); true");
    };
    sign_in("not-the-secret-at-all");
    // Waiting for the refusal keeps the first attempt's answer from arriving after the second
    // sign-in and confusing the checks.
    ASSERT_TRUE(b.WaitFor("document.getElementById('message').textContent.startsWith('Refused')"));
    EXPECT_TRUE(b.Eval("document.getElementById('desk').hidden").get<bool>());
    sign_in(kOperatorSecret);
    ASSERT_TRUE(b.WaitFor("!document.getElementById('desk').hidden"));
    EXPECT_EQ(Text("#who"), kOperator);
    EXPECT_TRUE(b.WaitFor("!document.getElementById('no-coupons').hidden"));

    // Each coupon gets two uses and a last day far ahead, so neither expiry nor the first
    // redemption stops the later steps.
    auto add = [&](const std::string& code, const std::string& reward) {
        b.Eval("document.getElementById('new-code').value = '" + code +
               "'; document.getElementById('new-reward').value = '" + reward +
               "'; document.getElementById('new-uses').value = '2';"
               "document.getElementById('new-last-day').value = '2099-12-31';"
               "document.getElementById('add-form').requestSubmit(); true");
    };
    add("WEB100", "100");
    // Also a script fragment; the code inside it is cut out further down to look for another
    // coupon's row.
    const std::string row = "document.querySelector('#coupons tr[data-code=\"WEB100\"]')";
    ASSERT_TRUE(b.WaitFor(row + " !== null"));
    EXPECT_EQ(b.Eval(row + ".querySelector('.state').textContent"), "Active");
    b.Screenshot(Shot("operator_desktop"));
    b.Viewport(390, 844, true);
    b.Screenshot(Shot("operator_phone"));

    // Typed in small letters and still redeemed, so the case of a code does not matter. This takes
    // the first of the two uses.
    EXPECT_EQ(Redeem("hero", "web100"), "success:100");

    // The same checks as `coupon add`: what the game cannot pay is refused, naming the range.
    b.Eval("document.getElementById('new-reward').removeAttribute('max'); true");
    // requestSubmit runs the browser's own form checks, so the max attribute had to be removed
    // first for 5,000,000 to reach the server.
    add("TOOBIG", "5000000");
    EXPECT_TRUE(
        b.WaitFor("document.getElementById('message').textContent.includes('50 to 1000000')"));
    // Everything in row before WEB100 is kept and TOOBIG put in its place, which asks whether the
    // refused coupon got a row.
    EXPECT_FALSE(b.Eval(row.substr(0, row.find("WEB100")) + "TOOBIG\"]') !== null").get<bool>());

    // A change without the page's token is refused even with the session's cookie.
    EXPECT_EQ(b.Eval("fetch('/operator/api/coupons/WEB100/disable', {method: 'POST', headers: "
                     "{'Content-Type': 'application/json'}}).then(r => r.status)"),
              403);
    // The coupon still pays, so the refused request did not disable it. This is the second and
    // last use.
    EXPECT_EQ(Redeem("ally", "WEB100"), "success:100");

    b.Eval(row + ".querySelector('button.disable').click(); true");
    ASSERT_TRUE(b.WaitFor(row + ".querySelector('.state').textContent === 'Disabled'"));
    EXPECT_EQ(Redeem("third", "WEB100"), "not_found:0");

    // Nobody may frame the pages, and they load nothing from elsewhere.
    const std::string headers = "fetch('/operator').then(r => r.headers.get('%s'))";
    // Puts the header's name in place of the two characters "%s" and reads that header from a new
    // request for the operator page.
    auto header = [&](const char* name) {
        std::string s = headers;
        s.replace(s.find("%s"), 2, name);
        return b.Eval(s).get<std::string>();
    };
    EXPECT_NE(header("content-security-policy").find("frame-ancestors 'none'"), std::string::npos);
    EXPECT_NE(header("content-security-policy").find("default-src 'none'"), std::string::npos);
    EXPECT_EQ(header("x-frame-options"), "DENY");

    // Signed out, the cookie no longer opens the list.
    b.Eval("document.getElementById('sign-out').click(); true");
    // The sign-in form returning marks the end of the sign-out, so the request below is not sent
    // too early.
    ASSERT_TRUE(b.WaitFor("!document.getElementById('sign-in').hidden"));
    EXPECT_EQ(b.Eval("fetch('/operator/api/coupons').then(r => r.status)"), 401);

    // Both changes must be logged with the operator's name, so that each can be traced to who made
    // it.
    const std::string log = server_->Log();
    EXPECT_NE(log.find("operator opal added coupon WEB100"), std::string::npos) << log;
    EXPECT_NE(log.find("operator opal disabled coupon WEB100"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Backends, WebPagesTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

// The operator's session cookie: signed, bound to an operator still in the file, and dated.
TEST(OperatorSession, CookiesAreSignedAndExpire) {
    int64_t now = 1'000'000;
    server::WebOptions options;
    options.operators = {{"opal", "a-long-operator-secret-for-tests"}};
    // Captures now by reference, so changing the variable moves the clock of every WebPages built
    // from these options.
    options.now_ms = [&now] { return now; };
    TempDir dir;
    auto store = server::OpenServerStore("sqlite:" + (dir.path() / "games.db").string(), 1);
    server::WebPages pages(*store, options);
    const std::string cookie = pages.SessionCookie("opal", now + 1000);
    EXPECT_EQ(pages.OperatorOf(cookie), "opal");
    std::string forged = cookie;
    // Picks a digit that differs from the last character whatever that is, so the signature is
    // sure to change.
    forged.back() = forged.back() == '0' ? '1' : '0';
    struct Case {
        const char* what;
        std::string cookie;
    };
    // The cookie reads name|expiry|signature. Dropping its first four characters removes "opal"
    // and keeps the rest; cutting at the last bar keeps the old signature beside a new expiry of
    // 1,999,999.
    const Case refused[] = {
        {"a changed signature", forged},
        {"another name", "eve" + cookie.substr(4)},
        {"a later expiry",
         "opal|" + std::to_string(now + 999'999) + cookie.substr(cookie.rfind('|'))},
        {"nothing", ""},
        {"no parts", "opal"},
        {"an operator no longer in the file",
         server::WebPages(*store,
                          [&] {
                              auto o = options;
                              o.operators = {{"eve", "another-long-secret-here"}};
                              return o;
                          }())
             .SessionCookie("opal", now + 1000)},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pages.OperatorOf(c.cookie), "");
    }
    // The clock now stands exactly at the expiry, 1,001,000, so a cookie is already refused at
    // that moment and not just after it.
    now += 1000;  // expired
    EXPECT_EQ(pages.OperatorOf(cookie), "");
    // The page token depends on the whole cookie: changing one character of it gives another
    // token.
    EXPECT_NE(pages.CsrfToken(cookie), pages.CsrfToken(forged));
}

TEST(OperatorFile, RefusesWhatWouldLetAnyoneIn) {
    TempDir dir;
    struct Case {
        const char* text;
        const char* error;  // "" when read
    };
    // The first text shows what is allowed: a comment line, an empty line and a comment after a
    // secret. Each of the others breaks one rule and names a part of the error expected for it.
    const Case cases[] = {
        {"opal a-long-operator-secret\n# note\n\nruby another-long-secret-x # hers\n", ""},
        {"opal short\n", "shorter than 16"},
        {"opal\n", "NAME SECRET"},
        {"opal a-long-operator-secret extra\n", "NAME SECRET"},
        {"op/al a-long-operator-secret\n", "a name is"},
        {"opal a-long-operator-secret\nopal a-long-operator-secret2\n", "given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = dir.path() / "operators";
        // Opening the stream empties the file, so no case sees the lines of the one before.
        std::ofstream(file) << c.text;
        std::vector<server::OperatorCredential> ops;
        std::string error;
        const bool ok = server::ReadOperatorFile(file.string(), ops, error);
        EXPECT_EQ(ok, std::string(c.error).empty()) << error;
        if (!ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    std::vector<server::OperatorCredential> ops;
    std::string error;
    // A file that cannot be found is an error, not an empty list of operators.
    EXPECT_FALSE(server::ReadOperatorFile((dir.path() / "missing").string(), ops, error));
}

}  // namespace
}  // namespace dawnforge::test
