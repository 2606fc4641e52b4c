#pragma once

#include "app/cli.h"
#include "app/play_options.h"

namespace dawnforge {

// The windowed game (desktop library). Headless runs are handled in the core.
int RunDesktop(const CommonOptions& common, const PlayOptions& play);

}  // namespace dawnforge
