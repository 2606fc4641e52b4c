// The games service end to end: the real dawnforge-server binary over HTTPS, driven by the
// game's client, on SQLite and on a real PostgreSQL.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "backends.h"

namespace dawnforge::test {
namespace {

using GamesServiceTest = BackendTest;

// Alice has to exist before the table runs, because the sign-in rows and the "name taken" rows are
// all judged against her account. Each row then gets a client of its own, so no session carries
// over from one row to the next.
TEST_P(GamesServiceTest, SignUpAndSignIn) {
    // The request log is on, so the check below sees every line the server wrote.
    setenv("DAWNFORGE_LOG", "info", 1);
    // The variable must be set before this call, since a process receives its environment when it
    // is launched.
    StartServer();
    auto alice = Player("Alice", "correct horse");
    ASSERT_TRUE(alice->signed_in());

    struct Case {
        const char* what;
        bool sign_up;
        std::string name, password;
        long status;  // 0: accepted
    };
    // Names match whatever their case, passwords do not: "aLICE" with the right password is
    // accepted, while "correct horsE" gets 401. A wrong password and an unknown name share the
    // status 401, so the status alone does not tell a caller which names exist. A taken name is
    // 409, and input that breaks a rule, such as a name of 33 characters, is 400.
    const Case cases[] = {
        {"right password", false, "Alice", "correct horse", 0},
        {"the name in another case", false, "aLICE", "correct horse", 0},
        {"wrong password", false, "Alice", "correct horsE", 401},
        {"unknown name", false, "Bob", "correct horse", 401},
        {"name taken", true, "Alice", "another one", 409},
        {"name taken in another case", true, "ALICE", "another one", 409},
        {"space in the name", true, "Al ice", "password1", 400},
        {"empty name", true, "", "password1", 400},
        {"name too long", true, std::string(33, 'a'), "password1", 400},
        {"password too short", true, "Carol", "short", 400},
        {"new name", true, "Dave", "password1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto client = NewClient();
        auto r =
            c.sign_up ? client->SignUp(c.name, c.password) : client->SignIn(c.name, c.password);
        if (c.status == 0) {
            ASSERT_TRUE(r.ok()) << r.error().message;
            EXPECT_EQ(r.value().token.size(), 64u);
            EXPECT_GT(r.value().expires_ms, 0);
            // A session works at once.
            EXPECT_TRUE(client->LoadSlot().ok());
        } else {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().status, c.status);
            EXPECT_FALSE(r.error().message.empty());
            // A refused attempt must not leave the client believing it holds a session.
            EXPECT_FALSE(client->signed_in());
        }
    }
    auto again = NewClient();
    ASSERT_TRUE(again->SignIn("alice", "correct horse").ok());
    EXPECT_EQ(again->session().name, "Alice");  // as it was signed up

    // The first check proves that requests were logged at all. Without it, the three searches for
    // secrets below would also pass on an empty log.
    const std::string log = server_->Log();
    EXPECT_NE(log.find("POST /v1/sessions"), std::string::npos) << log;
    EXPECT_EQ(log.find("correct horse"), std::string::npos);
    EXPECT_EQ(log.find(again->session().token), std::string::npos);
    EXPECT_EQ(log.find(alice->session().token), std::string::npos);
}

// Three clients hold separate sessions of gil and one holds a session of hal. The number
// EndSession returns is how many sessions that call ended, so the order of the calls decides the
// expected counts.
TEST_P(GamesServiceTest, SignOutEndsThisSessionOrEveryOne) {
    StartServer();
    auto phone = Player("gil");
    auto laptop = NewClient(), tablet = NewClient(), other = Player("hal");
    ASSERT_TRUE(laptop->SignIn("gil", "password1").ok());
    ASSERT_TRUE(tablet->SignIn("gil", "password1").ok());
    // Copied before EndSession, because the client forgets its session there and the old token
    // could not be tried again afterwards.
    const GamesSession phone_session = phone->session();

    // This session only: the others of the account go on.
    auto one = phone->EndSession();
    ASSERT_TRUE(one.ok()) << one.error().message;
    EXPECT_EQ(one.value(), 1);
    EXPECT_FALSE(phone->signed_in());
    // The phone's client dropping its token proves nothing about the server. Sending the same
    // token from another client shows that the server itself refuses it.
    auto stale = NewClient();
    stale->set_session(phone_session);  // a copy of the token kept elsewhere
    EXPECT_EQ(stale->LoadSlot().error().status, 401);
    EXPECT_TRUE(laptop->SaveSlot("from the laptop", 10).ok());
    EXPECT_TRUE(tablet->LoadSlot().ok());

    // Everywhere: every session of the account, and only of that account.
    auto all = laptop->EndSession(/*everywhere=*/true);
    ASSERT_TRUE(all.ok()) << all.error().message;
    // Laptop and tablet make two. The phone's session was ended above and is not counted again,
    // and the session that asks is counted.
    EXPECT_EQ(all.value(), 2);
    EXPECT_EQ(tablet->LoadSlot().error().status, 401);
    EXPECT_TRUE(other->LoadSlot().ok());
    // A token already ended cannot end anything, nor can none.
    stale->set_session(phone_session);
    EXPECT_EQ(stale->EndSession().error().status, 401);
    EXPECT_EQ(NewClient()->EndSession().value(), 0);  // nothing sent without a session
    // The game's client sends nothing without a session, so a raw connection is needed to see how
    // the server answers a DELETE that carries no token.
    RawConnection raw(server_->port(), cert_.cert.string());
    EXPECT_EQ(raw.Request("DELETE", "/v1/sessions").status, 401);
    // The token is valid here, so the 400 comes from the value of "all". An unclear value is
    // refused rather than read as one of the two meanings, and the check below shows that hal's
    // session survived it.
    EXPECT_EQ(raw.Request("DELETE", "/v1/sessions?all=maybe", "",
                          {{"Authorization", "Bearer " + other->session().token}})
                  .status,
              400);
    EXPECT_TRUE(other->LoadSlot().ok());

    // Signing in again works, and what was saved is still there.
    ASSERT_TRUE(phone->SignIn("gil", "password1").ok());
    EXPECT_EQ(phone->LoadSlot().value().data, "from the laptop");
}

// Tokens live for one second here, so the first LoadSlot has to follow the sign-up quickly, and
// the sleep of 1100 ms further down is just long enough to outlast them.
TEST_P(GamesServiceTest, ExpiredUnknownAndMissingTokensAreRefused) {
    StartServer({"--token-ttl", "1"});
    auto p = Player("Erin");
    ASSERT_TRUE(p->LoadSlot().ok());

    auto forged = NewClient();
    // The forged token is 64 characters long like a real one, so its length gives no ground for
    // refusing it. It has to fail because no session goes with it.
    forged->set_session({"Erin", std::string(64, 'a'), 0});
    auto r = forged->LoadSlot();
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().status, 401);

