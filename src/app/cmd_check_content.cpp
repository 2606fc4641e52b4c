#include <iostream>

#include "app/commands.h"
#include "content/content_paths.h"
#include "content/game_content.h"

namespace dawnforge {

// Checks every content file and prints one line per problem, in the FILE:LINE:COLUMN
// form editors understand, or "content ok".
int RunCheckContentCommand(const CommandArgs& args) {
    if (!args.words.empty())
        return Fail("check-content: unexpected argument '" + args.words[0] + "'");
    const auto dir = ContentDirectory(args.common.content_dir);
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

}  // namespace dawnforge
