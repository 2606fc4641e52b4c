/*
 * Runs a line-based script against a live engine and counts the lines that fail. Run cuts the text
 * into lines, Execute picks a handler by the first word, and the handler returns an empty string
 * for success or the reason it failed. Commands act through the same UI, input and focus systems a
 * player's input reaches, and time moves only in whole frames of kFrame seconds. What lies outside
 * the engine (preferences, clock, save record, screenshots) comes in through a ScenarioEnv, whose
 * members may be unset. The rest reads and writes single fields of the save record by name, and
 * binds a script file to a Game.
 */
#include "app/scenario/scenario_runner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/cli.h"
#include "app/game.h"
#include "app/scenario/scenario_recorder.h"
#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/input/input_state.h"
#include "platform/input/pad_keys.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

// The first word of `rest`, removed from it.
std::string_view Word(std::string_view& rest) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
    std::string_view w = rest.substr(0, end);
    // The blank after the word stays in `rest`, and Rest counts on that: after "expect text
    // title", two blanks before Hello give the text " Hello", with one blank kept.
    rest.remove_prefix(end);
    return w;
}

// The rest of the line after the one separating space (a label text may start or end with
// spaces, or be empty).
std::string_view Rest(std::string_view rest) {
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    return rest;
}

// The whole text must be one finite number: "5s", "inf" and an empty string are refused.
// from_chars ignores the locale, so the decimal sign is a point everywhere.
bool ParseDouble(std::string_view text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// A string comes back without JSON's quotes, so a script can compare it as plain text; anything
// else is its JSON form, such as true or [1,2].
std::string JsonText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

// Equal as numbers when both are numbers (so "0.5" matches a stored 0.500000), else as text.
bool SameValue(std::string_view seen, std::string_view want) {
    double a = 0;
    double b = 0;
    // The allowance grows with the wanted value: 2000 accepts 0.2 either way, while values of 1
    // and below accept 0.0001.
    if (ParseDouble(seen, a) && ParseDouble(want, b))
        return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
    return seen == want;
}

}  // namespace

// Writes the live record out as JSON and walks that, so any depth can be reached and the names are
// those of the JSON text. An empty field gives the whole record. SetRecordField takes a narrower
// syntax, with one index or one member.
std::optional<std::string> RecordFieldOf(Engine& engine, std::string_view field, std::string& why) {
    auto* dm = engine.FindObjectOfType<RecordService>();
    if (!dm) {
        why = "no save record in this run";
        return std::nullopt;
    }
    // Parsed with exceptions off; a failure comes back as a discarded value, tested next.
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
            // The index is read as a double, so the floor test is what refuses "[1.5]"; -1 marks
            // it unset.
            double index = -1;
            if (close == std::string_view::npos || !ParseDouble(rest.substr(1, close - 1), index) ||
                index < 0 || index != std::floor(index)) {
                why = "bad index in " + std::string(field);
                return std::nullopt;
            }
            // Both tests must come before the element is taken, because a const JSON value does
            // not check the index itself.
            if (!at->is_array() || static_cast<size_t>(index) >= at->size()) {
                why = std::string(field) + " is out of range" +
                      (at->is_array() ? " (size " + std::to_string(at->size()) + ")" : "");
                return std::nullopt;
            }
            at = &(*at)[static_cast<size_t>(index)];
            rest.remove_prefix(close + 1);
            continue;
        }
        // Takes the name up to the next '.' or '['. For "A[2]" this is "A", and "[2]" is left for
        // the next round of the loop.
        const size_t end = rest.find_first_of(".[");
        const std::string name(rest.substr(0, end));
        // The const operator[] used below requires the key to exist, so a missing one has to be
        // caught here.
        if (!at->is_object() || !at->contains(name)) {
            why = "the record has no field " + Quote(name);
            return std::nullopt;
        }
        at = &(*at)[name];
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
    return JsonText(*at);
}

// Run compares this exact message to know that the script cannot go on, so the wording must stay
// the same here, in Until and in Run.
std::string ScenarioRunner::StepFrames(long frames) {
    for (long i = 0; i < frames; ++i) {
        if (!engine_.Step(kFrame)) return "the game has quit";
    }
    return {};
}

