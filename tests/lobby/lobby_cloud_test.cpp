// The lobby's side of the games service, on the local service in a temporary folder: sign
// in, the cloud copy both ways (also onto a second game sharing the cloud folder), every
// refusal, the leaderboard and achievement panels, and a game with the service off.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "lobby/hub/lobby_screen.h"
#include "lobby/lobby_test_world.h"
#include "persistence/encrypted_preferences.h"
#include "platform/games/games_database.h"
#include "platform/games/saved_game_folder.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "services/clock/offer_clock.h"
#include "services/effects/effect_manager.h"
#include "services/social/games_panels.h"
#include "services/social/local_games_service.h"
#include "support/fake_games.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

namespace fs = std::filesystem;
using test::LobbyWorld;

// Two games given the same cloud folder but different home folders share the saved copy while each
// keeps its own profile, which is how one test plays two machines.
std::unique_ptr<GamesService> Local(const fs::path& cloud, const fs::path& home,
                                    const std::string& name) {
    LocalGamesOptions o;
    o.cloud_dir = cloud;
    o.profile_file = home / "games_profile.json";
    o.default_name = name;
    return std::make_unique<LocalGamesService>(std::move(o));
}

// Built before the world, gone after it: the engine may still reach it while it shuts down.
struct GamesHolder {
    std::unique_ptr<GamesService> games;
};

// The lobby of one game on a games service (none: the setting "off").
struct CloudLobby : GamesHolder, LobbyWorld {
    // Bases are built in the order listed and destroyed in reverse, so GamesHolder has to stay
    // first: the hook given to LobbyWorld reads its pointer, and the engine is handed only that
    // raw pointer. A null service leaves the pointer null, which is the "off" setting.
    explicit CloudLobby(std::unique_ptr<GamesService> g)
        : GamesHolder{std::move(g)},
          LobbyWorld([this](Engine& e) { e.GetSystem<SocialServices>().games = games.get(); }) {
        // Set before Enter, since a review prompt would put the lobby in state 3 instead of the
        // state 0 these tests start from.
        store->SetInt("REVIEW", 1);
        Enter("3_Lobby");
    }
    LobbyScreen& lobby() { return *LobbyScreen::instance; }
    CloudSaveService& gpc() { return *CloudSaveService::instance; }

    // The system message on screen now ("" for none).
    std::string Message() {
        GameObject* m =
            EffectManager::instance ? EffectManager::instance->OB_INS_TXT.get() : nullptr;
        if (m == nullptr) return "";
        // Searching under the message's own path keeps out labels of the same name elsewhere, such
        // as the one inside a notice. Without an effect manager, a message or a label the result
        // is an empty string.
        for (GameObject* o :
             engine->GetSystem<UiSystem>().FindPath(UiSystem::PathOf(*m) + "/Label_Message")) {
            if (Label* l = o->GetComponent<Label>()) return l->text();
        }
        return "";
    }
    std::string Lang(int id) { return content->tables.InterfaceText(id); }

    // Goes through the account panel of the home tab, gives the service 0.1 s to answer and closes
    // the panel, so the caller is back at the plain lobby. A failed ASSERT in here ends only this
    // helper; the calling test carries on.
    void SignIn() {
        ASSERT_TRUE(Click("Tab_Home/Btn_Lobby_:2"));
        ASSERT_TRUE(Click("UI_GPC/tologin"));
        Run(0.1);
        ASSERT_TRUE(gpc().IsLogined());
        ASSERT_TRUE(gpc().IsSlotOpen());  // sign-in opens the slot
        ASSERT_TRUE(Click("UI_GPC/tox"));
    }
    void OpenCloudMenu() {
        ASSERT_TRUE(Click("tobtn_inven:3"));
        ASSERT_TRUE(Click("Tab_More/tosave_inven"));
    }
    // Stops at the confirm click. The outcome arrives in later frames, so callers run the world
    // before they look at the message or the copy.
    void CloudSave() {
        OpenCloudMenu();
        ASSERT_TRUE(Click("UI_SAVE_INVEN/to_s_save"));
        ASSERT_TRUE(Click("UI_SAVE/tosave"));
    }
    void CloudLoad() {
        OpenCloudMenu();
        ASSERT_TRUE(Click("UI_SAVE_INVEN/to_s_load"));
        ASSERT_TRUE(Click("UI_LOAD/toload"));
    }
    // Requested() hands over the scene requests and empties the list, so this covers the time
    // since the last read, and a second call in a row finds nothing new.
    bool Reloads() {
        for (const auto& s : Requested()) {
            if (s == "3_Lobby") return true;
        }
        return false;
    }
};

