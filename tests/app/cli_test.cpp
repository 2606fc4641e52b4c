#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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

std::string Joined(const std::vector<std::string>& words) {
    std::string out = "dawnforge";
    for (const auto& w : words) out += ' ' + w;
    return out;
}

// The command names listed under "Commands:" in a help text.
std::vector<std::string> ListedCommands(const std::string& help) {
    std::vector<std::string> names;
    std::istringstream in(help.substr(help.find("\nCommands:\n") + 1));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && line.rfind("  ", 0) == 0) {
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
        EXPECT_EQ(help.out.rfind("Usage: " + Joined(words) + " ", 0), 0u) << help.out;
        // The shared options are everywhere, and a required option does not stop the help.
        EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("--content-dir DIR"), std::string::npos) << help.out;

        args.back() = "--version";
        const auto version = RunDawnforge(args);
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out.rfind("dawnforge ", 0), 0u) << version.out;
        EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 1) << version.out;
    }
    const auto simulate = RunDawnforge({"simulate", "-h"});
    EXPECT_NE(simulate.out.find("--stage N"), std::string::npos) << simulate.out;
    EXPECT_NE(simulate.out.find("(1 to 100000, default 1)"), std::string::npos) << simulate.out;
}

TEST(Cli, TheReadmeListsTheCommandsOfTheHelp) {
    const auto help = RunDawnforge({"--help"});
    const auto commands = ListedCommands(help.out);
    ASSERT_GE(commands.size(), 7u) << help.out;
    std::ifstream in(std::filesystem::path(DAWNFORGE_SOURCE_CONTENT_DIR).parent_path() /
                     "README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), {});
    for (const auto& c : commands) {
        EXPECT_NE(readme.find("\n- `dawnforge " + c), std::string::npos) << c;
    }
}

TEST(Cli, BadUsageFailsWithOneLineNamingTheOption) {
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
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(r.err, std::string("dawnforge: ") + c.message + "\n");
    }
}

}  // namespace
}  // namespace dawnforge
