// The layers of src/ depend only downward:
//   app -> screens (boot, battle, equipment, lobby) -> services -> rules -> content
//       -> persistence -> platform
// A screen never includes another screen's files, and SDL stays in the desktop folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace dawnforge {
namespace {

namespace fs = std::filesystem;

// Rank of each layer: a file may include its own layer or any of lower rank. Screens share
// a rank but may not include one another.
struct Layer {
    const char* folder;
    int rank;
    bool screen;
};
constexpr Layer kLayers[] = {
    {"platform", 0, false}, {"persistence", 1, false}, {"content", 2, false},
    {"rules", 3, false},    {"services", 4, false},    {"boot", 5, true},
    {"battle", 5, true},    {"equipment", 5, true},    {"lobby", 5, true},
    {"app", 6, false},
};

// Where SDL may be included: the desktop front end's own folders.
constexpr const char* kDesktopFolders[] = {"platform/render/", "platform/audio/", "app/desktop/"};

const Layer* LayerOf(const std::string& path) {
    const std::string top = path.substr(0, path.find('/'));
    for (const Layer& l : kLayers) {
        if (top == l.folder) return &l;
    }
    return nullptr;
}

bool InDesktopFolder(const std::string& path) {
    return std::any_of(std::begin(kDesktopFolders), std::end(kDesktopFolders),
                       [&](const char* d) { return path.rfind(d, 0) == 0; });
}

// One line per include that breaks the layering: "FILE:LINE: includes X (why)".
std::vector<std::string> LayerViolations(const fs::path& src) {
    static const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".in") continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        const Layer* from = LayerOf(file);
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include_line)) continue;
            const std::string target = m[2];
            const std::string where = file + ":" + std::to_string(n) + ": includes " + target;
            if (target.rfind("SDL", 0) == 0 && !InDesktopFolder(file)) {
                out.push_back(where + " (SDL outside the desktop folders)");
                continue;
            }
            if (m[1] != "\"" || from == nullptr) continue;
            const Layer* to = LayerOf(target);
            if (to == nullptr || to == from) continue;
            if (to->rank > from->rank) {
                out.push_back(where + " (upward: " + from->folder + " sits below " + to->folder +
                              ")");
            } else if (to->rank == from->rank) {
                out.push_back(where + " (sideways: screens never include each other)");
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(IncludeLayers, SourceTreeIncludesOnlyDownward) {
    const fs::path src = fs::path(DAWNFORGE_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::string report;
    for (const std::string& v : LayerViolations(src)) report += v + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

// The checker itself, on a small tree with one fault of each kind.
TEST(IncludeLayers, CheckerNamesEachKindOfFault) {
    test::TempDir dir;
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((dir.path() / rel).parent_path());
        std::ofstream(dir.path() / rel) << text;
    };
    write("rules/a.cpp", "#include \"rules/a.h\"\n#include \"platform/x.h\"\n");
    write("persistence/b.cpp", "#include <string>\n\n#include \"rules/event.h\"\n");
    write("lobby/c.cpp", "#include \"battle/hud.h\"\n#include \"services/s.h\"\n");
    write("platform/engine/d.cpp", "#include <SDL.h>\n");
    write("platform/render/e.cpp", "#include <SDL.h>\n");
    write("app/f.cpp", "#include \"lobby/c.h\"\n#include \"battle/hud.h\"\n");

    const std::vector<std::string> expected = {
        "lobby/c.cpp:1: includes battle/hud.h (sideways: screens never include each other)",
        "persistence/b.cpp:3: includes rules/event.h (upward: persistence sits below rules)",
        "platform/engine/d.cpp:1: includes SDL.h (SDL outside the desktop folders)",
    };
    EXPECT_EQ(LayerViolations(dir.path()), expected);
}

}  // namespace
}  // namespace dawnforge
