#include <iostream>

#include "app/commands/commands.h"
#include "content/content_paths.h"
#include "content/game_content.h"

namespace dawnforge {

namespace {

// Checks every content file and prints one line per problem, in the FILE:LINE:COLUMN
// form editors understand, or "content ok".
int CheckContent(const CommonOptions& common) {
    const auto dir = ContentDirectory(common.content_dir);
    const auto errors = CheckContentDirectory(dir);
    if (errors.empty()) {
        std::cout << "content ok\n";
        return 0;
    }
    for (const auto& e : errors) std::cout << e.ToString() << '\n';
    std::cerr << "dawnforge: check-content: " << errors.size() << " problem"
              << (errors.size() == 1 ? "" : "s") << " in " << dir.string() << '\n';
    return 1;
}

}  // namespace

Command AddCheckContentCommand(CLI::App& root, CommonOptions& common) {
    CLI::App* app = AddCommandApp(
        root, "check-content", "check all content; one FILE:LINE:COL: problem line each", common);
    return {app, [&common] { return CheckContent(common); }};
}

}  // namespace dawnforge