    auto anonymous = NewClient();
    auto a = anonymous->SubmitScore("stage", 3);
    ASSERT_FALSE(a.ok());
    EXPECT_EQ(a.error().status, 401);
    EXPECT_EQ(a.error().message, "sign in first");

    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    auto late = p->SaveSlot("x", 1);
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error().status, 401);
    EXPECT_NE(late.error().message.find("sign in again"), std::string::npos);
    // The client with the expired session can sign in again directly, and the new session replaces
    // the old one for the save that follows.
    ASSERT_TRUE(p->SignIn("Erin", "password1").ok());
    EXPECT_TRUE(p->SaveSlot("x", 1).ok());
}

// Base64 like the game's record, with the characters JSON has to escape mixed in.
std::string RecordText(size_t bytes) {
    // The array holds 69 characters and the closing zero byte, so sizeof gives 70. The "- 1" in
    // the loop keeps that zero byte out of the text.
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\"\\\n\t";
    std::string s;
    // A fixed seed gives the same text on every run, so a failure can be repeated.
    uint32_t x = 12345;
    while (s.size() < bytes) {
        // A linear congruential step, in which the unsigned arithmetic simply wraps at 32 bits.
        // The character is picked from the upper half of x, because the low bits of such a
        // generator repeat after short cycles.
        x = x * 1103515245u + 12345u;
        s += kChars[(x >> 16) % (sizeof kChars - 1)];
    }
    // The added character takes two bytes in UTF-8, so the result is two bytes longer than asked:
    // 400,000 gives 400,002.
    return s + "\xc3\xa9";  // and one non-ASCII character
}