TEST(LobbyCloud, SignInSaveAndLoadOnASecondGameSharingTheCloudFolder) {
    test::TempDir dir;
    const fs::path cloud = dir.path() / "synced";
    {
        // The inner block shuts the first game down before the second is built, because both reach
        // their lobby and services through the same static instances.
        CloudLobby a(Local(cloud, dir.path() / "a", "alice"));
        EXPECT_TRUE(a.lobby().BTN_LOGIN->activeSelf());
        a.SignIn();
        EXPECT_FALSE(a.lobby().BTN_LOGIN->activeSelf());
        EXPECT_EQ(a.Text("UI_GPC/Label_GPC_NAME"), "alice");
        EXPECT_EQ(a.store->GetInt("Auto_Login"), 1);
        EXPECT_EQ(a.Text("UI_SAVE_INVEN/Label_CloudTime"), a.Lang(2847));

        a.record().gold = 4321;
        a.record().Infor_Total_Playtime = 600.0;
        a.CloudSave();
        a.Run(0.05);
        EXPECT_EQ(a.lobby().Lobby_State, 0);
        EXPECT_EQ(a.Message(), a.Lang(2311));
        EXPECT_TRUE(fs::exists(cloud / "My_Saved_Game.sav"));
        // rfind with position 0 can match only at the start of the text, so this is a prefix
        // check; whatever follows the bracket is not compared.
        EXPECT_EQ(a.Text("UI_SAVE_INVEN/Label_CloudTime").rfind(a.Lang(2846) + " [", 0), 0u);
    }
    // Another machine: its own data folder and profile, the same cloud folder.
    CloudLobby b(Local(cloud, dir.path() / "b", "bob"));
    // The second game has to start without gold, or the 4321 found after the load would not prove
    // that it came from the cloud copy.
    ASSERT_EQ(b.record().gold, 0);
    ASSERT_NE(OfferClock::instance, nullptr);
    OfferClock::instance->Stream_Time[2] = 123.0f;  // a cooldown running on this device
    // With the key gone, a non-empty value after the load can only have been written since this
    // point.
    b.store->DeleteKey("TIME_SAVE");
    b.SignIn();
    // Drops the requests made so far, so that Reloads() at the end sees only the one caused by the
    // load.
    b.Requested();
    b.CloudLoad();
    b.Run(0.05);
    EXPECT_EQ(b.Message(), b.Lang(2312));
    EXPECT_EQ(b.record().gold, 4321);
    EXPECT_NEAR(b.record().Infor_Total_Playtime, 600.0, 1.0);  // and counting
    // The device's own offer clocks stay; the restore stamps the save time.
    EXPECT_FLOAT_EQ(b.record().Stream_Time[2], 123.0f);
    EXPECT_FALSE(b.store->GetString("TIME_SAVE").empty());
    // The message and the restored values are there after 0.05 s, but the scene reload follows
    // after a pause, so the test runs on before asking for it.
    b.Run(1.6);
    EXPECT_TRUE(b.Reloads());
}

// Confirming a save while signed out spends the click on signing in. The lobby stays in state 6,
// the save panel, and no file is written, so the player has to confirm again.
TEST(LobbyCloud, SignedOutConfirmOnlyStartsSignIn) {
    test::TempDir dir;
    CloudLobby w(Local(dir.path() / "cloud", dir.path(), "alice"));
    w.OpenCloudMenu();
    ASSERT_TRUE(w.Click("UI_SAVE_INVEN/to_s_save"));
    ASSERT_TRUE(w.Click("UI_SAVE/tosave"));
    EXPECT_EQ(w.lobby().Lobby_State, 6);
    w.Run(0.05);
    EXPECT_TRUE(w.gpc().IsLogined());
    EXPECT_FALSE(fs::exists(dir.path() / "cloud" / "My_Saved_Game.sav"));
}

