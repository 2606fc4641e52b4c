#pragma once

#include "app/cli.h"

namespace dawnforge {

// The windowed game (desktop library). Headless runs are handled in the core.
int RunDesktop(const CommandArgs& args);

}  // namespace dawnforge
