#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/commands.h"
#include "app/game_data_access.h"
#include "battle/battle_rules.h"
#include "battle/battle_simulation.h"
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

// Plays runs of one stage headless with automatic play and potions, from the stored record,
// and prints one "key: value" line per run and a total. Only reads the store.
int RunSimulateCommand(const CommandArgs& args) {
    int mode = -1, stage = -1, difficulty = -1, runs = 1;
    uint64_t seed = 1;
    for (size_t i = 0; i < args.words.size(); ++i) {
        const std::string& w = args.words[i];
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
        else if (w == "--seed")
            ok = ParseWhole(v, seed);
        else
            return Fail("simulate: unknown option '" + w + "'");
        if (!ok) return Fail("simulate: " + w + " wants a whole number, not '" + v + "'");
    }
    if (mode < 0 || mode > 2) return Fail("simulate: --mode must be 0, 1 or 2");
    if (difficulty < 0 || difficulty > 2) return Fail("simulate: --difficulty must be 0, 1 or 2");
    if (runs < 1 || runs > 100000) return Fail("simulate: --runs must be 1 to 100000");

    std::string error;
    auto access = OpenGameData(args.common, error);
    if (!access) return Fail(error);
    auto loaded = access->manager->Vault().Load(/*apply=*/false);
    if (!loaded.record) return Fail("there is no readable save record in this data directory");

    const auto dir = ContentDirectory(args.common.content_dir);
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
    GameData record = std::move(*loaded.record);
    if (mode == 1 && record.Ticket_BossRaid <= 0) {
        return Fail("simulate: a boss raid needs a ticket and the record has none");
    }

    Random random;
    const Event_Main events;
    const NumberCulture culture;
    DataBaseScript rules(record, content.tables, random, &events, &culture);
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
    setup.hero = LoadHeroStats(rules, record);

    int cleared = 0;
    for (int run = 1; run <= runs; ++run) {
        setup.seed = seed + static_cast<uint64_t>(run - 1);
        const SimulationResult r = SimulateStage(content, setup);
        cleared += r.cleared;
        std::cout << "run: " << run << " result: " << (r.cleared ? "cleared" : "lost")
                  << " time: " << Seconds2(r.Time_Clear) << " gold: " << r.GETGOLD
                  << " gems: " << r.GETGEM << " bcoin: " << r.GETPUPPLE
                  << " kills: " << r.KILL_ENEMY_NORMAL << " bosses: " << r.KILL_ENEMY_BOSS << '\n';
    }
    std::cout << "total: runs: " << runs << " cleared: " << cleared << " lost: " << runs - cleared
              << '\n';
    return 0;
}

}  // namespace dawnforge
