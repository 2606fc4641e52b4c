/*
 * Plays a script against a running engine and turns each line into an empty string for success or
 * a short text saying what went wrong. Run cuts the script into lines, removes comments and hands
 * each line to Execute, which takes words off its front, acts on the engine or compares a value,
 * and steps frames where the command needs them. Lines share one engine, so each meets the state
 * the earlier ones left, and a failure does not undo anything. The two functions at the end read
 * the script from disk and turn the failure count into a process status.
 */
#include "app/scenario_runner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/cli.h"
#include "app/game.h"
#include "persistence/data_manager.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace dawnforge {

namespace {

// The first word of `rest`, removed from it.
std::string_view Word(std::string_view& rest) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
    // With no words left this is an empty view, which is how callers notice a missing argument. It
    // points into the caller's text and lasts no longer than that text.
    std::string_view w = rest.substr(0, end);
    rest.remove_prefix(end);
    return w;
}

// The rest of the line after the one separating space (a label text may start or end with
// spaces, or be empty).
std::string_view Rest(std::string_view rest) {
    // Only one separator goes: with two spaces before "Hi" the result is " Hi", and the comparison
    // sees that space.
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    return rest;
}

// The whole text must be a number: "5s", "+5" and an empty text fail. The finite test is there
// because from_chars accepts "inf" and "nan". `out` may have been written even when the result is
// false, as "5s" leaves 5 in it.
bool ParseDouble(std::string_view text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// dump() would put quotes round a string and escape it, so strings are returned as they are;
// numbers, booleans, arrays and objects come back as JSON text.
std::string JsonText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

// Equal as numbers when both are numbers (so "0.5" matches a stored 0.500000), else as text.
bool SameValue(std::string_view seen, std::string_view want) {
    double a = 0;
    double b = 0;
    // The tolerance is 0.0001 for wanted values up to 1 in size and grows in proportion above
    // that, so 100 allows a difference of 0.01.
    if (ParseDouble(seen, a) && ParseDouble(want, b))
        return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
    return seen == want;
}

}  // namespace

// Writes the live game data out as JSON and parses it back, so fields go by their JSON names and
// the answer is a snapshot of this moment. Each turn of the loop goes one level down: "A.b[2]"
// takes key A, then key b, then element 2.
std::optional<std::string> RecordFieldOf(Engine& engine, std::string_view field, std::string& why) {
    auto* dm = engine.FindObjectOfType<DataManager>();
    if (!dm) {
        why = "no save record in this run";
        return std::nullopt;
    }
    // The false argument turns exceptions off, so text that does not parse gives a discarded value
    // to test instead of a throw.
    const nlohmann::json record = nlohmann::json::parse(ToJsonText(dm->gameData), nullptr, false);
    if (record.is_discarded()) {
        why = "the record does not read back";
        return std::nullopt;
    }
    // FIELD, FIELD[i], FIELD.sub, chained.
    const nlohmann::json* at = &record;
    std::string_view rest = field;
    while (!rest.empty()) {
        if (rest.front() == '.') rest.remove_prefix(1);
        if (rest.front() == '[') {
            const size_t close = rest.find(']');
            double index = -1;
            // The index is read as a double and must be whole and not negative: "3" and "3.0"
            // pass, "1.5" and "-1" do not.
            if (close == std::string_view::npos || !ParseDouble(rest.substr(1, close - 1), index) ||
                index < 0 || index != std::floor(index)) {
                why = "bad index in " + std::string(field);
                return std::nullopt;
            }
            // A value that is not an array gets the same message, only without a size.
            if (!at->is_array() || static_cast<size_t>(index) >= at->size()) {
                why = std::string(field) + " is out of range" +
                      (at->is_array() ? " (size " + std::to_string(at->size()) + ")" : "");
                return std::nullopt;
            }
            at = &(*at)[static_cast<size_t>(index)];
            rest.remove_prefix(close + 1);
            continue;
        }
        const size_t end = rest.find_first_of(".[");
        const std::string name(rest.substr(0, end));
        // Both tests must come before the lookup, because operator[] on a const json value has no
        // defined result for a missing key.
        if (!at->is_object() || !at->contains(name)) {
            why = "the record has no field " + Quote(name);
            return std::nullopt;
        }
        at = &(*at)[name];
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
    // A path that stops at an array or object gives all of it as JSON, and an empty path gives the
    // whole record.
    return JsonText(*at);
}

// Stops at the first frame the engine refuses. Run compares the returned text word for word to end
// the script, so the wording here, in Execute and in Run must stay the same. A count of zero steps
// nothing and succeeds.
std::string ScenarioRunner::StepFrames(long frames) {
    for (long i = 0; i < frames; ++i) {
        if (!engine_.Step(kFrame)) return "the game has quit";
    }
    return {};
}

// Returns null with `why` set both when nothing matches and when several objects do, so a script
// never acts on an arbitrary one of them.
GameObject* ScenarioRunner::One(std::string_view path, std::string& why) {
    if (path.empty()) {
        why = "needs a path";
        return nullptr;
    }
    const auto found = engine_.GetSystem<UiSystem>().FindPath(path);
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        why = "no object at " + std::string(path);
    } else {
        why = std::to_string(found.size()) + " objects match " + std::string(path) + ":";
        // Four paths at most are listed, enough to write a longer path without flooding the
        // report.
        for (size_t i = 0; i < found.size() && i < 4; ++i) why += " " + UiSystem::PathOf(*found[i]);
    }
    return nullptr;
}

