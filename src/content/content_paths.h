#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dawnforge {

// The content directory to use: the one named on the command line; otherwise the
// `content` folder shipped beside the binary; otherwise, for a run from the build tree,
// the repository's own content folder.
std::filesystem::path ContentDirectory(const std::optional<std::string>& override_dir);

}  // namespace dawnforge
