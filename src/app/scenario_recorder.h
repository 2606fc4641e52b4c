#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "services/clock/local_date_time.h"

namespace dawnforge {

class ScenarioRecorder;

// What a front end does to a running game: the player's pointer (canvas pixels), wheel,
// back key and held direction, and the frames. The window feeds it from its events, tests
// feed it directly; with a recorder attached everything is also noted as a scenario.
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
    // One frame of `dt` seconds; false once the game has stopped.
    bool Step(double dt);

  private:
    Engine& engine_;
    ScenarioRecorder* recorder_;
    ObjectRef pressed_;  // the widget under the press, while the button is down
    Vec2 press_point_;
    bool dragged_ = false;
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
