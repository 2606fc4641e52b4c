/*
 * Builds the parts of a command line that CLI11 leaves to the program: the help layout, two value
 * checks and the rewording of parse errors. The checks store their range as the validator's
 * description, and both the help and the error report read it back through one lookup, so the two
 * show the same words. OneLineError sorts an error by its class, cuts the option's name out of the
 * CLI11 message, and walks the chain of selected commands to find which one the message belongs
 * to. That makes the rewording depend on the exact phrases CLI11 uses.
 */
#include "platform/config/command_line.h"

#include <CLI/CLI.hpp>
#include <cmath>

namespace dawnforge {

namespace {

// The selected chain of sub-commands, the program first.
std::vector<const CLI::App*> SelectedChain(const CLI::App& root) {
    // The root is put in first, so the chain is never empty and callers can use back() and size()
    // - 1 freely.
    std::vector<const CLI::App*> chain = {&root};
    for (;;) {
        // Called without a filter, get_subcommands gives the commands found on the parsed line,
        // not all that are defined. If several were selected at one level, only the first is
        // followed.
        const auto subs = chain.back()->get_subcommands();
        if (subs.empty()) return chain;
        chain.push_back(subs.front());
    }
}

// "save import" for the chain program > save > import; empty for the program itself.
std::string CommandPath(const std::vector<const CLI::App*>& chain, std::size_t upto) {
    std::string path;
    // Starts at 1 to leave out the program, and includes the command at `upto`. For program > save
    // > import, 1 gives "save" and 2 gives "save import".
    for (std::size_t i = 1; i <= upto && i < chain.size(); ++i) {
        if (!path.empty()) path += ' ';
        path += chain[i]->get_name();
    }
    return path;
}

// The short usage of a command made of commands: "save show|decode|encode|import FILE".
std::string CommandsUsage(const CLI::App& app) {
    std::string usage;
    // The filter that accepts everything makes CLI11 list the defined commands; without it only
    // those already parsed would come back.
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (!usage.empty()) usage += '|';
        usage += sub->get_name();
        for (const CLI::Option* o : sub->get_options()) {
            if (o->get_positional()) usage += ' ' + o->get_name();
        }
    }
    return usage;
}

// The option's name at the front of a CLI11 message ("--stage: ...", "--stage is ...").
std::string LeadingName(const std::string& message, const std::string& until) {
    const auto at = message.find(until);
    // An empty result means the marker was not in the message, so callers can tell that no name
    // was found.
    return at == std::string::npos ? std::string() : message.substr(0, at);
}

// The option called `name` in the deepest command that has one.
const CLI::Option* FindOption(const std::vector<const CLI::App*>& chain, const std::string& name,
                              std::size_t& owner) {
    // Counts down to and including 0, so an option of a sub-command is found before one of the
    // same name higher up.
    for (std::size_t i = chain.size(); i-- > 0;) {
        for (const CLI::Option* o : chain[i]->get_options()) {
            if (o->check_name(name) || o->get_name() == name) {
                owner = i;
                return o;
            }
        }
    }
    // With no match the message is still pinned to the deepest command, so `owner` is a valid
    // index into the chain either way.
    owner = chain.size() - 1;
    return nullptr;
}

// What values the option takes, when it says: its range, or nothing.
std::string Range(const CLI::Option* option) {
    // Null is accepted because FindOption may find nothing and its result is passed straight on.
    if (option == nullptr) return {};
    const CLI::Validator* range = nullptr;
    try {
        // Looks the check up by the name "range", which Seconds and WholeNumber give to theirs.
        // Renaming it in one place would make the ranges vanish from help and errors without a
        // failure, since the missing name is caught below.
        range = const_cast<CLI::Option*>(option)->get_validator("range");
    } catch (const CLI::OptionNotFound&) {
        return {};
    }
    return range->get_description();
}

// Changes the first match only, so a ": " inside the user's own value stays as typed; text without
// a match comes back unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Only the order of the sections and the text of an option are replaced; wrapping, grouping and
// columns stay with CLI::Formatter, which calls the overrides below.
class DawnforgeHelp : public CLI::Formatter {
  public:
    DawnforgeHelp() {
        column_width(26);
        // The first argument is the key the base formatter looks up and the second the word it
        // prints, so the keys must keep CLI11's spelling.
        label("SUBCOMMAND", "COMMAND");
        label("SUBCOMMANDS", "COMMANDS");
        label("Subcommands", "Commands");
        label("Positionals", "Arguments");
    }

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        // Sub mode is the expanded listing of a command inside its parent's help, which keeps the
        // stock layout.
        if (mode == CLI::AppFormatMode::Sub) return CLI::Formatter::make_help(app, name, mode);
        std::string out = make_usage(app, name);
        out += app->get_description() + "\n";
        out += make_positionals(app);
        out += make_groups(app, mode);
        out += make_subcommands(app, mode);
        return out;
    }

    std::string make_option_opts(const CLI::Option* option) const override {
        // Flags have a type size of 0 and take no value, so like positionals they show no type
        // after the name.
        if (option->get_positional() || option->get_type_size() == 0) return {};
        // CLI11 adds the checks to the type ("N:1 to 200"); the range is told on the right.
        const std::string type = option->get_type_name();
        // For "N:1 to 200" this gives " N". Without a colon find returns npos and the whole type
        // is kept.
        return " " + type.substr(0, type.find(':'));
    }