// Resolves a path to one object. A single match is returned even if it is not visible, which is
// what lets "expect hidden" find its object. Among several matches the only visible one wins;
// otherwise the result is null with the reason in `why`. The recorder's PathFor uses the same
// lookup, so a change here alters which paths get recorded.
GameObject* FindOne(Engine& engine, std::string_view path, std::string& why) {
    if (path.empty()) {
        why = "needs a path";
        return nullptr;
    }
    const auto found = engine.GetSystem<UiSystem>().FindPath(path);
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        why = "no object at " + std::string(path);
        return nullptr;
    }
    std::vector<GameObject*> seen;
    for (GameObject* o : found) {
        if (UiSystem::SeenByPlayer(*o)) seen.push_back(o);
    }
    if (seen.size() == 1) return seen.front();
    // None seen, or all of them: every match is a candidate; several seen: only those.
    const bool narrowed = seen.size() > 1 && seen.size() < found.size();
    // With three matches of which two are visible, the message gives both counts and lists just
    // those two. At most four paths are printed.
    const auto& named = narrowed ? seen : found;
    why = std::to_string(found.size()) + " objects match " + std::string(path) +
          (narrowed ? " and " + std::to_string(seen.size()) + " are visible" : "") + ":";
    for (size_t i = 0; i < named.size() && i < 4; ++i) why += " " + UiSystem::PathOf(*named[i]);
    return nullptr;
}

GameObject* ScenarioRunner::One(std::string_view path, std::string& why) {
    return FindOne(engine_, path, why);
}

// The handler gets the text after the command word, its leading blank included, and returns an
// empty string for success. A new command needs an entry in this table.
std::string ScenarioRunner::Execute(std::string_view line) {
    using Handler = std::string (ScenarioRunner::*)(std::string_view);
    static constexpr std::pair<std::string_view, Handler> kCommands[] = {
        {"wait", &ScenarioRunner::Wait},     {"seed", &ScenarioRunner::Seed},
        {"clock", &ScenarioRunner::Clock},   {"until", &ScenarioRunner::Until},
        {"click", &ScenarioRunner::Click},   {"press", &ScenarioRunner::Press},
        {"set", &ScenarioRunner::Set},       {"screenshot", &ScenarioRunner::Screenshot},
        {"expect", &ScenarioRunner::Expect}, {"type", &ScenarioRunner::Type},
    };
    std::string_view rest = line;
    const std::string_view cmd = Word(rest);
    for (const auto& [name, handler] : kCommands) {
        if (cmd == name) return (this->*handler)(rest);
    }
    return "unknown command " + Quote(cmd);
}

// "wait N frames" is exact and is the form the recorder writes. Seconds are rounded to the nearest
// frame: at 1/60 s a frame, "wait 0.5" is 30 frames, even if the division lands just below 30.
std::string ScenarioRunner::Wait(std::string_view rest) {
    double amount = 0;
    if (!ParseDouble(Word(rest), amount) || amount < 0) return "needs a number of seconds";
    const std::string_view unit = Word(rest);
    if (unit == "frames") {
        if (amount != std::floor(amount)) return "needs a whole number of frames";
        return StepFrames(static_cast<long>(amount));
    }
    if (!unit.empty()) return "expected 'wait SECONDS' or 'wait N frames'";
    return StepFrames(std::lround(amount / kFrame));
}

std::string ScenarioRunner::Seed(std::string_view rest) {
    const std::string_view text = Word(rest);
    uint64_t seed = 0;
    // Parsed straight into 64 bits and not through ParseDouble, because a double cannot hold every
    // 64-bit whole number. A minus sign is refused.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return "needs a whole number";
    engine_.random().Seed(seed);
    return {};
}

std::string ScenarioRunner::Clock(std::string_view rest) {
    if (!env_.set_clock) return "no clock in this run";
    // Takes the rest of the line instead of one word, since the date and the time are separated by
    // a blank.
    const std::string_view text = Rest(rest);
    const auto at = ParseSavedTime(text, 0);
    if (!at) return "expected 'clock YYYY-MM-DD HH:MM:SS [+HH:MM]'";
    env_.set_clock(*at);
    return {};
}