// Each branch reads its own arguments from `rest` and returns. Words left over after the last
// argument are ignored.
std::string ScenarioRunner::Execute(std::string_view line) {
    std::string_view rest = line;
    const std::string_view cmd = Word(rest);
    std::string why;

    if (cmd == "wait") {
        double seconds = 0;
        if (!ParseDouble(Word(rest), seconds) || seconds < 0) return "needs a number of seconds";
        // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 0.6 and becomes 1, and 0.005
        // s is 0.3 and steps none.
        return StepFrames(std::lround(seconds / kFrame));
    }
    if (cmd == "until") {
        if (Word(rest) != "scene") return "expected 'until scene NAME [SECONDS]'";
        const std::string name(Word(rest));
        double limit = 30.0;
        const std::string_view l = Word(rest);
        if (name.empty() || (!l.empty() && (!ParseDouble(l, limit) || limit < 0))) {
            return "expected 'until scene NAME [SECONDS]'";
        }
        const long frames = std::lround(limit / kFrame);
        // The scene is tested once more than frames are stepped, so one that arrives on the last
        // frame still counts. A limit of 0.05 s gives 3 steps and 4 tests; a limit of 0 tests
        // once. A scene already current at the first test succeeds without a step.
        for (long i = 0; i <= frames; ++i) {
            if (engine_.sceneName() == name) {
                // Loaded means started too: one frame more runs the new scene's Starts, which
                // fill most screens' labels.
                return i > 0 ? StepFrames(1) : std::string();
            }
            if (i == frames) break;
            if (!engine_.Step(kFrame)) return "the game has quit";
        }
        return "scene is " + Quote(engine_.sceneName()) + " after " +
               std::string(l.empty() ? "30" : l) + " s";
    }
    if (cmd == "click") {
        GameObject* o = One(Word(rest), why);
        if (!o) return why;
        if (!engine_.GetSystem<UiSystem>().ClickObject(*o, &why)) return why;
        // The frame runs only after an accepted click; a refused one has returned above without
        // advancing the game.
        return StepFrames(1);
    }
    if (cmd == "press") {
        const std::string_view what = Word(rest);
        InputState& input = engine_.GetSystem<InputState>();
        if (what == "back") {
            input.PressBack();
            return StepFrames(1);
        }
        // Setting the axis steps no frame, so a wait has to follow: "press right" then "wait 0.5"
        // holds it for 30 frames. Nothing here lets go of it until another press line does.
        if (what == "left")
            input.SetAxis(-1.0f);
        else if (what == "right")
            input.SetAxis(1.0f);
        else if (what == "none")
            input.SetAxis(0.0f);
        else
            return "expected back, left, right or none";
        return {};
    }
    if (cmd == "set") {
        if (Word(rest) != "pref") return "expected 'set pref KEY int|float|string VALUE'";
        if (!env_.prefs) return "no preference store in this run";
        const std::string key(Word(rest));
        const std::string_view type = Word(rest);
        // Taken as the rest of the line so that a string may contain spaces. A number must follow
        // its type after exactly one space, since ParseDouble refuses a leading one.
        const std::string_view value = Rest(rest);
        double number = 0;
        if (key.empty()) return "needs a key";
        if (type == "string")
            return env_.prefs->SetString(key, value) ? "" : "could not write the preference";
        if (!ParseDouble(value, number)) return "needs a number";
        if (type == "int") {
            // Converting a double outside the range of int32_t is undefined, so the bound is
            // checked before the cast. It is symmetric, so -2147483648 is refused as well.
            if (number != std::floor(number) || std::fabs(number) > 2147483647.0)
                return "needs a whole number";
            return env_.prefs->SetInt(key, static_cast<int32_t>(number))
                       ? ""
                       : "could not write the preference";
        }
        if (type == "float") {
            return env_.prefs->SetFloat(key, static_cast<float>(number))
                       ? ""
                       : "could not write the preference";
        }
        return "the type is int, float or string";
    }
    if (cmd == "screenshot") {
        const std::string file(Rest(rest));
        if (file.empty()) return "needs a file name";
        // The function is tested before the call because calling an empty std::function throws.
        if (env_.screenshot && !env_.screenshot(file)) return "could not write " + file;
        return {};
    }
    if (cmd != "expect") return "unknown command " + Quote(cmd);

    const std::string_view what = Word(rest);
    if (what == "scene") {
        const std::string_view name = Word(rest);
        if (engine_.sceneName() == name) return {};
        return "scene is " + Quote(engine_.sceneName());
    }
    if (what == "pref") {
        if (!env_.prefs) return "no preference store in this run";
        const std::string key(Word(rest));
        const std::string_view want = Rest(rest);
        const auto kind = env_.prefs->KindOf(key);
        std::string seen;
        if (!kind) {
            seen = "";  // never written: reads as 0 / empty
            if (SameValue("0", want) || want.empty()) return {};
            return "the key is not set";
        }
        switch (*kind) {
            case PreferenceStore::Kind::Int:
                seen = std::to_string(env_.prefs->GetInt(key));
                break;
            case PreferenceStore::Kind::Float: {
                std::ostringstream s;
                // A stream keeps six significant digits by default, and the tolerance in SameValue
                // is wide enough to absorb that rounding.
                s << env_.prefs->GetFloat(key);
                seen = s.str();
                break;
            }
            case PreferenceStore::Kind::String:
                seen = env_.prefs->GetString(key);
                break;
        }
        if (SameValue(seen, want)) return {};
        return "saw " + Quote(seen);
    }
    if (what == "record") {
        if (!env_.record) return "no save record in this run";
        const std::string field(Word(rest));
        const std::string_view want = Rest(rest);
        const auto seen = env_.record(field, why);
        if (!seen) return why;
        if (SameValue(*seen, want)) return {};
        return "saw " + Quote(*seen);
    }

    // The remaining expectations take a path, so the object is found before the kind is checked; a
    // bad path is therefore reported ahead of an unknown kind.
    GameObject* o = One(Word(rest), why);
    if (!o) return why;
    if (what == "visible" || what == "hidden") {
        // Only the active state counts: an active widget with alpha 0 is still shown.
        const bool shown = o->activeInHierarchy();
        if (shown == (what == "visible")) return {};
        return shown ? "it is shown" : "it is hidden";
    }
    if (what == "text") {
        const Label* label = o->GetComponent<Label>();
        if (!label) return "not a label";
        const std::string_view want = Rest(rest);
        // Compared as text and not through SameValue, so a label reading "1.0" does not match "1".
        if (label->text() == want) return {};
        return "saw " + Quote(label->text());
    }
    if (what == "alpha") {
        const Widget* w = o->GetComponent<Widget>();
        double want = 0;
        if (!w) return "not a widget";
        if (!ParseDouble(Word(rest), want)) return "needs a number";
        if (std::fabs(w->alpha - want) <= 0.01) return {};
        std::ostringstream s;
        s << "saw " << w->alpha;
        return s.str();
    }
    if (what == "sprite") {
        const Sprite* s = o->GetComponent<Sprite>();
        if (!s) return "not a sprite";
        const std::string_view want = Word(rest);
        if (s->spriteName == want) return {};
        return "saw " + Quote(s->spriteName);
    }
    return "unknown expectation " + Quote(what);
}

