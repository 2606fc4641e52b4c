#include "app/scenario/scenario_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/game.h"
#include "app/scenario/scenario_runner.h"
#include "persistence/record_service.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

constexpr double kFrame = ScenarioRunner::kFrame;

std::unique_ptr<Game> OpenGame(const test::TempDir& dir) {
    GameOptions options;
    options.common.data_dir = dir.str();
    std::string error;
    auto game = Game::Open(options, error);
    EXPECT_TRUE(game) << error;
    if (game) game->Begin();
    return game;
}

// The record without what follows the wall clock: the offer and ticket timers, the time
// stamps and the play-time counter.
nlohmann::json RecordWithoutClock(Engine& engine) {
    auto* dm = engine.FindObjectOfType<RecordService>();
    EXPECT_NE(dm, nullptr);
    if (!dm) return {};
    nlohmann::json record = nlohmann::json::parse(ToJsonText(dm->gameData));
    for (const char* key : {"Stream_Time", "Stream_Time_Ticket", "Saved_Time_Offline",
                            "Saved_7_Day_Time_long", "Delay_Stream_7Day", "Infor_Total_Playtime"}) {
        EXPECT_TRUE(record.contains(key)) << key;
        record.erase(key);
    }
    return record;
}

// A player at the keyboard and mouse, through the front end's own input path.
class Player {
  public:
    Player(Engine& engine, PlayerInput& input) : engine_(engine), input_(input) {}

    void Frames(int n) {
        for (int i = 0; i < n; ++i) input_.Step(kFrame);
    }
    bool Until(const std::string& scene, int max_frames) {
        for (int i = 0; i < max_frames && engine_.sceneName() != scene; ++i) Frames(1);
        Frames(1);
        return engine_.sceneName() == scene;
    }
    // Presses on the middle of what PATH names, holds for a few frames and lets go.
    void Tap(const std::string& path) {
        std::string why;
        GameObject* o = FindOne(engine_, path, why);
        ASSERT_NE(o, nullptr) << path << ": " << why;
        const Vec2 at = o->GetComponent<Widget>()->rect().center();
        input_.PointerMove(at);
        input_.PointerDown(at);
        Frames(4);
        input_.PointerUp(at);
        Frames(2);
    }

  private:
    Engine& engine_;
    PlayerInput& input_;
};

std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ScenarioRecorder, ARecordingThatCannotBeWrittenFailsBeforePlay) {
    test::TempDir dir;
    auto game = OpenGame(dir);
    ASSERT_TRUE(game);
    ScenarioRecorder recorder(game->engine(), 1, LocalInstant{});
    std::string error;
    EXPECT_FALSE(recorder.Open(dir.str(), error));  // a folder
    EXPECT_EQ(error, "cannot write the recording " + dir.str());
}

TEST(ScenarioRecorder, AFirstStageReplaysToTheSameRecord) {
    const LocalInstant start{TicksFromCivil({2024, 5, 1, 13, 5, 9}), 9 * 3600};
    const uint64_t seed = 77;
    std::string script;
    nlohmann::json live;
    {
        test::TempDir dir;
        auto game = OpenGame(dir);
        ASSERT_TRUE(game);
        Engine& engine = game->engine();
        engine.random().Seed(seed);
        game->FixClock(start);
        ScenarioRecorder recorder(engine, seed, start);
        std::string error;
        const std::string file = (dir.path() / "session.txt").string();
        ASSERT_TRUE(recorder.Open(file, error)) << error;
        PlayerInput input(engine, &recorder);
        Player player(engine, input);

        ASSERT_TRUE(player.Until("3_Lobby", 30 * 60));
        player.Frames(20);
        input.Back();  // the quitting question, and Cancel
        player.Frames(10);
        player.Tap("UI_EXIT/tox");
        player.Tap("toplay");
        ASSERT_TRUE(player.Until("7_Select", 120));
        player.Frames(10);
        player.Tap("tomap:0");
        player.Tap("tostart:1");
        ASSERT_TRUE(player.Until("GamePlay", 300));
        input.Axis(1.0f);  // walks right himself, and a little faster with the key held
        player.Frames(120);
        input.Axis(0.0f);
        player.Frames(60 * 60);
        player.Tap("UI_CLEAR/tomain");
        ASSERT_TRUE(player.Until("3_Lobby", 600));
        player.Frames(30);
        ASSERT_TRUE(game->failure().empty()) << game->failure();
        script = recorder.Script();
        live = RecordWithoutClock(engine);
        // The file already holds every finished line, should the session end badly now.
        const std::string written = ReadFile(file);
        EXPECT_EQ(script.substr(0, written.size()), written);
        EXPECT_GT(std::count(written.begin(), written.end(), '\n'), 10);
        ASSERT_TRUE(recorder.Finish(error)) << error;
        EXPECT_EQ(ReadFile(file), script);
    }
    ASSERT_GT(live.value("gold", 0), 0) << "the live run did not clear the stage";

    // Opens with the seed and the clock; every input is a line.
    std::istringstream lines(script);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.substr(0, 2), "# ");
    std::getline(lines, line);
    EXPECT_EQ(line, "seed 77");
    std::getline(lines, line);
    EXPECT_EQ(line, "clock 2024-05-01 13:05:09 +09:00");
    for (const char* want :
         {"\nclick tox\n", "\nclick toplay\n", "\nclick tomap:0\n", "\nclick tostart:1\n",
          "\npress back\n", "\npress right\n", "\npress none\n", "\nclick tomain\n"}) {
        EXPECT_NE(script.find(want), std::string::npos) << want << "in\n" << script;
    }

    test::TempDir dir;
    auto game = OpenGame(dir);
    ASSERT_TRUE(game);
    std::ostringstream report;
    ScenarioRunner runner(game->engine(), GameScenarioEnv(*game));
    EXPECT_EQ(runner.Run(script, "recorded.txt", report), 0) << report.str() << script;
    EXPECT_EQ(game->engine().sceneName(), "3_Lobby");
    EXPECT_EQ(RecordWithoutClock(game->engine()), live) << script;
}

