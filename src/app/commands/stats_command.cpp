/*
 * Prints the hero's combat values without starting the game. The stored record, the content tables
 * and the content's settings are brought together in one rules object, and the printed values are
 * read from it. Each stage needs the one before, so a failure to open the data, read a record or
 * load the content ends the command before anything reaches standard output.
 */
#include <iostream>

#include "app/commands/commands.h"
#include "app/game_data_access.h"
#include "content/content_paths.h"
#include "content/game_content.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"

namespace dawnforge {

namespace {

// The hero's combat values computed from the stored record and the content, one
// "key: value" line each. Only reads: the record and the store stay as they are.
int Stats(const CommonOptions& common) {
    std::string error;
    auto access = OpenGameData(common, error, PreferenceStore::Mode::ReadOnly);
    if (!access) return Fail(error);
    auto loaded = access->manager->Vault().Load(/*apply=*/false);
    // Recovery has two outcomes: no record at all ends the command, while a record taken from a
    // backup is still shown. The warning goes to standard error so that standard output holds
    // nothing but the "key: value" lines.
    if (loaded.recovered) {
        if (!loaded.record) {
            return Fail(
                "the stored record cannot be read and no backup can; "
                "the game would start a new game");
        }
        std::cerr << "dawnforge: the stored record cannot be read; the game would restore "
                     "backup "
                  << loaded.backup_used << " (the newest readable one), shown here\n";
    }
    // Must follow the recovery check, which has already dealt with a record that exists but can't
    // be read. An empty result here means there was nothing to load.
    if (!loaded.record) return Fail("there is no save record in this data directory yet");

    const auto dir = ContentDirectory(common.content_dir);
    GameContent content(LanguageFromPreferences(*access->store));
    const auto errors = LoadGameContent(dir, content);
    // Only the first error is quoted; check-content is named for the rest.
    if (!errors.empty()) {
        return Fail("the content in " + dir.string() + " does not load (" +
                    errors.front().ToString() + "); run dawnforge check-content");
    }

    GameData record = std::move(*loaded.record);
    Random random;               // nothing here draws; the rules still want a generator
    // The rules receive the addresses of events and culture. Both are declared before the rules
    // and so are destroyed after them; keep that order.
    const EventSwitches events;  // the lobby's event switches are off outside the game
    const NumberCulture culture;
    GameRules rules(record, content.tables, random, &events, &culture);
    // The settings go in before the first value is asked for, so that no line is computed without
    // them.
    rules.ApplySettings(content.settings);

    const float interval = rules.BaseAttackInterval();
    // Both attack lines use the one interval read above, so they agree with each other. The damage
    // reduction is a fraction turned into a whole percentage by cutting, not rounding: 0.256
    // prints as 25.
    std::cout << "power: " << rules.CombatPower() << '\n'
              << "damage: " << rules.TotalDamage() << '\n'
              << "damage_default: " << rules.BaseDamage() << '\n'
              << "damage_percent: " << rules.DamagePercentBonus() << '\n'
              << "damage_plus: " << rules.DamageFlatBonus() << '\n'
              << "hp: " << rules.TotalHp() << '\n'
              << "hp_default: " << rules.BaseHp() << '\n'
              << "hp_percent: " << rules.HpPercentBonus() << '\n'
              << "hp_plus: " << rules.HpFlatBonus() << '\n'
              << "defence: " << rules.TotalDefense() << '\n'
              << "defence_default: " << rules.BaseDefense() << '\n'
              << "defence_percent: " << rules.DefensePercentBonus() << '\n'
              << "defence_plus: " << rules.DefenseFlatBonus() << '\n'
              << "attack_interval: " << FloatText(interval) << '\n'
              << "attacks_per_minute: " << rules.AttacksPerMinute(interval) << '\n'
              << "critical_chance: " << FloatText(rules.TotalCriticalChance()) << '\n'
              << "critical_damage: " << FloatText(rules.TotalCriticalDamage()) << '\n'
              << "item_gain: " << rules.TotalMagicFind() << '\n'
              << "gold_gain: " << rules.TotalGoldBonus() << '\n'
              << "life_steal: " << rules.TotalLifeSteal() << '\n'
              << "potion_heal: " << rules.TotalPotionStrength() << '\n'
              << "potion_capacity: " << rules.MaxPotions() << '\n'
              << "damage_reduction: " << static_cast<int>(rules.DefenseDamageReduction() * 100.0f)
              << '\n';
    return 0;
}

}  // namespace

Command AddStatsCommand(CLI::App& root, CommonOptions& common) {
    CLI::App* app =
        AddCommandApp(root, "stats", "the hero's combat values from the save record", common);
    // The action runs after parsing, so it reads common through the reference with the parsed
    // values in it.
    return {app, [&common] { return Stats(common); }};
}

}  // namespace dawnforge