int ScenarioRunner::Run(std::string_view script, std::string_view name, std::ostream& out) {
    int failures = 0;
    int number = 0;
    while (!script.empty()) {
        const size_t nl = script.find('\n');
        std::string_view line = script.substr(0, nl);
        script.remove_prefix(nl == std::string_view::npos ? script.size() : nl + 1);
        // Counted before blank and comment lines are skipped, so reports give the line number of
        // the script itself.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // "#" starts a comment, except inside the text of an "expect text" line.
        std::string_view probe = line;
        // Words are taken from a copy, since `line` must stay whole for Execute.
        const std::string_view first = Word(probe);
        const std::string_view second = Word(probe);
        if (!(first == "expect" && second == "text")) {
            if (const size_t hash = line.find('#'); hash != std::string_view::npos)
                line = line.substr(0, hash);
        }
        // Trailing blanks go, so those before a comment do not become part of a value; "expect
        // text" keeps them because they may belong to the label.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t') &&
               !(first == "expect" && second == "text")) {
            line.remove_suffix(1);
        }
        std::string_view blank = line;
        if (Word(blank).empty()) continue;
        const std::string why = Execute(line);
        if (why.empty()) continue;
        ++failures;
        std::string_view shown = line;
        while (!shown.empty() && (shown.front() == ' ' || shown.front() == '\t'))
            shown.remove_prefix(1);
        out << name << ":" << number << ": " << shown << ": " << why << "\n";
        // Once the game has stopped, later steps would fail too, so the run ends with this one
        // failure counted.
        if (why == "the game has quit") break;
    }
    return failures;
}

int RunScenarioFile(Engine& engine, ScenarioEnv env, const std::string& file) {
    // Binary mode leaves line ends untouched; Run removes the '\r' of a Windows file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "dawnforge: cannot read the scenario " << file << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    ScenarioRunner runner(engine, std::move(env));
    // The temporary string lives until Run returns, which keeps the views into it valid.
    const int failures = runner.Run(text.str(), file, std::cout);
    std::cout << "scenario " << file << ": " << (failures == 0 ? "passed" : "failed") << "\n";
    return failures == 0 ? 0 : 1;
}

int RunGameScenario(Game& game, const std::string& file) {
    ScenarioEnv env;
    env.prefs = &game.store();
    Engine& engine = game.engine();
    env.record = [&engine](std::string_view field, std::string& why) {
        return RecordFieldOf(engine, field, why);
    };
    const int status = RunScenarioFile(engine, std::move(env), file);
    // A failure of the game itself outranks the script's result, even when every line passed.
    if (!game.failure().empty()) return Fail(game.failure());
    return status;
}

}  // namespace dawnforge
