/*
 * Turns pointer, wheel, text, keyboard and pad events into calls on the engine's UI, focus and
 * input systems, and keeps a replayable script of them. Each handler acts on the engine, and what
 * it did goes to an optional recorder as a command line, or as a comment when the script language
 * cannot express it. The two sides meet on frame counts: Step reports each frame stepped, and
 * before a line is added the recorder writes a wait for the frames a replay would still lack. Held
 * directions from keys, d-pad and stick are merged into one axis value before they reach the game.
 * The script lives in memory and, once Open has succeeded, in a file that grows with it.
 */
#include "app/scenario/scenario_recorder.h"

#include <cmath>
#include <fstream>

#include "app/scenario/scenario_runner.h"
#include "platform/input/input_state.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace dawnforge {

// A press becomes a drag once the pointer has been kDragThreshold away from where it went down,
// and stays one even if the pointer comes back. The flag also keeps the note to one per press,
// however many moves follow.
void PlayerInput::PointerMove(Vec2 p) {
    if (pressed_ && !dragged_ &&
        std::hypot(p.x - press_point_.x, p.y - press_point_.y) >= UiSystem::kDragThreshold) {
        dragged_ = true;
        if (recorder_) recorder_->Note("dragged (not replayed)");
    }
    engine_.GetSystem<UiSystem>().PointerMove(p);
}

// The hit test runs before the UI sees the press, so the widget remembered is the one that was
// under the pointer at that moment. It is kept as an ObjectRef and looked up again at the release,
// where a null result simply records no click.
void PlayerInput::PointerDown(Vec2 p) {
    UiSystem& ui = engine_.GetSystem<UiSystem>();
    Widget* hit = ui.HitTest(p);
    pressed_ = hit ? hit->object().ref() : ObjectRef{};
    press_point_ = p;
    dragged_ = false;
    ui.PointerDown(p);
}

void PlayerInput::PointerUp(Vec2 p) {
    UiSystem& ui = engine_.GetSystem<UiSystem>();
    // A click is a release over the pressed widget without a drag; it is named before the
    // handler runs, as the runner names it before clicking.
    GameObject* pressed = pressed_.get();
    // Cleared before the UI runs its handlers, so no later move or release can count against this
    // press.
    pressed_ = {};
    if (recorder_ && pressed && !dragged_) {
        Widget* hit = ui.HitTest(p);
        if (hit && &hit->object() == pressed) recorder_->Clicked(*pressed);
    }
    ui.PointerUp(p);
}

// Scrolls the nearest ScrollView at or above the widget under the pointer's last position; with
// none on the way up, nothing moves and nothing is noted. A notch up takes 60 off the scroll
// value: from 150, two notches ask for 30.
void PlayerInput::Wheel(float notches) {
    UiSystem& ui = engine_.GetSystem<UiSystem>();
    Widget* hit = ui.HitTest(ui.pointer());
    for (GameObject* o = hit ? &hit->object() : nullptr; o; o = o->transform().parent()) {
        if (auto* s = o->GetComponent<ScrollView>()) {
            s->SetScroll(s->scroll() - 60.0f * notches);
            if (recorder_) recorder_->Note("scrolled " + UiSystem::PathOf(*o) + " (not replayed)");
            break;
        }
    }
}

// Also the path for the pad's B and Back and for Escape and Backspace in KeyDown, so all of them
// are recorded as the same line and need none of their own.
void PlayerInput::Back() {
    engine_.GetSystem<InputState>().PressBack();
    if (recorder_) recorder_->Command("press back");
}

// Recorded only when a text field took the text, since the replayed "type" command fails when none
// does.
bool PlayerInput::Text(const std::string& utf8) {
    const bool took = engine_.GetSystem<UiSystem>().TypeText(utf8);
    if (took && recorder_) recorder_->Command("type " + utf8);
    return took;
}

bool PlayerInput::Backspace() {
    const bool took = engine_.GetSystem<UiSystem>().Backspace();
    if (took && recorder_) recorder_->Command("press backspace");
    return took;
}

