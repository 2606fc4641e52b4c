/*
 * Plays whole stages without a screen, over the shipped content, and checks the result that
 * SimulateStage returns. The helpers turn a new game's record into hero stats and put them into a
 * setup together with stage and seed. The seed decides the random part of a run, so a change in
 * content or in the order of random draws can change the outcomes expected here.
 */
#include "battle/simulation/battle_simulation.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"

namespace dawnforge::battle_test {
namespace {

// The values of a new game that the hero's stats read.
GameData NewHeroRecord() {
    GameData d;
    d.Sword_Index = std::vector<int32_t>(60);
    d.Sword_Plus = std::vector<int32_t>(60);
    d.Sword_Index[0] = 1;
    d.player_potion = 10;
    if (!d.Selected_Skill.empty()) d.Selected_Skill[0] = 1;
    return d;
}

// The record, generator and rules live only for this call; what leaves it is the finished set of
// stats.
HeroStats NewHero() {
    GameData record = NewHeroRecord();
    Random random(1);
    GameRules rules(record, ShippedContent().tables, random);
    rules.ApplySettings(ShippedContent().settings);
    return LoadHeroStats(rules, record);
}

SimulationSetup StageSetup(int mode, int stage, int difficulty, uint64_t seed) {
    SimulationSetup s;
    s.settings.Mode = mode;
    s.settings.Stage = stage;
    s.settings.difficult = difficulty;
    s.settings.potion_float = 0.3f;
    s.hero = NewHero();
    s.seed = seed;
    return s;
}

// The kill count must equal the stage's monster list, so a clear that leaves monsters alive fails.
// The time limits are wide and catch an instant clear or a run that drags on.
TEST(BattleSimulation, NewHeroClearsTheFirstNormalStage) {
    const HeroStats hero = NewHero();
    EXPECT_GT(hero.HP, 0);
    EXPECT_GT(hero.DAMAGE, 0);
    const SimulationResult r = SimulateStage(ShippedContent(), StageSetup(0, 1, 0, 42));
    EXPECT_TRUE(r.cleared);
    EXPECT_EQ(r.KILL_ENEMY_NORMAL + r.KILL_ENEMY_BOSS,
              static_cast<int>(ShippedContent().monsters.MonsterClass.at(1).MonsterOb.size()));
    EXPECT_GT(r.GETGOLD, 0);
    EXPECT_GT(r.Time_Clear, 5.0f);
    EXPECT_LT(r.Time_Clear, 300.0f);
}

TEST(BattleSimulation, SameSeedSameRun) {
    const SimulationResult a = SimulateStage(ShippedContent(), StageSetup(0, 3, 0, 7));
    const SimulationResult b = SimulateStage(ShippedContent(), StageSetup(0, 3, 0, 7));
    EXPECT_EQ(a.cleared, b.cleared);
    // An exact comparison of floats is right here, because equal steps in equal order give equal
    // bits.
    EXPECT_EQ(a.Time_Clear, b.Time_Clear);
    EXPECT_EQ(a.GETGOLD, b.GETGOLD);
    EXPECT_EQ(a.GETGEM, b.GETGEM);
    EXPECT_EQ(a.KILL_ENEMY_NORMAL, b.KILL_ENEMY_NORMAL);
    EXPECT_EQ(a.frames, b.frames);
}

TEST(BattleSimulation, EveryModeEnds) {
    struct Case {
        int mode, stage, difficulty;
    };
    for (const Case c : {Case{1, 1, 0}, Case{2, 1, 0}, Case{0, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " difficulty " << c.difficulty);
        const SimulationResult r =
            SimulateStage(ShippedContent(), StageSetup(c.mode, c.stage, c.difficulty, 3));
        EXPECT_LT(r.game_seconds, 900.0);  // cleared or lost, never stuck
        // A hero who loses before the first kill may bring home no purple coins, so they are
        // required only after a kill.
        if (c.mode == 1 && r.KILL_ENEMY_NORMAL + r.KILL_ENEMY_BOSS > 0) {
            EXPECT_GT(r.GETPUPPLE, 0);
        }
    }
    // A hell-difficulty stage 1 is far beyond a new hero.
    EXPECT_FALSE(SimulateStage(ShippedContent(), StageSetup(0, 1, 2, 3)).cleared);
}

}  // namespace
}  // namespace dawnforge::battle_test
