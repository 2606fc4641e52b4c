#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "app/cli.h"
#include "app/desktop.h"

namespace {

// The windowed game is a module of its own, loaded only when a window opens: the headless
// commands (simulate, save, stats, ...) then start without SDL and the many libraries it
// brings, which took most of their start-up. It sits beside the binary in a build tree and
// in ../lib/games/dawnforge when installed.
int RunDesktopModule(const dawnforge::CommonOptions& common, const dawnforge::PlayOptions& play) {
    constexpr const char* kModule = "dawnforge-desktop.so";
    std::error_code ec;
    const auto dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    std::string why;
    for (const auto& path : {dir / kModule, dir / ".." / "lib" / "games" / "dawnforge" / kModule}) {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            if (!why.empty()) why += "; ";
            why += dlerror();
            continue;
        }
        using Run = int (*)(const dawnforge::CommonOptions&, const dawnforge::PlayOptions&);
        auto run = reinterpret_cast<Run>(dlsym(module, "dawnforge_run_desktop"));
        if (run == nullptr) {
            std::string message = path.string();
            message += " is not the desktop module";
            return dawnforge::Fail(message);
        }
        return run(common, play);
    }
    std::string message = "the window cannot open without the desktop module (";
    message += why;
    message += ')';
    return dawnforge::Fail(message);
}

}  // namespace

int main(int argc, char** argv) {
    return dawnforge::RunCli(argc, argv, RunDesktopModule);
}
