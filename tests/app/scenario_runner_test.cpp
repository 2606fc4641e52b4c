/*
 * Checks the scenario language at two levels. The fixture builds a tiny menu and game scene inside
 * an Engine, and its tests feed scripts to a ScenarioRunner, then compare the returned failure
 * count and the exact report text with what is expected. The command tests write the script to a
 * temporary file and start the real program headless, looking at exit status and output instead.
 * Fixture state lasts through a test: a second script starts from the scene, focus and prefs that
 * the first one left, while its line numbers start again at 1.
 */
#include "app/scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

// A two-scene game in miniature: a menu whose play button loads "Game" after 0.5 s, an
// option toggle, a covered button, and a back key that returns to the menu.
class MenuScript : public Component {
  public:
    // The scene builder fills these three pointers after adding the component. None is owned here:
    // the store belongs to the fixture, and the sprite and label are objects of the same scene.
    PreferenceStore* prefs = nullptr;
    Sprite* toggle = nullptr;
    Label* label = nullptr;
    // The scene changes half a second after the click, so a script has to wait for it, as "until
    // scene Game 2" does. An expectation placed right after the click would still see the menu.
    void toplay() {
        After(0.5, [this] { engine().LoadScene("Game"); });
    }
    // Flips the stored flag, then derives the three visible signs from the stored value, so the
    // widgets show what was really written. An unset key reads as 0: the first click stores 1 and
    // gives BTN_OFF, alpha 0.5 and "OFF"; the next stores 0 and restores the starting look.
    void tobgm() {
        prefs->SetInt("bgmoff", prefs->GetInt("bgmoff") == 0 ? 1 : 0);
        toggle->spriteName = prefs->GetInt("bgmoff") == 0 ? "BTN_ON" : "BTN_OFF";
        toggle->alpha = prefs->GetInt("bgmoff") == 0 ? 1.0f : 0.5f;
        label->SetText(prefs->GetInt("bgmoff") == 0 ? "[99FF66]ON[-]" : "OFF");
    }
};

class BackToMenu : public Component {
  public:
    Label* title = nullptr;
    // The label is created empty, so seeing "Stage 1" proves that Start ran, not just that the
    // scene was built.
    void Start() override {
        if (title) title->SetText("Stage 1");
    }
    // Polls for the back key each update. Scripts reach this through both "press back" and "press
    // pad b", which shows that the two arrive as the same key.
    void Update() override {
        if (engine().GetSystem<InputState>().BackKeyDown()) engine().LoadScene("Menu");
    }
};

