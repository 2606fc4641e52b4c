// The combat totals on a fully equipped hero: every charm, every TB item and all three
// artifact slots filled, over the shipped content. Callers compute them once per stage or
// panel refresh; this shows the margin.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "content/game_content.h"
#include "persistence/game_data.h"
#include "rules/ability_panels.h"
#include "rules/game_rules/game_rules.h"

namespace {

const std::filesystem::path kContent = DAWNFORGE_SOURCE_CONTENT_DIR;

struct FullHero {
    dawnforge::GameContent content;
    dawnforge::GameData record;
    dawnforge::Random random{7};
    dawnforge::GameRules rules{record, content.tables, random};

    FullHero() {
        if (!dawnforge::LoadGameContent(kContent, content).empty()) {
            std::cerr << "the shipped content does not load\n";
            std::exit(1);
        }
        rules.ApplySettings(content.settings);
        for (int i = 1; i <= rules.max_charm_index; ++i) record.EQ_Charm_Bool[i] = true;
        for (int i = 1; i <= rules.max_totem_index; ++i) {
            record.Eq_13_Tb_Bool[i] = true;
            record.Eq_13_Tb_Plus[i] = 10;
        }
        record.Equiped_13_Tb = 30;
        record.Now_Advanturer = 33;
        record.Selected_Pet = 1;
        record.Artifact_Inven = {38, 39, 40};
        record.Artifact_Inven_Lv = {20, 20, 20};
        record.Sword_Index[0] = 5;
        record.Sword_Plus[0] = 20;
        for (int n = 0; n < 8; ++n) record.AmmoLv[n] = 50;
        for (int u : {0, 1, 2, 20, 21, 22}) record.Upgrade_Ability_Lv[u] = 100;
    }
};

FullHero& Hero() {
    static FullHero hero;
    return hero;
}

void BM_Get_Total_Power(benchmark::State& state) {
    const auto& rules = Hero().rules;
    for (auto _ : state) benchmark::DoNotOptimize(rules.CombatPower());
}
BENCHMARK(BM_Get_Total_Power)->Unit(benchmark::kMicrosecond);

// One charm total alone: the inner loop every total pays once.
void BM_Get_Data_Charm_ab_by_index(benchmark::State& state) {
    const auto& rules = Hero().rules;
    for (auto _ : state) benchmark::DoNotOptimize(rules.CharmAbilityTotal(18));
}
BENCHMARK(BM_Get_Data_Charm_ab_by_index)->Unit(benchmark::kMicrosecond);

// Everything the lobby's stat panel computes when it is shown.
void BM_PlayerAbility_Set(benchmark::State& state) {
    const auto& rules = Hero().rules;
    for (auto _ : state) benchmark::DoNotOptimize(dawnforge::PlayerAbility_Set(rules));
}
BENCHMARK(BM_PlayerAbility_Set)->Unit(benchmark::kMicrosecond);

}  // namespace