// The same loop with no pointer at all: pad buttons and keys, as the window feeds them
// (a press and, frames later, its release). The recording names them as the scenario
// language does and replays to the same record.
TEST(ScenarioRecorder, APadAndKeyboardSessionReplaysToTheSameRecord) {
    const LocalInstant start{TicksFromCivil({2024, 5, 1, 13, 5, 9}), 9 * 3600};
    const uint64_t seed = 78;
    std::string script;
    nlohmann::json live;
    {
        test::TempDir dir;
        auto game = OpenGame(dir);
        ASSERT_TRUE(game);
        Engine& engine = game->engine();
        engine.random().Seed(seed);
        game->FixClock(start);
        ScenarioRecorder recorder(engine, seed, start);
        PlayerInput input(engine, &recorder);
        Player player(engine, input);
        auto pad = [&](PadButton b, int held = 3) {
            input.PadDown(b);
            player.Frames(held);
            input.PadUp(b);
            player.Frames(2);
        };
        auto key = [&](NavKey k) {
            input.KeyDown(k);
            player.Frames(2);
            input.KeyUp(k);
            player.Frames(2);
        };

        ASSERT_TRUE(player.Until("3_Lobby", 30 * 60));
        player.Frames(20);
        // The ring comes up on the last button, then goes back along the bottom's four tabs
        // and the leaderboard button to toplay.
        for (int i = 0; i < 6; ++i) key(NavKey::kBackTab);
        GameObject* ring = engine.GetSystem<UiFocus>().focused();
        EXPECT_EQ(ring ? ring->name() : "none", "toplay");
        key(NavKey::kEnter);
        ASSERT_TRUE(player.Until("7_Select", 120));
        player.Frames(10);
        pad(PadButton::kDown);  // from the first button, the gold's plus, down to the chapter
        pad(PadButton::kA);     // tomap:0
        pad(PadButton::kA);     // tostart:1
        ASSERT_TRUE(player.Until("GamePlay", 300));
        pad(PadButton::kRight, 120);  // in battle the d-pad walks
        input.Stick(-0.8f);           // and the stick, past its dead zone
        player.Frames(30);
        input.Stick(0.1f);
        pad(PadButton::kX);  // the second skill's button, pressed as a tap would
        key(NavKey::kA);
        player.Frames(60 * 60);
        EXPECT_TRUE(UiSystem::SeenByPlayer(*FindOne(engine, "UI_CLEAR", script)));
        for (int i = 0; i < 2; ++i) pad(PadButton::kDown);
        pad(PadButton::kA);  // tomain
        ASSERT_TRUE(player.Until("3_Lobby", 600));
        player.Frames(30);
        ASSERT_TRUE(game->failure().empty()) << game->failure();
        script = recorder.Script();
        live = RecordWithoutClock(engine);
    }
    ASSERT_EQ(live.value("ClearStage", 0), 1) << script;
    for (const char* want :
         {"\npress key shift+tab\n", "\npress key enter\n", "\npress pad down\n", "\npress pad a\n",
          "\npress right\n", "\npress left\n", "\npress none\n", "\npress pad x\n"}) {
        EXPECT_NE(script.find(want), std::string::npos) << want << "in\n" << script;
    }
    // The d-pad walked: it is noted as the direction held, not as a press.
    EXPECT_EQ(script.find("press pad right"), std::string::npos) << script;

    test::TempDir dir;
    auto game = OpenGame(dir);
    ASSERT_TRUE(game);
    std::ostringstream report;
    ScenarioRunner runner(game->engine(), GameScenarioEnv(*game));
    EXPECT_EQ(runner.Run(script, "recorded.txt", report), 0) << report.str() << script;
    EXPECT_EQ(game->engine().sceneName(), "3_Lobby");
    EXPECT_EQ(RecordWithoutClock(game->engine()), live) << script;
}

}  // namespace
}  // namespace dawnforge
