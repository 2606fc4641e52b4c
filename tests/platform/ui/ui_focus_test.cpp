#include "platform/ui/ui_focus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace dawnforge {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A screen of buttons laid out out of reading order on purpose: two rows (the second row's
// buttons a little off each other in y, still one row), and a lone button at the bottom.
class FocusTest : public ::testing::Test {
  protected:
    Engine engine;
    UiSystem& ui = engine.GetSystem<UiSystem>();
    UiFocus& focus = engine.GetSystem<UiFocus>();
    GameObject* screen = nullptr;
    std::vector<std::string> clicked;

    void SetUp() override {
        screen =
            &ui::AddPanel(engine, nullptr, "Screen", Panel::Style::kNone, Anchor::kStretch, {}, {})
                 .object();
        Add("bottom", {0, 500});
        Add("row2_right", {200, 110});
        Add("row1_right", {200, -200});
        Add("row2_left", {-200, 100});
        Add("row1_left", {-200, -200});
        engine.Step(kFrame);
    }
    Button& Add(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        return ui::AddButton(engine, parent ? parent : screen, name, name, Anchor::kCenter, at,
                             {160, 80}, [this, name] { clicked.push_back(name); });
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (GameObject* o : focus.Candidates()) out.push_back(o->name());
        return out;
    }
    GameObject& One(std::string_view path) {
        auto found = ui.FindPath(path);
        EXPECT_EQ(found.size(), 1u) << path;
        return *found.at(0);
    }
    std::string Focused() {
        GameObject* o = focus.focused();
        return o ? o->name() : "none";
    }
};

TEST_F(FocusTest, ReadingOrderRowsThenLeftToRight) {
    EXPECT_EQ(Names(), (std::vector<std::string>{"row1_left", "row1_right", "row2_left",
                                                 "row2_right", "bottom"}));
}

TEST_F(FocusTest, MovesWrapAtBothEndsAndStartFromTheNearEnd) {
    EXPECT_EQ(Focused(), "none");  // hidden until the keys or the pad move it
    struct Step {
        int steps;
        const char* lands;
    };
    // Back from no focus lands on the last; forward from the last wraps to the first.
    for (const Step& s : std::vector<Step>{
             {-1, "bottom"}, {1, "row1_left"}, {-1, "bottom"}, {2, "row1_right"}, {3, "bottom"}}) {
        GameObject* now = focus.Move(s.steps);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->name(), s.lands) << s.steps;
        EXPECT_EQ(Focused(), s.lands);
    }
}

// The arrows and the d-pad go to the nearest button that way, straight ahead before one at a
// slant, and stay where nothing lies that way (no wrapping, unlike Tab).
TEST_F(FocusTest, DirectionsGoToTheNearestButtonThatWay) {
    using D = FocusDirection;
    struct Case {
        const char* from;
        D direction;
        const char* lands;
    };
    const Case cases[] = {
        {"row1_left", D::kDown, "row2_left"},   {"row1_left", D::kRight, "row1_right"},
        {"row1_left", D::kLeft, "row1_left"},   {"row1_left", D::kUp, "row1_left"},
        {"row2_left", D::kRight, "row2_right"}, {"row2_right", D::kLeft, "row2_left"},
        {"row2_right", D::kUp, "row1_right"},   {"row2_left", D::kDown, "bottom"},
        {"row2_right", D::kDown, "bottom"},     {"bottom", D::kUp, "row2_right"},
        {"bottom", D::kDown, "bottom"},         {"bottom", D::kLeft, "bottom"},
    };
    for (const Case& c : cases) {
        while (Focused() != c.from) focus.Move(1);
        GameObject* now = focus.MoveToward(c.direction);
        ASSERT_NE(now, nullptr) << c.from;
        EXPECT_EQ(now->name(), c.lands) << "from " << c.from << " going " << int(c.direction);
    }
}

TEST_F(FocusTest, ADirectionFromAHiddenRingShowsItOnTheFirstButton) {
    GameObject* now = focus.MoveToward(FocusDirection::kUp);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->name(), "row1_left");
    EXPECT_TRUE(focus.shown());
}

// A slider is in the ring; left and right move it by its step (reported as a drag is), up
// and down leave it, and Enter does not throw its value away with a click at its middle.
TEST_F(FocusTest, AFocusedSliderMovesWithLeftAndRight) {
    auto& slider = ui::Add<Slider>(engine, screen, "slider", Anchor::kCenter, {0, 300}, {300, 40});
    slider.SetValue(0.5f);
    std::vector<float> changes;
    slider.onChange = [&](float v) { changes.push_back(v); };
    engine.Step(kFrame);
    while (Focused() != "slider") focus.Move(1);
    focus.MoveToward(FocusDirection::kRight);
    focus.MoveToward(FocusDirection::kRight);
    focus.MoveToward(FocusDirection::kLeft);
    EXPECT_EQ(Focused(), "slider");
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[0], 0.55f, 1e-4);
    EXPECT_NEAR(changes[1], 0.60f, 1e-4);
    EXPECT_NEAR(slider.value(), 0.55f, 1e-4);
    std::string why;
    EXPECT_FALSE(focus.Press(&why));
    EXPECT_NEAR(slider.value(), 0.55f, 1e-4);
    // At an end it stops, and a change that is none is not reported.
    slider.SetValue(1.0f);
    changes.clear();
    focus.MoveToward(FocusDirection::kRight);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(focus.MoveToward(FocusDirection::kDown)->name(), "bottom");
}