// A load that cannot be used leaves the record as it is, says why and stays in the lobby.
TEST(LobbyCloud, AnEmptyOrUnreadableCopyChangesNothing) {
    const struct {
        const char* name;
        const char* slot;  // nullptr: no copy at all
        int message;
    } cases[] = {
        {"empty slot", nullptr, 2313},
        {"not a copy", "this is not a saved game", 2840},
        {"another passphrase", "",
         2840},                      // filled in below: a record encrypted under another passphrase
        {"not a record", "", 2840},  // filled in below: valid text of an empty object
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const fs::path cloud = dir.path() / "cloud";
        std::string slot = c.slot ? c.slot : "";
        if (std::string(c.name) == "another passphrase" || std::string(c.name) == "not a record") {
            auto other = PreferenceStore::OpenInMemory();
            EncryptedPreferences prefs(*other);
            prefs.Init(std::string(c.name) == "another passphrase" ? "SOMETHINGELSE"
                                                                   : "KOVRADUNET");
            // These two cases are meant to fail at different steps. The first is a complete record
            // that cannot be decrypted with the game's passphrase; the second is encrypted text
            // whose content is no record. Both must end in the same message.
            slot = std::string(c.name) == "another passphrase"
                       ? prefs.StoredTextOf("gameData", GameData{})
                       : prefs.Encrypt("{}");
        }
        // Only the first case arrives with a null slot and an empty text, so it alone writes no
        // file and its load meets a cloud folder without a copy.
        if (c.slot != nullptr || !slot.empty()) {
            std::string error;
            ASSERT_TRUE(SavedGameFolder(cloud).Write("My_Saved_Game", {slot, 10.0, 1}, error))
                << error;
        }
        CloudLobby w(Local(cloud, dir.path(), "alice"));
        w.record().gold = 55;
        w.SignIn();
        w.Requested();
        w.CloudLoad();
        w.Run(0.05);
        EXPECT_EQ(w.Message(), w.Lang(c.message)) << c.name;
        // A load that succeeds asks for the lobby within about 1.6 s, so the wait has to be longer
        // than that before a missing reload means anything.
        w.Run(1.7);
        EXPECT_EQ(w.record().gold, 55) << c.name;
        EXPECT_EQ(w.lobby().Lobby_State, 0) << c.name;
        EXPECT_FALSE(w.Reloads()) << c.name;
    }
}

TEST(LobbyCloud, ALoadWithoutAnAnswerTimesOutAndTheLateAnswerIsIgnored) {
    auto fake = std::make_unique<test::FakeGames>();
    // The raw pointer is taken before ownership moves into the lobby. It stays valid as long as
    // the world does, and lets the test change the service's behaviour midway.
    test::FakeGames* games = fake.get();
    games->signed_in = true;
    CloudLobby w(std::move(fake));
    w.Run(0.05);  // the slot opens
    ASSERT_TRUE(w.gpc().IsSlotOpen());
    {
        auto other = PreferenceStore::OpenInMemory();
        EncryptedPreferences prefs(*other);
        prefs.Init("KOVRADUNET");
        GameData rich;
        rich.playerName = "X";
        rich.gold = 999;
        // The held answer is a usable record with 999 gold against the local 55, so applying it
        // late would show up in the gold.
        games->slot_bytes = prefs.StoredTextOf("gameData", rich);
        games->slot_exists = true;
    }
    w.record().gold = 55;
    // Switched on only after the slot has opened, so the answer held back is that of the load and
    // not that of the sign-in.
    games->hold = true;
    w.Requested();
    w.CloudLoad();
    // The wait is taken from the service's own timeout: half a second before it the lobby is still
    // in state 8, the loading panel, and half a second after it the lobby is back in state 0.
    w.Run(w.gpc().Answer_Timeout - 0.5);
    EXPECT_EQ(w.lobby().Lobby_State, 8);  // still waiting
    w.Run(1.0);
    EXPECT_EQ(w.lobby().Lobby_State, 0);
    EXPECT_EQ(w.Message(), w.Lang(2841));
    games->hold = false;
    // Releasing the answer is followed by 2 s of frames, enough for a reload to be requested if
    // the late answer were still accepted.
    w.Run(2.0);
    EXPECT_EQ(w.record().gold, 55);
    EXPECT_FALSE(w.Reloads());
}

