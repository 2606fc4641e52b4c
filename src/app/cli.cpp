#include "app/cli.h"

#include <cstdio>
#include <iostream>
#include <string_view>

#include "app/commands.h"
#include "version.h"

namespace dawnforge {

namespace {

struct Command {
    std::string_view name;
    std::string_view summary;
    int (*run)(const CommandArgs&);
};

// The sub-commands; the windowed game and the headless runner are not listed here.
constexpr Command kCommands[] = {
    {"save", "show|decode|encode|import FILE   the save record as JSON, and back", RunSaveCommand},
    {"prefs", "list|get KEY|set KEY TYPE VALUE  the plain preference keys", RunPrefsCommand},
    {"check-content", "                        check all content: FILE:LINE:COL: problem",
     RunCheckContentCommand},
    {"sprite", "NAME... [--size N] [--out FILE.png]  draw sprites to a PNG", RunSpriteCommand},
    {"stats", "                                the hero's combat values from the record",
     RunStatsCommand},
    {"simulate", "--mode M --stage N --difficulty D [--runs K] [--seed S]  play stages headless",
     RunSimulateCommand},
};

void PrintHelp() {
    std::cout
        << "Usage: dawnforge [OPTION]... [COMMAND [ARG]...]\n"
           "Without a command, plays the game in a window:\n"
           "  dawnforge [--mute] [--screenshot FILE [--screenshot-at S]] [--scenario FILE]\n"
           "  dawnforge --record FILE [--seed N]  plays in fixed 1/60 s frames and writes\n"
           "                                      the session as a scenario to replay\n"
           "  dawnforge gallery [--screenshot FILE [--screenshot-at S]]  the art gallery\n"
           "or with no window, in fixed 1/60 s frames as fast as they go:\n"
           "  dawnforge --headless [--seconds S] [--seed N] [--log-scenes] [--scenario FILE]\n\n"
           "Commands:\n";
    for (const auto& c : kCommands) {
        std::cout << "  " << c.name << ' ' << c.summary << '\n';
    }
    std::cout << "\nOptions:\n"
                 "  --data-dir DIR     where the preference store lives\n"
                 "                     (default $XDG_DATA_HOME/dawnforge)\n"
                 "  --content-dir DIR  the game's tables and content (default: shipped)\n"
                 "  --help             show this help and exit\n"
                 "  --version          show the version and exit\n";
}

}  // namespace

int Fail(const std::string& message) {
    std::fprintf(stderr, "dawnforge: %s\n", message.c_str());
    return 1;
}

int RunCli(int argc, char** argv, const DesktopRunner& desktop) {
    CommandArgs args;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto take_value = [&](std::string_view opt, std::optional<std::string>& into) -> int {
            if (a == opt) {
                if (i + 1 >= argc) return Fail("option " + std::string(opt) + " needs a value");
                into = argv[++i];
                return 0;
            }
            const std::string prefix = std::string(opt) + "=";
            if (a.starts_with(prefix)) {
                into = std::string(a.substr(prefix.size()));
                return 0;
            }
            return -1;
        };
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        }
        if (a == "--version") {
            std::cout << "dawnforge " << kVersion << '\n';
            return 0;
        }
        int r = take_value("--data-dir", args.common.data_dir);
        if (r == -1) r = take_value("--content-dir", args.common.content_dir);
        if (r == 1) return 1;
        if (r == 0) continue;
        args.words.emplace_back(a);
    }

    // The headless runner takes options only, so it is found before the desktop dispatch.
    if (!args.words.empty() && args.words[0].starts_with("--")) {
        for (const auto& w : args.words) {
            if (w == "--headless") return RunHeadless(args);
        }
    }
    if (args.words.empty() || args.words[0].starts_with("--") || args.words[0] == "gallery") {
        return desktop(args);
    }
    for (const auto& c : kCommands) {
        if (args.words[0] == c.name) {
            CommandArgs sub = args;
            sub.words.erase(sub.words.begin());
            return c.run(sub);
        }
    }
    return Fail("unknown command '" + args.words[0] + "' (try --help)");
}

}  // namespace dawnforge