// Compares the stored axis before and after the call, so a direction that is merely still held
// adds no line. The line is chosen from the value read back, not from x.
void PlayerInput::Axis(float x) {
    InputState& input = engine_.GetSystem<InputState>();
    const float before = input.axis();
    input.SetAxis(x);
    if (!recorder_ || input.axis() == before) return;
    const float now = input.axis();
    recorder_->Command(now < 0.0f ? "press left" : now > 0.0f ? "press right" : "press none");
}

namespace {

// Past this much the pad's stick is a held direction.
constexpr float kStickDeadZone = 0.35f;
// The battle's skill buttons, the potion last; and its pause button.
constexpr const char* kCastButtons[4] = {"skill1", "skill2", "skill3", "skill4"};
constexpr const char* kPauseButton = "topause";

// A battle button pressed from the pad or the keys; the click goes through the pointer,
// which must not hide the focus ring as the mouse does.
bool ClickNamed(Engine& engine, const char* path) {
    // FindOne gives null when the button is absent or its name is ambiguous, and the press then
    // counts as not made. The ring's state has to be read before the click, because the click
    // itself may hide it.
    std::string why;
    GameObject* o = FindOne(engine, path, why);
    UiFocus& focus = engine.GetSystem<UiFocus>();
    const bool shown = focus.shown();
    const bool clicked = o && engine.GetSystem<UiSystem>().ClickObject(*o);
    if (shown) focus.Show();
    return clicked;
}

}  // namespace

void PlayerInput::Pressed(const std::string& line) {
    if (recorder_) recorder_->Command(line);
}

// The click goes straight to the UI system and not through PointerDown and PointerUp, so no
// "click" line is recorded; the caller records the pad or key line instead. `slot` must be 0 to 3,
// as it indexes kCastButtons unchecked.
bool PlayerInput::Cast(int slot) {
    return ClickNamed(engine_, kCastButtons[slot]);
}

bool PlayerInput::Navigate(int steps) {
    return engine_.GetSystem<UiFocus>().Move(steps) != nullptr;
}

bool PlayerInput::NavigateToward(FocusDirection direction) {
    return engine_.GetSystem<UiFocus>().MoveToward(direction) != nullptr;
}

// Merges the held inputs into one direction. With only the left arrow down keys_ is 4, the shift
// adds bit 0, and the result is -1. Left and right held together cancel to 0, and then the stick
// decides, as it does when nothing digital is held.
void PlayerInput::UpdateAxis() {
    // The keys' bits 2 and 3 are the arrows, held as A and D are.
    const int held = keys_ | (keys_ >> 2) | dpad_;
    const int digital = ((held & 2) ? 1 : 0) - ((held & 1) ? 1 : 0);
    Axis(static_cast<float>(digital != 0 ? digital : stick_));
}

// Whether the battle's stick is live is looked up on every press, so a button changes its meaning
// as soon as a pop-up opens or closes. Branches that end in Back or UpdateAxis return without a
// pad line, because those record their own.
void PlayerInput::PadDown(PadButton button) {
    UiFocus& focus = engine_.GetSystem<UiFocus>();
    const bool battle = focus.LiveJoystick() != nullptr;
    const std::string line = "press pad " + std::string(NameOf(button));
    switch (button) {
        case PadButton::kB:
        case PadButton::kBack:
            Back();
            return;
        case PadButton::kLeft:
        case PadButton::kRight:
            if (battle) {
                // Walking is recorded through Axis as "press left" or "press right". A replayed
                // "press pad left" goes down and up with no frame between, so it could not hold a
                // direction.
                dpad_ |= button == PadButton::kLeft ? 1 : 2;
                UpdateAxis();
                return;
            }
            NavigateToward(button == PadButton::kLeft ? FocusDirection::kLeft
                                                      : FocusDirection::kRight);
            Pressed(line);
            return;
        case PadButton::kUp:
        case PadButton::kDown:
            if (battle) return;
            NavigateToward(button == PadButton::kUp ? FocusDirection::kUp : FocusDirection::kDown);
            Pressed(line);
            return;
        case PadButton::kA:
            if (battle) {
                // In a battle the line is recorded only if the button was there to click.
                if (Cast(0)) Pressed(line);
                return;
            }
            // Pressing with the ring hidden shows it, which a replay must meet too.
            focus.Press();
            Pressed(line);
            return;
        case PadButton::kLeftShoulder:
        case PadButton::kRightShoulder:
            // Outside a battle the shoulders walk the ring in reading order, as Tab does.
            if (!battle) {
                Navigate(button == PadButton::kLeftShoulder ? -1 : 1);
                Pressed(line);
                return;
            }
            if (Cast(3)) Pressed(line);
            return;
        case PadButton::kX:
        case PadButton::kY: {
            const int slot = button == PadButton::kX ? 1 : 2;
            if (battle && Cast(slot)) Pressed(line);
            return;
        }
        case PadButton::kStart:
            if (battle && ClickNamed(engine_, kPauseButton)) Pressed(line);
            return;
    }
}