class ScenarioTest : public ::testing::Test {
  protected:
    // Both scenes must be registered before the first load. The step after LoadScene runs one
    // frame, so a script's first line already finds the menu in place.
    ScenarioTest() {
        engine.RegisterScene("Menu", [this](Engine& e) {
            Panel& root = ui::AddPanel(e, nullptr, "UI_NORMAL", Panel::Style::kBackdrop,
                                       Anchor::kStretch, {}, {});
            // The buttons' callbacks hold a reference to this script. That works because the
            // script sits on the panel the buttons hang from, so they belong to the same scene.
            MenuScript& s = root.object().AddComponent<MenuScript>();
            s.prefs = prefs.get();
            ui::AddButton(e, &root.object(), "toplay", "Play", Anchor::kCenter, {}, {240, 100},
                          [&s] { s.toplay(); });
            ui::AddButton(e, &root.object(), "tobgm", "", Anchor::kTop, {0, 100}, {100, 100},
                          [&s] { s.tobgm(); });
            // Sprite and label start in the ON state, matching a store where bgmoff has not been
            // set.
            s.toggle = &ui::AddSprite(e, &root.object(), "Sprite_BGM", "BTN_ON", Anchor::kTop,
                                      {0, 220}, {88, 88});
            s.label = &ui::AddLabel(e, &root.object(), "Label_BGM", "[99FF66]ON[-]", Anchor::kTop,
                                    {0, 320}, {200, 40});
            // Built like the other buttons and then switched off, so that the path finds an object
            // but a click on it must be refused as hidden. This is a different failure from a path
            // that matches nothing.
            ui::AddButton(e, &root.object(), "tohidden", "", Anchor::kBottom, {}, {100, 100}, [] {})
                .object()
                .SetActive(false);
            // The two panels each hold a Label_ID, making the bare name ambiguous on purpose.
            // "A/Label_ID" picks one by its parent.
            Panel& a = ui::AddPanel(e, &root.object(), "A", Panel::Style::kNone,
                                    Anchor::kBottomLeft, {}, {100, 100});
            Panel& b = ui::AddPanel(e, &root.object(), "B", Panel::Style::kNone,
                                    Anchor::kBottomRight, {}, {100, 100});
            ui::AddLabel(e, &a.object(), "Label_ID", "a", Anchor::kCenter, {}, {50, 50});
            ui::AddLabel(e, &b.object(), "Label_ID", "b", Anchor::kCenter, {}, {50, 50});
        });
        engine.RegisterScene("Game", [](Engine& e) {
            // The right side of the assignment is evaluated first, so the label exists before the
            // component does. The title is set by the time Start reads it.
            GameObject& o = e.CreateObject("GameScript");
            o.AddComponent<BackToMenu>().title =
                &ui::AddLabel(e, &o, "Label_Stage", "", Anchor::kTop, {}, {200, 40});
        });
        engine.LoadScene("Menu");
        engine.Step(ScenarioRunner::kFrame);
    }

    // Runs a script against the live engine and returns the number of failed lines. The
    // environment is a stub: one known record field, Gold, and a screenshot hook that notes the
    // file name and reports success.
    int Run(const std::string& script) {
        ScenarioEnv env;
        env.prefs = prefs.get();
        // An empty result means failure, and the text put in why becomes the end of the reported
        // line, as the test with Gems shows.
        env.record = [](std::string_view field, std::string& why) -> std::optional<std::string> {
            if (field == "Gold") return "1500";
            why = "the record has no field \"" + std::string(field) + "\"";
            return std::nullopt;
        };
        env.screenshot = [this](const std::string& file) {
            shots += file + ";";
            return true;
        };
        ScenarioRunner runner(engine, env);
        // Clears the text of an earlier run, so that a test can compare the report of each call by
        // itself.
        report.str("");
        return runner.Run(script, "test.txt", report);
    }

    // Declared before the engine because members are destroyed in reverse order. The scene's
    // script keeps a raw pointer to the store, so the store has to outlive the engine.
    std::unique_ptr<PreferenceStore> prefs = PreferenceStore::OpenInMemory();
    Engine engine;
    std::ostringstream report;
    std::string shots;
};

TEST_F(ScenarioTest, APassingRunDrivesWidgetsScenesAndPrefs) {
    // The value of Name shows that a # preceded by a space starts a comment even inside a string
    // value: "Hero of #1" is stored as "Hero of". The two closing presses have no effect to check
    // on the menu; they need only be accepted.
    const std::string script = R"(# a whole round trip
expect scene Menu
expect text Label_BGM [99FF66]ON[-]
click UI_NORMAL/tobgm          # toggles the music off
expect pref bgmoff 1
expect sprite Sprite_BGM BTN_OFF
expect alpha Sprite_BGM 0.5
expect text UI_NORMAL/Label_BGM OFF
expect hidden tohidden
expect visible toplay
expect text A/Label_ID a
set pref Mode int 2
expect pref Mode 2
set pref potion_float float 0.25
expect pref potion_float 0.25
set pref Name string Hero of #1
expect pref Name Hero of
expect record Gold 1500
screenshot shot.png
click toplay
until scene Game 2
expect text Label_Stage Stage 1
press back
wait 0.1
expect scene Menu
press right
press none
)";
    EXPECT_EQ(Run(script), 0) << report.str();
    EXPECT_EQ(report.str(), "");
    EXPECT_EQ(shots, "shot.png;");
    // Exact comparison is fine here, since 0.25 has an exact binary form.
    EXPECT_EQ(prefs->GetFloat("potion_float"), 0.25f);
}

