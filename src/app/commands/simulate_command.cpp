#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>

#include "app/commands/commands.h"
#include "app/game_data_access.h"
#include "battle/results/stage_results.h"
#include "battle/screen/battle_screen.h"
#include "battle/simulation/battle_simulation.h"
#include "battle/world/battle_rules.h"
#include "content/content_paths.h"
#include "content/game_content.h"
#include "platform/process/worker_pool.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"

namespace dawnforge {

namespace {

std::string Seconds2(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(seconds));
    return buffer;
}

struct SimulateArgs {
    int mode = 0, stage = 1, difficulty = 0, runs = 1;
    int jobs = 0;  // 0: one per processor
    uint64_t seed = 1;
    bool apply = false;  // settle the runs into the player's own game
};

static_assert(std::is_trivially_copyable_v<SimulationSetup>);
static_assert(std::is_trivially_copyable_v<SimulationResult>);

template <class T>
std::string Bytes(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T FromBytes(std::string_view bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
    return value;
}

// CPU seconds this process has used so far.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Plays the runs of a series: a run's result depends only on the content and its setup,
// and each run's hero comes from the record the run before it left. With workers, the
// next runs are played ahead with the hero the record gives now; a run whose hero turns
// out different when its turn comes (a potion drunk, a stronger charm) is played again
// with the right one, so the series prints what one run after another prints.
//
// Workers cost a start each (a fork and the content) and every run played ahead with a
// hero that then changed. Left to choose (`start_when_it_pays`), the series starts here,
// one run after another, and takes workers only once the hero has stayed the same for a
// few runs and the runs left are worth twenty times the workers' start; a hero that changes
// under them sends the series back here, and it waits twice as long before trying again.
class RunPlayer {
  public:
    using PoolMaker = std::function<std::unique_ptr<WorkerPool>(int workers)>;

    RunPlayer(const GameContent& content, const SimulationSetup& base, int runs, int max_workers,
              bool start_when_it_pays, double worker_start_cpu, PoolMaker make_pool)
        : content_(content),
          base_(base),
          runs_(runs),
          max_workers_(max_workers),
          worker_start_cpu_(worker_start_cpu),
          make_pool_(std::move(make_pool)) {
        if (!start_when_it_pays && max_workers_ > 1) StartPool(std::min(max_workers_, runs_));
    }

    // Run `run`'s result with `hero`; false (with `error`) when a worker failed.
    bool Play(int run, const HeroStats& hero, SimulationResult& out, std::string& error) {
        const bool same_hero = run > 1 && std::memcmp(&hero, &last_hero_, sizeof hero) == 0;
        last_hero_ = hero;
        stable_runs_ = same_hero ? stable_runs_ + 1 : 0;
        if (!pool_ && tries_left_ > 0) MaybeStartPool(run);
        if (!pool_) {
            const double before = ProcessCpuSeconds();
            out = SimulateStage(content_, SetupFor(run, hero));
            run_cpu_ += ProcessCpuSeconds() - before;
            ++runs_here_;
            return true;
        }
        // Byte equality: a difference in padding alone only costs playing a run again.
        if (std::memcmp(&hero, &guess_, sizeof hero) != 0) {
            guess_ = hero;
            const size_t before = ahead_.size();
            std::erase_if(ahead_, [&](const auto& entry) {
                return std::memcmp(&entry.second.hero, &hero, sizeof hero) != 0;
            });
            if (ahead_.size() != before && auto_) {
                // Played ahead for nothing: back to one run after another, for longer.
                StopPool();
                required_stable_ *= 2;
                return Play(run, hero, out, error);
            }
        }
        for (int r = run; r <= runs_ && r < run + ahead_limit_; ++r) {
            if (!ahead_.contains(r)) {
                ahead_[r] = Ahead{pool_->Submit(Bytes(SetupFor(r, guess_))), guess_, false, {}};
            }
        }
        Ahead& wanted = ahead_[run];
        while (!wanted.done) {
            WorkerPool::Answer answer;
            if (!pool_->Next(answer, error)) return false;
            for (auto& [r, a] : ahead_) {
                if (a.ticket != answer.ticket) continue;
                a.result = FromBytes<SimulationResult>(answer.text);
                a.done = true;
            }
            // An answer no entry waits for was played with a hero since replaced.
        }
        out = wanted.result;
        ahead_.erase(run);
        return true;
    }

  private:
    struct Ahead {
        uint64_t ticket = 0;
        HeroStats hero;
        bool done = false;
        SimulationResult result;
    };

    void MaybeStartPool(int run) {
        if (max_workers_ < 2 || runs_here_ == 0 || stable_runs_ < required_stable_) return;
        const int left = runs_ - run + 1;
        // Each worker should get eight runs or more, and the starts stay a twentieth of the
        // work left: what the pool spends beyond one process stays within a few tenths.
        const int workers = std::min(max_workers_, left / 8);
        const double per_run = run_cpu_ / runs_here_;
        if (workers < 2 || workers * worker_start_cpu_ > 0.05 * left * per_run) return;
        auto_ = true;
        StartPool(workers);
    }

    void StartPool(int workers) {
        --tries_left_;
        std::cout.flush();  // a worker is a copy of this process, buffers and all
        pool_ = make_pool_(workers);
        if (pool_ && pool_->workers() == 0) pool_.reset();
        // Enough ahead that a worker finishing a run finds the next one waiting.
        if (pool_) ahead_limit_ = 2 * pool_->workers();
        guess_ = last_hero_;
    }

    void StopPool() {
        pool_.reset();
        ahead_.clear();
        stable_runs_ = 0;
    }

    SimulationSetup SetupFor(int run, const HeroStats& hero) const {
        SimulationSetup setup = base_;
        setup.seed = base_.seed + static_cast<uint64_t>(run - 1);
        setup.hero = hero;
        return setup;
    }

    const GameContent& content_;
    const SimulationSetup base_;
    const int runs_;
    const int max_workers_;
    const double worker_start_cpu_;
    PoolMaker make_pool_;
    std::unique_ptr<WorkerPool> pool_;
    bool auto_ = false;   // the pool was started because it paid, and may be stopped
    int tries_left_ = 4;  // pools started at most, so a restless hero cannot fork forever
    int required_stable_ = 3;
    int stable_runs_ = 0;  // runs in a row whose hero was the one before's
    int runs_here_ = 0;
    double run_cpu_ = 0.0;  // CPU seconds of the runs played here
    int ahead_limit_ = 1;
    HeroStats guess_{};
    HeroStats last_hero_{};
    std::map<int, Ahead> ahead_;
};

// Plays runs of one stage headless with automatic play and potions, from the stored record
// (a new game when there is none), settles each run into the record as the battle does and
// prints one "key: value" line per run and a total.
int Simulate(const CommonOptions& common, const SimulateArgs& args) {
    const int mode = args.mode, stage = args.stage, difficulty = args.difficulty;
    const int runs = args.runs;
    const uint64_t seed = args.seed;
    const auto dir = ContentDirectory(common.content_dir);
    // Workers load the content themselves and must not read the store, and show no text:
    // theirs stay in the first language. An explicit --jobs starts them at once, before
    // anything is open here; left to choose, the series starts them only once they pay.
    const bool jobs_chosen = args.jobs > 0;
    const int jobs = jobs_chosen ? args.jobs : WorkerPool::AvailableProcessors();
    const int max_workers = std::min(jobs, runs);
    auto make_pool = [dir](int workers) {
        return std::make_unique<WorkerPool>(workers, [dir] {
            auto own = std::make_shared<GameContent>();
            // The reason is this process's to tell: it loads the same files.
            if (!LoadGameContent(dir, *own).empty()) throw std::runtime_error("content");
            return WorkerPool::Work([own](std::string_view job) {
                return Bytes(SimulateStage(*own, FromBytes<SimulationSetup>(job)));
            });
        });
    };
    std::unique_ptr<WorkerPool> early;
    if (jobs_chosen && max_workers > 1) {
        std::cout.flush();
        early = make_pool(max_workers);
    }
    // The content loads beside the opening of the store: files only, neither touches what
    // the other makes. Its texts follow the stored language once the store is open.
    const PreferenceStore* store = nullptr;
    GameContent content([&store] { return store != nullptr ? store->GetInt("Language") : 0; });
    std::vector<ContentError> errors;
    // A worker's start is mostly this load: its CPU time is what one costs.
    double load_cpu = 0.0;
    std::thread loading([&] {
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        errors = LoadGameContent(dir, content);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        load_cpu = static_cast<double>(b.tv_sec - a.tv_sec) +
                   static_cast<double>(b.tv_nsec - a.tv_nsec) * 1e-9;
    });
    std::string error;
    // The player's own game is only looked at unless asked to keep the result: the runs
    // settle on a copy held in memory, which no save writes back.
    const bool on_copy = !common.data_dir && !args.apply;
    auto access =
        OpenGameData(common, error,
                     on_copy ? PreferenceStore::Mode::ReadOnly : PreferenceStore::Mode::ReadWrite);
    if (access && on_copy && !PlayOnMemoryCopy(*access, error)) access.reset();
    loading.join();
    if (!access) return Fail(error);
    store = access->store.get();
    if (!errors.empty()) {
        return Fail("the content in " + dir.string() + " does not load (" +
                    errors.front().ToString() + "); run dawnforge check-content");
    }
    if (!battle_rules::StageLayoutFor(content.tables, mode, stage)) {
        return Fail("simulate: mode " + std::to_string(mode) + " has no stage " +
                    std::to_string(stage));
    }

    // As the game starts: the stored record (an unreadable one is recovered or set aside
    // by the store first), or a new game when there is none, stored with the first save of
    // the runs. Only once the arguments are known good, so a refused command leaves the
    // record as it was. The runs settle on the record in memory, as the store gives it back.
    RecordService& data = *access->manager;
    data.StartUp(data.ThisScene, RecordService::NewGame::kStoreWithNextSave);

    Random random;
    const EventSwitches events;
    const NumberCulture culture;
    GameRules rules(data, content.tables, random, &events, &culture);
    rules.ApplySettings(content.settings);

    SimulationSetup setup;
    setup.settings.Mode = mode;
    setup.settings.Stage = stage;
    setup.settings.difficult = difficulty;
    setup.settings.effectoff = 1;
    // A threshold never set means the game's auto potion would never fire; the bot drinks
    // below 30 % instead.
    const float threshold = access->store->GetFloat("potion_float");
    setup.settings.potion_float = threshold > 0.0f ? threshold : 0.3f;
    setup.seed = seed;
    const bool event_on = access->store->GetInt("EVENT1") == 1;
    // A worker also pays for its fork and its channel: a millisecond stands for them.
    RunPlayer player(content, setup, runs, max_workers, !jobs_chosen, load_cpu + 0.001,
                     [&early, &make_pool](int workers) {
                         return early ? std::move(early) : make_pool(workers);
                     });

    // Runs settle on the record in memory and are saved together, a second apart and at
    // the end; each run's line is printed only once the save that holds it has returned,
    // so a series cut short, even killed, keeps every run it printed.
    using Clock = std::chrono::steady_clock;
    constexpr auto kSaveEvery = std::chrono::seconds(1);
    auto last_save = Clock::now();
    std::string unsaved_lines;
    int played = 0, cleared = 0, unsaved = 0, unsaved_cleared = 0;
    auto save = [&] {
        if (unsaved == 0) return true;
        if (!data.SaveData()) return false;
        last_save = Clock::now();
        std::cout << unsaved_lines << std::flush;
        unsaved_lines.clear();
        played += unsaved;
        cleared += unsaved_cleared;
        unsaved = unsaved_cleared = 0;
        return true;
    };
    for (int run = 1; run <= runs; ++run) {
        if (mode == 1 && data.gameData.Ticket_BossRaid <= 0) {
            if (run == 1)
                return Fail("simulate: a boss raid needs a ticket and the record has none");
            if (!save()) {
                return Fail("simulate: the record could not be saved after run " +
                            std::to_string(run - 1));
            }
            std::cerr << "simulate: no boss-raid ticket left after run " << played << '\n';
            break;
        }
        const uint64_t run_seed = seed + static_cast<uint64_t>(run - 1);
        // Every run starts from the record the previous one left, as a replay does.
        const HeroStats hero = LoadHeroStats(rules, data.gameData);
        StageRunLoot loot;
        if (mode == 0) {
            // The battle rolls its charm as the stage is set up; a die of its own keeps the
            // stage's play the same whatever the roll.
            Random charm_die(run_seed ^ 0xC4A2'3D11'7E55'09B1ULL);
            const StageCharmRoll roll = RollStageCharm(rules, data.gameData, stage, difficulty,
                                                       charm_die.Range(0.0f, 100.0f));
            loot.Bool_Drop_Charm = roll.drop;
            loot.GET_Charm_Index = roll.index;
        }
        SimulationResult r;
        if (std::string why; !player.Play(run, hero, r, why)) {
            save();
            return Fail("simulate: run " + std::to_string(run) + " could not be played: " + why);
        }
        loot.Mode = mode;
        loot.NowStage = stage;
        loot.Difficlut = difficulty;
        loot.GETGOLD = r.GETGOLD;
        loot.GETGEM = r.GETGEM;
        loot.GETPUPPLE = r.GETPUPPLE;
        loot.GET_SCROLL = r.GET_SCROLL;
        loot.KILL_ENEMY_NORMAL = r.KILL_ENEMY_NORMAL;
        loot.KILL_ENEMY_BOSS = r.KILL_ENEMY_BOSS;
        loot.WEAPON_SKILL = r.WEAPON_SKILL;
        loot.GET_GOLD = hero.GET_GOLD;
        loot.event_on = event_on;
        SettleSimulatedRun(data, loot, r.cleared, r.POTION, rules.max_held_gold);
        ++unsaved;
        unsaved_cleared += r.cleared;
        std::ostringstream line;
        line << "run: " << run << " result: " << (r.cleared ? "cleared" : "lost")
             << " time: " << Seconds2(r.Time_Clear) << " gold: " << r.GETGOLD
             << " gems: " << r.GETGEM << " bcoin: " << r.GETPUPPLE
             << " kills: " << r.KILL_ENEMY_NORMAL << " bosses: " << r.KILL_ENEMY_BOSS << '\n';
        unsaved_lines += line.str();
        if ((run == runs || Clock::now() - last_save >= kSaveEvery) && !save()) {
            return Fail("simulate: the record could not be saved after run " + std::to_string(run));
        }
    }
    std::cout << "total: runs: " << played << " cleared: " << cleared
              << " lost: " << played - cleared << '\n';
    return played == runs ? 0 : 1;
}

}  // namespace

Command AddSimulateCommand(CLI::App& root, CommonOptions& common) {
    CLI::App* app = AddCommandApp(root, "simulate", "play runs of one stage headless", common);
    auto args = std::make_shared<SimulateArgs>();
    AddWholeOption(*app, "--mode", args->mode, 0, 2, "0 stages, 1 boss raid, 2 adventure")
        ->required();
    AddWholeOption(*app, "--stage", args->stage, 1, std::numeric_limits<int>::max(),
                   "the stage number")
        ->required();
    AddWholeOption(*app, "--difficulty", args->difficulty, 0, 2,
                   "the difficulty track, 2 the hardest")
        ->required();
    AddWholeOption(*app, "--runs", args->runs, 1, 100000, "how many runs, one after another")
        ->capture_default_str();
    AddWholeOption(*app, "--jobs", args->jobs, 0, 256,
                   "runs played at once, each in a process of its own; 0: up to one per "
                   "processor, started only once they save time (the hero staying the same "
                   "from run to run)")
        ->capture_default_str();
    AddWholeOption(*app, "--seed", args->seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(),
                   "the first run's seed; each next run adds 1")
        ->capture_default_str();
    app->add_flag("--apply", args->apply,
                  "keep the runs' results in the player's game; without it, and without "
                  "--data-dir, the runs play on a copy held in memory and the game is left as "
                  "it was");
    return {app, [args, &common] { return Simulate(common, *args); }};
}

}  // namespace dawnforge
