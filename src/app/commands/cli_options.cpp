/*
 * Gives the program and its commands the same shared options. AddCommandApp calls AddCommonOptions
 * for each command it creates, so the directories may be given before or after a command's name
 * and land in the same CommonOptions.
 */
#include "app/commands/cli_options.h"

#include <CLI/CLI.hpp>

#include "version.h"

namespace dawnforge {

namespace {

std::string VersionLine() {
    return std::string("dawnforge ") + kVersion;
}

}  // namespace

void AddCommonOptions(CLI::App& app, CommonOptions& common) {
    app.add_option("--data-dir", common.data_dir,
                   "where the preference store lives (default $XDG_DATA_HOME/dawnforge)")
        ->type_name("DIR")
        ->check(NotEmpty("a directory"));
    app.add_option("--content-dir", common.content_dir,
                   "the game's tables and content (default: the shipped content)")
        ->type_name("DIR")
        ->check(NotEmpty("a directory"));
    // Throwing ends parsing at once, before required arguments are checked; RunCli catches it,
    // prints the line and returns 0.
    app.add_flag_callback(
           "--version", [] { throw CLI::CallForVersion(VersionLine(), 0); },
           "show the version and exit")
        ->configurable(false);
}

CLI::App* AddCommandApp(CLI::App& parent, const std::string& name, const std::string& summary,
                        CommonOptions& common) {
    CLI::App* app = parent.add_subcommand(name, summary);
    app->group("Commands");
    AddCommonOptions(*app, common);
    return app;
}

}  // namespace dawnforge
