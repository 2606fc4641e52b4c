// The game's server games service against the real dawnforge-server (SQLite): its calls run
// on a worker thread and answer through Poll, as the game pumps it every frame.
#include "services/social/server_games_service.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "persistence/encrypted_preferences.h"
#include "platform/config/settings.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "server_harness.h"
#include "services/session/game_services.h"
#include "services/social/cloud_save_service.h"
#include "services/social/games_setup.h"
#include "support/temp_dir.h"

namespace dawnforge::test {
namespace {

using Clock = std::chrono::steady_clock;

// Polls until `done` holds; false when it did not within the time.
bool PumpUntil(GamesService& games, const std::function<bool()>& done,
               std::chrono::seconds limit = std::chrono::seconds(30)) {
    // The limit is measured on the steady clock, so a change of the system time can neither
    // shorten nor stretch the wait.
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        // The time is looked at only after `done` has failed, so a condition met by the very last
        // Poll still counts as success.
        if (Clock::now() > deadline) return false;
        games.Poll();
        // The short sleep leaves the processor to the worker thread. Without it this loop would
        // spin while the answer is being fetched.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A real server with its own folder, certificate and database for one test. The server is started
// in SetUp and not in the constructor, because Extra() is virtual and a call during construction
// would not reach the override of a derived fixture.
struct ServerGamesTest : testing::Test {
    void SetUp() override { server = std::make_unique<ServerProcess>(db, cert, Extra()); }

    virtual std::vector<std::string> Extra() const { return {}; }

    // The service as the game makes it from its settings.
    std::unique_ptr<ServerGamesService> Service(PreferenceStore& store, const std::string& name,
                                                const std::string& password) {
        // The service is built from settings text, so the parsing of the settings is tested as
        // well. With an empty password the password line is left out altogether, which is how the
        // tests ask for a sign-in that must rely on a kept session.
        const std::string text =
            "games_service = server\ngames_server_url = " + server->Url() +
            "\ngames_server_ca = " + cert.cert.string() + "\nplayer_name = " + name +
            (password.empty() ? "" : "\ngames_server_password = " + password) + "\n";
        std::string error;
        const Settings settings = Settings::FromText(text, &error);
        EXPECT_EQ(error, "");
        auto games = MakeGamesService(settings, dir.path(), error, &store);
        EXPECT_EQ(error, "");
        // MakeGamesService hands back the general interface, while the tests also use what belongs
        // to the concrete class. release() gives the object up without deleting it, and the new
        // unique_ptr then owns that same object.
        auto* server_games = dynamic_cast<ServerGamesService*>(games.get());
        EXPECT_NE(server_games, nullptr);
        games.release();
        return std::unique_ptr<ServerGamesService>(server_games);
    }

    // Turns the callback into a plain return value by pumping until it has run. A time-out comes
    // back as a failed answer that is not to be retried, so callers need only look at `ok`.
    static GamesAnswer SignIn(GamesService& games) {
        std::optional<GamesAnswer> got;
        games.SignIn([&](const GamesAnswer& a) { got = a; });
        EXPECT_TRUE(PumpUntil(games, [&] { return got.has_value(); }));
        return got.value_or(GamesAnswer::Failed("no answer", false));
    }

    // A direct line to the server that goes round the game's service. Tests use it to set up other
    // players and to check what the server really stored.
    std::unique_ptr<GamesServerClient> Client() const {
        GamesServerOptions o;
        o.url = server->Url();
        o.ca_file = cert.cert.string();
        return std::make_unique<GamesServerClient>(o);
    }

    // The order of these members matters. The certificate and the database path are made from
    // `dir`, so it comes first; destruction runs the other way, so the server is stopped before
    // its folder is removed.
    TempDir dir;
    TestCertificate cert{dir.path()};
    std::string db = "sqlite:" + (dir.path() / "games.db").string();
    std::unique_ptr<ServerProcess> server;
};

// The optional doubles as the sign that the callback has run: it is empty until then, and `meta`
// means nothing before that.
struct Written {
    std::optional<GamesAnswer> answer;
    SavedGameMeta meta;
};

// Saves to the one slot these tests use and waits for the outcome. The answer is handed back
// unjudged, because some callers expect a refusal.
Written Write(GamesService& games, const std::string& bytes, double played, bool silent) {
    Written w;
    games.WriteSavedGame("My_Saved_Game", bytes, played, silent,
                         [&](const GamesAnswer& a, const SavedGameMeta& m) {
                             w.answer = a;
                             w.meta = m;
                         });
    EXPECT_TRUE(PumpUntil(games, [&] { return w.answer.has_value(); }));
    return w;
}

TEST_F(ServerGamesTest, TheCloudCopyMadeInOneGameLoadsInAFreshDataFolder) {
    auto first_store = PreferenceStore::OpenInMemory();
    {
        // This scope ends the first service before its store is examined and used again, so what
        // is found there is what a finished run of the game leaves behind.
        auto games = Service(*first_store, "Alice", "correct horse");
        EXPECT_FALSE(games->IsLogined());
        const GamesAnswer in = SignIn(*games);
        ASSERT_TRUE(in.ok) << in.error;  // the first sign-in of the name makes the account
        EXPECT_TRUE(games->IsLogined());
        EXPECT_EQ(games->Get_User_Name(), "Alice");

        // Here too the filled optional ends the wait. Opening a slot nobody has written is a
        // success with `exists` false, not an error.
        std::optional<SavedGameMeta> opened;
        games->OpenSavedGame("My_Saved_Game", [&](const GamesAnswer& a, const SavedGameMeta& m) {
            EXPECT_TRUE(a.ok) << a.error;
            opened = m;
        });
        ASSERT_TRUE(PumpUntil(*games, [&] { return opened.has_value(); }));
        EXPECT_FALSE(opened->exists);

        // This save sets the mark of 125.5 seconds against which the cases below are measured.
        Written saved = Write(*games, "record text", 125.5, /*silent=*/false);
        ASSERT_TRUE(saved.answer->ok) << saved.answer->error;
        EXPECT_TRUE(saved.meta.exists);
        EXPECT_DOUBLE_EQ(saved.meta.played_seconds, 125.5);
        EXPECT_GT(saved.meta.modified_unix_ms, 0);

        // A silent save with less play time leaves the copy alone, and says so.
        const struct {
            // The cases build on each other. Silent at 125.4 is below the stored 125.5 and is
            // refused; silent at 125.5 is equal and goes through; 10.0 is far lower but not
            // silent, so it replaces the copy.
            double played;
            bool silent;
            bool refused;
        } cases[] = {{125.4, true, true}, {125.5, true, false}, {10.0, false, false}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.played);
            Written w = Write(*games, "record text", c.played, c.silent);
            EXPECT_EQ(w.answer->ok, !c.refused) << w.answer->error;
            EXPECT_EQ(w.answer->refused, c.refused);
            // A refusal is a final answer. Marking it for retry would send the same losing save
            // again and again.
            EXPECT_FALSE(w.answer->retry);
            // After a refusal the metadata describes the copy that was kept, so it still says
            // 125.5 and not the 125.4 that was offered.
            EXPECT_DOUBLE_EQ(w.meta.played_seconds, c.refused ? 125.5 : c.played);
        }
        // The last case left 10.0 on the server. This save raises it to 300.0, the value the
        // second machine has to find.
        ASSERT_TRUE(Write(*games, "record text", 300.0, false).answer->ok);
        EXPECT_EQ(games->Outstanding(), 0u);
    }
    // The session stays, encrypted; the password never does.
    const std::string kept =
        EncryptedPreferences(*first_store).StoredText(ServerGamesService::kSessionKey);
    EXPECT_FALSE(kept.empty());
    // The values are searched as they lie in the store, without decrypting them. Neither the
    // password nor the word that would betray a readable session may turn up under any key.
    for (const auto& e : first_store->List()) {
        EXPECT_EQ(e.value.find("correct horse"), std::string::npos) << e.key;
        EXPECT_EQ(e.value.find("token"), std::string::npos) << e.key;
    }

    // Another machine: a fresh data folder, the same account.
    auto second_store = PreferenceStore::OpenInMemory();
    // The name is given in lower case on purpose: it must reach the same account, and the spelling
    // reported back is the one it was made with.
    auto games = Service(*second_store, "alice", "correct horse");
    ASSERT_TRUE(SignIn(*games).ok);
    EXPECT_EQ(games->Get_User_Name(), "Alice");
    std::optional<std::string> bytes;
    SavedGameMeta meta;
    games->ReadSavedGame("My_Saved_Game",
                         [&](const GamesAnswer& a, const SavedGameMeta& m, const std::string& b) {
                             EXPECT_TRUE(a.ok) << a.error;
                             meta = m;
                             bytes = b;
                         });
    ASSERT_TRUE(PumpUntil(*games, [&] { return bytes.has_value(); }));
    EXPECT_EQ(*bytes, "record text");
    EXPECT_TRUE(meta.exists);
    EXPECT_DOUBLE_EQ(meta.played_seconds, 300.0);

    // The first machine's next run signs in with its kept session, without the password.
    auto again = Service(*first_store, "Alice", "");
    // No password was given to this service, so the sign-in can succeed only through the session
    // the first run left in `first_store`.
    ASSERT_TRUE(SignIn(*again).ok);
    EXPECT_EQ(again->Get_User_Name(), "Alice");
    // Signing out forgets it.
    again->SignOut();
    EXPECT_FALSE(again->IsLogined());
    EXPECT_FALSE(EncryptedPreferences(*first_store).HasKey(ServerGamesService::kSessionKey));
    // With the kept session gone and no password in the settings, there is nothing left to sign in
    // with.
    EXPECT_FALSE(SignIn(*again).ok);
}

TEST_F(ServerGamesTest, WrongOrMissingPasswordsAreRefusedInPlainWords) {
    // Bob is registered beforehand, so his cases meet an existing account. Carol is not, so hers
    // goes down the path that makes a new one.
    auto bob = Client();
    ASSERT_TRUE(bob->SignUp("Bob", "bob's password").ok());

    const struct {
        const char* what;
        std::string name, password;
        const char* says;
    } cases[] = {
        {"wrong password", "Bob", "not bob's password", "wrong name or password"},
        {"no password", "Bob", "", "games_server_password"},
        {"too short for a new account", "Carol", "short", "a password is 8 to 1024 characters"},
        {"not a name the server takes", "Ca rol", "long enough", "a name is 1 to 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store for each case keeps a session from an earlier one from letting a bad
        // password through.
        auto store = PreferenceStore::OpenInMemory();
        auto games = Service(*store, c.name, c.password);
        const GamesAnswer a = SignIn(*games);
        EXPECT_FALSE(a.ok);
        // Trying again with the same name and password would fail the same way, so the answer must
        // not invite a retry.
        EXPECT_FALSE(a.retry);
        EXPECT_NE(a.error.find(c.says), std::string::npos) << a.error;
        EXPECT_FALSE(games->IsLogined());
        // A failed sign-in leaves no trace, not even an empty session entry.
        EXPECT_TRUE(store->List().empty());

        // Signed out, the calls are turned down on the worker, not sent.
        std::optional<GamesAnswer> score;
        // Even a call that is turned down answers through Poll and not from inside ReportScore, so
        // the test has to pump for it.
        games->ReportScore("stage_normal", 5, [&](const GamesAnswer& s) { score = s; });
        ASSERT_TRUE(PumpUntil(*games, [&] { return score.has_value(); }));
        EXPECT_FALSE(score->ok);
    }
}

TEST_F(ServerGamesTest, ScoresRanksAndAchievements) {
    // The rivals' 80 and 30 lie on either side of the 50 Alice will report, which puts her second
    // with a neighbour above and below.
    for (const auto& [name, score] : {std::pair{"Bob", 80}, {"Carol", 30}}) {
        auto c = Client();
        ASSERT_TRUE(c->SignUp(name, "password1").ok());
        ASSERT_TRUE(c->SubmitScore("stage_normal", score).ok());
    }
    auto store = PreferenceStore::OpenInMemory();
    auto games = Service(*store, "Alice", "password1");
    ASSERT_TRUE(SignIn(*games).ok);

    // All five calls share one callback, and the checks by index rely on the answers arriving in
    // the order the calls were made.
    std::vector<GamesAnswer> answers;
    auto keep = [&](const GamesAnswer& a) { answers.push_back(a); };
    games->ReportScore("stage_normal", 50, keep);
    games->ReportScore("stage_normal", 20, keep);  // the best stays
    games->UnlockAchievement("achieve_104", keep);
    games->UnlockAchievement("achieve_104", keep);  // twice is still once
    games->ReportScore("no spaces allowed", 1, keep);
    ASSERT_TRUE(PumpUntil(*games, [&] { return answers.size() == 5; }));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(answers[i].ok) << i << ": " << answers[i].error;
    EXPECT_FALSE(answers[4].ok);
    EXPECT_FALSE(answers[4].retry);  // a malformed name never goes through

    // The request asks for up to ten top entries and one neighbour on each side of the player.
    std::optional<LeaderboardView> view;
    games->LoadLeaderboard("stage_normal", 10, 1,
                           [&](const GamesAnswer& a, const LeaderboardView& v) {
                               EXPECT_TRUE(a.ok) << a.error;
                               view = v;
                           });
    ASSERT_TRUE(PumpUntil(*games, [&] { return view.has_value(); }));
    EXPECT_EQ(view->own.rank, 2);
    EXPECT_EQ(view->own.score, 50);
    EXPECT_TRUE(view->own.is_player);
    // The size is asserted, not just expected, because the loop below indexes three entries and
    // would read past the end of a shorter list.
    ASSERT_EQ(view->top.size(), 3u);
    const struct {
        int64_t rank;
        const char* name;
        int64_t score;
        bool is_player;
    } want[] = {{1, "Bob", 80, false}, {2, "Alice", 50, true}, {3, "Carol", 30, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(view->top[i].rank, want[i].rank) << i;
        EXPECT_EQ(view->top[i].player, want[i].name) << i;
        EXPECT_EQ(view->top[i].score, want[i].score) << i;
        EXPECT_EQ(view->top[i].is_player, want[i].is_player) << i;
    }
    ASSERT_EQ(view->around.size(), 3u);  // one either side and the player's own
    EXPECT_EQ(view->around[1].player, "Alice");

    // A board the player has no score on: rank 0, nothing around.
    view.reset();
    // The view was emptied just before, because the wait ends when it holds a value; the board
    // loaded earlier would end it at once.
    games->LoadLeaderboard("boss_raid", 5, 2, [&](const GamesAnswer& a, const LeaderboardView& v) {
        EXPECT_TRUE(a.ok) << a.error;
        view = v;
    });
    ASSERT_TRUE(PumpUntil(*games, [&] { return view.has_value(); }));
    EXPECT_EQ(view->own.rank, 0);
    EXPECT_TRUE(view->top.empty());
    EXPECT_TRUE(view->around.empty());

    std::optional<std::vector<AchievementEntry>> got;
    // The ids are asked for in an order that is neither sorted nor that of unlocking. The list
    // must follow the request and include the entry that is still locked.
    games->LoadAchievements({"achieve_105", "achieve_104"},
                            [&](const GamesAnswer& a, const std::vector<AchievementEntry>& list) {
                                EXPECT_TRUE(a.ok) << a.error;
                                got = list;
                            });
    ASSERT_TRUE(PumpUntil(*games, [&] { return got.has_value(); }));
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[0].id, "achieve_105");
    EXPECT_FALSE((*got)[0].unlocked);
    EXPECT_TRUE((*got)[1].unlocked);
    EXPECT_GT((*got)[1].unlocked_unix_ms, 0);
}

// The same fixture with a server whose sessions lapse almost at once, so a test can outlive one
// without a long wait.
struct ShortSessions : ServerGamesTest {
    std::vector<std::string> Extra() const override { return {"--token-ttl", "1"}; }
};

TEST_F(ShortSessions, ALapsedSessionIsRenewedWithThePassword) {
    auto store = PreferenceStore::OpenInMemory();
    auto games = Service(*store, "Dave", "password1");
    ASSERT_TRUE(SignIn(*games).ok);
    // The encrypted session text is kept so that the end of the test can tell a renewed session
    // from the old one.
    const std::string before =
        EncryptedPreferences(*store).StoredText(ServerGamesService::kSessionKey);
    // 1100 ms is just past the token life of 1 that Extra() asks for, so the next call carries a
    // lapsed session.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    std::optional<GamesAnswer> a;
    games->ReportScore("stage_normal", 9, [&](const GamesAnswer& s) { a = s; });
    ASSERT_TRUE(PumpUntil(*games, [&] { return a.has_value(); }));
    // The test never signs in again itself. The report can succeed only because the service
    // renewed its session on the way.
    EXPECT_TRUE(a->ok) << a->error;
    EXPECT_TRUE(games->IsLogined());
    EXPECT_NE(EncryptedPreferences(*store).StoredText(ServerGamesService::kSessionKey), before);
}

TEST_F(ServerGamesTest, ReportsMadeWhileTheServerIsDownAreSentWhenItIsBack) {
    auto store = PreferenceStore::OpenInMemory();
    auto games = Service(*store, "Erin", "password1");
    // The engine is declared after the store and the service, so it is destroyed first and the
    // component never outlives the raw pointers it is given.
    Engine engine;
    engine.GetSystem<GameServices>().store = store.get();
    auto& gpc = engine.CreateObject("GPC").AddComponent<CloudSaveService>();
    gpc.Games = games.get();
    // The interval counts game time: at 0.02 a frame, 0.2 is ten frames.
    gpc.Retry_Interval = 0.2;
    // Frames at 50 per second of game time, each after a moment of real time.
    auto run_until = [&](const std::function<bool()>& done) {
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!done() && Clock::now() < deadline) {
            engine.Step(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    gpc.Init();
    // Both conditions must hold before the server goes away, so that the later reports start from
    // a player who is fully signed in.
    ASSERT_TRUE(run_until([&] { return gpc.IsLogined() && gpc.IsSlotOpen(); }));

    // The port is noted before the kill, because the service keeps calling the address it was made
    // with and the new server must listen there.
    const int port = server->port();
    server->Kill();
    gpc.ReportScore("stage_normal", 12);
    gpc.UnlockAchievement("achieve_104");
    // Waiting for Outstanding() to reach 0 makes sure both calls have come back as failures. Two
    // pending reports alone could still be on their way.
    ASSERT_TRUE(run_until([&] { return gpc.PendingReports() == 2 && games->Outstanding() == 0; }));
    EXPECT_TRUE(gpc.IsLogined());                    // still signed in: only the server is away
    // Thirty frames of 0.02 are 0.6 of game time, enough for about three retry intervals of 0.2.
    // The reports must survive them all.
    for (int i = 0; i < 30; ++i) engine.Step(0.02);  // retries meet a closed port
    EXPECT_EQ(gpc.PendingReports(), 2u);

    // A run started meanwhile plays signed in on its kept session.
    {
        // It shares the store of the running service and has no password, and the server is down,
        // so the kept session alone has to carry the sign-in.
        auto offline = Service(*store, "Erin", "");
        EXPECT_TRUE(SignIn(*offline).ok);
        EXPECT_TRUE(offline->IsLogined());
    }

    // The new server opens the same database, so Erin's account is still there. It is started
    // before the old object is destroyed, which does no harm because the old process has already
    // been killed and the logs have different names.
    server = std::make_unique<ServerProcess>(
        db, cert, std::vector<std::string>{"--listen", "127.0.0.1:" + std::to_string(port)});
    ASSERT_TRUE(run_until([&] { return gpc.PendingReports() == 0; }));
    EXPECT_EQ(store->GetString(CloudSaveService::kPendingKey), "");

    auto check = Client();
    // A separate client asks the server itself, so an emptied queue cannot pass for delivered
    // reports.
    ASSERT_TRUE(check->SignIn("Erin", "password1").ok());
    auto own = check->OwnRank("stage_normal");
    ASSERT_TRUE(own.ok());
    EXPECT_EQ(own.value().score, 12);
    auto unlocked = check->Achievements();
    ASSERT_TRUE(unlocked.ok());
    ASSERT_EQ(unlocked.value().size(), 1u);
    EXPECT_EQ(unlocked.value()[0].id, "achieve_104");
}

// A port that takes connections and never says a word: a call to it hangs until its
// time-out.
struct SilentPort {
    // Listening without ever accepting is enough: the kernel completes the TCP connection from the
    // backlog, and the caller's TLS greeting then waits for a reply that does not come.
    SilentPort() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd, 8);
        // The address was bound with port 0, so the kernel picked a free one, and getsockname is
        // how it is learned.
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~SilentPort() { close(fd); }
    int fd = -1;
    int port = 0;
};

TEST(ServerGamesShutdown, TheWorkerStopsAtOnceAndDropsWhatWaits) {
    SilentPort silent;
    ServerGamesOptions o;
    o.server.url = "https://127.0.0.1:" + std::to_string(silent.port);
    // The time-out of 60 seconds is far above the 3 seconds allowed below, so a destructor that
    // waited for the call to end could not pass.
    o.server.total_timeout_ms = 60'000;
    o.name = "Frank";
    o.password = "password1";
    // Both callbacks hold a copy of this pointer. When its count is back to 1, they have been
    // destroyed and not leaked.
    auto alive = std::make_shared<int>(0);
    int answered = 0;
    auto games = std::make_unique<ServerGamesService>(o);
    games->SignIn([alive, &answered](const GamesAnswer&) { ++answered; });
    games->ReportScore("stage_normal", 1, [alive, &answered](const GamesAnswer&) { ++answered; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the sign-in is under way
    // One call is stuck in the sign-in and the other waits behind it. Both still count as
    // outstanding.
    EXPECT_EQ(games->Outstanding(), 2u);
    const auto start = Clock::now();
    // Poll was never called, and destroying the service must not run the callbacks either, as
    // their owner may already be gone in the game.
    games.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(alive.use_count(), 1);  // the callbacks went with the service
}

}  // namespace
}  // namespace dawnforge::test
