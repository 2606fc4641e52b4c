#include "app/scenario_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/ui_builder.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

// A two-scene game in miniature: a menu whose play button loads "Game" after 0.5 s, an
// option toggle, a covered button, and a back key that returns to the menu.
class MenuScript : public Component {
  public:
    PreferenceStore* prefs = nullptr;
    Sprite* toggle = nullptr;
    Label* label = nullptr;
    void toplay() {
        After(0.5, [this] { engine().LoadScene("Game"); });
    }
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
    void Start() override {
        if (title) title->SetText("Stage 1");
    }
    void Update() override {
        if (engine().GetSystem<InputState>().BackKeyDown()) engine().LoadScene("Menu");
    }
};

class ScenarioTest : public ::testing::Test {
  protected:
    ScenarioTest() {
        engine.RegisterScene("Menu", [this](Engine& e) {
            Panel& root = ui::AddPanel(e, nullptr, "UI_NORMAL", Panel::Style::kBackdrop,
                                       Anchor::kStretch, {}, {});
            MenuScript& s = root.object().AddComponent<MenuScript>();
            s.prefs = prefs.get();
            ui::AddButton(e, &root.object(), "toplay", "Play", Anchor::kCenter, {}, {240, 100},
                          [&s] { s.toplay(); });
            ui::AddButton(e, &root.object(), "tobgm", "", Anchor::kTop, {0, 100}, {100, 100},
                          [&s] { s.tobgm(); });
            s.toggle = &ui::AddSprite(e, &root.object(), "Sprite_BGM", "BTN_ON", Anchor::kTop,
                                      {0, 220}, {88, 88});
            s.label = &ui::AddLabel(e, &root.object(), "Label_BGM", "[99FF66]ON[-]", Anchor::kTop,
                                    {0, 320}, {200, 40});
            ui::AddButton(e, &root.object(), "tohidden", "", Anchor::kBottom, {}, {100, 100}, [] {})
                .object()
                .SetActive(false);
            Panel& a = ui::AddPanel(e, &root.object(), "A", Panel::Style::kNone,
                                    Anchor::kBottomLeft, {}, {100, 100});
            Panel& b = ui::AddPanel(e, &root.object(), "B", Panel::Style::kNone,
                                    Anchor::kBottomRight, {}, {100, 100});
            ui::AddLabel(e, &a.object(), "Label_ID", "a", Anchor::kCenter, {}, {50, 50});
            ui::AddLabel(e, &b.object(), "Label_ID", "b", Anchor::kCenter, {}, {50, 50});
        });
        engine.RegisterScene("Game", [](Engine& e) {
            GameObject& o = e.CreateObject("GameScript");
            o.AddComponent<BackToMenu>().title =
                &ui::AddLabel(e, &o, "Label_Stage", "", Anchor::kTop, {}, {200, 40});
        });
        engine.LoadScene("Menu");
        engine.Step(ScenarioRunner::kFrame);
    }

    int Run(const std::string& script) {
        ScenarioEnv env;
        env.prefs = prefs.get();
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
        report.str("");
        return runner.Run(script, "test.txt", report);
    }

    std::unique_ptr<PreferenceStore> prefs = PreferenceStore::OpenInMemory();
    Engine engine;
    std::ostringstream report;
    std::string shots;
};

TEST_F(ScenarioTest, APassingRunDrivesWidgetsScenesAndPrefs) {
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
    EXPECT_EQ(prefs->GetFloat("potion_float"), 0.25f);
}

TEST_F(ScenarioTest, FailingLinesAreReportedWithWhatWasSeen) {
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

TEST_F(ScenarioTest, ACoveredButtonIsNotClicked) {
    Panel& cover =
        ui::AddPanel(engine, nullptr, "UI_POPUP", Panel::Style::kPanel, Anchor::kStretch, {}, {});
    cover.raycastTarget = true;
    engine.Step(ScenarioRunner::kFrame);
    EXPECT_EQ(Run("click toplay\nwait 1\nexpect scene Menu\n"), 1);
    EXPECT_EQ(report.str(), "test.txt:1: click toplay: covered by UI_POPUP\n");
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
        std::ofstream(file) << c.script;
        const auto r = test::RunDawnforge({"--data-dir", (dir.path() / "data").string(),
                                           "--headless", "--scenario", file.string()});
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_NE(r.out.find(c.output), std::string::npos) << r.out;
    }
    const auto missing =
        test::RunDawnforge({"--data-dir", (dir.path() / "data").string(), "--headless",
                            "--scenario", (dir.path() / "none.txt").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read the scenario"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace dawnforge
