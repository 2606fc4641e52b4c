#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/commands.h"
#include "app/game_data_access.h"
#include "battle/battle_rules.h"
#include "battle/battle_simulation.h"
#include "battle/game_script.h"
#include "battle/stage_results.h"
#include "content/content_paths.h"
#include "content/game_content.h"
#include "rules/data_base_script.h"
#include "rules/number_format.h"

namespace dawnforge {

namespace {

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::string Seconds2(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(seconds));
    return buffer;
}

}  // namespace

// Plays runs of one stage headless with automatic play and potions, from the stored record
// (a new game when there is none), settles each run into the record as the battle does and
// prints one "key: value" line per run and a total.
int RunSimulateCommand(const CommandArgs& args) {
    int mode = -1, stage = -1, difficulty = -1, runs = 1;
    uint64_t seed = 1;
    for (size_t i = 0; i < args.words.size(); ++i) {
        const std::string& w = args.words[i];
        if (w != "--mode" && w != "--stage" && w != "--difficulty" && w != "--runs" &&
            w != "--seed") {
            return Fail("simulate: unknown option '" + w + "'");
        }
        if (i + 1 >= args.words.size()) return Fail("simulate: " + w + " needs a value");
        const std::string& v = args.words[++i];
        bool ok = false;
        if (w == "--mode")
            ok = ParseWhole(v, mode);
        else if (w == "--stage")
            ok = ParseWhole(v, stage);
        else if (w == "--difficulty")
            ok = ParseWhole(v, difficulty);
        else if (w == "--runs")
            ok = ParseWhole(v, runs);
        else
            ok = ParseWhole(v, seed);
        if (!ok) return Fail("simulate: " + w + " wants a whole number, not '" + v + "'");
    }
    if (mode < 0 || mode > 2) return Fail("simulate: --mode must be 0, 1 or 2");
    if (stage < 0) return Fail("simulate: --stage must be given, a stage number");
    if (difficulty < 0 || difficulty > 2) return Fail("simulate: --difficulty must be 0, 1 or 2");
    if (runs < 1 || runs > 100000) return Fail("simulate: --runs must be 1 to 100000");

    const auto dir = ContentDirectory(args.common.content_dir);
    std::string error;
    auto access = OpenGameData(args.common, error);
    if (!access) return Fail(error);
    GameContent content(LanguageFromPreferences(*access->store));
    const auto errors = LoadGameContent(dir, content);
    if (!errors.empty()) {
        return Fail("the content in " + dir.string() + " does not load (" +
                    errors.front().ToString() + "); run dawnforge check-content");
    }
    if (!battle_rules::Get_Stage_Layout(content.tables, mode, stage)) {
        return Fail("simulate: mode " + std::to_string(mode) + " has no stage " +
                    std::to_string(stage));
    }

    // As the game starts: the stored record, or a new game made and stored when there is
    // none (an unreadable one is recovered or set aside by the store first). Only once the
    // arguments are known good, so a refused command leaves the record as it was.
    DataManager& data = *access->manager;
    data.StartUp(data.ThisScene);

    Random random;
    const Event_Main events;
    const NumberCulture culture;
    DataBaseScript rules(data, content.tables, random, &events, &culture);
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
    const bool event_on = access->store->GetInt("EVENT1") == 1;

    int played = 0, cleared = 0;
    for (int run = 1; run <= runs; ++run) {
        if (mode == 1 && data.gameData.Ticket_BossRaid <= 0) {
            if (played == 0)
                return Fail("simulate: a boss raid needs a ticket and the record has none");
            std::cerr << "simulate: no boss-raid ticket left after run " << played << '\n';
            break;
        }
        setup.seed = seed + static_cast<uint64_t>(run - 1);
        // Every run starts from the record the previous one left, as a replay does.
        setup.hero = LoadHeroStats(rules, data.gameData);
        StageRunLoot loot;
        if (mode == 0) {
            // The battle rolls its charm as the stage is set up; a die of its own keeps the
            // stage's play the same whatever the roll.
            Random charm_die(setup.seed ^ 0xC4A2'3D11'7E55'09B1ULL);
            const StageCharmRoll roll = Roll_Stage_Charm(rules, data.gameData, stage, difficulty,
                                                         charm_die.Range(0.0f, 100.0f));
            loot.Bool_Drop_Charm = roll.drop;
            loot.GET_Charm_Index = roll.index;
        }
        const SimulationResult r = SimulateStage(content, setup);
        ++played;
        cleared += r.cleared;
        std::cout << "run: " << run << " result: " << (r.cleared ? "cleared" : "lost")
                  << " time: " << Seconds2(r.Time_Clear) << " gold: " << r.GETGOLD
                  << " gems: " << r.GETGEM << " bcoin: " << r.GETPUPPLE
                  << " kills: " << r.KILL_ENEMY_NORMAL << " bosses: " << r.KILL_ENEMY_BOSS << '\n';

        loot.Mode = mode;
        loot.NowStage = stage;
        loot.Difficlut = difficulty;
        loot.GETGOLD = r.GETGOLD;
        loot.GETGEM = r.GETGEM;
        loot.GETPUPPLE = r.GETPUPPLE;
        loot.GET_SCROLL = r.GET_SCROLL;
        loot.KILL_ENEMY_NORMAL = r.KILL_ENEMY_NORMAL;
        loot.KILL_ENEMY_BOSS = r.KILL_ENEMY_BOSS;
        loot.GET_GOLD = setup.hero.GET_GOLD;
        loot.event_on = event_on;
        if (!SettleSimulatedRun(data, loot, r.cleared, r.POTION, rules.MAX_HAVE_GOLD)) {
            std::cout.flush();
            return Fail("simulate: the record could not be saved after run " + std::to_string(run));
        }
    }
    std::cout << "total: runs: " << played << " cleared: " << cleared
              << " lost: " << played - cleared << '\n';
    return played == runs ? 0 : 1;
}

}  // namespace dawnforge
