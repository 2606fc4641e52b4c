/*
 * Prints the hero's combat values as the rules compute them from the save record and the game
 * content. The store is opened first, because it supplies both the record and the language for the
 * content; a rules object built over record and content then yields the figures. A missing record
 * or content that does not load ends the command before any value is printed. Notices about a
 * recovered record go to stderr, which keeps stdout to the value lines.
 */
#include <iostream>

#include "app/commands.h"
#include "app/game_data_access.h"
#include "content/content_paths.h"
#include "content/game_content.h"
#include "rules/data_base_script.h"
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
    // A recovered load still counts as success when a backup supplied the record: the values are
    // then those of the backup, and the exit code stays 0.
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
    // Reached without recovery, this means that nothing is stored, which is a different case from
    // a record that cannot be read.
    if (!loaded.record) return Fail("there is no save record in this data directory yet");

    const auto dir = ContentDirectory(common.content_dir);
    GameContent content(LanguageFromPreferences(*access->store));
    const auto errors = LoadGameContent(dir, content);
    // Loading reports its problems as a list, and only the first is shown here; the command named
    // in the message is the place to look further.
    if (!errors.empty()) {
        return Fail("the content in " + dir.string() + " does not load (" +
                    errors.front().ToString() + "); run dawnforge check-content");
    }

    // After the move `loaded.record` still tests as present although its contents are gone, so the
    // code below must use `record`.
    GameData record = std::move(*loaded.record);
    Random random;            // nothing here draws; the rules still want a generator
    const Event_Main events;  // the lobby's event switches are off outside the game
    const NumberCulture culture;
    // The rules are handed the record, tables, generator, events and culture declared above. Keep
    // those declarations ahead of this one, so that they are destroyed after it.
    DataBaseScript rules(record, content.tables, random, &events, &culture);
    // The content's settings go in before the first value is asked for; keep this ahead of the
    // getters below.
    rules.ApplySettings(content.settings);

    // Both attack lines use this one value: the interval is printed as it is, and the attacks per
    // minute are derived from it.
    const float interval = rules.Get_Default_Attack_Speed();
    std::cout << "power: " << rules.Get_Total_Power() << '\n'
              << "damage: " << rules.Get_Total_Damage_End() << '\n'
              << "damage_default: " << rules.Get_Total_Damage_Default() << '\n'
              << "damage_percent: " << rules.Get_Total_Damage_Persent() << '\n'
              << "damage_plus: " << rules.Get_Total_Damage_Plus() << '\n'
              << "hp: " << rules.Get_Total_Hp_End() << '\n'
              << "hp_default: " << rules.Get_Total_Hp_Default() << '\n'
              << "hp_percent: " << rules.Get_Total_Hp_Persent() << '\n'
              << "hp_plus: " << rules.Get_Total_Hp_Plus() << '\n'
              << "defence: " << rules.Get_Total_Def_End() << '\n'
              << "defence_default: " << rules.Get_Total_Def_Default() << '\n'
              << "defence_percent: " << rules.Get_Total_Def_Persent() << '\n'
              << "defence_plus: " << rules.Get_Total_Def_Plus() << '\n'
              << "attack_interval: " << FloatText(interval) << '\n'
              << "attacks_per_minute: " << rules.Get_As_Change(interval) << '\n'
              << "critical_chance: " << FloatText(rules.Get_Total_Cri_Persent_End()) << '\n'
              << "critical_damage: " << FloatText(rules.Get_Total_Cri_Damage_End()) << '\n'
              << "item_gain: " << rules.Get_Total_Magic_Chance_End() << '\n'
              << "gold_gain: " << rules.Get_Total_Get_Gold_End() << '\n'
              << "life_steal: " << rules.Get_Total_LifeSteal_End() << '\n'
              << "potion_heal: " << rules.Get_Total_Potion_Ability_End() << '\n'
              << "potion_capacity: " << rules.Get_Max_Potion() << '\n'
              << "damage_reduction: " << rules.Get_String_DamDown_Total() << '\n';
    return 0;
}

}  // namespace

Command AddStatsCommand(CLI::App& root, CommonOptions& common) {
    CLI::App* app =
        AddCommandApp(root, "stats", "the hero's combat values from the save record", common);
    // `common` is held by reference, so the action sees the options as they stand when it runs,
    // and `common` must live until then.
    return {app, [&common] { return Stats(common); }};
}

}  // namespace dawnforge