// Clears the bit whether or not a battle is live, so a direction released after a pop-up opened
// does not stay held.
void PlayerInput::PadUp(PadButton button) {
    if (button != PadButton::kLeft && button != PadButton::kRight) return;
    dpad_ &= button == PadButton::kLeft ? ~1 : ~2;
    UpdateAxis();
}

// Reduces the stick to -1, 0 or 1: 0.34 counts as centred, 0.35 as right. Stick events that stay
// within one zone stop here.
void PlayerInput::Stick(float x) {
    const int now = x <= -kStickDeadZone ? -1 : x >= kStickDeadZone ? 1 : 0;
    if (now == stick_) return;
    stick_ = now;
    UpdateAxis();
}

// A and D set their held bits everywhere, while the arrows do so only when the battle's stick is
// live and move the focus ring otherwise. Tab, Enter and Space act on the ring in both cases.
void PlayerInput::KeyDown(NavKey key) {
    UiFocus& focus = engine_.GetSystem<UiFocus>();
    const std::string line = "press key " + std::string(NameOf(key));
    switch (key) {
        case NavKey::kA:
        case NavKey::kD:
            keys_ |= key == NavKey::kA ? 1 : 2;
            UpdateAxis();
            return;
        case NavKey::kEscape:
        case NavKey::kBackspace:
            Back();
            return;
        case NavKey::kLeft:
        case NavKey::kRight:
            // In a battle with no panel over it the arrows walk the hero, as A and D do.
            if (focus.LiveJoystick()) {
                keys_ |= key == NavKey::kLeft ? 4 : 8;
                UpdateAxis();
                return;
            }
            NavigateToward(key == NavKey::kLeft ? FocusDirection::kLeft : FocusDirection::kRight);
            Pressed(line);
            return;
        case NavKey::kUp:
        case NavKey::kDown:
            if (focus.LiveJoystick()) return;
            NavigateToward(key == NavKey::kUp ? FocusDirection::kUp : FocusDirection::kDown);
            Pressed(line);
            return;
        case NavKey::kBackTab:
        case NavKey::kTab:
            Navigate(key == NavKey::kTab ? 1 : -1);
            Pressed(line);
            return;
        case NavKey::kEnter:
        case NavKey::kSpace:
            focus.Press();
            Pressed(line);
            return;
        case NavKey::k1:
        case NavKey::k2:
        case NavKey::k3:
        case NavKey::k4: {
            // Relies on k1 to k4 being consecutive in NavKey, so that k3 gives slot 2.
            const int slot = static_cast<int>(key) - static_cast<int>(NavKey::k1);
            if (focus.LiveJoystick() && Cast(slot)) Pressed(line);
            return;
        }
    }
}

// The bits must match those KeyDown sets. An arrow that only moved the ring never set its bit, and
// clearing it is harmless.
void PlayerInput::KeyUp(NavKey key) {
    const int bit = key == NavKey::kA       ? 1
                    : key == NavKey::kD     ? 2
                    : key == NavKey::kLeft  ? 4
                    : key == NavKey::kRight ? 8
                                            : 0;
    if (bit == 0) return;
    keys_ &= ~bit;
    UpdateAxis();
}

// The frame is counted after it has run, so input arriving between two steps is recorded behind
// all the frames the player had seen.
bool PlayerInput::Step(double dt) {
    const bool running = engine_.Step(dt);
    if (recorder_) recorder_->FrameStepped();
    return running;
}

// The header lines go in through Add, not Command, because the runner steps no frame for a seed or
// a clock. No file is open yet; Open writes them out later.
ScenarioRecorder::ScenarioRecorder(Engine& engine, uint64_t seed, const LocalInstant& clock_start)
    : engine_(engine) {
    Add("# Recorded with dawnforge --record; replay with --headless --scenario.");
    Add("seed " + std::to_string(seed));
    Add("clock " + FormatSavedTime(clock_start));
}

