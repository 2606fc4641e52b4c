/*
 * Placeholders that do no work: either command fails with status 1.
 */
#include "app/commands.h"

namespace dawnforge {
int RunSaveCommand(const CommandArgs&) { return Fail("save: not built yet"); }
int RunPrefsCommand(const CommandArgs&) { return Fail("prefs: not built yet"); }
}  // namespace dawnforge
