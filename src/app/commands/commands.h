#pragma once

#include "app/commands/cli_options.h"
#include "app/play_options.h"

namespace dawnforge {

// Each sub-command lives in its own file under app/ and is added to the program in cli.cpp:
// its option table on `root`, and what it runs once the command line is read.
Command AddSaveCommand(CLI::App& root, CommonOptions& common);
Command AddPrefsCommand(CLI::App& root, CommonOptions& common);
Command AddCheckContentCommand(CLI::App& root, CommonOptions& common);
Command AddSpriteCommand(CLI::App& root, CommonOptions& common);
Command AddStatsCommand(CLI::App& root, CommonOptions& common);
Command AddSimulateCommand(CLI::App& root, CommonOptions& common);
Command AddProgressCommand(CLI::App& root, CommonOptions& common);

int RunHeadless(const CommonOptions& common, const PlayOptions& play);  // dawnforge --headless

}  // namespace dawnforge
