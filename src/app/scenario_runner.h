#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"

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
    std::function<bool(const std::string& file)> screenshot;
};

// Follows a plain-text script against a running engine, one command per line, "#" starting a
// comment:
//   wait SECONDS                 advance game time (fixed 1/60 s frames)
//   until scene NAME [SECONDS]   advance until that scene is loaded and has had its first
//                                frame (default 30 s)
//   click PATH                   press and release on the widget at PATH, then one frame
//   press back|left|right|none   the back key (then one frame), or hold the stick
//   set pref KEY int|float|string VALUE
//   expect scene NAME
//   expect text PATH TEXT        the label's text exactly, mark-up included
//   expect visible PATH | expect hidden PATH
//   expect alpha PATH VALUE      the widget's own alpha, within 0.01
//   expect sprite PATH NAME
//   expect pref KEY VALUE
//   expect record FIELD VALUE
//   screenshot FILE
// A PATH must match exactly one object. Every failing line is reported as
// "NAME:LINE: command: what was seen"; the run goes on to the end.
class ScenarioRunner {
  public:
    ScenarioRunner(Engine& engine, ScenarioEnv env) : engine_(engine), env_(std::move(env)) {}

    // Returns the number of failed lines; reports go to `out`.
    int Run(std::string_view script, std::string_view name, std::ostream& out);

    static constexpr double kFrame = 1.0 / 60.0;

  private:
    // An empty result is success; otherwise what went wrong.
    std::string Execute(std::string_view line);
    std::string StepFrames(long frames);
    GameObject* One(std::string_view path, std::string& why);

    Engine& engine_;
    ScenarioEnv env_;
};

// The field of the save record held by the engine's data manager, as text: numbers as
// written in the record, booleans "true"/"false", strings as they are.
std::optional<std::string> RecordFieldOf(Engine& engine, std::string_view field, std::string& why);

// Reads FILE and runs it (the headless runner's --scenario). Returns the process status:
// 0 when every line passed, 1 otherwise (also when the file cannot be read).
int RunScenarioFile(Engine& engine, ScenarioEnv env, const std::string& file);

// The same against a running game: its store, its record; screenshots are ignored (headless).
int RunGameScenario(Game& game, const std::string& file);

}  // namespace dawnforge