std::string ScenarioRunner::Until(std::string_view rest) {
    if (Word(rest) != "scene") return "expected 'until scene NAME [SECONDS]'";
    const std::string name(Word(rest));
    double limit = 30.0;
    const std::string_view l = Word(rest);
    if (name.empty() || (!l.empty() && (!ParseDouble(l, limit) || limit < 0))) {
        return "expected 'until scene NAME [SECONDS]'";
    }
    const long frames = std::lround(limit / kFrame);
    // The scene is tested once more than frames are stepped, so a limit of 0 still makes one test
    // and the last frame's result is seen. A scene that is already there passes without stepping.
    for (long i = 0; i <= frames; ++i) {
        if (engine_.sceneName() == name) {
            // Loaded means started too: one frame more runs the new scene's Starts, which
            // fill most screens' labels.
            return i > 0 ? StepFrames(1) : std::string();
        }
        if (i == frames) break;
        if (!engine_.Step(kFrame)) return "the game has quit";
    }
    // The "30" repeats the default of `limit` above; the two have to change together.
    return "scene is " + Quote(engine_.sceneName()) + " after " +
           std::string(l.empty() ? "30" : l) + " s";
}

std::string ScenarioRunner::Click(std::string_view rest) {
    std::string why;
    GameObject* o = One(Word(rest), why);
    if (!o) return why;
    if (!engine_.GetSystem<UiSystem>().ClickObject(*o, &why)) return why;
    // One frame lets the game react before the next line looks at it. The recorder counts this
    // frame in Command, so changing it would shift every recorded wait.
    return StepFrames(1);
}

// Back, backspace, pad buttons and keys each step a frame. The directions only set the axis, which
// stays until another line changes it, so the wait that follows decides how far the hero walks.
std::string ScenarioRunner::Press(std::string_view rest) {
    const std::string_view what = Word(rest);
    InputState& input = engine_.GetSystem<InputState>();
    if (what == "back") {
        input.PressBack();
        return StepFrames(1);
    }
    // A pad button or a key goes down and up through the same path as the window's.
    if (what == "pad" || what == "key") {
        const std::string_view name = Word(rest);
        // A fresh PlayerInput with no recorder: nothing is held when it starts, and no script is
        // written. Down and up come with no frame between them, so a direction walked this way is
        // released before the game steps.
        PlayerInput player(engine_);
        if (what == "pad") {
            const auto button = PadButtonNamed(name);
            if (!button) return "the pad's buttons are " + std::string(PadButtonNames());
            player.PadDown(*button);
            player.PadUp(*button);
        } else {
            const auto key = NavKeyNamed(name);
            if (!key) return "the keys are " + std::string(NavKeyNames());
            player.KeyDown(*key);
            player.KeyUp(*key);
        }
        return StepFrames(1);
    }
    if (what == "backspace") {
        if (!engine_.GetSystem<UiSystem>().Backspace()) return "no text field has the keyboard";
        return StepFrames(1);
    }
    if (what == "left")
        input.SetAxis(-1.0f);
    else if (what == "right")
        input.SetAxis(1.0f);
    else if (what == "none")
        input.SetAxis(0.0f);
    else
        return "expected back, backspace, left, right, none, pad BUTTON or key NAME";
    return {};
}

// The rest of the line, as typed into the text field that has the keyboard (click it first).
std::string ScenarioRunner::Type(std::string_view rest) {
    // Only the one separating blank is dropped, so further blanks in front belong to the typed
    // text.
    const std::string_view text = Rest(rest);
    if (text.empty()) return "expected 'type TEXT'";
    if (!engine_.GetSystem<UiSystem>().TypeText(text)) {
        return "no text field has the keyboard, or it is full";
    }
    return StepFrames(1);
}

