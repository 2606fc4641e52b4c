/*
 * Builds the whole command line, parses it once and hands control to a single runner. Options and
 * commands are registered first and share the common and play structures, so parsing has filled
 * those before anything runs. A chosen tool runs its own callback; otherwise the headless runner
 * or the supplied desktop runner takes over. Parse errors end in Fail, with one line on stderr and
 * status 1.
 */
#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/commands/commands.h"

namespace dawnforge {

namespace {

constexpr const char* kAbout =
    "Without a command, plays the game in a window:\n"
    "  dawnforge [--mute] [--screenshot FILE [--screenshot-at S]] [--scenario FILE]\n"
    "  dawnforge --record FILE [--seed N]   plays in fixed 1/60 s frames and writes\n"
    "                                       the session as a scenario to replay\n"
    "or with no window, in fixed 1/60 s frames as fast as they go:\n"
    "  dawnforge --headless [--seconds S] [--seed N] [--log-scenes] [--scenario FILE]\n"
    "or runs one of the commands below; dawnforge COMMAND --help lists its options.";

}  // namespace

int Fail(const std::string& message) {
    std::fprintf(stderr, "dawnforge: %s\n", message.c_str());
    return 1;
}

int RunCli(int argc, char** argv, const DesktopRunner& desktop) {
    CLI::App root(kAbout, "dawnforge");
    root.set_help_flag("-h,--help", "show this help and exit");
    root.formatter(HelpFormatter());
    root.require_subcommand(0, 1);
    // CLI11 copies these defaults into an option when it is added, so the group has to be set
    // before the calls below.
    root.option_defaults()->group("Options");
    CommonOptions common;
    PlayOptions play;
    AddCommonOptions(root, common);
    const auto play_options = AddPlayOptions(root, play);

    // Nothing is kept from this call, so choosing the gallery matches no entry in commands and
    // falls through to the runners at the end.
    AddGalleryCommand(root, play, common);
    const Command commands[] = {
        AddSaveCommand(root, common),         AddPrefsCommand(root, common),
        AddCheckContentCommand(root, common), AddSpriteCommand(root, common),
        AddStatsCommand(root, common),        AddSimulateCommand(root, common),
        AddProgressCommand(root, common),
    };

    try {
        // Help and version requests are exceptions derived from ParseError, so their handlers must
        // come first or both would be reported as errors.
        root.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << root.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        return Fail(OneLineError(root, e));
    }

    // The play options go before no command: a tool refuses them, and the gallery has its
    // own.
    if (!root.get_subcommands().empty()) {
        for (const CLI::Option* o : play_options) {
            if (o->count() > 0) return Fail(o->get_name() + " is for playing, not for a command");
        }
    }
    for (const Command& c : commands) {
        if (c.app->parsed()) return c.run();
    }
    if (play.headless) return RunHeadless(common, play);
    return desktop(common, play);
}

}  // namespace dawnforge