TEST_P(GamesServiceTest, SlotKeepsTheExactText) {
    StartServer();
    auto p = Player("Frank");
    // A player who has never saved gets a successful answer with exists = false, not an error, so
    // the game can tell an empty slot from a failed request.
    auto empty = p->LoadSlot();
    ASSERT_TRUE(empty.ok()) << empty.error().message;
    EXPECT_FALSE(empty.value().exists);
    EXPECT_EQ(empty.value().data, "");

    const std::string record = RecordText(400'000);
    auto saved = p->SaveSlot(record, 3600);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_TRUE(saved.value().saved);
    EXPECT_GT(saved.value().modified_ms, 0);

    auto back = p->LoadSlot();
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_TRUE(back.value().exists);
    // Compared inside EXPECT_TRUE so that a mismatch does not print both texts of 400,000 bytes,
    // as EXPECT_EQ would.
    EXPECT_TRUE(back.value().data == record);
    EXPECT_EQ(back.value().play_time, 3600);
    // The save and the load must report the same time, so the game can compare the two values to
    // see whether the slot has changed since.
    EXPECT_EQ(back.value().modified_ms, saved.value().modified_ms);
}

// A save is refused only when its play time is lower than the stored one and overwrite is not set.
// Against a stored 100, a save with 99 is refused, 99 with overwrite replaces it, and an equal 100
// goes through.
TEST_P(GamesServiceTest, SaveNeverSilentlyReplacesMorePlayTime) {
    StartServer();
    struct Case {
        const char* what;
        int64_t play_time;
        bool overwrite;
        bool saved;
    };
    const Case cases[] = {
        {"less play time", 99, false, false},
        {"less play time, overwrite", 99, true, true},
        {"the same play time", 100, false, true},
        {"more play time", 101, false, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case signs up its own player, conflict0 to conflict3, so each starts from a slot
        // with play time 100 whatever the case before it stored.
        auto p = Player("conflict" + std::to_string(n++));
        ASSERT_TRUE(p->SaveSlot("server copy", 100).ok());
        auto r = p->SaveSlot("device copy", c.play_time, c.overwrite);
        // A refused save is still a successful request. The refusal shows in saved = false, so a
        // caller that looks only at ok() would miss it.
        ASSERT_TRUE(r.ok()) << r.error().message;
        EXPECT_EQ(r.value().saved, c.saved);
        // A refusal reports the server's copy, so the game can ask the player.
        EXPECT_EQ(r.value().play_time, c.saved ? c.play_time : 100);
        auto slot = p->LoadSlot();
        ASSERT_TRUE(slot.ok());
        EXPECT_EQ(slot.value().data, c.saved ? "device copy" : "server copy");
    }
}

TEST_P(GamesServiceTest, LeaderboardsKeepTheBestAndRankIt) {
    StartServer();
    auto a = Player("ann"), b = Player("ben"), c = Player("cat"), d = Player("dan");
    struct Submit {
        GamesServerClient* who;
        int64_t score;
        int64_t best;
        bool improved;
    };
    // The order of the rows matters. Ann's 5 leaves her best at 10 and her 25 then raises it.
    // Ben's second 30 equals his best, so it does not count as improved, and it must not cost him
    // his place ahead of dan, who reached 30 after him.
    const Submit submits[] = {
        {a.get(), 10, 10, true},  {b.get(), 30, 30, true}, {c.get(), 20, 20, true},
        {d.get(), 30, 30, true},  {a.get(), 5, 10, false}, {a.get(), 25, 25, true},
        {b.get(), 30, 30, false},
    };
    for (const auto& s : submits) {
        auto r = s.who->SubmitScore("normal_0", s.score);
        ASSERT_TRUE(r.ok()) << r.error().message;
        EXPECT_EQ(r.value().best, s.best) << s.who->session().name << " " << s.score;
        EXPECT_EQ(r.value().improved, s.improved) << s.who->session().name << " " << s.score;
    }

    // A rank is one more than the number of players with a higher score. Ben and dan have nobody
    // above them and share 1, ann has two above her and gets 3, and cat has three and gets 4. Rank
    // 2 is therefore not given out.
    auto top = a->Top("normal_0", 10);
    ASSERT_TRUE(top.ok()) << top.error().message;
    // Equal scores share a rank; the one who reached it first is listed first.
    const std::vector<std::tuple<int64_t, std::string, int64_t>> expected = {
        {1, "ben", 30}, {1, "dan", 30}, {3, "ann", 25}, {4, "cat", 20}};
    // The sizes must match before the loop, which uses the same index for both lists.
    ASSERT_EQ(top.value().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(top.value()[i].rank, std::get<0>(expected[i])) << i;
        EXPECT_EQ(top.value()[i].name, std::get<1>(expected[i])) << i;
        EXPECT_EQ(top.value()[i].score, std::get<2>(expected[i])) << i;
    }
    // The limit counts entries, not ranks.
    EXPECT_EQ(a->Top("normal_0", 2).value().size(), 2u);

    struct Own {
        GamesServerClient* who;
        int64_t rank, score;
    };
    for (const Own& o :
         {Own{a.get(), 3, 25}, Own{b.get(), 1, 30}, Own{c.get(), 4, 20}, Own{d.get(), 1, 30}}) {
        auto r = o.who->OwnRank("normal_0");
        ASSERT_TRUE(r.ok()) << r.error().message;
        EXPECT_EQ(r.value().rank, o.rank) << o.who->session().name;
        EXPECT_EQ(r.value().score, o.score) << o.who->session().name;
    }
    // Having no score on a board is a normal answer with rank 0, which no ranked player can have
    // because ranks start at 1.
    auto none = a->OwnRank("boss_raid");
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.value().rank, 0);  // no score there yet

    // Joins a list into one string such as "dan:1 ann:3 ", so that one comparison covers the
    // entries, their ranks and their order.
    auto names = [](const GamesResult<std::vector<BoardEntry>>& r) {
        std::string s;
        for (const auto& e : r.value()) s += e.name + ":" + std::to_string(e.rank) + " ";
        return s;
    };
    // The span is the number of neighbours wanted on each side of the caller in list order, cut
    // short at the ends of the board. Cat is last, so a span of 2 gives her the two above and
    // nobody below. Ben is first and gets only dan after him, although they share a rank. A span
    // of 0 leaves the caller alone.
    EXPECT_EQ(names(a->Around("normal_0", 1)), "dan:1 ann:3 cat:4 ");
    EXPECT_EQ(names(c->Around("normal_0", 2)), "dan:1 ann:3 cat:4 ");
    EXPECT_EQ(names(b->Around("normal_0", 1)), "ben:1 dan:1 ");
    EXPECT_EQ(names(d->Around("normal_0", 0)), "dan:1 ");
    EXPECT_TRUE(a->Around("boss_raid", 3).value().empty());

    auto bad = a->SubmitScore("no spaces please", 1);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().status, 0);  // refused before anything was sent
}