// Tries the shortest path first and accepts one only if FindOne, the lookup the runner's click
// uses, leads back to this very object. With two objects named "ok" on screen, the name alone
// fails and the nearest parent's name is put before it. The answer holds for the present state of
// the screen, so it must be asked before the click changes that.
std::string ScenarioRecorder::PathFor(Engine& engine, GameObject& object) {
    std::vector<const GameObject*> above;
    for (const GameObject* o = object.transform().parent(); o; o = o->transform().parent())
        above.push_back(o);
    std::vector<std::string> tries{object.name()};
    for (const GameObject* a : above) tries.push_back(a->name() + "/" + object.name());
    tries.push_back(UiSystem::PathOf(object));
    std::string why;
    for (const std::string& path : tries) {
        if (FindOne(engine, path, why) == &object) return path;
    }
    return {};
}

// Writes the frames a replay still lacks. With 130 frames stepped and 70 replayed it adds "wait 60
// frames" and sets both equal. The replay may also be ahead, after two clicks within one frame;
// the comparison then skips the wait and keeps the unsigned subtraction from wrapping.
void ScenarioRecorder::CatchUp() {
    if (frames_ > replayed_) {
        Add("wait " + std::to_string(frames_ - replayed_) + " frames");
        replayed_ = frames_;
    }
}

void ScenarioRecorder::Clicked(GameObject& object) {
    const std::string path = PathFor(engine_, object);
    if (path.empty()) {
        Note("clicked " + UiSystem::PathOf(object) + ", which no path names alone (not replayed)");
        return;
    }
    Command("click " + path);
}

// The wait goes in before the line, so the input falls on the same frame in the replay. For a
// click at frame 130 replayed_ becomes 131, and the session's next frame is then already covered
// by the one the runner steps itself.
void ScenarioRecorder::Command(const std::string& line) {
    CatchUp();
    Add(line);
    // The runner steps one frame after a click, the back key, a pad button or a key; a
    // held direction none.
    if (!line.starts_with("press ") || line == "press back" || line.starts_with("press pad ") ||
        line.starts_with("press key "))
        ++replayed_;
}

// Catches up first so the comment stands at its moment in the script; the runner skips it, so it
// costs no frame.
void ScenarioRecorder::Note(const std::string& comment) {
    CatchUp();
    Add("# " + comment);
}

// Each line is flushed at once so that it survives a crash. The copy in lines_ is kept even when a
// file is open, as Script builds its text from it.
void ScenarioRecorder::Add(std::string line) {
    if (file_.is_open()) {
        file_ << line << '\n';
        file_.flush();
    }
    lines_.push_back(std::move(line));
}

// Writes the lines gathered so far, header included, over any old content. The flush makes a write
// error show here, and on failure the file is closed so that Add does not go on writing to it.
bool ScenarioRecorder::Open(const std::string& file, std::string& error) {
    file_.open(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines_) file_ << line << '\n';
    file_.flush();
    if (!file_) {
        file_.close();
        error = "cannot write the recording " + file;
        return false;
    }
    file_name_ = file;
    return true;
}

// Succeeds at once when no file is open. The state is tested after close, which reports errors in
// the last buffered output, and a write that failed earlier still shows in it too.
bool ScenarioRecorder::Finish(std::string& error) {
    if (!file_.is_open()) return true;
    CatchUp();
    file_.close();
    if (!file_) {
        error = "cannot write the recording " + file_name_;
        return false;
    }
    return true;
}

// Appends the outstanding wait to the text only, leaving replayed_ alone, so it can be called in
// the middle of a session without changing what is recorded next.
std::string ScenarioRecorder::Script() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    if (frames_ > replayed_) text += "wait " + std::to_string(frames_ - replayed_) + " frames\n";
    return text;
}

bool ScenarioRecorder::Write(const std::string& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Script();
    out.close();
    // A failed open, write or close all leave the stream in a failed state, so one test after
    // close covers them.
    if (!out) {
        error = "cannot write the recording " + file;
        return false;
    }
    return true;
}

}  // namespace dawnforge