TEST(LobbyCloud, ASilentUploadKeepsALongerPlayedCopyAndTheNextSaveSaysSo) {
    test::TempDir dir;
    const fs::path cloud = dir.path() / "cloud";
    std::string error;
    // The fields are the data, then the seconds played. 5000 s here against 10 s in the local
    // record makes the cloud copy the longer played one.
    ASSERT_TRUE(SavedGameFolder(cloud).Write("My_Saved_Game", {"elsewhere", 5000.0, 1}, error));
    CloudLobby w(Local(cloud, dir.path(), "alice"));
    w.SignIn();
    w.record().Infor_Total_Playtime = 10.0;
    // Reads the folder anew at each call, so the checks see what is really stored and not what the
    // service remembers.
    auto slot = [&] {
        std::string e;
        return SavedGameFolder(cloud).Read("My_Saved_Game", e)->file;
    };
    // After a gem draw: silent, and the copy with more play time stays.
    EXPECT_TRUE(w.engine->EnsureService<RecordService>()->SaveData_Cloud(false));
    // The call above returned true although the copy is then kept, so its result tells that an
    // upload was started, not that it replaced anything. The refusal is found in Silent_Refused.
    w.Run(0.05);
    EXPECT_EQ(slot().data, "elsewhere");
    EXPECT_TRUE(w.gpc().Silent_Refused);
    w.OpenCloudMenu();
    ASSERT_TRUE(w.Click("UI_SAVE_INVEN/to_s_save"));
    EXPECT_TRUE(w.Shown("UI_SAVE/OB_SILENT_REFUSED"));
    // The player's own save replaces it, and the note goes.
    ASSERT_TRUE(w.Click("UI_SAVE/tosave"));
    w.Run(0.05);
    // 10 s replaced 5000 s: play time holds back silent uploads only, not a save the player
    // confirmed.
    EXPECT_NEAR(slot().played_seconds, 10.0, 1.0);
    EXPECT_FALSE(w.gpc().Silent_Refused);
    w.OpenCloudMenu();
    ASSERT_TRUE(w.Click("UI_SAVE_INVEN/to_s_save"));
    EXPECT_FALSE(w.Shown("UI_SAVE/OB_SILENT_REFUSED"));
    // A silent upload over a copy with less play time goes through.
    w.record().Infor_Total_Playtime = 20.0;
    EXPECT_TRUE(w.engine->EnsureService<RecordService>()->SaveData_Cloud(false));
    w.Run(0.05);
    EXPECT_NEAR(slot().played_seconds, 20.0, 1.0);
}

TEST(LobbyCloud, WithTheServiceOffItsButtonsAreNotOffered) {
    CloudLobby w(nullptr);
    w.Run(3.1);  // the delayed refresh of the sign-in widgets
    ASSERT_TRUE(w.Click("tobtn_inven:3"));
    for (const char* path : {"Tab_More/toleader", "Tab_More/toachieve", "Tab_More/tosave_inven",
                             "Tab_Home/Btn_Lobby_:2"}) {
        // Asks for the button's own switch. Shown() would also be false just because the tab
        // around the button is closed, and would prove nothing about the button.
        EXPECT_FALSE(w.One(path).activeSelf()) << path;
    }
    EXPECT_FALSE(w.lobby().BTN_LOGIN->activeSelf());
    // What other screens still call stays harmless.
    SocialManager::instance->RankEnd(0, 3);
    SocialManager::instance->ShowRanks();
    w.Run(0.05);
    EXPECT_TRUE(w.engine->GetSystem<UiSystem>().FindPath("UI_LEADERBOARD").empty());
}

