/*
 * Picks the content folder in order of preference: the caller's override, returned as given, then
 * two places relative to the running executable, then a fallback chosen at compile time.
 */
#include "content/content_paths.h"

#include <system_error>

namespace dawnforge {

std::filesystem::path ContentDirectory(const std::optional<std::string>& override_dir) {
    if (override_dir && !override_dir->empty()) return *override_dir;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Installed layouts: bin/dawnforge with share/dawnforge/content, or both side by side.
        for (const auto& candidate :
             {exe.parent_path() / "content",
              exe.parent_path().parent_path() / "share" / "dawnforge" / "content"}) {
            // The tables subfolder must exist for a candidate to count, and the error_code
            // overload makes a failed check mean no instead of throwing.
            if (std::filesystem::is_directory(candidate / "tables", ec)) return candidate;
        }
    }
#ifdef DAWNFORGE_SOURCE_CONTENT_DIR
    return DAWNFORGE_SOURCE_CONTENT_DIR;
#else
    return "content";
#endif
}

}  // namespace dawnforge
