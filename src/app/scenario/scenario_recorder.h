#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/input/pad_keys.h"
#include "platform/ui/ui_focus.h"
#include "services/clock/local_date_time.h"

namespace dawnforge {

class ScenarioRecorder;

// What a front end does to a running game: the player's pointer (canvas pixels), wheel,
// back key and held direction, the keyboard and the gamepad, and the frames. The window
// feeds it from its events, the scenario runner and tests directly; with a recorder
// attached everything is also noted as a scenario.
//
// Keyboard and pad: while the battle's stick is live (a battle with no pop-up over it) the
// pad's d-pad and left stick, the keys A/D and the left and right arrows walk the hero, the
// pad's A, X and Y cast the three skills and RB (or LB) drinks the potion, keys 1-4 the same,
// Start pauses. Anywhere else the d-pad and the arrow keys move the focus ring (UiFocus) to
// the nearest control that way (left and right move a focused slider), Tab and Shift+Tab,
// and the pad's RB and LB, walk it in reading order, and A, Enter or Space press the focused
// button. B, Escape and Backspace are the back key everywhere.
class PlayerInput {
  public:
    explicit PlayerInput(Engine& engine, ScenarioRecorder* recorder = nullptr)
        : engine_(engine), recorder_(recorder) {}

    void PointerMove(Vec2 p);
    void PointerDown(Vec2 p);
    void PointerUp(Vec2 p);
    // Wheel notches (up positive) over the scroll view under the pointer.
    void Wheel(float notches);
    void Back();
    // Typed text and the erase key for the text field that has the keyboard; false when
    // none took them.
    bool Text(const std::string& utf8);
    bool Backspace();
    // -1 left, 0 none, 1 right.
    void Axis(float x);
    void PadDown(PadButton button);
    void PadUp(PadButton button);
    // The pad's left stick, -1..1; walks as a held direction past a dead zone.
    void Stick(float x);
    void KeyDown(NavKey key);
    void KeyUp(NavKey key);
    // One frame of `dt` seconds; false once the game has stopped.
    bool Step(double dt);

  private:
    Engine& engine_;
    ScenarioRecorder* recorder_;
    ObjectRef pressed_;  // the widget under the press, while the button is down
    // The scenario line of a press that did something, noted for the recorder.
    void Pressed(const std::string& line);
    // Casts skill `slot` (0-2, 3 the potion) by its battle button; false when it is not
    // there to press.
    bool Cast(int slot);
    bool Navigate(int steps);
    bool NavigateToward(FocusDirection direction);
    void UpdateAxis();

    Vec2 press_point_;
    bool dragged_ = false;
    // Held directions: the keys A/D, the d-pad, the stick (quantised to -1, 0, 1).
    int keys_ = 0;  // bit 0 A (left), bit 1 D (right), bits 2 and 3 the left and right arrows
    int dpad_ = 0;
    int stick_ = 0;
};

// Writes what the player does as a scenario the headless runner replays: the seed and the
// clock it started with, then clicks by the paths the runner's click takes, keys, and
// waits in whole frames. The session must step fixed 1/60 s frames so the replay meets the
// same frames. What the language cannot say (drags, the wheel) is kept as a comment.
class ScenarioRecorder {
  public:
    ScenarioRecorder(Engine& engine, uint64_t seed, const LocalInstant& clock_start);

    // --- noted by PlayerInput
    void Clicked(GameObject& object);
    void Command(const std::string& line);  // "press back", "press left", ...
    void Note(const std::string& comment);
    void FrameStepped() { ++frames_; }

    // The scenario so far, the frames since the last input included.
    std::string Script() const;
    // Writes Script() to `file`; one line in `error` on failure.
    bool Write(const std::string& file, std::string& error) const;
    // Keeps `file` written as the session goes, each line as soon as it is complete, so a
    // session that ends badly (a crash, a killed window) keeps what was played. Fails at
    // once, before any play, when the file cannot be written.
    bool Open(const std::string& file, std::string& error);
    // Ends the file opened by Open with the frames since the last input.
    bool Finish(std::string& error);

    // The path that names `object` for the scenario runner now: its name, or a nearer
    // ancestor's name before it, or its whole path. Empty when even that is ambiguous.
    static std::string PathFor(Engine& engine, GameObject& object);

  private:
    void CatchUp();
    void Add(std::string line);

    Engine& engine_;
    std::vector<std::string> lines_;
    uint64_t frames_ = 0;    // frames the session has stepped
    uint64_t replayed_ = 0;  // frames a replay of lines_ steps
    std::ofstream file_;
    std::string file_name_;
};

}  // namespace dawnforge