TEST_F(FocusTest, PressClicksTheFocusedButtonAndTheRingStays) {
    std::string why;
    // A first press only shows the ring, on the first button.
    EXPECT_FALSE(focus.Press(&why));
    EXPECT_EQ(Focused(), "row1_left");
    EXPECT_TRUE(clicked.empty());
    focus.Move(1);
    EXPECT_TRUE(focus.Press(&why)) << why;
    EXPECT_EQ(clicked, std::vector<std::string>{"row1_right"});
    EXPECT_EQ(Focused(), "row1_right");
}

TEST_F(FocusTest, ThePointerHidesTheRing) {
    focus.Move(1);
    ui.PointerDown({5, 5});
    ui.PointerUp({5, 5});
    EXPECT_FALSE(focus.shown());
    EXPECT_EQ(Focused(), "none");
}

TEST_F(FocusTest, OnlyWhatAPointerCouldPressCounts) {
    One("row2_left").GetComponent<Button>()->isEnabled = false;
    One("row1_right").SetActive(false);
    One("bottom").GetComponent<Widget>()->alpha = 0.0f;
    EXPECT_EQ(Names(), (std::vector<std::string>{"row1_left", "row2_right"}));
}

TEST_F(FocusTest, APopUpTakesTheRingAndGivesItBack) {
    focus.Move(2);
    ASSERT_EQ(Focused(), "row1_right");
    ui::ModalOptions options;
    options.title = "Sure?";
    options.close_name = "tox";
    options.close_caption = "Cancel";
    ui::Modal modal = ui::AddModal(engine, nullptr, "UI_ASK", options);
    Add("toyes", {0, 0}, modal.box);
    // A bar kept over everything: a pointer reaches it, but it is not the pop-up's.
    GameObject& bar = ui::AddPanel(engine, nullptr, "UI_TOPFORM", Panel::Style::kNone, Anchor::kTop,
                                   {0, 0}, {720, 100})
                          .object();
    Add("OB_PLUS_GOLD", {0, 0}, &bar);
    engine.Step(kFrame);
    // Under the shade nothing is in reach; the ring moves to the pop-up's first button.
    EXPECT_EQ(Names(), (std::vector<std::string>{"toyes", "tox"}));
    EXPECT_EQ(Focused(), "toyes");
    focus.Move(1);
    EXPECT_EQ(Focused(), "tox");
    modal.shade->SetActive(false);
    EXPECT_EQ(Focused(), "OB_PLUS_GOLD");
}

// A battle's tap area takes the pointer all over the screen, under the buttons: it is no
// pop-up, and the buttons over it are all in reach.
TEST_F(FocusTest, AScreenWideTapAreaWithoutButtonsIsNoPopUp) {
    Panel& tap =
        ui::AddPanel(engine, screen, "TapArea", Panel::Style::kNone, Anchor::kStretch, {}, {});
    tap.raycastTarget = true;
    tap.depth = -1;
    engine.Step(kFrame);
    EXPECT_EQ(Names().size(), 5u);
}

TEST_F(FocusTest, TheRingIsDrawnAroundTheButtonOnlyWhileShown) {
    UiDrawList list;
    focus.CollectRing(list);
    EXPECT_TRUE(list.commands.empty());
    focus.Move(1);
    focus.CollectRing(list);
    ASSERT_FALSE(list.commands.empty());
    const UiRect button = One("row1_left").GetComponent<Widget>()->rect();
    for (const DrawCommand& c : list.commands) {
        // Outside the button: the caption stays readable.
        const UiRect both = c.rect.Intersect(button);
        EXPECT_TRUE(both.w <= 0.0f || both.h <= 0.0f);
        EXPECT_LT(std::abs(c.rect.center().x - button.center().x), button.w);
        EXPECT_LT(std::abs(c.rect.center().y - button.center().y), button.h);
    }
}

TEST_F(FocusTest, TheStickIsLiveUntilSomethingCoversIt) {
    auto& stick =
        ui::Add<Joystick>(engine, screen, "Joystick", Anchor::kBottomLeft, {40, -40}, {200, 120});
    engine.Step(kFrame);
    EXPECT_EQ(focus.LiveJoystick(), &stick);
    ui::ModalOptions options;
    options.title = "Pause";
    ui::AddModal(engine, nullptr, "UI_PAUSE", options);
    engine.Step(kFrame);
    EXPECT_EQ(focus.LiveJoystick(), nullptr);
}

}  // namespace
}  // namespace dawnforge
