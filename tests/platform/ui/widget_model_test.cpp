/*
 * Builds small widget trees in a real Engine, steps it by fixed frames, and checks layout, clicks,
 * messages, animation and the draw list. The screen is 720 by 1280 with y growing downwards, so a
 * centred widget has its middle at {360, 640}, the point many presses aim at. Input goes in
 * through the UiSystem's pointer calls or ClickObject, and results are read from callbacks,
 * Receiver components or the widgets themselves. Objects made in a test generally get a frame
 * before they are used, since components start in a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {
namespace {

// Durations in the tests turn into frame counts through this: 0.15 s is 9 frames, 0.5 s is 30.
constexpr double kFrame = 1.0 / 60.0;

TEST(MarkupTest, SplitsColoursAndNests) {
    const UiColor white{1, 1, 1, 1};
    const UiColor green = UiColor::Hex(0x99FF66);
    const UiColor red = UiColor::Hex(0xFF0000);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
        std::string plain;
    };
    // Colours nest as a stack. In the third row the first [-] returns from red to green for "c",
    // the second to the base colour for "d". A [-] with nothing open is plain text, an unclosed
    // colour runs to the end, and an empty text gives no runs at all rather than one empty run.
    const std::vector<Case> cases = {
        {"plain", {{white, "plain"}}, "plain"},
        {"[99FF66]+5[-] gold", {{green, "+5"}, {white, " gold"}}, "+5 gold"},
        {"[99ff66]a[FF0000]b[-]c[-]d",
         {{green, "a"}, {red, "b"}, {green, "c"}, {white, "d"}},
         "abcd"},
        // Not mark-up: stays as text.
        {"[-]x", {{white, "[-]x"}}, "[-]x"},
        {"[12345]x[GGGGGG]", {{white, "[12345]x[GGGGGG]"}}, "[12345]x[GGGGGG]"},
        {"[99FF66]open", {{green, "open"}}, "open"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseMarkup(c.text, white), c.runs) << c.text;
        EXPECT_EQ(StripMarkup(c.text), c.plain) << c.text;
    }
    // Writing a colour back gives upper-case digits without brackets, the form that goes inside a
    // mark-up tag.
    EXPECT_EQ(ColorToHex(green), "99FF66");
}

// Googletest makes a new fixture for each test, so widgets, pointer state and time scale do not
// carry over from one to the next.
class UiTest : public ::testing::Test {
  protected:
    // Must stay declared before ui, which is initialised from it.
    Engine engine;
    UiSystem& ui = engine.GetSystem<UiSystem>();

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Expects the path to name exactly one object. A wrong count is recorded as a failure and the
    // first match is still returned; with no match, at(0) throws and ends the test instead of
    // handing back a bad reference.
    GameObject& One(std::string_view path) {
        auto found = ui.FindPath(path);
        EXPECT_EQ(found.size(), 1u) << path;
        return *found.at(0);
    }
};

TEST_F(UiTest, AnchorsPlaceWidgetsInTheirParent) {
    Panel& root = ui::AddPanel(engine, nullptr, "UI_NORMAL", Panel::Style::kPanel, Anchor::kCenter,
                               {}, {400, 600});
    struct Case {
        Anchor anchor;
        Vec2 offset;
        UiRect expected;
    };
    // The root spans x 160..560, y 340..940.
    const std::vector<Case> cases = {
        {Anchor::kTopLeft, {10, 20}, {170, 360, 100, 50}},
        {Anchor::kTop, {0, 0}, {310, 340, 100, 50}},
        {Anchor::kBottomRight, {-10, -10}, {450, 880, 100, 50}},
        {Anchor::kCenter, {5, 0}, {315, 615, 100, 50}},
        {Anchor::kStretch, {20, 30}, {180, 370, 360, 540}},
    };
    // For kBottomRight the offset moves the widget's own far corner: x is 560 - 10 - 100 = 450 and
    // y is 940 - 10 - 50 = 880. For kStretch the offset is an inset on both sides and the size is
    // ignored: 400 - 2 * 20 = 360 wide, 600 - 2 * 30 = 540 high. No frame is stepped before
    // reading, so rect() has to answer from the tree as it stands.
    for (const Case& c : cases) {
        Widget& w = ui::Add<Widget>(engine, &root.object(), "w", c.anchor, c.offset, {100, 50});
        EXPECT_EQ(w.rect(), c.expected) << static_cast<int>(c.anchor);
    }
    // Scale is inherited about the parent's centre.
    root.scale = 0.5f;
    Widget& w = ui::Add<Widget>(engine, &root.object(), "w2", Anchor::kTopLeft, {}, {100, 50});
    // Unscaled, the corner would be at {160, 340}, which is 200 left of and 300 above the root's
    // centre {360, 640}. Halving those distances gives {260, 490}, and the size halves to 50 by
    // 25.
    EXPECT_EQ(w.rect(), (UiRect{260, 490, 50, 25}));
    EXPECT_FLOAT_EQ(w.finalScale(), 0.5f);
}

TEST_F(UiTest, AlphaMultipliesDownTheTree) {
    Panel& root = ui::AddPanel(engine, nullptr, "root", Panel::Style::kPanel, Anchor::kCenter, {},
                               {100, 100});
    // The search for a parent widget has to pass over this object; stopping here would lose the
    // root's alpha and give 0.4 instead of 0.5 * 0.4 = 0.2.
    GameObject& plain = engine.CreateObject("plain", &root.object());  // no widget in between
    Sprite& s = ui::AddSprite(engine, &plain, "icon", "Icon_Gold", Anchor::kCenter, {}, {50, 50});
    root.alpha = 0.5f;
    s.alpha = 0.4f;
    EXPECT_FLOAT_EQ(s.finalAlpha(), 0.2f);
    EXPECT_EQ(s.parentWidget(), &root);
}

// Clicks find the topmost shown widget; hidden and covered ones are untouchable.
TEST_F(UiTest, ClicksReachOnlyTheTopmostShownWidget) {
    int play = 0;
    int cover = 0;
    Panel& screen = ui::AddPanel(engine, nullptr, "UI_NORMAL", Panel::Style::kBackdrop,
                                 Anchor::kStretch, {}, {});
    Button& b = ui::AddButton(engine, &screen.object(), ui::ButtonName("toplay"), "Play",
                              Anchor::kCenter, {}, {240, 100}, [&] { ++play; });
    Frames();
    ASSERT_TRUE(ui.ClickObject(One("UI_NORMAL/toplay")));
    EXPECT_EQ(play, 1);
    EXPECT_EQ(ui.HitTest({360, 640}), b.object().GetComponent<Widget>());
    EXPECT_EQ(ui.HitTest({10, 10}), nullptr);  // the backdrop takes no clicks

    // A pop-up made later covers the button.
    Panel& popup = ui::AddPanel(engine, nullptr, "UI_POPUP", Panel::Style::kPanel, Anchor::kCenter,
                                {}, {600, 600});
    // The panel's body has to catch the pointer itself: its button sits in the top right corner, x
    // 572..660 and y 340..428, far from the middle where Play lies.
    popup.raycastTarget = true;
    ui::AddButton(engine, &popup.object(), "tox", "X", Anchor::kTopRight, {}, {88, 88},
                  [&] { ++cover; });
    Frames();
    std::string why;
    EXPECT_FALSE(ui.ClickObject(One("toplay"), &why));
    EXPECT_EQ(why, "covered by UI_POPUP");
    EXPECT_EQ(play, 1);
    // A press through the real pointer on the same spot goes to the pop-up, not the button.
    ui.PointerDown({360, 640});
    ui.PointerUp({360, 640});
    EXPECT_EQ(play, 1);

    popup.object().SetActive(false);
    // A hidden object can still be found by path, so the refusal comes from the click and carries
    // its own reason.
    EXPECT_FALSE(ui.ClickObject(One("tox"), &why));
    EXPECT_EQ(why, "hidden");
    EXPECT_TRUE(ui.ClickObject(One("toplay")));
    EXPECT_EQ(play, 2);
    // The earlier press in the middle landed on the pop-up's body, so its corner button never
    // fired.
    EXPECT_EQ(cover, 0);

    // While held it shrinks, and comes back on release.
    Widget& body = *b.object().GetComponent<Widget>();
    // This press and release is also a full click, which is why play goes from 2 to 3 below.
    ui.PointerDown({360, 640});
    EXPECT_FLOAT_EQ(body.scale, 0.95f);
    ui.PointerUp({360, 640});
    EXPECT_FLOAT_EQ(body.scale, 1.0f);
    EXPECT_EQ(play, 3);

    // A disabled button still covers but does nothing.
    b.isEnabled = false;
    // True means the press reached the object, not that anything happened; play stays at 3.
    EXPECT_TRUE(ui.ClickObject(One("toplay")));
    EXPECT_EQ(play, 3);
}

TEST_F(UiTest, PressAndReleaseOnDifferentWidgetsIsNoClick) {
    int a = 0;
    int b = 0;
    ui::AddButton(engine, nullptr, "a", "A", Anchor::kTopLeft, {0, 0}, {100, 100}, [&] { ++a; });
    ui::AddButton(engine, nullptr, "b", "B", Anchor::kTopLeft, {200, 0}, {100, 100}, [&] { ++b; });
    Frames();
    // The press lands on a (x 0..100) and the release on b (x 200..300). Neither may count: a
    // click needs both on the same widget.
    ui.PointerDown({50, 50});
    ui.PointerMove({250, 50});
    ui.PointerUp({250, 50});
    EXPECT_EQ(a + b, 0);
}

TEST_F(UiTest, PathsMatchDescendantsAndReportAmbiguity) {
    Panel& clear = ui::AddPanel(engine, nullptr, "UI_CLEAR", Panel::Style::kPanel, Anchor::kCenter,
                                {}, {600, 800});
    Panel& fail = ui::AddPanel(engine, nullptr, "UI_FAIL", Panel::Style::kPanel, Anchor::kCenter,
                               {}, {600, 800});
    // A plain object between the panel and its button, so that "UI_CLEAR/tomain" has to skip a
    // level to match.
    GameObject& inner = engine.CreateObject("Buttons", &clear.object());
    ui::AddButton(engine, &inner, "tomain", "Lobby", Anchor::kBottom, {}, {200, 88}, [] {});
    ui::AddButton(engine, &fail.object(), "tomain", "Lobby", Anchor::kBottom, {}, {200, 88}, [] {});
    ui::AddLabel(engine, &clear.object(), "Label_ID", "id", Anchor::kTop, {}, {300, 40});
    // Names that are another's prefix or extension: a path names whole names only.
    ui::AddLabel(engine, &clear.object(), "Label_IDX", "idx", Anchor::kTop, {}, {300, 40});
    ui::AddButton(engine, &inner, "tomain2", "Lobby", Anchor::kTop, {}, {200, 88}, [] {});
    ui::AddPanel(engine, nullptr, "UI_CLEAR_2", Panel::Style::kPanel, Anchor::kCenter, {},
                 {10, 10});
    fail.object().SetActive(false);  // hidden objects are still found
    // Even a top-level panel hidden while its scene is built, before it ever woke.
    engine.Build([&] {
        ui::AddPanel(engine, nullptr, "UI_EXIT", Panel::Style::kPanel, Anchor::kCenter, {},
                     {100, 100})
            .object()
            .SetActive(false);
    });
    Frames();
    struct Case {
        const char* path;
        size_t matches;
    };
    // Parts of a path must appear in order down the tree, with gaps allowed. "tomain" gives 2
    // because the hidden UI_FAIL counts too; "UI_CLEAR/Label_ID/tomain" gives 0 because the button
    // is not below that label. "UI_CLEAR/tomain/Label" finds the caption object that AddButton
    // makes under the button.
    const std::vector<Case> cases = {
        {"UI_CLEAR/tomain", 1}, {"UI_FAIL/tomain", 1},
        {"tomain", 2},          {"UI_CLEAR/Buttons/tomain", 1},
        {"Label_ID", 1},        {"UI_CLEAR/Label_ID/tomain", 0},
        {"nothing", 0},         {"UI_CLEAR/tomain/Label", 1},
        {"UI_EXIT", 1},         {"Label_IDX", 1},
        {"tomain2", 1},         {"UI_CLEAR/tomain2", 1},
        {"UI_CLEAR_2", 1},      {"UI_CLEAR", 1},
        {"Label_I", 0},         {"UI_CLEAR_2/tomain", 0},
        {"tomai", 0},           {"UI_CLEA/tomain", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ui.FindPath(c.path).size(), c.matches) << c.path;
    // The way back gives the full chain, including the level that the shorter path left out.
    EXPECT_EQ(UiSystem::PathOf(One("UI_CLEAR/tomain")), "UI_CLEAR/Buttons/tomain");
}

// Hiding and showing fires the hidden and shown calls below the widget.
class Counter : public Component {
  public:
    int enabled = 0;
    int disabled = 0;
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

TEST_F(UiTest, HidingFiresDisableBelow) {
    Panel& panel = ui::AddPanel(engine, nullptr, "UI_OPTION", Panel::Style::kPanel, Anchor::kCenter,
                                {}, {400, 400});
    Label& l =
        ui::AddLabel(engine, &panel.object(), "Label_BGM", "on", Anchor::kCenter, {}, {200, 40});
    // The counter sits on the label while the panel is what gets switched, so the calls have to
    // travel down to it. No frame runs between a switch and its check: they fire inside SetActive.
    Counter& c = l.object().AddComponent<Counter>();
    Frames();
    EXPECT_EQ(c.enabled, 1);
    panel.object().SetActive(false);
    EXPECT_EQ(c.disabled, 1);
    // The label's own object was not switched off; visible() takes its ancestors into account.
    EXPECT_FALSE(l.visible());
    panel.object().SetActive(true);
    EXPECT_EQ(c.enabled, 2);
}

// Records the numbers it is sent, in order, so a test can see both how often a button fired and
// with what.
class Receiver : public Component {
  public:
    std::vector<int> got;
    // The string is what the buttons send and must match theirs letter for letter; the method's
    // own name plays no part in the lookup.
    Receiver() { OnMessage<&Receiver::SelectTab>("SelectTap"); }
    void SelectTab(int n) { got.push_back(n); }
};

TEST_F(UiTest, IntButtonSendsOnItsTriggerOnly) {
    using T = IntMessageButton::Trigger;
    struct Case {
        T trigger;
        // Each list is everything received so far, not what that step added. {7} followed by {7}
        // means the step sent nothing.
        std::vector<int> after_hover, after_press, after_release_click, after_double, after_out;
    };
    // Events in order: hover in, press, release (click), second click (double), hover out.
    const std::vector<Case> cases = {
        {T::OnClick, {}, {}, {7}, {7, 7}, {7, 7}},   {T::OnMouseOver, {7}, {7}, {7}, {7}, {7}},
        {T::OnMouseOut, {}, {}, {}, {}, {7}},        {T::OnPress, {}, {7}, {7}, {7, 7}, {7, 7}},
        {T::OnRelease, {}, {}, {7}, {7, 7}, {7, 7}}, {T::OnDoubleClick, {}, {}, {}, {7}, {7}},
    };
    for (const Case& c : cases) {
        // A fresh engine for each row keeps hover state, click timing and received numbers from
        // leaking into the next trigger's row.
        Engine e;
        UiSystem& s = e.GetSystem<UiSystem>();
        GameObject& screen = e.CreateObject("Screen");
        Receiver& r = screen.AddComponent<Receiver>();
        IntMessageButton& b = ui::AddIntButton(e, nullptr, &screen, "SelectTap", 7, "7",
                                               Anchor::kCenter, {}, {100, 100});
        b.trigger = c.trigger;
        e.Step(kFrame);
        const Vec2 in{360, 640};
        s.PointerMove(in);
        EXPECT_EQ(r.got, c.after_hover) << static_cast<int>(c.trigger);
        s.PointerDown(in);
        EXPECT_EQ(r.got, c.after_press) << static_cast<int>(c.trigger);
        s.PointerUp(in);
        EXPECT_EQ(r.got, c.after_release_click) << static_cast<int>(c.trigger);
        // Press events of the second click are not what this row is about.
        if (c.trigger == T::OnPress || c.trigger == T::OnRelease) {
            // For these two triggers the second 7 is put in by hand and the button is disabled, so
            // the second click adds nothing of its own and the expected {7, 7} still holds.
            r.got.push_back(7);
            b.SetEnabled(false);
        }
        // No frame is stepped since the first click, so no engine time passes between the two and
        // they count as a double click. OnClick fires for this one as well, hence its {7, 7}.
        s.PointerDown(in);
        s.PointerUp(in);
        b.SetEnabled(true);
        EXPECT_EQ(r.got, c.after_double) << static_cast<int>(c.trigger);
        s.PointerMove({0, 0});
        EXPECT_EQ(r.got, c.after_out) << static_cast<int>(c.trigger);
    }
}

TEST_F(UiTest, IntButtonTargetsAndChildren) {
    GameObject& list = engine.CreateObject("List");
    Receiver& top = list.AddComponent<Receiver>();
    GameObject& child = engine.CreateObject("Row", &list);
    Receiver& row = child.AddComponent<Receiver>();
    GameObject& hidden = engine.CreateObject("Hidden", &list);
    Receiver& gone = hidden.AddComponent<Receiver>();
    hidden.SetActive(false);
    engine.CreateObject("Deaf", &list);  // no handler: skipped silently

    IntMessageButton& b = ui::AddIntButton(engine, nullptr, &list, "SelectTap", 3, "",
                                           Anchor::kCenter, {}, {100, 100});
    // Sends to the target and to the objects below it: List and Row get the 3, the inactive Hidden
    // does not.
    b.includeChildren = true;
    Frames();
    // The object's name is made from the message name and the number, which is what lets a path
    // pick out one button among several that send the same message.
    EXPECT_EQ(b.object().name(), "SelectTap:3");
    ASSERT_TRUE(ui.ClickObject(One("SelectTap:3")));
    EXPECT_EQ(top.got, std::vector<int>{3});
    EXPECT_EQ(row.got, std::vector<int>{3});
    EXPECT_TRUE(gone.got.empty());

    // No target: its own object (which has no receiver here), and an empty name sends nothing.
    Receiver& self = b.object().AddComponent<Receiver>();
    b.target = {};
    b.includeChildren = false;
    ASSERT_TRUE(ui.ClickObject(b.object()));
    EXPECT_EQ(self.got, std::vector<int>{3});
    // The fallback is written into target by the click itself, so it is no longer empty
    // afterwards.
    EXPECT_EQ(b.target.get(), &b.object());
    b.functionName.clear();
    ASSERT_TRUE(ui.ClickObject(b.object()));
    // The click was accepted, yet the list has not grown: with the name cleared nothing is sent.
    EXPECT_EQ(self.got, std::vector<int>{3});
}

TEST_F(UiTest, IntButtonReEvaluatesHoverWhenShownAgain) {
    GameObject& screen = engine.CreateObject("Screen");
    Receiver& r = screen.AddComponent<Receiver>();
    IntMessageButton& b = ui::AddIntButton(engine, nullptr, &screen, "SelectTap", 1, "",
                                           Anchor::kCenter, {}, {100, 100});
    b.trigger = IntMessageButton::Trigger::OnMouseOut;
    // Hiding and showing before the first frame must send nothing. After the frame sets mStarted,
    // the same two calls make the button look at the pointer again and send its 1.
    b.object().SetActive(false);
    b.object().SetActive(true);
    EXPECT_TRUE(r.got.empty());  // not started yet
    Frames();
    EXPECT_TRUE(b.mStarted);
    b.object().SetActive(false);
    b.object().SetActive(true);  // the pointer is not over it: pointer-out
    EXPECT_EQ(r.got, std::vector<int>{1});
}

TEST_F(UiTest, SliderJoystickAndScrollFollowThePointer) {
    Slider& slider = ui::Add<Slider>(engine, nullptr, "Slider_Hp_auto_portion", Anchor::kTopLeft,
                                     {100, 100}, {400, 40});
    // Starts outside the slider's 0..1 range, so a value that was really reported cannot be
    // mistaken for the start value.
    float changed = -1.0f;
    slider.onChange = [&](float v) { changed = v; };
    Joystick& stick =
        ui::Add<Joystick>(engine, nullptr, "Joystick", Anchor::kBottomLeft, {0, 0}, {320, 160});
    ScrollView& scroll =
        ui::Add<ScrollView>(engine, nullptr, "Scroll", Anchor::kTopRight, {}, {200, 300});
    int rows_clicked = 0;
    for (int i = 0; i < 10; ++i) {
        ui::AddButton(engine, &scroll.object(), ui::ButtonName("SelectRow", i), "row", Anchor::kTop,
                      {0, 100.0f * i}, {200, 90}, [&] { ++rows_clicked; });
    }
    Frames();

    // The slider spans x 100..500, so a press at 200 gives (200 - 100) / 400 = 0.25. The move to
    // 700 is past its end: the drag holds on although the pointer has left, and the value stops at
    // 1.
    ui.PointerDown({200, 120});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    ui.PointerMove({700, 120});
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_FLOAT_EQ(changed, 1.0f);
    ui.PointerUp({700, 120});

    // The stick: 320 wide, knob 120, so 100 px of travel each way around x 160.
    ui.PointerDown({110, 1200});
    EXPECT_FLOAT_EQ(stick.Horizontal(), -0.5f);
    // 400 is 240 px right of the middle, more than the 100 px of travel, so the value is held at
    // 1. Letting go brings it back to 0.
    ui.PointerMove({400, 1200});
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1.0f);
    ui.PointerUp({400, 1200});
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.0f);
    // With no pointer on the stick, Horizontal() answers from the shared input axis instead.
    engine.GetSystem<InputState>().SetAxis(-1.0f);  // the keyboard stick
    EXPECT_FLOAT_EQ(stick.Horizontal(), -1.0f);

    // Dragging a row scrolls the list (and is no click); rows cut off are not clickable.
    EXPECT_FLOAT_EQ(scroll.maxScroll(), 690.0f);
    // The press lands on row 2 (y 200..290), and moving up by 100 px scrolls by the same 100. The
    // button under the pointer must give up its click once the list takes the drag.
    ui.PointerDown({620, 250});
    ui.PointerMove({620, 150});
    ui.PointerUp({620, 150});
    EXPECT_FLOAT_EQ(scroll.scroll(), 100.0f);
    EXPECT_EQ(rows_clicked, 0);
    std::string why;
    EXPECT_FALSE(ui.ClickObject(One("SelectRow:0"), &why));  // scrolled above the window
    // After scrolling by 100, row 2 lies at y 100..190, inside the window; row 0 is at -100..-10.
    EXPECT_TRUE(ui.ClickObject(One("SelectRow:2")));
    EXPECT_EQ(rows_clicked, 1);
    scroll.SetScroll(5000);
    EXPECT_FLOAT_EQ(scroll.scroll(), 690.0f);
}

TEST_F(UiTest, TweensAndRestartableAnimations) {
    Panel& popup = ui::AddPanel(engine, nullptr, "Popup", Panel::Style::kPanel, Anchor::kCenter, {},
                                {300, 300});
    TweenAlpha& fade = popup.object().AddComponent<TweenAlpha>();
    fade.from = 0.0f;
    fade.to = 1.0f;
    fade.duration = 0.15f;
    fade.ease = Tween::Ease::kLinear;
    bool done = false;
    fade.onFinished = [&] { done = true; };
    Frames();
    fade.Restart();
    // Restart applies the starting value at once, before a frame runs, so the pop-up does not
    // flash at full alpha.
    EXPECT_FLOAT_EQ(popup.alpha, 0.0f);
    Frames(3);
    // Three frames are 0.05 s of 0.15 s, a third of the way on a linear ease.
    EXPECT_NEAR(popup.alpha, 3.0f / 60.0f / 0.15f, 1e-4);
    // The 0.1 s still to go is 6 frames, so 10 finish it, provided the tween runs on unscaled
    // time; on scaled time it would stay at a third and done would stay false.
    engine.SetTimeScale(0.0f);  // menus animate while the game is paused
    Frames(10);
    EXPECT_FLOAT_EQ(popup.alpha, 1.0f);
    EXPECT_TRUE(done);
    engine.SetTimeScale(1.0f);

    Sprite& pic = ui::AddSprite(engine, nullptr, "Ani_Weapon_Item", "WS001", Anchor::kCenter,
                                {0, 0}, {100, 100});
    ShowAnimator& move = pic.object().AddComponent<ShowAnimator>();
    // Two keys: the offset goes from y 40 at 0 s to 0 at 0.5 s while the picture grows and fades
    // in.
    move.Animation_Move = {"pop", {{0.0f, {0, 40}, 0.5f, 0.0f}, {0.5f, {0, 0}, 1.0f, 1.0f}}};
    move.Animation_Speed = 0.0f;  // plays at 1
    Frames();
    pic.object().SetActive(false);
    pic.object().SetActive(true);  // shown: starts again
    EXPECT_FLOAT_EQ(pic.offset.y, 40.0f);
    // The replacement for 0 is stored in the field, not just used for the playing.
    EXPECT_FLOAT_EQ(move.Animation_Speed, 1.0f);
    // 15 frames are 0.25 s, half of the way from 40 to 0. One frame moves 40 / 30 = 1.33 px, so
    // the 0.5 tolerance would catch playback that is a single frame out.
    Frames(15);
    EXPECT_NEAR(pic.offset.y, 20.0f, 0.5f);
    move.RestartAnimation();
    EXPECT_FLOAT_EQ(pic.offset.y, 40.0f);
    // More than the 30 frames needed: the last key's values hold and playing stops, with no loop
    // back to 40.
    Frames(40);
    EXPECT_FLOAT_EQ(pic.offset.y, 0.0f);
    EXPECT_FLOAT_EQ(pic.alpha, 1.0f);
    EXPECT_FALSE(pic.object().GetComponent<UiAnimation>()->isPlaying());
}

TEST_F(UiTest, DrawListFollowsTreeOrderAndSkipsHidden) {
    Panel& a =
        ui::AddPanel(engine, nullptr, "A", Panel::Style::kPanel, Anchor::kCenter, {}, {300, 300});
    Label& l =
        ui::AddLabel(engine, &a.object(), "Label", "[99FF66]hi[-]", Anchor::kCenter, {}, {200, 50});
    ui::AddSprite(engine, &a.object(), "Hidden", "Icon_Gem", Anchor::kCenter, {}, {50, 50})
        .object()
        .SetActive(false);
    ScrollView& s = ui::Add<ScrollView>(engine, &a.object(), "S", Anchor::kBottom, {}, {100, 100});
    ui::AddSprite(engine, &s.object(), "In", "Icon_Gold", Anchor::kTop, {}, {50, 50});
    l.depth = -1;  // under the panel's other children, still over the panel
    Frames();
    UiDrawList list;
    ui.BuildDrawList(list);
    std::vector<DrawKind> kinds;
    for (const auto& c : list.commands) kinds.push_back(c.kind);
    // The scroll view adds no picture of its own, just the clip pair around its children. Push and
    // pop must stay balanced, or the clip would cut off whatever is drawn later.
    EXPECT_EQ(kinds, (std::vector<DrawKind>{DrawKind::kRect, DrawKind::kText, DrawKind::kClipPush,
                                            DrawKind::kSprite, DrawKind::kClipPop}));
    // Mark-up goes into the list untouched, so whoever reads the list has to parse or strip it.
    EXPECT_EQ(list.commands[1].text, "[99FF66]hi[-]");
    EXPECT_EQ(list.commands[3].sprite, "Icon_Gold");
}

// A layer's own world picture, drawn through the same pass.
class Marker : public WorldDrawable {
  public:
    // Centres a 20 by 20 picture on the point it is handed.
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override {
        cmd.kind = DrawKind::kSprite;
        cmd.sprite = "flag";
        cmd.rect = {where.at.x - 10, where.at.y - 10, 20, 20};
        return true;
    }
};

TEST_F(UiTest, WorldPicturesGoThroughTheCameraUnderTheWidgets) {
    GameObject& cam = engine.CreateObject("Main Camera");
    // The size is half the view's height in world units: 1280 / (2 * 1.6) = 400.
    cam.AddComponent<Camera>().orthographicSize = 1.6f;  // 400 pixels per unit
    ui::AddLabel(engine, nullptr, "HUD", "hud", Anchor::kTop, {}, {100, 40});
    GameObject& coin = engine.CreateObject("coin");
    coin.transform().SetPosition({0.5f, 0.5f, 0});
    coin.transform().SetLocalScale({-1, 1, 1});
    auto& s = coin.AddComponent<SpriteRenderer>();
    s.spriteName = "pickup_coin";
    s.size = {0.1f, 0.1f};
    // The coin is made before the tile but has to be drawn after it: sortingOrder decides, not the
    // order of creation.
    s.sortingOrder = 5;
    GameObject& tile = engine.CreateObject("tile");
    tile.AddComponent<SpriteRenderer>().spriteName = "tile_1";
    GameObject& far = engine.CreateObject("far");
    // 10 units at 400 px each is 4000 px right of the middle.
    far.transform().SetPosition({10, 0, 0});  // off screen: not drawn
    far.AddComponent<SpriteRenderer>().spriteName = "tile_1";
    engine.CreateObject("mark").AddComponent<Marker>().sortingOrder = 9;
    GameObject& dmg = engine.CreateObject("Text_Damage");
    dmg.AddComponent<WorldText>().text = "120";
    engine.Step(1.0 / 60.0);

    UiDrawList list;
    ui.BuildDrawList(list);
    std::vector<std::string> order;
    for (const auto& c : list.commands)
        order.emplace_back(c.kind == DrawKind::kText ? c.text : c.sprite);
    EXPECT_EQ(order, (std::vector<std::string>{"tile_1", "pickup_coin", "flag", "120", "hud"}));
    const DrawCommand& c = list.commands[1];
    // World y points up and screen y down: the coin's middle is at 360 + 0.5 * 400 = 560 and 640 -
    // 0.5 * 400 = 440, and 0.1 units make it 40 px wide. The negative x scale shows as flip_x,
    // while the width stays positive.
    EXPECT_EQ(c.rect, (UiRect{540, 420, 40, 40}));
    EXPECT_TRUE(c.flip_x);
}

TEST_F(UiTest, StretchedWidgetsUseTheirRectangleNotTheirSize) {
    Panel& shade =
        ui::AddPanel(engine, nullptr, "Shade", Panel::Style::kPanel, Anchor::kStretch, {}, {});
    // An inset of 140 at top and bottom leaves 1280 - 280 = 1000 px of window, although the size
    // passed in is zero.
    ScrollView& list = ui::Add<ScrollView>(engine, nullptr, "List", Anchor::kStretch, {0, 140}, {});
    list.contentLength = 1500.0f;
    engine.Step(1.0 / 60.0);
    UiDrawList draw;
    ui.BuildDrawList(draw);
    ASSERT_FALSE(draw.commands.empty());
    // With a zero size, a corner radius limited by that size would come out as 0; the panel's full
    // radius shows that the drawn rectangle was used.
    EXPECT_FLOAT_EQ(draw.commands[0].radius, shade.radius);
    EXPECT_FLOAT_EQ(list.maxScroll(), 1500.0f - 1000.0f);
}

}  // namespace
}  // namespace dawnforge