TEST_F(ScenarioTest, FailingLinesAreReportedWithWhatWasSeen) {
    // A failed line doesn't stop the script, so one run can collect many faults. The blank second
    // line is not a command but still counts in the numbering, which is why the reports go from 1
    // to 3.
    const std::string script =
        "expect scene Game\n"
        "\n"
        "click tohidden\n"
        "click Label_ID\n"
        "expect text Label_BGM ON\n"
        "expect alpha toplay 0.5\n"
        "expect sprite Label_BGM BTN_ON\n"
        "expect record Gems 3\n"
        "until scene Game 0.2\n"
        "frobnicate\n"
        "wait soon\n"
        "click nowhere\n"
        "expect visible tohidden\n"
        "expect pref bgmoff 1\n";
    // Fourteen lines less the blank one: each of the thirteen commands fails.
    EXPECT_EQ(Run(script), 13);
    const std::string expected =
        "test.txt:1: expect scene Game: scene is \"Menu\"\n"
        "test.txt:3: click tohidden: hidden\n"
        "test.txt:4: click Label_ID: 2 objects match Label_ID: UI_NORMAL/A/Label_ID "
        "UI_NORMAL/B/Label_ID\n"
        "test.txt:5: expect text Label_BGM ON: saw \"[99FF66]ON[-]\"\n"
        "test.txt:6: expect alpha toplay 0.5: saw 1\n"
        "test.txt:7: expect sprite Label_BGM BTN_ON: not a sprite\n"
        "test.txt:8: expect record Gems 3: the record has no field \"Gems\"\n"
        "test.txt:9: until scene Game 0.2: scene is \"Menu\" after 0.2 s\n"
        "test.txt:10: frobnicate: unknown command \"frobnicate\"\n"
        "test.txt:11: wait soon: needs a number of seconds\n"
        "test.txt:12: click nowhere: no object at nowhere\n"
        "test.txt:13: expect visible tohidden: it is hidden\n"
        "test.txt:14: expect pref bgmoff 1: the key is not set\n";
    EXPECT_EQ(report.str(), expected);
}

TEST_F(ScenarioTest, PadAndKeysPlayThroughTheFocusRing) {
    // The first tab lands on tobgm although toplay was created first; tobgm stands higher on the
    // screen. Shift+tab and tab cancel out, so enter presses toplay, and reaching Game confirms
    // where the ring was.
    const std::string script = R"(expect focus none
press key tab
expect focus tobgm
press pad a
expect pref bgmoff 1
press pad down
expect focus toplay
press key shift+tab
press key tab
press key enter
until scene Game 2
press pad b
wait 0.1
expect scene Menu
# A new screen: the ring, still shown, is on its first button.
expect focus tobgm
# The pointer takes over from the ring.
click toplay
expect focus none
)";
    EXPECT_EQ(Run(script), 0) << report.str();
    const std::string bad =
        "press pad z\n"
        "press key f13\n"
        "press key tab\n"
        "expect focus toplay\n"
        "expect focus nowhere\n";
    EXPECT_EQ(Run(bad), 4);
    EXPECT_EQ(report.str(),
              "test.txt:1: press pad z: the pad's buttons are a, b, x, y, start, back, lb, rb, up, "
              "down, left, right\n"
              "test.txt:2: press key f13: the keys are up, down, left, right, tab, shift+tab, "
              "enter, space, escape, backspace, a, d, 1-4\n"
              "test.txt:4: expect focus toplay: the ring is on UI_NORMAL/tobgm\n"
              "test.txt:5: expect focus nowhere: no object at nowhere; the ring is on "
              "UI_NORMAL/tobgm\n");
}