// Changes state directly and steps no frame, so whatever reads the new value does so in a later
// command's frames.
std::string ScenarioRunner::Set(std::string_view rest) {
    std::string why;
    const std::string_view what = Word(rest);
    if (what == "record") {
        if (!env_.set_record) return "no save record in this run";
        const std::string_view field = Word(rest);
        if (field.empty()) return "expected 'set record FIELD VALUE'";
        // The value may be empty, which SetRecordField takes as the absent string for an optional
        // text field.
        return env_.set_record(field, Rest(rest), why) ? "" : why;
    }
    if (what != "pref") return "expected 'set pref KEY int|float|string VALUE'";
    if (!env_.prefs) return "no preference store in this run";
    const std::string key(Word(rest));
    const std::string_view type = Word(rest);
    const std::string_view value = Rest(rest);
    double number = 0;
    if (key.empty()) return "needs a key";
    // Handled before the number test below, so any text, even none, can be stored as a string.
    if (type == "string")
        return env_.prefs->SetString(key, value) ? "" : "could not write the preference";
    if (!ParseDouble(value, number)) return "needs a number";
    if (type == "int") {
        // The bound keeps the cast to int32_t in range, and a fraction such as 3.5 is refused
        // instead of cut.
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

std::string ScenarioRunner::Screenshot(std::string_view rest) {
    const std::string file(Rest(rest));
    if (file.empty()) return "needs a file name";
    // Without a screenshot callback the command passes and writes nothing, so one script can serve
    // runs with and without a picture.
    if (env_.screenshot && !env_.screenshot(file)) return "could not write " + file;
    return {};
}

// Looks at the state as it is now and steps no frame, so an effect that needs time has to be
// waited for first. Scene, pref, record and focus are settled here; the other kinds all name an
// object and go on to ExpectObject.
std::string ScenarioRunner::Expect(std::string_view rest) {
    std::string why;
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
        // A key that was never written equals "0", "0.0" or an empty value; any other wish fails
        // and says the key is not set.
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
                // The stream prints six significant digits, so a stored 0.1f reads as 0.1 in the
                // message; SameValue's allowance absorbs the rounding.
                std::ostringstream s;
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

    if (what == "focus") {
        const std::string_view path = Word(rest);
        GameObject* now = engine_.GetSystem<UiFocus>().focused();
        const std::string seen = now ? UiSystem::PathOf(*now) : "none";
        // "none" is answered before the lookup, so it is never taken for an object's name.
        if (path == "none") return now ? "the ring is on " + seen : std::string();
        GameObject* o = One(path, why);
        // The second test matters when the path finds nothing and the ring is nowhere: both
        // pointers are null and would otherwise count as a match. The failure message then gives
        // the lookup's reason together with the ring's place.
        if (o == now && o) return {};
        return (o ? std::string() : why + "; ") + "the ring is on " + seen;
    }

    return ExpectObject(what, rest);
}

// The object must be found whatever is expected of it, so "hidden" fails for a path that matches
// nothing. FindOne's choice among several matches applies here too.
std::string ScenarioRunner::ExpectObject(std::string_view what, std::string_view rest) {
    std::string why;
    GameObject* o = One(Word(rest), why);
    if (!o) return why;
    if (what == "visible" || what == "hidden") {
        const bool shown = UiSystem::SeenByPlayer(*o);
        if (shown == (what == "visible")) return {};
        if (shown) return "it is shown";
        // An object can be active and still unseen, so the message separates one that is
        // transparent from one that is switched off.
        return o->activeInHierarchy() ? "it is transparent (alpha 0)" : "it is hidden";
    }
    if (what == "text") {
        const Label* label = o->GetComponent<Label>();
        if (!label) return "not a label";
        const std::string_view want = Rest(rest);
        // An exact comparison, blanks included; CommandText leaves the end of such a line uncut
        // for this reason.
        if (label->text() == want) return {};
        return "saw " + Quote(label->text());
    }
    if (what == "alpha") {
        const Widget* w = o->GetComponent<Widget>();
        double want = 0;
        if (!w) return "not a widget";
        if (!ParseDouble(Word(rest), want)) return "needs a number";
        // Allows 0.01 either way, so 0.495 passes for a wanted 0.5.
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

namespace {

// The command on one line of a script: the comment and the trailing blanks cut, "" for a
// blank or comment line.
std::string_view CommandText(std::string_view line) {
    // The script is read in binary mode, so a line ending in CR LF still carries its CR here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // "#" starts a comment, except inside the text of an "expect text" line, whose trailing
    // blanks are part of the text too.
    std::string_view probe = line;
    const std::string_view first = Word(probe);
    const std::string_view second = Word(probe);
    const bool text = first == "expect" && second == "text";
    // "click play # start" becomes "click play", while "expect text title #1" keeps its "#1".
    if (!text) {
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    }
    std::string_view blank = line;
    // Leading blanks are left in the returned line; Word skips them, and Run strips them for its
    // messages.
    return Word(blank).empty() ? std::string_view() : line;
}

// The next line of `script`, removed from it.
std::string_view NextLine(std::string_view& script) {
    // With no newline left, the line is all that remains and the script becomes empty, which ends
    // the callers' loops. A newline at the very end makes no extra empty line.
    const size_t nl = script.find('\n');
    const std::string_view line = script.substr(0, nl);
    script.remove_prefix(nl == std::string_view::npos ? script.size() : nl + 1);
    return line;
}

}  // namespace

// Uses the same line rules as Run, so a script of comments and blank lines has no command in both.
bool ScenarioRunner::HasCommand(std::string_view script) {
    while (!script.empty()) {
        if (!CommandText(NextLine(script)).empty()) return true;
    }
    return false;
}

// Returns how many commands failed. A failed line does not stop the script, so one run can report
// several; only a game that has quit ends it early, as each further step would fail too.
int ScenarioRunner::Run(std::string_view script, std::string_view name, std::ostream& out) {
    int failures = 0;
    int number = 0;
    while (!script.empty()) {
        const std::string_view line = CommandText(NextLine(script));
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // line's place in the file, starting at 1.
        ++number;
        if (line.empty()) continue;
        const std::string why = Execute(line);
        if (why.empty()) continue;
        ++failures;
        std::string_view shown = line;
        while (!shown.empty() && (shown.front() == ' ' || shown.front() == '\t'))
            shown.remove_prefix(1);
        // For example "menu.txt:3: click play: no object at play".
        out << name << ":" << number << ": " << shown << ": " << why << "\n";
        if (why == "the game has quit") break;
    }
    return failures;
}

std::optional<std::string> ReadScenario(const std::string& file, std::string& error) {
    std::error_code ec;
    // Tested first because on Linux a folder can be opened as a stream and fails only when it is
    // read. With the error code passed in, a missing file does not throw; it falls through to the
    // open below.
    if (std::filesystem::is_directory(file, ec)) {
        error = "the scenario " + file + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the scenario " + file;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // An empty script would have no failures and so count as passed; it is refused here instead.
    if (!ScenarioRunner::HasCommand(text.str())) {
        error = "the scenario " + file + " has no command";
        return std::nullopt;
    }
    return text.str();
}

// Gives 0 when every command passed and 1 when one or more failed. A script that cannot be read
// runs no command and ends through Fail.
int RunScenarioFile(Engine& engine, ScenarioEnv env, const std::string& file) {
    std::string error;
    const auto text = ReadScenario(file, error);
    if (!text) return Fail(error);
    ScenarioRunner runner(engine, std::move(env));
    const int failures = runner.Run(*text, file, std::cout);
    std::cout << "scenario " << file << ": " << (failures == 0 ? "passed" : "failed") << "\n";
    return failures == 0 ? 0 : 1;
}

// Writes one member of the live record in place and then saves it. ForEachField hands over each
// member with its own C++ type, so the text is parsed for exactly that type and nothing is
// converted by way of JSON. On any failure `why` says what was wrong.
bool SetRecordField(Engine& engine, std::string_view field, std::string_view value,
                    std::string& why) {
    auto* dm = engine.FindObjectOfType<RecordService>();
    if (!dm) {
        why = "no save record in this run";
        return false;
    }
    // A missing session and a record that is not ready get the same refusal, before anything is
    // written.
    if (engine.Service<SessionState>() == nullptr ||
        !engine.Service<SessionState>()->record_ready) {
        why = "the save record is not loaded yet (wait a frame)";
        return false;
    }
    // FIELD, FIELD[i] or FIELD.SUB (the one nested record's members).
    std::string_view name = field;
    std::optional<size_t> index;
    std::string_view sub;
    // The bracket is looked for first. "A[3]" gives the name "A" and index 3; what follows the
    // digits must be exactly "]", so "A[3" and "A[3].B" are refused. "A.B[1]" keeps "A.B" as its
    // name, which then has to be a field's name to be found.
    if (const size_t open = name.find('['); open != std::string_view::npos) {
        const std::string_view inside = name.substr(open + 1);
        size_t i = 0;
        auto [ptr, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), i);
        if (ec != std::errc() || ptr == inside.data() ||
            std::string_view(ptr, inside.data() + inside.size() - ptr) != "]") {
            why = "bad index in " + std::string(field);
            return false;
        }
        index = i;
        name = name.substr(0, open);
    } else if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        // `sub` must be cut out before `name` is shortened on the next line. Both are views into
        // the caller's text, so nothing is copied.
        sub = name.substr(dot + 1);
        name = name.substr(0, dot);
    }
    const std::string text(value);
    // Returns false in every case, so the parsers below can set the reason and fail in one
    // statement.
    auto bad_value = [&](const char* wants) {
        why = std::string(field) + " needs " + wants + ", not " + Quote(text);
        return false;
    };
    // Parses in the member's own type, so a value too large for it is an error and does not wrap:
    // 3000000000 fails for a 32-bit signed member. The member is assigned only after the whole
    // text has parsed.
    auto whole = [&](auto& into) {
        using T = std::remove_reference_t<decltype(into)>;
        T v{};
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
            return bad_value("a whole number");
        into = v;
        return true;
    };
    auto number = [&](auto& into) {
        double v = 0;
        if (!ParseDouble(text, v)) return bad_value("a number");
        into = static_cast<std::remove_reference_t<decltype(into)>>(v);
        return true;
    };
    // Takes auto&& because an element of a vector<bool> is a temporary proxy, which a plain auto&
    // cannot bind to.
    auto flag = [&](auto&& into) {
        if (text != "true" && text != "false") return bad_value("true or false");
        into = text == "true";
        return true;
    };
    // One value of the field's own type.
    auto scalar = [&](auto& into) -> bool {
        using T = std::remove_cvref_t<decltype(into)>;
        // Has to come before the integral case, as bool counts as an integral type and would
        // otherwise be parsed as a number.
        if constexpr (std::is_same_v<T, bool>) {
            return flag(into);
        } else if constexpr (std::is_integral_v<T>) {
            return whole(into);
        } else if constexpr (std::is_floating_point_v<T>) {
            return number(into);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            // An empty value is the absent string.
            into = text.empty() ? std::nullopt : std::optional<std::string>(text);
            return true;
        } else {
            // Reached for a member that is none of the types above; it has no text form here, so
            // it is refused.
            why = std::string(field) + " is not a single value";
            return false;
        }
    };
    bool found = false;
    bool ok = false;
    // The visitor runs for every member and cannot stop the walk, so `found` makes it do nothing
    // after the match. `found` and `ok` are separate because a field may exist and still refuse
    // the value, with `why` already set. The body is compiled once per member type, hence the
    // constexpr branches.
    ForEachField(dm->gameData, [&](std::string_view n, auto& member) {
        if (found || n != name) return;
        found = true;
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<T, ItemEntry>) {
            if (index || (sub != "INDEX" && sub != "PLUS")) {
                why = std::string(name) + " has the members INDEX and PLUS";
                return;
            }
            // The conditional yields the chosen member itself and not a copy, so `whole` writes
            // into the record.
            ok = whole(sub == "INDEX" ? member.INDEX : member.PLUS);
        } else if constexpr (requires {
                                 member.size();
                                 typename T::value_type;
                             } &&
                             !std::is_same_v<T, std::optional<std::string>>) {
            // A list is changed one element at a time: it needs an index and takes no member name
            // after it.
            if (!index || !sub.empty()) {
                why =
                    std::string(name) + " is a list: name one member, " + std::string(name) + "[i]";
                return;
            }
            // The list is never made longer: with size 5 the last index that can be set is 4.
            if (*index >= member.size()) {
                why = std::string(field) + " is out of range (size " +
                      std::to_string(member.size()) + ")";
                return;
            }
            // Bool lists go straight to `flag`, because `scalar` takes auto& and could not bind a
            // vector<bool> element.
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                ok = flag(member[*index]);
            } else {
                ok = scalar(member[*index]);
            }
        } else {
            if (index || !sub.empty()) {
                why = std::string(name) + " is a single value";
                return;
            }
            ok = scalar(member);
        }
    });
    if (!found) {
        why = "the record has no field " + Quote(name);
        return false;
    }
    if (!ok) return false;
    // By now the live record holds the new value, so a false here means that the save alone
    // failed.
    if (!dm->SaveData()) {
        why = "could not save the record";
        return false;
    }
    return true;
}

// The callbacks hold references to the game and its engine, so the environment must not outlive
// the game. The screenshot callback is left unset, so that command passes here without writing a
// file.
ScenarioEnv GameScenarioEnv(Game& game) {
    ScenarioEnv env;
    env.prefs = &game.store();
    Engine& engine = game.engine();
    env.record = [&engine](std::string_view field, std::string& why) {
        return RecordFieldOf(engine, field, why);
    };
    env.set_record = [&engine](std::string_view field, std::string_view value, std::string& why) {
        return SetRecordField(engine, field, value, why);
    };
    env.set_clock = [&game](const LocalInstant& now) { game.FixClock(now); };
    return env;
}

int RunGameScenario(Game& game, const std::string& file) {
    const int status = RunScenarioFile(game.engine(), GameScenarioEnv(game), file);
    // A failure of the game itself outranks the script's result: even when every command passed,
    // the run then ends through Fail.
    if (!game.failure().empty()) return Fail(game.failure());
    return status;
}

}  // namespace dawnforge
