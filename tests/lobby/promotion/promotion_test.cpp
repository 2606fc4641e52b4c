/*
 * Checks the promotion splash from its text parsing up to the opening of a store page. The first
 * tests feed cells and event codes straight to the parsing functions. The scene tests serve a
 * sheet and pictures from a local HTTP server, let the splash write the EVENT and NOTICE1 keys and
 * pick a game to show, and measure how long it takes to move on to the lobby. Those times are
 * engine time while the server answers in real time, so the frame loop sleeps a little in each
 * frame. The last test starts a real child process through the URL opener.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "lobby/promotion/promotion_splash.h"
#include "lobby/promotion/sheet_cell_reader.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/http/http_system.h"
#include "platform/prefs/preference_store.h"
#include "support/fakes.h"
#include "support/http_test_server.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

using test::RecordingOpener;

TEST(LocateCell, SplitsTheWayTheSheetHasAlwaysBeenRead) {
    struct Case {
        std::string sheet;
        int column, row;
        std::string value;
    };
    const std::string sheet = "title\n\nxy\tGAME_A\thttps://store/a\t\tlast\r\nA\tB\tC\n";
    for (const auto& c : std::vector<Case>{
             {sheet, 1, 1, "title"},
             {sheet, 2, 3, "GAME_A"},
             {sheet, 3, 3, "https://store/a"},
             {sheet, 4, 3, "\tlast\r"},  // an empty cell is passed over; CR stays
             {sheet, 1, 4, "A\tB"},      // a one-character first cell does not split there
             {sheet, 2, 4, "C"},
             {sheet, 1, 2, ""},   // an empty line
             {sheet, 9, 3, ""},   // past the last column
             {sheet, 2, 50, ""},  // past the last row
             {sheet, 0, 1, ""},
             {"", 1, 1, ""},
             {"ab\tcd", 2, 1, "cd"},  // no line feed at the end
         }) {
        EXPECT_EQ(LocateCell(c.sheet, c.column, c.row), c.value)
            << "column " << c.column << " row " << c.row;
    }
}

// The first character is skipped as a whole, not as one byte: the Korean letter takes three bytes
// in UTF-8, and "7" is still read. What follows must be a complete number, though blanks and a CR
// around it are accepted. "E2x" has a leftover and gives 0, and so does "E99999999999", which does
// not fit a 32-bit int.
TEST(EventCodeValue, TheNumberAfterTheFirstCharacter) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"E2", 2},  {"X0", 0},  {"A1", 1},          {"E12", 12}, {"NULL", 0},
        {"", 0},    {"E", 0},   {"E-3", -3},        {"E+4", 4},  {"E 5\r", 5},
        {"E2x", 0}, {"이7", 7}, {"E99999999999", 0}};
    for (const auto& [code, value] : cases) EXPECT_EQ(EventCodeValue(code), value) << code;
}

// A sheet laid out as the splash reads it: games in rows 3-7, events in rows 9-108.
std::string Sheet(const std::vector<std::string>& games, const std::string& image_base,
                  const std::vector<std::vector<std::string>>& events) {
    // Two lines here, five game lines and the "events" line put the first event in row 9. Missing
    // games are filled up with GAME_Z, because fewer lines would move the events up.
    std::string s = "header\tpromotions\n--\tapp\n";
    for (size_t i = 0; i < 5; ++i) {
        const std::string id = i < games.size() ? games[i] : "GAME_Z";
        // The row label has two characters on purpose of the split rule: after a one-character
        // first cell LocateCell would not split, and the columns after it would move by one.
        s += "g" + std::to_string(i) + "\t" + id + "\t" + image_base + "/p" + std::to_string(i) +
             ".png\t" + image_base + "/l.png\thttps://store.example/" + id + "\n";
    }
    s += "--\tevents\n";
    for (const auto& e : events) {
        s += "ev";
        for (const auto& cell : e) s += "\t" + cell;
        // The CR stays on the last cell when the sheet is split at line feeds, so the notice
        // reaches the splash with a CR that the stored text must not have.
        s += "\r\n";
    }
    return s;
}

// Builds the splash scene around local services. A test sets the store keys, the served sheet or
// the prefix first and then calls RunUntilLobby, since the splash reads them once its scene is
// running.
class PromotionScene : public testing::Test {
  protected:
    PromotionScene() {
        auto& services = engine.GetSystem<PromotionServices>();
        services.store = store.get();
        services.opener = &opener;
        services.sheet_prefix = server.Url("/sheets/");
        server.Serve("/p0.png", "\x89PNG picture 0");
        server.Serve("/p1.png", "\x89PNG picture 1");
        server.Serve("/p2.png", "not a picture");
        engine.RegisterScene("1_AD", [this](Engine& e) {
            GameObject& root = e.CreateObject("GDriver");
            GameObject& panel = e.CreateObject("AD_OB");
            auto& sheets = root.AddComponent<SheetCellReader>();
            auto& driver = root.AddComponent<PromotionSplash>();
            driver.APPID = "DAWNFORGE";
            driver.URL_GSHEET = "SHEETID";
            driver.AD_OB = panel.ref();
            driver.sheets = ComponentRef<SheetCellReader>(root.ref(), &sheets);
            // Records the body before judging it, so a refused picture would appear in
            // shown_pictures as well. rfind with position 0 only tests the start of the text.
            driver.Img_Texture = [this](const std::string& bytes) {
                shown_pictures.push_back(bytes);
                return bytes.rfind("\x89PNG", 0) == 0;
            };
            // Set anew on each load of "1_AD". It reads null once the scene's objects are gone,
            // which the second-visit test checks.
            driver_ = ComponentRef<PromotionSplash>(root.ref(), &driver);
        });
        // An empty scene is enough, since the run ends as soon as this name becomes current.
        engine.RegisterScene("3_Lobby", [](Engine&) {});
    }
    // Made of the "/sheets/" prefix, the driver's URL_GSHEET and "/export". If one of them changes
    // and this does not, the tests that expect 0 hits would pass without proving anything.
    const std::string kSheetPath = "/sheets/SHEETID/export";

    // Runs frames in real time (the server answers in real time) until the lobby loads.
    double RunUntilLobby(double limit = 12.0) {
        engine.LoadScene("1_AD");
        // One step before the loop, so that "1_AD" is current when the name is first tested. If it
        // were still "3_Lobby" from an earlier visit, the loop would end at once.
        engine.Step(1.0 / 60);
        const double start = engine.time();
        while (engine.sceneName() != "3_Lobby" && engine.time() - start < limit) {
            engine.Step(1.0 / 60);
            // Remembered once seen, because the panel is gone with its scene by the time a test
            // asks. A second run in the same test does not reset it.
            if (panel_seen_ == false) {
                GameObject* p = engine.Find("AD_OB");
                panel_seen_ = p != nullptr && p->activeSelf();
            }
            // Gives the server real time to answer: 60 frames, one engine second, take at least 12
            // ms. Without it the engine's waits could run out before a reply arrives.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return engine.time() - start;
    }

    // Members are destroyed in reverse order, so the engine goes before the opener, the store and
    // the server that its services point to.
    test::HttpTestServer server;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    RecordingOpener opener;
    Engine engine;
    std::vector<std::string> shown_pictures;
    ComponentRef<PromotionSplash> driver_;
    bool panel_seen_ = false;
};

// The sheet is served all the same, so 0 hits means that the splash did not ask for it, not that
// it was missing.
TEST_F(PromotionScene, FirstRunMovesOnWithoutTheSheet) {
    server.Serve(kSheetPath, Sheet({"GAME_A"}, "", {}));
    const double took = RunUntilLobby();
    EXPECT_NEAR(took, 2.0, 0.1);  // 1 s, then 1 s after the event check
    EXPECT_EQ(store->GetInt("FIRST_PLAY"), 1);
    EXPECT_EQ(server.Hits(kSheetPath), 0);
    EXPECT_EQ(store->GetString("NOTICE1"), "");
}

// GAME_B in row 4 is the only other game, so the pick is certain and its picture is p1.png. EVENT1
// starts at 9 to tell a written value from a leftover one. Both rows for this game are read, and
// "E2", "X0", "A1" from the lower one end up as 2, 0 and 1.
TEST_F(PromotionScene, LaterRunsReadEventsAndShowAnotherGame) {
    store->SetInt("FIRST_PLAY", 1);
    store->SetInt("EVENT1", 9);
    server.Serve(kSheetPath, Sheet({"DAWNFORGE", "GAME_B", "DAWNFORGE", "DAWNFORGE", "DAWNFORGE"},
                                   server.Url(""),
                                   {{"OTHER", "E1", "E1", "E1", "not ours"},
                                    {"DAWNFORGE", "E1", "E1", "E1", "early row"},
                                    {"DAWNFORGE", "E2", "X0", "A1", "Double gold weekend!"}}));
    const double took = RunUntilLobby();
    EXPECT_NEAR(took, 7.0, 0.2);  // the 6 s wait, then 1 s
    EXPECT_EQ(server.Hits(kSheetPath), 1);
    EXPECT_EQ(store->GetInt("EVENT1"), 2);  // the lower row wins
    EXPECT_EQ(store->GetInt("EVENT2"), 0);
    EXPECT_EQ(store->GetInt("EVENT3"), 1);
    EXPECT_EQ(store->GetString("NOTICE1"), "Double gold weekend!");
    EXPECT_TRUE(panel_seen_);
    EXPECT_EQ(shown_pictures, std::vector<std::string>{"\x89PNG picture 1"});  // GAME_B's
}

TEST_F(PromotionScene, OnlyThisGameOnTheListShowsNothingAndMovesOnEarly) {
    store->SetInt("FIRST_PLAY", 1);
    server.Serve(kSheetPath,
                 Sheet({"DAWNFORGE", "DAWNFORGE", "DAWNFORGE", "DAWNFORGE", "DAWNFORGE"},
                       server.Url(""), {}));
    const double took = RunUntilLobby();
    // The two waits add up to 3.5 s, which leaves 2.5 s of engine time for the download and still
    // shows that the full 6 s wait was cut short.
    EXPECT_LT(took, 6.0);  // 2.5 s after the list arrived, then 1 s
    EXPECT_FALSE(panel_seen_);
    EXPECT_TRUE(shown_pictures.empty());
    EXPECT_EQ(store->GetInt("EVENT1"), 0);  // no event row for this game
}

TEST_F(PromotionScene, NoNetworkClearsTheEventsAndHidesThePanel) {
    store->SetInt("FIRST_PLAY", 1);
    // Values left by an earlier run: without a sheet they must be cleared, or an event that is
    // over would go on.
    store->SetInt("EVENT1", 2);
    store->SetString("NOTICE1", "stale");
    engine.GetSystem<PromotionServices>().sheet_prefix =
        "http://127.0.0.1:" + std::to_string(test::HttpTestServer::ClosedPort()) + "/";
    const double took = RunUntilLobby();
    EXPECT_LT(took, 2.0);  // nothing can come to show: 1 s after the failure
    EXPECT_FALSE(panel_seen_);
    EXPECT_EQ(store->GetInt("EVENT1"), 0);
    EXPECT_EQ(store->GetString("NOTICE1"), "");
}

// An empty prefix means that no request is made at all, yet the stored events are reset just as
// after a failed download.
TEST_F(PromotionScene, NoSheetConfiguredMovesOnAtOnce) {
    store->SetInt("FIRST_PLAY", 1);
    store->SetInt("EVENT1", 2);
    engine.GetSystem<PromotionServices>().sheet_prefix.clear();
    const double took = RunUntilLobby();
    EXPECT_NEAR(took, 1.0, 0.1);  // only the 1 s after the event check
    EXPECT_FALSE(panel_seen_);
    EXPECT_EQ(server.Hits(kSheetPath), 0);
    EXPECT_EQ(store->GetInt("EVENT1"), 0);
}

TEST_F(PromotionScene, ASecondVisitUsesTheCachedSheetAndTheStoreButtonOpensThePage) {
    store->SetInt("FIRST_PLAY", 1);
    // The same game in all five rows, so the address opened at the end does not depend on which
    // row is picked.
    server.Serve(kSheetPath,
                 Sheet({"GAME_B", "GAME_B", "GAME_B", "GAME_B", "GAME_B"}, server.Url(""), {}));
    RunUntilLobby();
    RunUntilLobby();
    EXPECT_EQ(server.Hits(kSheetPath), 1);
    ASSERT_TRUE(driver_.get() == nullptr);  // the splash is gone with its scene
    engine.LoadScene("1_AD");
    engine.Step(1.0 / 60);
    // Half a second of frames lets the splash read the cached sheet and choose a game, but is too
    // short for it to move on to the lobby.
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
    ASSERT_NE(driver_.get(), nullptr);
    driver_.get()->OpenURL();
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://store.example/GAME_B"});
}

TEST(DesktopUrlOpener, PassesTheAddressAsOneArgumentAndRefusesOthers) {
    test::TempDir dir;
    const auto log = dir.path() / "args.txt";
    const auto fake = dir.path() / "fake-open";
    {
        // The inner block closes the file before it is run: the text must be written out, and
        // Linux refuses to execute a file that is still open for writing.
        std::ofstream script(fake);
        // Writes one line for each argument it receives, so an address that had been split would
        // show up as more than one line.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log.string()
               << "'; done\n";
    }
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    DesktopUrlOpener opener(fake.string());
    // Full of characters that a shell would act on; it must arrive unchanged.
    const std::string tricky = "https://example.org/a?b=1&c=$(touch${IFS}/tmp/pwned)';x";
    EXPECT_TRUE(opener.Open(tricky));
    // Open does not wait for the program to finish, so the log is polled for up to 200 * 5 ms = 1
    // s.
    for (int i = 0; i < 200 && !std::filesystem::exists(log); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The log exists as soon as it is created, so this leaves time for its text and for lines from
    // further arguments.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(log);
    std::string line, all;
    int lines = 0;
    while (std::getline(in, line)) {
        all = line;
        ++lines;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(all, tricky);
    // The same opener has just started the script, so a false here comes from the address: another
    // scheme, an option-like word, a blank inside, or nothing at all.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://x y", ""}) {
        EXPECT_FALSE(opener.Open(refused)) << refused;
    }
}

}  // namespace
}  // namespace dawnforge
