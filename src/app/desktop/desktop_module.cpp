#include "app/desktop.h"

// The entry the game's binary looks up when it loads the desktop front end as a module.
extern "C" int dawnforge_run_desktop(const dawnforge::CommonOptions& common,
                                     const dawnforge::PlayOptions& play) {
    return dawnforge::RunDesktop(common, play);
}
