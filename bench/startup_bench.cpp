// Start-up up to the start-up scene running: store opened, managers up, the tables and the
// rest of the content loaded, the record loaded (or a new game made). The fades are not
// part of it: one frame is stepped, the one in which the managers start.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "services/session/session_state.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path FreshDir(const char* tag) {
    fs::path dir = fs::temp_directory_path() /
                   ("dawnforge-startup-" + std::string(tag) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

bool StartOnce(const fs::path& data_dir) {
    dawnforge::GameOptions options;
    options.common.data_dir = data_dir.string();
    std::string error;
    auto game = dawnforge::Game::Open(options, error);
    if (!game) return false;
    game->Begin();
    game->engine().Step(1.0 / 60.0);
    const auto* state = dawnforge::SessionState::instance;
    return game->failure().empty() && state != nullptr && state->record_ready &&
           state->tables_ready && state->clock_ready;
}

// The usual case: a player coming back, with a stored record.
void BM_StartUpWithRecord(benchmark::State& state) {
    const fs::path dir = FreshDir("record");
    if (!StartOnce(dir)) state.SkipWithError("start-up failed");
    for (auto _ : state) {
        if (!StartOnce(dir)) state.SkipWithError("start-up failed");
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartUpWithRecord)->Unit(benchmark::kMillisecond);

// The first run: a new game is made and saved.
void BM_StartUpNewGame(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = FreshDir(("new" + std::to_string(n++)).c_str());
        state.ResumeTiming();
        if (!StartOnce(dir)) state.SkipWithError("start-up failed");
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpNewGame)->Unit(benchmark::kMillisecond);

// From process start: the real binary, one frame of the start-up scene, then exit.
void BM_ProcessStartUpWithRecord(benchmark::State& state) {
    const fs::path binary =
        fs::canonical("/proc/self/exe").parent_path().parent_path() / "dawnforge";
    if (!fs::exists(binary)) {
        state.SkipWithError("the dawnforge binary is not built");
        return;
    }
    const fs::path dir = FreshDir("process");
    std::vector<std::string> args = {binary.string(), "--headless", "--seconds",
                                     "0.017",         "--data-dir", dir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto run = [&] {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    if (!run()) state.SkipWithError("the binary failed");
    for (auto _ : state) {
        if (!run()) state.SkipWithError("the binary failed");
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_ProcessStartUpWithRecord)->Unit(benchmark::kMillisecond);

}  // namespace
