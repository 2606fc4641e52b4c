#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "services/clock/local_date_time.h"

namespace dawnforge {

class Game;
class PreferenceStore;

// What a scenario reaches besides the engine. Each may be missing: the commands that need
// it then fail their line and say so ("screenshot" is ignored instead).
struct ScenarioEnv {
    PreferenceStore* prefs = nullptr;
    // The text of one field of the in-memory save record ("Gold", "Have_Weapon[3]"), or
    // nothing with `why` set.
    std::function<std::optional<std::string>(std::string_view field, std::string& why)> record;
    // Writes one field of the in-memory record from its text and saves the record; false
    // with `why` set when the field, the index or the value is not one.
    std::function<bool(std::string_view field, std::string_view value, std::string& why)>
        set_record;
    // Fixes the game's clock at this moment from now on; it then runs with the frames.
    std::function<void(const LocalInstant& now)> set_clock;
    std::function<bool(const std::string& file)> screenshot;
};

// Follows a plain-text script against a running engine, one command per line, "#" starting a
// comment:
//   seed N                       reseed the game's random generator
//   clock DATE TIME [+HH:MM]     the game's clock reads this now ("2024-05-01 13:05:09
//                                +09:00") and from then on runs with the frames
//   wait SECONDS | wait N frames advance game time (fixed 1/60 s frames)
//   until scene NAME [SECONDS]   advance until that scene is loaded and has had its first
//                                frame (default 30 s)
//   click PATH                   press and release on the widget at PATH, then one frame
//   press back|left|right|none   the back key (then one frame), or hold the stick
//   press pad BUTTON             a gamepad button down and up, then one frame: a b x y
//                                start back lb rb up down left right (PlayerInput says
//                                what each does where)
//   press key NAME               a key down and up, then one frame: up down left right
//                                tab shift+tab enter space escape backspace a d 1-4
//   set pref KEY int|float|string VALUE
//   set record FIELD VALUE       FIELD[i] for array members, FIELD.SUB for nested ones; the
//                                record is saved at once (it must be loaded: first frame)
//   expect scene NAME
//   expect text PATH TEXT        the label's text exactly, mark-up included
//   expect visible PATH | expect hidden PATH   as a player sees it: shown and with an
//                                alpha above zero, all the way up
//   expect alpha PATH VALUE      the widget's own alpha, within 0.01
//   expect sprite PATH NAME
//   expect focus PATH|none       where the keyboard's and the pad's focus ring is
//   expect pref KEY VALUE
//   expect record FIELD VALUE
//   screenshot FILE
// A PATH must name one object: the one it matches, or of several matches the one that is
// visible (a screen keeps hidden copies of a button under other panels). Every failing line
// is reported as "NAME:LINE: command: what was seen"; the run goes on to the end.
//
// A recording (dawnforge --record FILE) starts with its seed and clock lines, so a replay
// meets the same draws and the same time of day.
class ScenarioRunner {
  public:
    ScenarioRunner(Engine& engine, ScenarioEnv env) : engine_(engine), env_(std::move(env)) {}

    // Returns the number of failed lines; reports go to `out`.
    int Run(std::string_view script, std::string_view name, std::ostream& out);

    // Whether the script has any command at all (not only comments and blank lines).
    static bool HasCommand(std::string_view script);

    static constexpr double kFrame = 1.0 / 60.0;

  private:
    // An empty result is success; otherwise what went wrong.
    std::string Execute(std::string_view line);
    // One command each; `rest` is the line after the command's name.
    std::string Wait(std::string_view rest);
    std::string Seed(std::string_view rest);
    std::string Clock(std::string_view rest);
    std::string Until(std::string_view rest);
    std::string Click(std::string_view rest);
    std::string Press(std::string_view rest);
    std::string Set(std::string_view rest);
    std::string Type(std::string_view rest);
    std::string Screenshot(std::string_view rest);
    std::string Expect(std::string_view rest);
    std::string ExpectObject(std::string_view what, std::string_view rest);
    std::string StepFrames(long frames);
    GameObject* One(std::string_view path, std::string& why);

    Engine& engine_;
    ScenarioEnv env_;
};

// The one object PATH names: its only match, or of several the only one a player sees.
// Otherwise nullptr with `why` saying what was found.
GameObject* FindOne(Engine& engine, std::string_view path, std::string& why);

// The field of the save record held by the engine's data manager, as text: numbers as
// written in the record, booleans "true"/"false", strings as they are.
std::optional<std::string> RecordFieldOf(Engine& engine, std::string_view field, std::string& why);
// Writes it from text (the same forms) and saves the record.
bool SetRecordField(Engine& engine, std::string_view field, std::string_view value,
                    std::string& why);

// Reads FILE and runs it (the headless runner's --scenario). Returns the process status:
// 0 when every line passed, 1 otherwise (also when the file cannot be read, is a folder or
// holds no command).
int RunScenarioFile(Engine& engine, ScenarioEnv env, const std::string& file);
// The text of a scenario file, or nothing with `error` set to one line (unreadable, a
// folder, no command).
std::optional<std::string> ReadScenario(const std::string& file, std::string& error);

// What a scenario reaches in a running game: its store, its record, its clock; screenshots
// are ignored unless the front end sets them.
ScenarioEnv GameScenarioEnv(Game& game);

// The same against a running game; screenshots are ignored (headless).
int RunGameScenario(Game& game, const std::string& file);

}  // namespace dawnforge
