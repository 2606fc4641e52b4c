/*
 * Passes player input to the running engine and, when a recorder is attached, writes the same
 * input as a script that the scenario runner can replay. PlayerInput turns pointer, wheel, key and
 * stick events into UI and input-state calls, reporting to the recorder those that had an effect.
 * The recorder keeps two frame counts, frames played and frames the script so far will replay, and
 * writes their difference as a wait before the next line. Actions it cannot replay become
 * comments.
 */
#include "app/scenario_recorder.h"

#include <cmath>
#include <fstream>

#include "app/scenario_runner.h"
#include "platform/input/input_state.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace dawnforge {

void PlayerInput::PointerMove(Vec2 p) {
    // Once set, dragged_ holds until the next press, so moving back to the press point does not
    // make the release a click again, and the note is written once per press.
    if (pressed_ && !dragged_ &&
        std::hypot(p.x - press_point_.x, p.y - press_point_.y) >= UiSystem::kDragThreshold) {
        dragged_ = true;
        if (recorder_) recorder_->Note("dragged (not replayed)");
    }
    engine_.GetSystem<UiSystem>().PointerMove(p);
}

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
    pressed_ = {};
    if (recorder_ && pressed && !dragged_) {
        Widget* hit = ui.HitTest(p);
        if (hit && &hit->object() == pressed) recorder_->Clicked(*pressed);
    }
    ui.PointerUp(p);
}

void PlayerInput::Wheel(float notches) {
    UiSystem& ui = engine_.GetSystem<UiSystem>();
    Widget* hit = ui.HitTest(ui.pointer());
    // The nearest ScrollView at or above the widget under the pointer takes the whole movement, so
    // an outer list stays still. From a scroll of 200, two notches ask for 80.
    for (GameObject* o = hit ? &hit->object() : nullptr; o; o = o->transform().parent()) {
        if (auto* s = o->GetComponent<ScrollView>()) {
            s->SetScroll(s->scroll() - 60.0f * notches);
            if (recorder_) recorder_->Note("scrolled " + UiSystem::PathOf(*o) + " (not replayed)");
            break;
        }
    }
}

void PlayerInput::Back() {
    engine_.GetSystem<InputState>().PressBack();
    if (recorder_) recorder_->Command("press back");
}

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

void PlayerInput::Axis(float x) {
    InputState& input = engine_.GetSystem<InputState>();
    const float before = input.axis();
    input.SetAxis(x);
    // Compares what the input state holds before and after, so repeated events with the same value
    // add no line. Only the sign is recorded: -0.5 becomes "press left".
    if (!recorder_ || input.axis() == before) return;
    const float now = input.axis();
    recorder_->Command(now < 0.0f ? "press left" : now > 0.0f ? "press right" : "press none");
}

bool PlayerInput::Step(double dt) {
    const bool running = engine_.Step(dt);
    if (recorder_) recorder_->FrameStepped();
    return running;
}

ScenarioRecorder::ScenarioRecorder(Engine& engine, uint64_t seed, const LocalInstant& clock_start)
    : engine_(engine) {
    Add("# Recorded with dawnforge --record; replay with --headless --scenario.");
    Add("seed " + std::to_string(seed));
    Add("clock " + FormatSavedTime(clock_start));
}

std::string ScenarioRecorder::PathFor(Engine& engine, GameObject& object) {
    std::vector<const GameObject*> above;
    for (const GameObject* o = object.transform().parent(); o; o = o->transform().parent())
        above.push_back(o);
    // Shortest first: for Ok inside Panel inside Canvas this tries "Ok", "Panel/Ok", "Canvas/Ok",
    // then the full path. The result depends on what is visible now, so it must be asked for
    // before a click handler changes the screen.
    std::vector<std::string> tries{object.name()};
    for (const GameObject* a : above) tries.push_back(a->name() + "/" + object.name());
    tries.push_back(UiSystem::PathOf(object));
    std::string why;
    for (const std::string& path : tries) {
        if (FindOne(engine, path, why) == &object) return path;
    }
    return {};
}

void ScenarioRecorder::CatchUp() {
    // After a click the script can be a frame ahead of the game; then no wait is due. A click at
    // frame 10 writes "wait 10 frames" and sets replayed_ to 11, so a command at frame 15 waits
    // only 4.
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

void ScenarioRecorder::Command(const std::string& line) {
    CatchUp();
    Add(line);
    // The runner steps one frame after a click or the back key; a held direction none.
    if (!line.starts_with("press ") || line == "press back") ++replayed_;
}

void ScenarioRecorder::Note(const std::string& comment) {
    CatchUp();
    Add("# " + comment);
}

void ScenarioRecorder::Add(std::string line) {
    // Flushed line by line, so a run that ends abruptly still leaves its script so far. Lines
    // added before Open are kept in lines_, which Open writes out first.
    if (file_.is_open()) {
        file_ << line << '\n';
        file_.flush();
    }
    lines_.push_back(std::move(line));
}

bool ScenarioRecorder::Open(const std::string& file, std::string& error) {
    file_.open(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines_) file_ << line << '\n';
    file_.flush();
    // One check covers both a failed open and a failed write. Closing makes later lines go to
    // memory only.
    if (!file_) {
        file_.close();
        error = "cannot write the recording " + file;
        return false;
    }
    file_name_ = file;
    return true;
}

bool ScenarioRecorder::Finish(std::string& error) {
    if (!file_.is_open()) return true;
    // Writes the frames since the last line, which would otherwise be missing from the end of the
    // replay.
    CatchUp();
    file_.close();
    if (!file_) {
        error = "cannot write the recording " + file_name_;
        return false;
    }
    return true;
}

std::string ScenarioRecorder::Script() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    // Adds the pending wait to the text only, leaving the counts alone, so recording can go on
    // afterwards.
    if (frames_ > replayed_) text += "wait " + std::to_string(frames_ - replayed_) + " frames\n";
    return text;
}

bool ScenarioRecorder::Write(const std::string& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Script();
    // Closed before the check so that an error in the final flush is reported too.
    out.close();
    if (!out) {
        error = "cannot write the recording " + file;
        return false;
    }
    return true;
}

}  // namespace dawnforge