// Unlock answers true only when the call is the one that unlocked the achievement. Repeating it is
// no error, it just answers false and adds no second entry to the list.
TEST_P(GamesServiceTest, AchievementsUnlockOnce) {
    StartServer();
    auto p = Player("gus"), other = Player("hal");
    EXPECT_TRUE(p->Unlock("stage_1").value());
    EXPECT_FALSE(p->Unlock("stage_1").value());
    EXPECT_TRUE(p->Unlock("weapon_plus_5").value());
    auto list = p->Achievements();
    ASSERT_TRUE(list.ok()) << list.error().message;
    ASSERT_EQ(list.value().size(), 2u);
    std::vector<std::string> ids{list.value()[0].id, list.value()[1].id};
    // Sorted first, so the test does not depend on the order in which the server lists
    // achievements.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"stage_1", "weapon_plus_5"}));
    EXPECT_GT(list.value()[0].unlocked_ms, 0);
    EXPECT_TRUE(other->Achievements().value().empty());
}

TEST_P(GamesServiceTest, PlayersReachOnlyTheirOwnData) {
    StartServer();
    auto ivy = Player("ivy"), jon = Player("jon");
    ASSERT_TRUE(ivy->SaveSlot("ivy's record", 500).ok());
    ASSERT_TRUE(ivy->SubmitScore("adventure", 40).ok());
    ASSERT_TRUE(ivy->Unlock("skin").ok());

    // Every route names no player: jon's token only ever reaches jon's data.
    EXPECT_FALSE(jon->LoadSlot().value().exists);
    EXPECT_EQ(jon->OwnRank("adventure").value().rank, 0);
    EXPECT_TRUE(jon->Achievements().value().empty());
    // Play time 1 is far below ivy's 500, so if the two players shared a slot this save would come
    // back as refused.
    auto w = jon->SaveSlot("jon's record", 1);
    ASSERT_TRUE(w.ok());
    EXPECT_TRUE(w.value().saved);  // his own empty slot, not ivy's fuller one
    ASSERT_TRUE(jon->SubmitScore("adventure", 1).ok());

    EXPECT_EQ(ivy->LoadSlot().value().data, "ivy's record");
    EXPECT_EQ(ivy->OwnRank("adventure").value().score, 40);
    // Another player's token in ivy's client is jon's session, not a way into ivy's data.
    auto borrowed = NewClient();
    // The name in a session is not what the server goes by. The token decides whose data is
    // reached, so this client reads jon's slot although it says "ivy".
    borrowed->set_session({"ivy", jon->session().token, 0});
    EXPECT_EQ(borrowed->LoadSlot().value().data, "jon's record");
}