    // Joins the notes in a fixed order: range, required, default. A range of 1 to 200 with a
    // default of 5 ends the description with " (1 to 200, default 5)"; with no notes there are no
    // brackets.
    std::string make_option_desc(const CLI::Option* option) const override {
        std::vector<std::string> notes;
        if (const std::string range = Range(option); !range.empty()) notes.push_back(range);
        if (option->get_required()) notes.push_back("required");
        if (!option->get_default_str().empty()) {
            notes.push_back("default " + option->get_default_str());
        }
        std::string desc = option->get_description();
        if (notes.empty()) return desc;
        desc += " (";
        for (std::size_t i = 0; i < notes.size(); ++i) desc += (i ? ", " : "") + notes[i];
        return desc + ")";
    }
};

}  // namespace

std::shared_ptr<CLI::FormatterBase> HelpFormatter() {
    return std::make_shared<DawnforgeHelp>();
}

// The check returns an empty string to accept and a message to refuse, as CLI11 expects. The
// message has no option name, because CLI11 puts that in front.
CLI::Validator Seconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, value);
            // Comparing ptr with end refuses trailing text: "1.5" passes, "1.5s" does not.
            // from_chars also reads "inf" and "nan", which is why isfinite is needed, and it fails
            // on an empty word.
            if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0) {
                return "needs a number of seconds, 0 or more, not '" + text + "'";
            }
            return {};
        },
        "0 or more", "range");
}

// `what` is captured by copy because the check runs later, during parsing. Its name is not
// "range", so Range finds nothing for it and adds no note.
CLI::Validator NotEmpty(const std::string& what) {
    return CLI::Validator(
        [what](std::string& text) -> std::string {
            return text.empty() ? "needs " + what + ", not an empty word" : std::string();
        },
        "", "not-empty");
}

// Expects `root` in the state the failed parse left it in, since the selected commands and the
// leftover words are read from it.
std::string OneLineError(const CLI::App& root, const CLI::ParseError& error) {
    const auto chain = SelectedChain(root);
    const std::string program = root.get_name().empty() ? "dawnforge" : root.get_name();
    const std::string what = error.what();
    std::size_t at = chain.size() - 1;  // the command the message is about
    std::string message;

    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        // The deepest command left holding words it did not know.
        std::string word;
        for (std::size_t i = chain.size(); i-- > 0 && word.empty();) {
            // remaining(false) gives only this command's own leftovers, not those of its
            // sub-commands, so `at` ends up at the command that did not know the word.
            const auto left = chain[i]->remaining(false);
            if (!left.empty()) {
                word = left.front();
                at = i;
            }
        }
        const CLI::App& app = *chain[at];
        if (word.starts_with("-")) {
            message = "unknown option '" + word + "'";
        } else if (!app.get_subcommands([](const CLI::App*) { return true; }).empty()) {
            message = "unknown command '" + word + "'";
            // Below the program the choices are listed in the message itself; at the top the user
            // is sent to --help by the step further down.
            if (at > 0)
                message += " (usage: " + program + " " + CommandPath(chain, at) + ' ' +
                           CommandsUsage(app) + ')';
        } else {
            message = "unexpected argument '" + word + "'";
        }
        // Adds a --help hint unless the usage is already there. For `save import` it names the
        // full path, "(try dawnforge save import --help)".
        if (message.find("(usage") == std::string::npos) {
            message += at == 0 ? " (try --help)"
                               : " (try " + program + " " + CommandPath(chain, at) + " --help)";
        }
    } else if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        const std::string name = LeadingName(what, " is required");
        // CLI11 uses this error for a missing command too. The text before " is required" then
        // matches no option, or is empty, and the next branch takes over.
        const CLI::Option* option = name.empty() ? nullptr : FindOption(chain, name, at);
        if (option != nullptr) {
            const std::string range = Range(option);
            message = name + " is required" + (range.empty() ? "" : " (" + range + ")");
        } else if (chain.back()->get_subcommands([](const CLI::App*) { return true; }).size() > 0) {
            // A mistyped command also leaves the required command unfilled, so a leftover word is
            // reported as unknown rather than saying that a command is missing.
            const auto left = chain.back()->remaining(false);
            message = (left.empty() ? std::string("a command is required")
                                    : "unknown command '" + left.front() + "'") +
                      " (usage: " + program + " " + CommandPath(chain, chain.size() - 1) + ' ' +
                      CommandsUsage(*chain.back()) + ')';
        } else {
            message = what;
        }
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const std::string name = LeadingName(what, ": ");
        const CLI::Option* option = FindOption(chain, name, at);
        // CLI11 ends its message with "missing" when too few values came; the other mismatches are
        // told as a repeated option.
        if (what.ends_with("missing")) {
            const std::string range = Range(option);
            message = name + " needs a value" + (range.empty() ? "" : " (" + range + ")");
        } else {
            message = name + " is given more than once";
        }
    } else if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        // "--stage: must be at least 1, not '0'" reads as one sentence without the colon.
        FindOption(chain, LeadingName(what, ": "), at);
        message = Replace(what, ": ", " ");
    } else if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
        // "--a excludes --b" becomes "--a cannot be used with --b". `at` still points at the
        // deepest command here, as no option is looked up.
        message = Replace(what, " excludes ", " cannot be used with ");
    } else if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) {
        message = Replace(what, " requires ", " works only with ");
    } else {
        message = what;
    }
    // Prefixes the command the message is about, as in "save import: FILE is required"; for the
    // program itself the path is empty and the message stands alone.
    const std::string path = CommandPath(chain, at);
    return path.empty() ? message : path + ": " + message;
}

}  // namespace dawnforge
