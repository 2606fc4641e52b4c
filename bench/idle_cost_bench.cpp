// What the windowed game costs the machine while the player does nothing much: the still
// lobby, and a battle the hero walks by himself. The real binary runs under its own Xvfb
// with SDL's software renderer; the figure is the process's CPU time (every thread: the
// renderer, the mixer) over wall time, in percent of one core. The way to the battle is
// played with the keyboard through xdotool, as a player would. Needs Xvfb and xdotool.
//
//   build/bench/bench/idle_cost_bench            # no sound device: the game plays silent
//   SDL_AUDIODRIVER=dummy build/.../idle_cost_bench   # the mixer running, output dropped
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env_add) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), env_add.begin(), env_add.end());
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// User plus system time of a process, all threads, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double CpuPercent(pid_t pid, std::chrono::seconds span) {
    const double before = CpuSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(span);
    const double after = CpuSeconds(pid);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 100.0 * (after - before) / wall;
}

void Keys(const std::string& display, const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
        pid_t p = Spawn({"xdotool", "key", k}, {"DISPLAY=" + display});
        waitpid(p, nullptr, 0);
        std::this_thread::sleep_for(150ms);
    }
}

struct Session {
    std::string display;
    pid_t xvfb = -1;
    pid_t game = -1;
    fs::path data;
    ~Session() {
        Stop(game);
        Stop(xvfb);
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

void BM_IdleCost(benchmark::State& state) {
    Session s;
    int number = 150 + getpid() % 100;
    while (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number;
    s.display = ":" + std::to_string(number);
    s.xvfb = Spawn({"Xvfb", s.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {});
    for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); ++i)
        std::this_thread::sleep_for(50ms);
    s.data = fs::temp_directory_path() / ("dawnforge-idle-" + std::to_string(getpid()));
    fs::remove_all(s.data);
    s.game = Spawn({DAWNFORGE_BIN, "--data-dir", s.data.string()},
                   {"DISPLAY=" + s.display, "SDL_RENDER_DRIVER=software"});
    if (s.xvfb <= 0 || s.game <= 0) {
        state.SkipWithError("could not start Xvfb or the game");
        return;
    }
    for (auto _ : state) {
        // Start-up and the fades into the lobby, then the lobby standing still.
        std::this_thread::sleep_for(8s);
        state.counters["lobby_cpu_percent"] = CpuPercent(s.game, 10s);
        // The keyboard loop scenario's way (tests/scenarios/keyboard_loop.txt): the ring to
        // the play button, the first chapter after the currency bar and the header, stage 1.
        Keys(s.display, {"Tab", "shift+Tab", "Up", "Left", "shift+Tab", "Up", "Left", "Return"});
        std::this_thread::sleep_for(2s);
        Keys(s.display, {"Tab", "Down", "Right", "Tab", "space"});
        std::this_thread::sleep_for(1s);
        Keys(s.display, {"Return"});
        std::this_thread::sleep_for(4s);
        state.counters["battle_cpu_percent"] = CpuPercent(s.game, 10s);
        state.SetIterationTime(20.0);
    }
    int status = 0;
    if (waitpid(s.game, &status, WNOHANG) != 0) state.SkipWithError("the game stopped early");
}

BENCHMARK(BM_IdleCost)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
