// Signing out from the lobby's settings, on the real server: the session ends on the server
// (a copy of its token stops working), everywhere ends the account's other devices too, and
// the settings only offer it while signed in.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../lobby/lobby_test_world.h"
#include "lobby/hub/lobby_screen.h"
#include "persistence/encrypted_preferences.h"
#include "platform/config/settings.h"
#include "server_harness.h"
#include "services/social/cloud_save_service.h"
#include "services/social/games_setup.h"
#include "services/social/server_games_service.h"
#include "support/temp_dir.h"

namespace dawnforge::test {
namespace {

// The server and the service are made before the lobby and go after it.
struct ServerHolder {
    TempDir dir;
    TestCertificate cert{dir.path()};
    ServerProcess server{"sqlite:" + (dir.path() / "games.db").string(), cert};
    std::unique_ptr<PreferenceStore> games_store = PreferenceStore::OpenInMemory();
    std::unique_ptr<GamesService> games;

    ServerHolder() {
        const std::string text =
            "games_service = server\ngames_server_url = " + server.Url() +
            "\ngames_server_ca = " + cert.cert.string() +
            "\nplayer_name = Robin\ngames_server_password = robin's password\n";
        std::string error;
        const Settings settings = Settings::FromText(text, &error);
        games = MakeGamesService(settings, dir.path(), error, games_store.get());
        EXPECT_EQ(error, "");
    }

    std::unique_ptr<GamesServerClient> Client() const {
        GamesServerOptions o;
        o.url = server.Url();
        o.ca_file = cert.cert.string();
        return std::make_unique<GamesServerClient>(o);
    }
};

struct SignOutLobby : ServerHolder, LobbyWorld {
    SignOutLobby()
        : LobbyWorld([this](Engine& e) { e.GetSystem<SocialServices>().games = games.get(); }) {
        store->SetInt("REVIEW", 1);
        Enter("3_Lobby");
    }
    CloudSaveService& gpc() { return *CloudSaveService::instance; }

    // Steps the game until `done` holds (the service answers on its worker), at most 20 s.
    bool RunUntil(const std::function<bool()>& done) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine->Step(1.0 / 60.0);
        }
        return done();
    }
    void SignIn() {
        ASSERT_TRUE(Click("Tab_Home/Btn_Lobby_:2"));
        ASSERT_TRUE(Click("UI_GPC/tologin"));
        ASSERT_TRUE(RunUntil([this] { return gpc().IsLogined(); }));
        ASSERT_TRUE(Click("UI_GPC/tox"));
        Run(0.05);
    }
    bool WorkerIdle() {
        return RunUntil(
            [this] { return dynamic_cast<ServerGamesService&>(*games).Outstanding() == 0; });
    }
};

// Whether the server still takes `session`.
bool Works(const ServerHolder& h, const GamesSession& session) {
    auto c = h.Client();
    c->set_session(session);
    auto r = c->LoadSlot();
    EXPECT_TRUE(r.ok() || r.error().status == 401) << r.error().message;
    return r.ok();
}

TEST(LobbySignOut, SettingsEndThisSessionOrEveryOneOnTheServer) {
    SignOutLobby w;
    // Signed out: the settings offer no sign-out.
    ASSERT_TRUE(w.Click("Tab_Home/Btn_Lobby_:1"));
    EXPECT_TRUE(w.Shown("UI_OPTION"));
    EXPECT_FALSE(w.Shown("UI_OPTION/tosignout"));
    EXPECT_FALSE(w.Shown("UI_OPTION/tosignout_all"));
    ASSERT_TRUE(w.Click("UI_OPTION/tox"));

    // Robin signs in here (the first time: the account is made) and on a phone.
    w.SignIn();
    auto phone = w.Client();
    ASSERT_TRUE(phone->SignIn("Robin", "robin's password").ok());
    ASSERT_TRUE(w.Click("Tab_Home/Btn_Lobby_:1"));
    EXPECT_TRUE(w.Shown("UI_OPTION/tosignout"));
    EXPECT_TRUE(w.Shown("UI_OPTION/tosignout_all"));

    ASSERT_TRUE(w.Click("UI_OPTION/tosignout"));
    EXPECT_FALSE(w.gpc().IsLogined());
    EXPECT_FALSE(w.Shown("UI_OPTION/tosignout"));
    EXPECT_EQ(w.store->GetInt("Auto_Login"), 0);  // the next start stays signed out
    EXPECT_FALSE(EncryptedPreferences(*w.games_store).HasKey(ServerGamesService::kSessionKey));
    ASSERT_TRUE(w.WorkerIdle());
    // The game's session ended on the server; the phone's goes on, the only one left.
    EXPECT_TRUE(Works(w, phone->session()));
    const GamesSession phone_session = phone->session();
    auto left = phone->EndSession(/*everywhere=*/true);
    ASSERT_TRUE(left.ok()) << left.error().message;
    EXPECT_EQ(left.value(), 1);
    ASSERT_TRUE(w.Click("UI_OPTION/tox"));

    // Signed in on both again, everywhere ends the phone's session too.
    w.SignIn();
    EXPECT_FALSE(w.One("UI_GPC/tologin").activeSelf());
    ASSERT_TRUE(phone->SignIn("Robin", "robin's password").ok());
    ASSERT_TRUE(w.Click("Tab_Home/Btn_Lobby_:1"));
    ASSERT_TRUE(w.Click("UI_OPTION/tosignout_all"));
    EXPECT_FALSE(w.gpc().IsLogined());
    ASSERT_TRUE(w.WorkerIdle());
    EXPECT_FALSE(Works(w, phone->session()));
    EXPECT_FALSE(Works(w, phone_session));
    ASSERT_TRUE(w.Click("UI_OPTION/tox"));
    // The lobby offers signing in again, and it works.
    EXPECT_TRUE(w.One("UI_GPC/tologin").activeSelf());
    w.SignIn();
    EXPECT_TRUE(w.gpc().IsLogined());
}

}  // namespace
}  // namespace dawnforge::test
