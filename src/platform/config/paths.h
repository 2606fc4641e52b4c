#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dawnforge {

// Where the game keeps its data ($XDG_DATA_HOME/dawnforge, default
// ~/.local/share/dawnforge) unless the command line names a directory.
std::filesystem::path DataDirectory(const std::optional<std::string>& override_dir);

// Where settings live ($XDG_CONFIG_HOME/dawnforge, default ~/.config/dawnforge).
std::filesystem::path ConfigDirectory();

}  // namespace dawnforge
