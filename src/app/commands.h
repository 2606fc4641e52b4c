#pragma once

#include "app/cli.h"

namespace dawnforge {

// Each sub-command lives in its own file under app/ and is listed in commands.cpp.
int RunSaveCommand(const CommandArgs& args);
int RunPrefsCommand(const CommandArgs& args);
int RunCheckContentCommand(const CommandArgs& args);
int RunSpriteCommand(const CommandArgs& args);
int RunStatsCommand(const CommandArgs& args);
int RunSimulateCommand(const CommandArgs& args);
int RunHeadless(const CommandArgs& args);  // dawnforge --headless ...

}  // namespace dawnforge
