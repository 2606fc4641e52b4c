/*
 * Works out the data and config directories from the environment on each call, without creating
 * them.
 */
#include "platform/config/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace dawnforge {

namespace {

// An empty HOME counts as unset. The user database is asked next, and the current directory is the
// last resort.
std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        return pw->pw_dir;
    }
    return std::filesystem::current_path();
}

// An XDG base directory: the variable when it holds an absolute path, else the default.
std::filesystem::path XdgBase(const char* variable, const char* home_relative_default) {
    // A relative or empty value is ignored, as the XDG rules require.
    if (const char* v = std::getenv(variable); v != nullptr && *v == '/') return v;
    return HomeDirectory() / home_relative_default;
}

}  // namespace

std::filesystem::path DataDirectory(const std::optional<std::string>& override_dir) {
    // A directory given by the caller is used as it is, with no "dawnforge" added.
    if (override_dir && !override_dir->empty()) return *override_dir;
    return XdgBase("XDG_DATA_HOME", ".local/share") / "dawnforge";
}

std::filesystem::path ConfigDirectory() {
    return XdgBase("XDG_CONFIG_HOME", ".config") / "dawnforge";
}

}  // namespace dawnforge
