#include "app/desktop/controls_help.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/scenario/scenario_runner.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

// A new player is told the keys once, in the lobby; the pad's buttons once a pad is
// plugged in; never again after that, in this run or the next.
class ControlsHelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", config_.str().c_str(), 1);
        Open();
    }
    void Open() {
        game_.reset();
        GameOptions options;
        options.common.data_dir = data_.str();
        std::string error;
        game_ = Game::Open(options, error);
        ASSERT_TRUE(game_) << error;
        game_->Begin();
        for (int i = 0; i < 60 * 30 && game_->engine().sceneName() != "3_Lobby"; ++i) Run(1);
        ASSERT_EQ(game_->engine().sceneName(), "3_Lobby");
        Run(10);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) game_->engine().Step(1.0 / 60.0);
    }
    // The notice's text while it is shown, else empty.
    std::string Notice() {
        std::string why;
        GameObject* o = FindOne(game_->engine(), "MSG_NOTICE/Box/Label_Message", why);
        if (!o || !UiSystem::SeenByPlayer(*o)) return {};
        return o->GetComponent<Label>()->text();
    }
    void Close() {
        std::string why;
        if (GameObject* o = FindOne(game_->engine(), "MSG_NOTICE", why)) o->SetActive(false);
        Run(2);
    }

    test::TempDir data_, config_;
    std::unique_ptr<Game> game_;
};

TEST_F(ControlsHelpTest, ToldOnceAndThePadWhenOneIsPluggedIn) {
    ControlsHelp help;
    help.Offer(game_->engine(), false);
    Run(20);
    const std::string keys = Notice();
    EXPECT_NE(keys.find("F11"), std::string::npos) << keys;
    EXPECT_EQ(keys.find("LB/RB"), std::string::npos) << keys;
    EXPECT_EQ(game_->store().GetInt("controls_told"), 1);
    Close();
    help.Offer(game_->engine(), false);
    Run(20);
    EXPECT_EQ(Notice(), "");
    // A pad plugged in later: its buttons are told, with the keys.
    help.Offer(game_->engine(), true);
    Run(20);
    EXPECT_NE(Notice().find("LB/RB"), std::string::npos) << Notice();
    EXPECT_EQ(game_->store().GetInt("controls_told_pad"), 1);
    Close();
    // The next run tells nothing more.
    Open();
    ControlsHelp again;
    again.Offer(game_->engine(), true);
    Run(20);
    EXPECT_EQ(Notice(), "");
}

}  // namespace
}  // namespace dawnforge
