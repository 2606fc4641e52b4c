/*
 * Has a bot play from a new record and writes the outcome to an output folder. AddProgressCommand
 * binds the options to a shared ProgressArgs, and the callback it returns passes them to Progress.
 * Progress prepares the folder, refuses a store that already holds a record, lets PlayProgress
 * fill a report, then turns that report into the CSV, the summary and, last, the plot. Summary
 * scans the samples front to back and stops at first matches, so it relies on them being in order
 * of play.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/commands/commands.h"
#include "app/game_data_access.h"
#include "app/progress_bot/progress_bot.h"
#include "content/content_paths.h"
#include "platform/config/paths.h"

namespace dawnforge {

namespace {

namespace fs = std::filesystem;

// The initial values are the defaults of --seed, --policy and --out; --hours is required, so
// parsing replaces the 10.0.
struct ProgressArgs {
    double hours = 10.0;
    uint64_t seed = 1;
    std::string policy = "spender";
    std::string out = "progress";
};

// Hours() spells this limit out as 1000 in its error text and its description, so a new value must
// be changed there too.
constexpr double kMaxHours = 1000.0;

// Every system the bot can use, in the order of the summary.
constexpr const char* kSystems[] = {
    "weapon_upgrade",
    "armor_upgrade",
    "weapon_equip",
    "weapon_break",
    "weapon_draw_scroll",
    "weapon_draw_gem",
    "weapon_draw_gold",
    "artifact_draw",
    "artifact_equip",
    "artifact_upgrade",
    "potion_buy",
    "potion_upgrade",
    "gem_upgrade",
    "boss_coin_upgrade",
    "free_gems",
    "shop_offer",
    "quest_claim",
    "quick_quest_claim",
    "check_in",
    "mine_start",
    "mine_collect",
    "mine_upgrade",
    "boss_clear",
    "boss_sweep",
    "adventure_clear",
    "ticket_buy",
    "hero_buy",
    "hero_choose",
    "pet_buy",
    "pet_choose",
    "charm_won",
    "gear_equip",
    "tb_draw",
    "tb_equip",
    "tb_upgrade",
    "tb_merge",
    "skin_equip",
    "skin_upgrade",
    "skin_break",
};

// Systems a new record cannot reach: nothing in the game grants a skin, so the skin panel
// only ever works on a record edited elsewhere. Listed apart, not as unused.
constexpr const char* kWithoutSource[] = {"skin_equip", "skin_upgrade", "skin_break"};

std::string Fixed(double v, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    return buffer;
}

std::string Minutes(double seconds) {
    return Fixed(seconds / 60.0, 1);
}

bool WriteCsv(const fs::path& file, const ProgressReport& report) {
    // If the file cannot be opened, the stream is failed, the insertions below do nothing and the
    // conversion at the end returns false.
    std::ofstream out(file);
    out << "play_minutes,clock_hours,session,run,normal,hard,hell,boss,adventure,power,gold,"
           "gems,silver_keys,gold_keys,scrolls,boss_coins,tickets,bought\n";
    for (const ProgressSample& s : report.samples) {
        out << Minutes(s.play_seconds) << ',' << Fixed(s.clock_hours, 2) << ',' << s.session << ','
            << s.run << ',' << s.normal << ',' << s.hard << ',' << s.hell << ',' << s.boss << ','
            << s.adventure << ',' << s.power << ',' << s.gold << ',' << s.gems << ',' << s.s_keys
            << ',' << s.g_keys << ',' << s.scrolls << ',' << s.boss_coins << ',' << s.tickets
            << ",\"" << s.bought << "\"\n";
    }
    return static_cast<bool>(out);
}

// The summary, as "key: value" lines a script can read.
std::string Summary(const ProgressArgs& args, const ProgressReport& report) {
    std::ostringstream out;
    // back() on an empty vector is undefined, so without samples the figures come from a default
    // ProgressSample.
    const ProgressSample last = report.samples.empty() ? ProgressSample{} : report.samples.back();
    out << "policy: " << args.policy << '\n'
        << "seed: " << args.seed << '\n'
        << "play_hours: " << Fixed(last.play_seconds / 3600.0, 2) << '\n'
        << "clock_hours: " << Fixed(report.clock_hours, 1) << '\n'
        << "sessions: " << report.sessions << '\n'
        << "runs: " << report.runs << '\n'
        << "normal: " << last.normal << '\n'
        << "hard: " << last.hard << '\n'
        << "hell: " << last.hell << '\n'
        << "boss: " << last.boss << '\n'
        << "adventure: " << last.adventure << '\n'
        << "power: " << last.power << '\n';
    // -1 marks a stage never reached, as 0 is a possible play time. The first sample at 100 or
    // more fixes the time.
    double at_100 = -1.0;
    for (const ProgressSample& s : report.samples) {
        if (s.normal >= 100) {
            at_100 = s.play_seconds;
            break;
        }
    }
    out << "normal_100_at_minutes: " << (at_100 < 0 ? std::string("never") : Minutes(at_100))
        << '\n';
    // The longest stretches without a new best: in any mode over the whole run, the same
    // until the last normal stage is cleared (after it only the harder modes can move), and
    // in normal alone.
    const auto stretch = [&](const std::string& key, const BestGap& gap) {
        const ProgressSample& at = gap.at;
        out << key << "_minutes: " << Minutes(gap.seconds) << '\n'
            << key << "_from_minutes: " << Minutes(gap.from) << '\n'
            << key << "_at: normal " << at.normal << " hard " << at.hard << " hell " << at.hell
            << " boss " << at.boss << " adventure " << at.adventure << '\n'
            << key << "_power: " << at.power << " to " << gap.power_at_end << '\n';
    };
    stretch("longest_without_new_best", LongestGapWithoutNewBest(report.samples));
    {
        // The copy includes the sample that reaches the last normal stage, so the wait leading up
        // to that clear still counts. With normal_stages at 0 every sample is copied.
        std::vector<ProgressSample> before_last;
        for (const ProgressSample& s : report.samples) {
            before_last.push_back(s);
            if (report.normal_stages > 0 && s.normal >= report.normal_stages) break;
        }
        stretch("longest_without_new_best_before_normal_" + std::to_string(report.normal_stages),
                LongestGapWithoutNewBest(before_last));
    }
    stretch("longest_without_new_normal",
            LongestGapWithoutNewBest(report.samples,
                                     [](const ProgressSample& a, const ProgressSample& b) {
                                         return b.normal > a.normal;
                                     }));
    // The best normal stage at every hour of play, and when the boss raids and adventures ran
    // out.
    {
        std::string hourly;
        size_t i = 0;
        int best = 0;
        // The tolerance lets play that ends a rounding error short of a full hour count that hour.
        // A part hour gets no figure: 2.5 hours give two.
        for (int hour = 1; hour * 3600.0 <= last.play_seconds + 1e-6; ++hour) {
            // i carries on from hour to hour, so an hour without a sample repeats the figure
            // before it. With normal 20 at 3000 s, 25 at 4000 s and 31 at 7200 s, hour 1 takes the
            // first sample and hour 2 the other two: the line reads 20 31.
            for (; i < report.samples.size() && report.samples[i].play_seconds <= hour * 3600.0;
                 ++i) {
                best = report.samples[i].normal;
            }
            if (!hourly.empty()) hourly += ' ';
            hourly += std::to_string(best);
        }
        out << "normal_at_hours: " << (hourly.empty() ? "none" : hourly) << '\n';
    }
    const auto exhausted = [&](auto best_of, int last_stage) {
        for (const ProgressSample& s : report.samples) {
            if (best_of(s) >= last_stage) return Minutes(s.play_seconds);
        }
        return std::string("never");
    };
    out << "boss_all_cleared_at_minutes: "
        << exhausted([](const ProgressSample& s) { return s.boss; }, report.boss_stages) << '\n'
        << "adventure_all_cleared_at_minutes: "
        << exhausted([](const ProgressSample& s) { return s.adventure; }, report.adventure_stages)
        << '\n';
    std::string unused;
    for (const char* system : kSystems) {
        // A system missing from the map counts as 0 uses. One with a count above 0 must also have
        // an entry in first_use, which at() looks up below.
        const auto it = report.used.find(system);
        const int times = it == report.used.end() ? 0 : it->second;
        out << "used_" << system << ": " << times;
        if (times > 0) out << " (first at " << Minutes(report.first_use.at(system)) << " min)";
        out << '\n';
        // string_view compares the characters; two const char* would compare addresses, and equal
        // literals in the two arrays need not share one.
        const bool sourceless =
            std::find_if(std::begin(kWithoutSource), std::end(kWithoutSource), [&](const char* s) {
                return std::string_view(s) == system;
            }) != std::end(kWithoutSource);
        // Systems without a source still get their used_ line, but a count of 0 keeps them out of
        // the list of systems the bot passed by.
        if (times == 0 && !sourceless) {
            if (!unused.empty()) unused += ' ';
            unused += system;
        }
    }
    out << "unused: " << (unused.empty() ? "none" : unused) << '\n';
    std::string sourceless;
    for (const char* system : kWithoutSource) {
        if (!sourceless.empty()) sourceless += ' ';
        sourceless += system;
    }
    out << "without_source: " << sourceless << '\n';
    return out.str();
}

// The plot script beside the shipped content's folder (the repository's scripts/ in a build
// tree).
fs::path PlotScript(const CommonOptions& common) {
    return ContentDirectory(common.content_dir).parent_path() / "scripts" / "plot_progress.sh";
}

// Makes one shell word of a path. Single quotes protect everything but the quote itself, so each
// one closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const fs::path& p) {
    std::string s = "'";
    for (char c : p.string()) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

int Progress(CommonOptions common, const ProgressArgs& args) {
    std::error_code ec;
    const fs::path out_dir = args.out;
    fs::create_directories(out_dir, ec);
    if (ec || !fs::is_directory(out_dir)) {
        return Fail("progress: cannot make the folder " + out_dir.string());
    }
    // The record is played in a store of its own under the output folder unless a data
    // directory is named; either way it must be a new game.
    const bool own_store = !common.data_dir.has_value();
    // Only the store under the output folder is emptied, so the command can be repeated into the
    // same folder. A data directory the user named keeps its contents and faces the check below.
    if (own_store) {
        const fs::path store = out_dir / "record";
        fs::remove_all(store, ec);
        common.data_dir = store.string();
    }
    {
        std::string error;
        // The block ends the read-only access before PlayProgress works on the same store.
        // recovered is tested too because it can be set without a record, when the stored one is
        // unreadable, and such a store is no new game.
        auto access = OpenGameData(common, error, PreferenceStore::Mode::ReadOnly);
        if (access) {
            auto loaded = access->manager->Vault().Load(/*apply=*/false);
            if (loaded.record || loaded.recovered) {
                return Fail("progress: " + DataDirectory(common.data_dir).string() +
                            " already holds a save record; progress starts from a new game");
            }
        }
    }

    ProgressPlan plan;
    plan.common = common;
    plan.hours = args.hours;
    plan.seed = args.seed;
    plan.policy = args.policy;
    ProgressReport report;
    std::string error;
    if (!PlayProgress(plan, report, error)) return Fail("progress: " + error);

    const fs::path csv = out_dir / "progress.csv";
    if (!WriteCsv(csv, report)) return Fail("progress: cannot write " + csv.string());
    const std::string summary = Summary(args, report);
    {
        std::ofstream s(out_dir / "summary.txt");
        s << summary;
        if (!s) return Fail("progress: cannot write " + (out_dir / "summary.txt").string());
    }
    std::cout << summary << "csv: " << csv.string() << '\n'
              << "record: " << DataDirectory(common.data_dir).string() << '\n';

    const fs::path script = PlotScript(common);
    const fs::path png = out_dir / "progress.png";
    if (!fs::exists(script)) {
        std::cout << "plot: none (no plot script at " << script.string() << ")\n";
        return 0;
    }
    const std::string title = args.policy + ", seed " + std::to_string(args.seed);
    // Paths and title are quoted one by one, so spaces do not split them. The script's output goes
    // to stderr, which leaves stdout to the "key: value" lines.
    const std::string command = "sh " + Quoted(script) + " " + Quoted(csv) + " " + Quoted(png) +
                                " " + Quoted(title) + " >&2";
    const int status = std::system(command.c_str());
    // An exit status of 0 is not enough; the picture must also be there. Without it the command
    // still returns 0.
    if (status == 0 && fs::exists(png)) {
        std::cout << "plot: " << png.string() << '\n';
    } else {
        // The script says why (gnuplot missing, most often); the CSV stands on its own.
        std::cout << "plot: none (the plot script did not make one; the CSV is complete)\n";
    }
    return 0;
}