TEST_P(GamesServiceTest, MalformedAndOversizedRequestsAreRefused) {
    StartServer();
    auto p = Player("kim");
    // A plain HTTPS client, because these requests are ones the game's client has no call for:
    // broken JSON, wrong types and missing fields. It still verifies the server against the test
    // certificate.
    httplib::SSLClient raw("127.0.0.1", server_->port());
    raw.set_ca_cert_path(cert_.cert.c_str());
    raw.enable_server_certificate_verification(true);
    raw.set_read_timeout(30, 0);
    raw.set_write_timeout(30, 0);
    const httplib::Headers auth = {{"Authorization", "Bearer " + p->session().token}};

    struct Case {
        const char* what;
        const char* method;
        std::string path, body;
        bool signed_in;
        int status;
    };
    // The data is 1,048,577 characters, one more than 1 MiB, while the body as a whole stays well
    // under the 3 MiB of the next one. The two rows thus test different sizes.
    const std::string big_slot =
        R"({"play_time":1,"data":")" + std::string((1u << 20) + 1, 'A') + R"("})";
    // Spaces alone are not valid JSON either, so the expected 413 instead of 400 shows that the
    // size is judged before the content.
    const std::string huge_body(3u << 20, ' ');
    // Each row has one thing wrong, so its status points to one rule. Numbers must be whole and in
    // range: 1.5 is refused rather than rounded, and 18446744073709551615 is 2^64 - 1, which fits
    // an unsigned 64-bit integer but not the signed one that scores use.
    const Case cases[] = {
        {"not JSON", "POST", "/v1/accounts", "{name:", false, 400},
        {"JSON but not an object", "POST", "/v1/sessions", "[1,2]", false, 400},
        {"a number for a name", "POST", "/v1/accounts", R"({"name":5,"password":"password1"})",
         false, 400},
        {"no password", "POST", "/v1/sessions", R"({"name":"kim"})", false, 400},
        {"no token", "PUT", "/v1/slot", R"({"data":"x","play_time":1})", false, 401},
        {"bad JSON signed in", "PUT", "/v1/slot", "{\"data\":", true, 400},
        {"no play time", "PUT", "/v1/slot", R"({"data":"x"})", true, 400},
        {"negative play time", "PUT", "/v1/slot", R"({"data":"x","play_time":-1})", true, 400},
        {"fractional play time", "PUT", "/v1/slot", R"({"data":"x","play_time":1.5})", true, 400},
        {"score as text", "POST", "/v1/boards/b/scores", R"({"score":"high"})", true, 400},
        {"score beyond 64 bits", "POST", "/v1/boards/b/scores", R"({"score":18446744073709551615})",
         true, 400},
        {"top list too long", "GET", "/v1/boards/b/top?limit=1000", "", true, 400},
        {"span not a number", "GET", "/v1/boards/b/around?span=x", "", true, 400},
        {"slot over its limit", "PUT", "/v1/slot", big_slot, true, 413},
        {"body over the request limit", "PUT", "/v1/slot", huge_body, true, 413},
        {"no such route", "GET", "/v1/nothing", "", true, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const httplib::Headers headers = c.signed_in ? auth : httplib::Headers{};
        httplib::Result r = std::string(c.method) == "GET" ? raw.Get(c.path.c_str(), headers)
                            : std::string(c.method) == "PUT"
                                ? raw.Put(c.path.c_str(), headers, c.body, "application/json")
                                : raw.Post(c.path.c_str(), headers, c.body, "application/json");
        // Even an oversized body must get a proper reply. A connection that is cut off would leave
        // no result here.
        ASSERT_TRUE(r) << httplib::to_string(r.error());
        EXPECT_EQ(r->status, c.status) << r->body;
        // With exceptions turned off, text that is not JSON gives a discarded value, which is not
        // an object. The check for an object must come before body["error"], because indexing
        // another kind of value by key throws.
        auto body = nlohmann::json::parse(r->body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << r->body;
        EXPECT_TRUE(body["error"].is_string()) << r->body;
    }
    // None of it reached the slot, and the server still answers.
    auto slot = p->LoadSlot();
    ASSERT_TRUE(slot.ok()) << slot.error().message;
    EXPECT_FALSE(slot.value().exists);
}

TEST_P(GamesServiceTest, RestartKeepsEverything) {
    StartServer();
    auto p = Player("lea", "long password");
    ASSERT_TRUE(p->SaveSlot("before the restart", 77).ok());
    ASSERT_TRUE(p->SubmitScore("normal_1", 12).ok());
    ASSERT_TRUE(p->Unlock("stage_10").ok());
    // Kept aside because the client that owns it is destroyed before the server stops.
    const GamesSession old_session = p->session();
    p.reset();  // hang up, or the server waits out the kept-alive connection
    // A clean stop exits with 0. The second StartServer has to open the same database, or none of
    // the checks after it could hold.
    EXPECT_EQ(server_->Stop(), 0);

    StartServer();
    auto q = NewClient();
    q->set_session(old_session);  // sessions outlive a restart
    EXPECT_EQ(q->LoadSlot().value().data, "before the restart");
    ASSERT_TRUE(q->SignIn("lea", "long password").ok());
    auto slot = q->LoadSlot();
    ASSERT_TRUE(slot.ok());
    EXPECT_EQ(slot.value().data, "before the restart");
    EXPECT_EQ(slot.value().play_time, 77);
    EXPECT_EQ(q->OwnRank("normal_1").value().score, 12);
    ASSERT_EQ(q->Achievements().value().size(), 1u);
    EXPECT_FALSE(q->SignUp("LEA", "another password").ok());  // the name is still taken
}

// A writer thread saves and submits without pause until the server is killed under it. The
// counters move only after the server has confirmed a write, so they are the lower bound for what
// must be found after the restart.
TEST_P(GamesServiceTest, ServerKilledMidRequestLosesNothingAcknowledged) {
    StartServer();
    auto p = Player("max");
    std::atomic<int64_t> acked_save{0}, acked_score{0};
    std::atomic<bool> stopped{false};
    GamesError failure;
    std::thread writer([&] {
        // Sets the flag on whichever return ends the thread, and after failure has been filled in.
        // The main thread waits on this flag as well as on the score, so an early error ends the
        // wait instead of leaving it to run forever.
        struct Done {
            std::atomic<bool>& flag;
            ~Done() { flag = true; }
        } done{stopped};
        for (int64_t i = 1;; ++i) {
            // The number goes into both the text and the play time, so a loaded slot can be
            // checked against itself. It grows each round, so no save is refused for having less
            // play time.
            auto s = p->SaveSlot("save " + std::to_string(i), i);
            if (!s.ok()) {
                failure = s.error();
                return;
            }
            acked_save = i;
            auto r = p->SubmitScore("boss", i);
            if (!r.ok()) {
                failure = r.error();
                return;
            }
            acked_score = i;
        }
    });
    while (acked_score < 20 && !stopped) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(stopped) << failure.message;
    // At least 20 rounds are confirmed by now and the writer is still sending, so the kill lands
    // in the middle of its work.
    server_->Kill();
    // Joined before failure and the counters are read, so the thread can no longer change them.
    writer.join();
    // Status 0 means that no HTTP answer arrived, as opposed to a refusal by the server.
    EXPECT_EQ(failure.status, 0);
    EXPECT_NE(failure.message.find("cannot reach the games server"), std::string::npos)
        << failure.message;

    StartServer();
    auto q = NewClient();
    q->set_session(p->session());
    auto slot = q->LoadSlot();
    ASSERT_TRUE(slot.ok()) << slot.error().message;
    // The write in flight may or may not have landed; every acknowledged one did.
    EXPECT_GE(slot.value().play_time, acked_save.load());
    // Text and play time must come from the same save. If save 25 was confirmed and 26 was in
    // flight, the slot may hold either one, but never the text of one with the play time of the
    // other.
    EXPECT_EQ(slot.value().data, "save " + std::to_string(slot.value().play_time));
    EXPECT_GE(q->OwnRank("boss").value().score, acked_score.load());
}

// Runs each test above once per database, with the name of the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, GamesServiceTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace dawnforge::test