TEST_F(ScenarioTest, ACoveredButtonIsNotClicked) {
    Panel& cover =
        ui::AddPanel(engine, nullptr, "UI_POPUP", Panel::Style::kPanel, Anchor::kStretch, {}, {});
    // Makes the panel catch the pointer, so that it hides the button from clicks as well as from
    // view.
    cover.raycastTarget = true;
    engine.Step(ScenarioRunner::kFrame);
    // The wait is longer than the 0.5 s delay of toplay. Had the click gone through, Game would be
    // loaded and the third line would fail too, giving 2 instead of 1.
    EXPECT_EQ(Run("click toplay\nwait 1\nexpect scene Menu\n"), 1);
    EXPECT_EQ(report.str(), "test.txt:1: click toplay: covered by UI_POPUP\n");
}

// Paths name what a player sees: an alpha of 0 on the widget or above it hides it, and of
// several matches the one shown is meant.
TEST_F(ScenarioTest, PathsAndVisibilityFollowWhatThePlayerSees) {
    // The reference stays good for the whole test because none of its scripts leaves the menu.
    GameObject& root = *engine.GetSystem<UiSystem>().FindPath("UI_NORMAL").front();
    ui::AddButton(engine, &root, "tochapter:1", "", Anchor::kLeft, {}, {100, 100}, [] {})
        .object()
        .GetComponent<Widget>()
        ->alpha = 0.0f;
    // The label inside keeps its own alpha; just the panel is at 0. It tests that transparency is
    // taken from the parents as well.
    Panel& faded =
        ui::AddPanel(engine, &root, "Faded", Panel::Style::kNone, Anchor::kRight, {}, {100, 100});
    faded.alpha = 0.0f;
    ui::AddLabel(engine, &faded.object(), "Label_In", "x", Anchor::kCenter, {}, {50, 50});
    // Two result modes, each with its exit; only the second is up.
    std::string exited;
    for (const char* mode : {"MODE_FAIL", "MODE_CLEAR"}) {
        Panel& p = ui::AddPanel(engine, &root, mode, Panel::Style::kNone, Anchor::kTop, {0, 400},
                                {300, 120});
        // mode is captured by value, as the loop variable changes, while exited is captured by
        // reference and tells afterwards which of the two buttons was pressed.
        ui::AddButton(engine, &p.object(), "tomain", "Lobby", Anchor::kCenter, {}, {200, 80},
                      [&exited, mode] { exited = mode; });
        if (std::string(mode) == "MODE_FAIL") p.object().SetActive(false);
    }
    engine.Step(ScenarioRunner::kFrame);

    // Both Label_ID widgets are shown, so visibility can't settle that last case and it stays
    // ambiguous. With tomain, one of the two is inactive and the name alone is enough.
    struct Case {
        const char* line;
        const char* report;  // "" when the line passes
    } cases[] = {
        {"expect hidden tochapter:1", ""},
        {"expect visible tochapter:1", "it is transparent (alpha 0)"},
        {"expect hidden Faded/Label_In", ""},
        {"expect visible Label_In", "it is transparent (alpha 0)"},
        {"expect visible tomain", ""},
        {"expect hidden MODE_FAIL/tomain", ""},
        {"click tomain", ""},
        {"expect visible Label_ID",
         "2 objects match Label_ID: UI_NORMAL/A/Label_ID UI_NORMAL/B/Label_ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // An empty report text stands for a passing line, so its first character decides both the
        // wanted text and the wanted count of 0 or 1.
        const std::string want =
            *c.report ? std::string("test.txt:1: ") + c.line + ": " + c.report + "\n" : "";
        EXPECT_EQ(Run(std::string(c.line) + "\n"), *c.report ? 1 : 0);
        EXPECT_EQ(report.str(), want);
    }
    EXPECT_EQ(exited, "MODE_CLEAR");

    // Several shown among more: only the shown ones are named.
    Panel& third =
        ui::AddPanel(engine, &root, "MODE_X", Panel::Style::kNone, Anchor::kBottom, {}, {300, 120});
    // A second shown tomain makes the bare name ambiguous again. The inactive one under MODE_FAIL
    // counts among the 3 matches but is left out of the list.
    ui::AddButton(engine, &third.object(), "tomain", "", Anchor::kCenter, {}, {80, 80}, [] {});
    engine.Step(ScenarioRunner::kFrame);
    EXPECT_EQ(Run("click tomain\n"), 1);
    EXPECT_EQ(report.str(),
              "test.txt:1: click tomain: 3 objects match tomain and 2 are visible: "
              "UI_NORMAL/MODE_CLEAR/tomain UI_NORMAL/MODE_X/tomain\n");
}

// A recording's opening lines: the seed, the clock, waits in whole frames.
TEST_F(ScenarioTest, SeedClockAndFrameWaits) {
    std::optional<LocalInstant> clock;
    ScenarioEnv env;
    env.set_clock = [&clock](const LocalInstant& at) { clock = at; };
    ScenarioRunner runner(engine, env);
    // The difference of exactly 3 shows that the seed and clock lines take no frame of their own.
    const uint64_t before = engine.frameCount();
    EXPECT_EQ(
        runner.Run("seed 42\nclock 2024-05-01 13:05:09 +09:00\nwait 3 frames\n", "r.txt", report),
        0)
        << report.str();
    EXPECT_EQ(engine.frameCount(), before + 3);
    // Comparing the first number drawn proves two things: the script's seed reached the engine's
    // generator, and the three frames drew nothing from it.
    Random expected(42);
    EXPECT_EQ(engine.random().NextU64(), expected.NextU64());
    ASSERT_TRUE(clock);
    EXPECT_EQ(FormatSavedTime(*clock), "2024-05-01 13:05:09 +09:00");

    // The report is not cleared between these runs, so the comparison below also relies on the
    // first run having written nothing.
    EXPECT_EQ(
        runner.Run("seed -1\nclock yesterday\nwait 2.5 frames\nwait 1 hours\n", "r.txt", report),
        4);
    EXPECT_EQ(report.str(),
              "r.txt:1: seed -1: needs a whole number\n"
              "r.txt:2: clock yesterday: expected 'clock YYYY-MM-DD HH:MM:SS [+HH:MM]'\n"
              "r.txt:3: wait 2.5 frames: needs a whole number of frames\n"
              "r.txt:4: wait 1 hours: expected 'wait SECONDS' or 'wait N frames'\n");
}

// Through the real command line: the exit status follows the expectations.
TEST(ScenarioCommandTest, HeadlessRunExitsByItsExpectations) {
    test::TempDir dir;
    struct Case {
        const char* script;
        int status;
        const char* output;
    };
    const Case cases[] = {
        {"until scene 0_Logo 1\nexpect scene 0_Logo\n", 0, "passed"},
        {"wait 0.1\nexpect scene Nowhere\n", 1, ":2: expect scene Nowhere: scene is \"0_Logo\""},
    };
    for (const Case& c : cases) {
        const auto file = dir.path() / "script.txt";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the program opens it. Opening it again for the next case replaces the old
        // text.
        std::ofstream(file) << c.script;
        const auto r = test::RunDawnforge({"--data-dir", (dir.path() / "data").string(),
                                           "--headless", "--scenario", file.string()});
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        // Looks for a part of the output, because the full line begins with the temporary path.
        EXPECT_NE(r.out.find(c.output), std::string::npos) << r.out;
    }
    const auto missing =
        test::RunDawnforge({"--data-dir", (dir.path() / "data").string(), "--headless",
                            "--scenario", (dir.path() / "none.txt").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read the scenario"), std::string::npos) << missing.err;
}

// A path that is no script is refused with one line before the game starts.
TEST(ScenarioCommandTest, AFolderOrAFileWithoutCommandsIsRefused) {
    test::TempDir dir;
    // A comment, an empty line and a line of blanks: the file has content, yet none of it is a
    // command.
    std::ofstream(dir.path() / "comments.txt") << "# only a comment\n\n   \n";
    struct Case {
        std::string path;
        std::string error;
    } cases[] = {
        {dir.str(), "dawnforge: the scenario " + dir.str() + " is a folder, not a file\n"},
        {(dir.path() / "comments.txt").string(),
         "dawnforge: the scenario " + (dir.path() / "comments.txt").string() + " has no command\n"},
    };
    for (const Case& c : cases) {
        const auto r = test::RunDawnforge(
            {"--data-dir", (dir.path() / "data").string(), "--headless", "--scenario", c.path});
        EXPECT_EQ(r.status, 1);
        // The refusal goes to the error stream alone, without the closing passed or failed line
        // that a scenario run prints.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.error);
    }
}

// Writing the record from a script: each kind of field, and the faults named.
TEST(ScenarioCommandTest, SetRecordWritesAndSavesTheRecord) {
    test::TempDir dir;
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << "set record gold 5\n"  // before the first frame: not loaded yet
                           "wait 1 frames\n"
                           "set record gold 12345\n"
                           "set record player_Atspeed 1.5\n"
                           "set record CharHave[2] true\n"
                           "set record Sword_Index[1] 7\n"
                           "set record EQUIPED.PLUS 3\n"
                           "set record playerName Hero of Dawn\n"
                           "expect record gold 12345\n"
                           "expect record player_Atspeed 1.5\n"
                           "expect record CharHave[2] true\n"
                           "expect record Sword_Index[1] 7\n"
                           "expect record EQUIPED.PLUS 3\n"
                           "expect record playerName Hero of Dawn\n"
                           "set record Gold 1\n"
                           "set record Sword_Index[60] 1\n"
                           "set record Sword_Index[x] 1\n"
                           "set record Sword_Index 1\n"
                           "set record gold lots\n"
                           "set record gold 99999999999\n"
                           "set record CharHave[0] yes\n";
    const auto data = (dir.path() / "data").string();
    const auto r =
        test::RunDawnforge({"--data-dir", data, "--headless", "--scenario", file.string()});
    EXPECT_EQ(r.status, 1);
    const std::string name = file.string();
    EXPECT_EQ(r.out,
              name + ":1: set record gold 5: the save record is not loaded yet (wait a frame)\n" +
                  name + ":15: set record Gold 1: the record has no field \"Gold\"\n" + name +
                  ":16: set record Sword_Index[60] 1: Sword_Index[60] is out of range (size 60)\n" +
                  name + ":17: set record Sword_Index[x] 1: bad index in Sword_Index[x]\n" + name +
                  ":18: set record Sword_Index 1: Sword_Index is a list: name one member, "
                  "Sword_Index[i]\n" +
                  name + ":19: set record gold lots: gold needs a whole number, not \"lots\"\n" +
                  name +
                  ":20: set record gold 99999999999: gold needs a whole number, not "
                  "\"99999999999\"\n" +
                  name +
                  ":21: set record CharHave[0] yes: CharHave[0] needs true or false, not "
                  "\"yes\"\n" +
                  "scenario " + name + ": failed\n");
    // Saved: the next run starts from it.
    std::ofstream(file) << "wait 1 frames\nexpect record gold 12345\n";
    // Uses the same data folder, and waits a frame first because the record is loaded by then.
    // Finding 12345 shows that the earlier run saved despite ending as failed, and that the
    // refused writes to gold left the value alone.
    const auto again =
        test::RunDawnforge({"--data-dir", data, "--headless", "--scenario", file.string()});
    EXPECT_EQ(again.status, 0) << again.out;
}

}  // namespace
}  // namespace dawnforge