CLI::Validator Hours() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot use, so 10x is refused because end
            // falls short of the text's end. !(v > 0.0) also refuses NaN, which v <= 0.0 would let
            // through, and inf fails the upper limit.
            if (text.empty() || end != text.c_str() + text.size() || !(v > 0.0) || v > kMaxHours) {
                return "wants a number of hours above 0 and at most 1000, not '" + text + "'";
            }
            return {};
        },
        "above 0, at most 1000", "hours");
}

}  // namespace

Command AddProgressCommand(CLI::App& root, CommonOptions& common) {
    CLI::App* app = AddCommandApp(
        root, "progress", "play the whole game headless from a new record and log the progress",
        common);
    // CLI11 writes these fields while parsing, after this function has returned, so the callback's
    // copy of the pointer keeps them alive. common is captured by reference and must outlive the
    // callback.
    auto args = std::make_shared<ProgressArgs>();
    app->add_option("--hours", args->hours, "hours of play (time away between sessions aside)")
        ->check(Hours())
        ->type_name("H")
        ->required();
    AddWholeOption(*app, "--seed", args->seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(),
                   "the seed of the whole run")
        ->capture_default_str();
    std::string names;
    for (const std::string& p : ProgressPolicies()) {
        if (!names.empty()) names += ", ";
        names += p;
    }
    app->add_option("--policy", args->policy, "how the bot spends: " + names)
        ->check(CLI::IsMember(ProgressPolicies()))
        ->type_name("NAME")
        ->capture_default_str();
    app->add_option("--out", args->out,
                    "the folder for progress.csv, progress.png and summary.txt (and the record, "
                    "in record/, unless --data-dir names a store)")
        ->type_name("DIR")
        ->check(NotEmpty("a folder"))
        ->capture_default_str();
    return {app, [args, &common] { return Progress(common, *args); }};
}

}  // namespace dawnforge
