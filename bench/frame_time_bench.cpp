// The wall time of every frame while a player goes through the lobby, the stage selection
// and a battle, headless, with the time server out of reach: the default server with no
// route to it, and a server on loopback that takes the query and never answers. Nothing
// on the frame may wait for either. Reported per case over the frames from the lobby on:
// the slowest frame, the 99th percentile and the median, in milliseconds (targets: under 50
// and under 16.7), the slowest of each scene, and apart the slowest start-up frame.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "battle/screen/battle_screen.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;

// A UDP port on loopback that takes every datagram and never answers: a silent time server.
struct SilentTimeServer {
    int fd = -1;
    uint16_t port = 0;
    SilentTimeServer() {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~SilentTimeServer() {
        if (fd >= 0) close(fd);
    }
};

struct FrameTimes {
    std::vector<double> ms;
    size_t boot_frames = 0;                 // the first ones, up to the lobby
    std::map<std::string, double> slowest;  // per scene
    void Step(dawnforge::Engine& engine) {
        const std::string scene = engine.sceneName();
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kFrame);
        const double took =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ms.push_back(took);
        double& top = slowest[scene];
        top = std::max(top, took);
    }
    void Steps(dawnforge::Engine& engine, int n) {
        for (int i = 0; i < n; ++i) Step(engine);
    }
    // Over the frames from the lobby on.
    double Quantile(double q) const {
        std::vector<double> sorted(ms.begin() + static_cast<std::ptrdiff_t>(boot_frames), ms.end());
        std::sort(sorted.begin(), sorted.end());
        const auto at = static_cast<size_t>(q * static_cast<double>(sorted.size() - 1));
        return sorted[at];
    }
};

// One walk: a fresh game from its first frame to the lobby, the lobby for two seconds,
// the stage selection, a battle of normal stage 1 for twenty seconds and the lobby again.
// `ntp` holds the lines that point the game at its time server.
bool Walk(const std::string& ntp, FrameTimes& times, std::string& error) {
    const fs::path root =
        fs::temp_directory_path() / ("dawnforge-frame-time-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "config" / "dawnforge");
    std::ofstream(root / "config" / "dawnforge" / "settings.conf") << ntp;
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    bool ok = false;
    {
        dawnforge::GameOptions options;
        options.common.data_dir = (root / "data").string();
        std::unique_ptr<dawnforge::Game> game = dawnforge::Game::Open(options, error);
        if (game) {
            game->Begin();
            dawnforge::Engine& engine = game->engine();
            for (int i = 0; i < 60 * 30 && engine.sceneName() != "3_Lobby"; ++i) {
                times.Step(engine);
            }
            // Each stop must be the scene it names, or the figures would time something else.
            const auto stay = [&](const char* scene, int frames) {
                if (engine.sceneName() != scene) engine.LoadScene(scene);
                times.Steps(engine, frames);
                if (engine.sceneName() != scene && error.empty()) {
                    error =
                        std::string("did not stay in ") + scene + " (" + engine.sceneName() + ")";
                }
            };
            if (engine.sceneName() != "3_Lobby") error = "the lobby was not reached";
            // The start-up (content, tables, record) has a target of its own; from here on
            // every frame is the player's.
            times.boot_frames = times.ms.size();
            stay("3_Lobby", 120);
            stay("7_Select", 120);
            auto& store = game->store();
            store.SetInt("Mode", 0);
            store.SetInt("Stage", 1);
            store.SetInt("difficult", 0);
            store.SetInt("play10x", 0);
            stay("GamePlay", 60 * 20);
            // A battle that stood still would time nothing: it must be under way.
            const dawnforge::BattleScreen* battle = dawnforge::BattleScreen::instance;
            if (battle == nullptr || battle->GameState() != dawnforge::BattlePhase::kPlaying) {
                if (error.empty()) error = "the battle is not being played";
            }
            stay("3_Lobby", 120);
            ok = error.empty();
        }
    }
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
    return ok;
}

void Report(benchmark::State& state, const FrameTimes& times) {
    state.counters["frames"] = static_cast<double>(times.ms.size() - times.boot_frames);
    state.counters["boot_max_ms"] = *std::max_element(
        times.ms.begin(), times.ms.begin() + static_cast<std::ptrdiff_t>(times.boot_frames));
    state.counters["max_ms"] = times.Quantile(1.0);
    state.counters["p99_ms"] = times.Quantile(0.99);
    state.counters["median_ms"] = times.Quantile(0.5);
    for (const auto& [scene, ms] : times.slowest) state.counters["max_ms:" + scene] = ms;
}

void BM_FramesTimeServerUnreachable(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        std::string error;
        // The default server: with no route, its name lookup or its query fails or hangs.
        if (!Walk("", times, error)) state.SkipWithError(error.c_str());
    }
    Report(state, times);
}
BENCHMARK(BM_FramesTimeServerUnreachable)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FramesSilentTimeServer(benchmark::State& state) {
    SilentTimeServer silent;
    FrameTimes times;
    for (auto _ : state) {
        std::string error;
        const std::string ntp =
            "ntp_server = 127.0.0.1\nntp_port = " + std::to_string(silent.port) + "\n";
        if (!Walk(ntp, times, error)) state.SkipWithError(error.c_str());
    }
    Report(state, times);
}
BENCHMARK(BM_FramesSilentTimeServer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
