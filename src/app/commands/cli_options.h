#pragma once

// The game's commands on the house command-line style (platform/config/command_line.h).

#include <functional>
#include <string>

#include "app/cli.h"
#include "platform/config/command_line.h"

namespace dawnforge {

// What runs once the command line of one command has been read.
using CommandRun = std::function<int()>;

// A command: its table (a sub-command of the program) and what it does.
struct Command {
    CLI::App* app = nullptr;
    CommandRun run;
};

// --data-dir, --content-dir and --version on `app`, all of them filling `common`.
void AddCommonOptions(CLI::App& app, CommonOptions& common);

// A new sub-command of `parent` with the common options and the house help style.
CLI::App* AddCommandApp(CLI::App& parent, const std::string& name, const std::string& summary,
                        CommonOptions& common);

}  // namespace dawnforge
