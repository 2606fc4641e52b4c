#include <gtest/gtest.h>

#include "persistence/record_service.h"
#include "platform/engine/singleton.h"
#include "rules/boss_raid_skip_rewards.h"
#include "rules_fixture.h"

namespace dawnforge::rules_test {
namespace {

// Made by the engine: the rules take the tables from their services, the record from the
// data manager and the engine's generator, register the shared instance and say ready.
TEST(DataBaseScriptInTheEngine, FindsItsServicesAndRegisters) {
    RulesFixture tables_only;
    auto store = PreferenceStore::OpenInMemory();
    Engine engine;
    auto& persistence = engine.GetSystem<PersistenceServices>().context;
    persistence.store = store.get();
    persistence.passphrase = "KOVRADUNET";
    int ready = 0;
    auto& services = engine.GetSystem<RulesServices>().context;
    services.tables = &tables_only.tables;
    services.on_ready = [&] { ++ready; };
    GameRules* rules = nullptr;
    engine.RegisterScene("0_Logo", [&](Engine& e) {
        GameObject& managers = e.CreateObject("Managers");
        rules = &managers.AddComponent<GameRules>();
        managers.AddComponent<BossRaidSkipRewards>();
    });
    engine.LoadScene("0_Logo");
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(engine.Service<GameRules>(), rules);
    EXPECT_NE(engine.Service<BossRaidSkipRewards>(), nullptr);
    EXPECT_EQ(ready, 1);

    // The data manager's new game: the stick in slot 0.
    EXPECT_EQ(rules->TotalDamage(), 10);
    engine.EnsureService<RecordService>()->gameData.Sword_Index[0] = 5;
    EXPECT_EQ(rules->TotalDamage(), 50);
    const int32_t d = rules->Get_Damage_By_Defense(100, 0);  // the engine's generator
    EXPECT_GE(d, 90);
    EXPECT_LE(d, 110);

    engine.Shutdown();
    EXPECT_EQ(engine.Service<GameRules>(), nullptr);
}

}  // namespace
}  // namespace dawnforge::rules_test