TEST(GamesPanels, TheLeaderboardShowsTheTopTheRankAndTheScoresAround) {
    test::TempDir dir;
    const fs::path cloud = dir.path() / "cloud";
    {
        // The block closes the database before the lobby's service opens the same file.
        std::string error;
        auto db = GamesDatabase::Open(cloud / "games.sqlite", error);
        ASSERT_TRUE(db) << error;
        for (int i = 0; i < 14; ++i) {
            const std::string id = "p" + std::to_string(i);
            db->SetPlayer(id, "Rival " + std::to_string(i));
            // Scores fall in steps of two from 100 for Rival 0 to 74 for Rival 13, which leaves
            // the odd numbers free for the player.
            db->ReportScore("stage_normal", id, 100 - 2 * i, 1);
        }
    }
    CloudLobby w(Local(cloud, dir.path(), "alice"));
    // Signed out, the button signs in instead of opening the panel.
    ASSERT_TRUE(w.Click("Tab_Home/Btn_Lobby_:2"));
    ASSERT_TRUE(w.Click("UI_GPC/showleaderboard"));
    w.Run(0.05);
    EXPECT_TRUE(w.engine->GetSystem<UiSystem>().FindPath("UI_LEADERBOARD").empty());
    ASSERT_TRUE(w.gpc().IsLogined());

    w.engine->Service<SocialManager>()->RankEnd(0, 77);  // between Rival 11 (78) and Rival 12 (76)
    w.Run(0.05);
    ASSERT_TRUE(w.Click("UI_GPC/showleaderboard"));
    w.Run(0.05);
    ASSERT_TRUE(w.Shown("UI_LEADERBOARD"));
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Label_Board"), w.Lang(2803));
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Top/Row_0/Name"), "Rival 0");
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Top/Row_0/Score"), "100");
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Top/Row_9/Rank"), "10");
    // Rivals 0 to 11 score 78 or more, so twelve players are ahead of 77 and the rank is 13.
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Label_Rank"), w.Lang(2813) + " 13");
    // Rank 13 is out of the top ten: the rows around it show, the player's in the middle.
    ASSERT_TRUE(w.Shown("UI_LEADERBOARD/Around"));
    // Five rows centred on rank 13 cover ranks 11 to 15, so Row_1 is rank 12 and Row_4 is rank 15,
    // the last entry.
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Around/Row_2/Name"), "alice");
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Around/Row_2/Rank"), "13");
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Around/Row_1/Name"), "Rival 11");
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Around/Row_3/Name"), "Rival 12");
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Around/Row_4/Name"), "Rival 13");

    ASSERT_TRUE(w.Click("UI_LEADERBOARD/tonext"));
    w.Run(0.05);
    // Nobody has a score on the next board, so the rank line switches to another text and the rows
    // of the previous board must disappear.
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Label_Board"), w.Lang(2804));
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Label_Rank"), w.Lang(2814));
    EXPECT_FALSE(w.Shown("UI_LEADERBOARD/Top/Row_0"));
    ASSERT_TRUE(w.Click("UI_LEADERBOARD/toclose"));
    w.Run(0.05);
    // An empty search result means the panel object is destroyed on closing; a merely hidden one
    // would still be found.
    EXPECT_TRUE(w.engine->GetSystem<UiSystem>().FindPath("UI_LEADERBOARD").empty());
}

TEST(GamesPanels, AchievementsShowLockedAndUnlocked) {
    test::TempDir dir;
    CloudLobby w(Local(dir.path() / "cloud", dir.path(), "alice"));
    w.SignIn();
    SocialManager::instance->AchieveEnd(104);
    SocialManager::instance->AchieveEnd(14);
    w.Run(0.05);
    ASSERT_TRUE(w.Click("Tab_Home/Btn_Lobby_:2"));
    ASSERT_TRUE(w.Click("UI_GPC/ShowAchieve"));
    w.Run(0.05);
    ASSERT_TRUE(w.Shown("UI_ACHIEVEMENTS"));
    EXPECT_EQ(w.Text("UI_ACHIEVEMENTS/Label_Count"), "2 / 10");
    auto icon = [&](const std::string& row) {
        return w.One("UI_ACHIEVEMENTS/" + row + "/Icon").GetComponent<Sprite>()->spriteName;
    };
    EXPECT_EQ(icon("Achieve_104"), "star_full");
    EXPECT_EQ(icon("Achieve_14"), "star_full");
    EXPECT_EQ(icon("Achieve_105"), "star_empty");
    EXPECT_EQ(w.Text("UI_ACHIEVEMENTS/Achieve_105/State"), w.Lang(2818));
    EXPECT_EQ(w.Text("UI_ACHIEVEMENTS/Achieve_104/State"), w.Lang(2817));
    EXPECT_EQ(w.Text("UI_ACHIEVEMENTS/Achieve_104/Title"), w.Lang(2819));
}

TEST(GamesPanels, APanelWithoutAnAnswerSaysSo) {
    auto fake = std::make_unique<test::FakeGames>();
    test::FakeGames* games = fake.get();
    games->signed_in = true;
    CloudLobby w(std::move(fake));
    // Held before the panel opens, so the panel first shows its waiting text and changes it once
    // the timeout has passed. The 0.05 s already run carries the next wait over the limit.
    games->hold = true;
    SocialManager::instance->ShowRanks();
    w.Run(0.05);
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Label_Status"), w.Lang(2215));
    w.Run(w.gpc().Answer_Timeout);
    EXPECT_EQ(w.Text("UI_LEADERBOARD/Label_Status"), w.Lang(2815));
}

}  // namespace
}  // namespace dawnforge
