/*
 * Runs the dawnforge program with given arguments and compares its exit status, output and error
 * text with what a user should see. The tests cover help and version for each entry of kCommands,
 * the README's command list against the help's, the sprite names, and the messages for bad usage.
 * Messages and help fragments are matched word for word, so rewording one in the program means
 * changing it here too. ListedCommands reads command names out of a help text, and the README test
 * relies on its exact layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "support/run_binary.h"

namespace dawnforge {
namespace {

using test::RunDawnforge;

// Every command, as `dawnforge ... --help` takes it.
const std::vector<std::vector<std::string>> kCommands = {
    {},
    {"gallery"},
    {"save"},
    {"save", "show"},
    {"save", "decode"},
    {"save", "encode"},
    {"save", "import"},
    {"save", "backups"},
    {"save", "restore"},
    {"prefs"},
    {"prefs", "list"},
    {"prefs", "get"},
    {"prefs", "set"},
    {"check-content"},
    {"sprite"},
    {"stats"},
    {"simulate"},
};

// Serves as the expected usage text as well as the trace label: {"save", "show"} gives "dawnforge
// save show", and the empty list the bare program name.
std::string Joined(const std::vector<std::string>& words) {
    std::string out = "dawnforge";
    for (const auto& w : words) out += ' ' + w;
    return out;
}

// The command names listed under "Commands:" in a help text.
std::vector<std::string> ListedCommands(const std::string& help) {
    std::vector<std::string> names;
    // The + 1 skips the line feed before the heading. When the heading is absent, npos + 1 wraps
    // to 0 and the help is read from its start, so callers must check for the heading where a
    // command may have no sub-commands.
    std::istringstream in(help.substr(help.find("\nCommands:\n") + 1));
    std::string line;
    // Drops the "Commands:" line itself.
    std::getline(in, line);
    // The list ends at the first line that is not indented by two spaces.
    while (std::getline(in, line) && line.rfind("  ", 0) == 0) {
        // The name runs from column 2 to the next space: in "  save  ..." that space is at 6, so 4
        // letters are taken. A deeper indented line would give an empty name, so each command has
        // to keep to one line.
        names.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return names;
}

TEST(Cli, EveryCommandHasItsOwnHelpAndTheVersion) {
    for (const auto& words : kCommands) {
        SCOPED_TRACE(Joined(words));
        auto args = words;
        args.push_back("--help");
        const auto help = RunDawnforge(args);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        // rfind from position 0 matches only at the start of the text. The space after the words
        // keeps a longer command name from passing.
        EXPECT_EQ(help.out.rfind("Usage: " + Joined(words) + " ", 0), 0u) << help.out;
        // The shared options are everywhere, and a required option does not stop the help.
        EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("--content-dir DIR"), std::string::npos) << help.out;

        // Replaces the "--help" added above, so the same command words are run again.
        args.back() = "--version";
        const auto version = RunDawnforge(args);
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out.rfind("dawnforge ", 0), 0u) << version.out;
        // One line feed means the version is a single, finished line.
        EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 1) << version.out;
    }
    const auto simulate = RunDawnforge({"simulate", "-h"});
    EXPECT_NE(simulate.out.find("--stage N"), std::string::npos) << simulate.out;
    EXPECT_NE(simulate.out.find("(1 to 100000, default 1)"), std::string::npos) << simulate.out;
}

// The README's command list and the program's commands, both ways: every command (and
// sub-command) the README lists exists, and every one the help lists is in the README.
TEST(Cli, TheReadmeListsEveryCommandAndNoOther) {
    // The README is looked for beside the content directory. If it cannot be opened the text is
    // empty, nothing counts as documented, and the first command checked below fails the test.
    std::ifstream in(std::filesystem::path(DAWNFORGE_SOURCE_CONTENT_DIR).parent_path() /
                     "README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), {});
    // "- `dawnforge save show|decode|import FILE` — ..." -> save: {show, decode, import}
    std::map<std::string, std::set<std::string>> documented;
    // Group 1 is the command; group 2, if there is one, is the rest up to the closing backquote
    // with its leading space.
    const std::regex entry(R"(\n- `dawnforge ([a-z-]+)( [^`]*)?`)");
    for (std::sregex_iterator it(readme.begin(), readme.end(), entry), end; it != end; ++it) {
        // The lookup creates the entry, so a command without sub-commands counts as documented
        // too, with an empty set.
        auto& subs = documented[(*it)[1]];
        const std::string rest = (*it)[2].matched ? std::string((*it)[2]).substr(1) : "";
        // Sub-commands: "list|get KEY|set KEY TYPE VALUE", one word at each alternative's
        // start; an option's choices ("--policy spender|saver") come later in the line.
        if (rest.substr(0, rest.find(' ')).find('|') == std::string::npos) continue;
        const std::string& all = rest;
        // Cuts at each bar and keeps the first word: "list|get KEY|set KEY TYPE VALUE" gives list,
        // get and set. On the last piece npos serves both as "to the end" for substr and as the
        // loop's end.
        for (size_t at = 0; at != std::string::npos;) {
            const size_t bar = all.find('|', at);
            std::string piece = all.substr(at, bar == std::string::npos ? bar : bar - at);
            subs.insert(piece.substr(0, piece.find(' ')));
            at = bar == std::string::npos ? bar : bar + 1;
        }
    }
    const auto commands = ListedCommands(RunDawnforge({"--help"}).out);
    // Guards against a help text that could not be parsed, where the loop below would have nothing
    // to check. The seven are the top-level commands of kCommands.
    ASSERT_GE(commands.size(), 7u);
    for (const auto& c : commands) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(documented.count(c)) << "the README does not list dawnforge " << c;
        const auto help = RunDawnforge({c, "--help"});
        std::set<std::string> subs;
        // ListedCommands needs the heading to be there; a command without one keeps an empty set.
        if (help.out.find("\nCommands:\n") != std::string::npos) {
            for (const auto& sub : ListedCommands(help.out)) subs.insert(sub);
        }
        // Equal sets cover both directions for the sub-commands; the loop after this one does the
        // reverse check for the commands.
        EXPECT_EQ(documented[c], subs);
    }
    for (const auto& [c, subs] : documented) {
        EXPECT_NE(std::find(commands.begin(), commands.end(), c), commands.end())
            << "the README lists dawnforge " << c << ", which is not a command";
    }
}

// Pins the number as the help prints it, so a new default has to be entered here as well.
TEST(Cli, TheSeedsDefaultIsTheOneEveryRunUses) {
    const auto help = RunDawnforge({"--help"});
    EXPECT_NE(help.out.find("the random seed (default 104376027695870, the same every run;"),
              std::string::npos)
        << help.out;
}

// A sprite is drawn only for what the game has: a weapon, artifact or totem of its tables.
TEST(Cli, SpritesAreThoseTheGameHas) {
    auto list = RunDawnforge({"sprite", "--list"});
    ASSERT_EQ(list.status, 0) << list.err;
    list.out.insert(0, "\n");  // every name then starts after a line feed
    for (const char* name : {"app_icon\n", "star_full\n", "WS001\n", "WS110\n", "AR1\n", "AR40\n",
                             "C#\n", "eq_KIND_#\n"}) {
        // With a line feed on both sides a name matches only as a whole line; "AR1" is not found
        // inside "AR10". The "#" in "C#" is literal.
        EXPECT_NE(list.out.find(std::string("\n") + name), std::string::npos) << name;
    }
    for (const char* name : {"WS111\n", "WS###\n", "AR0\n"}) {
        EXPECT_EQ(list.out.find(std::string("\n") + name), std::string::npos) << name;
    }
    // A known prefix with a number outside the tables is told so, just past the last artifact for
    // AR41; a name of no known form gets the short message.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"sprite", "WS999"},
         "sprite: no sprite named 'WS999': the tables have no WS 999 (see 'dawnforge sprite "
         "--list')"},
        {{"sprite", "AR41"},
         "sprite: no sprite named 'AR41': the tables have no AR 41 (see 'dawnforge sprite "
         "--list')"},
        {{"sprite", "nothing_like_it"}, "sprite: no sprite named 'nothing_like_it'"},
    };
    for (const Case& c : cases) {
        auto r = RunDawnforge(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("dawnforge: ") + c.message + "\n");
    }
}

TEST(Cli, BadUsageFailsWithOneLineNamingTheOption) {
    // The place of an option matters: "--mute stats" is refused as a playing option before a
    // command, "stats --mute" as an option that stats does not know.
    struct Case {
        std::vector<std::string> args;
        const char* message;  // the whole line after "dawnforge: "
    } cases[] = {
        {{"no-such-command"}, "unknown command 'no-such-command' (try --help)"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a directory, not an empty word"},
        {{"--headless", "--mute"}, "--mute cannot be used with --headless"},
        {{"--seconds", "3"}, "--seconds works only with --headless"},
        {{"--headless", "--seconds", "-1"},
         "--seconds needs a number of seconds, 0 or more, not '-1'"},
        {{"--record", "x.txt", "--scenario", "y.txt"}, "--record cannot be used with --scenario"},
        {{"--mute", "stats"}, "--mute is for playing, not for a command"},
        {{"stats", "--mute"}, "stats: unknown option '--mute' (try dawnforge stats --help)"},
        {{"stats", "all"}, "stats: unexpected argument 'all' (try dawnforge stats --help)"},
        {{"save"},
         "save: a command is required (usage: dawnforge save "
         "show|decode|encode|import FILE|backups|restore N)"},
        {{"prefs", "get"}, "prefs get: KEY is required"},
        {{"sprite", "WS001", "--columns", "201"}, "sprite: --columns must be 1 to 200, not '201'"},
        {{"sprite", "WS001", "--size", "big"},
         "sprite: --size wants a whole number (1 to 1024), not 'big'"},
        {{"gallery", "--seconds", "1"},
         "gallery: unknown option '--seconds' (try dawnforge gallery --help)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        auto r = RunDawnforge(c.args);
        EXPECT_EQ(r.status, 1);
        // The complaint goes to the error stream alone, so a script that reads the output gets
        // nothing.
        EXPECT_TRUE(r.out.empty()) << r.out;
        // Comparing the whole error text also proves that it is one line, with no usage text after
        // it.
        EXPECT_EQ(r.err, std::string("dawnforge: ") + c.message + "\n");
    }
}

}  // namespace
}  // namespace dawnforge
