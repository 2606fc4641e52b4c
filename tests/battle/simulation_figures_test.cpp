/*
 * Simulates whole stages with fixed seeds and holds the outcome against a recorded table. A table
 * row names a hero build and a stage; the test makes that hero's record, derives its stats through
 * the game rules, and runs the stage once per seed. Outcomes are compared as formatted text. A row
 * that fails also prints its new figures in the table's own layout, ready to replace the old ones
 * after an intended change.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "battle/simulation/battle_simulation.h"
#include "battle_fixture.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"

namespace dawnforge::battle_test {
namespace {

// Fixed-seed runs of normal stages, against figures recorded from the physics as it was
// before its speed-ups (and again, with the same physics, when the stage levels were
// retuned): the coins, the floor and the overlap search may get faster, but never change
// what a run brings back or how long it takes.
struct Figures {
    bool cleared;
    // Filled for lost runs too, so a defeat is held to its exact length as well.
    float time;
    int gold, kills, bosses;
};

struct StageFigures {
    const char* hero;  // "new" or "strong"
    int stage;
    Figures seeds[5];  // seeds 1 to 5
};

// Starts from a default record and gives both sword lists 60 entries, so that the writes to index
// 0 below are in range.
GameData HeroRecord(bool strong) {
    GameData d;
    d.Sword_Index = std::vector<int32_t>(60);
    d.Sword_Plus = std::vector<int32_t>(60);
    d.Sword_Index[0] = 1;
    d.player_potion = 10;
    // The default skill list may be empty, and indexing it then would be undefined.
    if (!d.Selected_Skill.empty()) d.Selected_Skill[0] = 1;
    if (strong) {
        // The best weapon at +25 and every armour piece at 100: stages 1 to 150 cleared,
        // stage 300 lost before its boss.
        d.Sword_Index[0] = 110;
        d.Sword_Plus[0] = 25;
        // Unlike the sword lists, AmmoLv is not resized here, so a default record must already
        // hold eight entries.
        for (size_t i = 0; i < 8; ++i) d.AmmoLv[i] = 100;
        d.player_potion = 20;
    }
    return d;
}

std::string Show(const Figures& f) {
    char text[160];
    // Nine significant digits tell any two different floats apart, so equal text means an equal
    // time. Trailing zeros are dropped, which is why the table has entries such as 53.282692f.
    std::snprintf(text, sizeof text, "{%s, %.9gf, %d, %d, %d}", f.cleared ? "true" : "false",
                  static_cast<double>(f.time), f.gold, f.kills, f.bosses);
    return text;
}

class SimulationFigures : public testing::TestWithParam<StageFigures> {};

TEST_P(SimulationFigures, StayAsRecorded) {
    const StageFigures& want = GetParam();
    // Any hero text other than "strong" gives the new hero, so a misspelt row would run with the
    // weak record.
    GameData record = HeroRecord(std::string(want.hero) == "strong");
    // Serves the rules object only; the runs take their seed from setup.seed.
    Random random(1);
    GameRules rules(record, ShippedContent().tables, random);
    rules.ApplySettings(ShippedContent().settings);
    SimulationSetup setup;
    setup.settings.Stage = want.stage;
    setup.settings.effectoff = 1;
    setup.settings.potion_float = 0.3f;
    // Read once and shared by the five runs, so the seed is the only thing that differs between
    // them.
    setup.hero = LoadHeroStats(rules, record);
    std::string got_all;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        setup.seed = seed;
        const SimulationResult r = SimulateStage(ShippedContent(), setup);
        const Figures got{r.cleared, r.Time_Clear, r.GETGOLD, r.KILL_ENEMY_NORMAL,
                          r.KILL_ENEMY_BOSS};
        const Figures& w = want.seeds[seed - 1];
        // A mismatch does not stop the loop, so got_all still collects the figures of all five
        // seeds.
        EXPECT_EQ(Show(got), Show(w)) << "seed " << seed;
        got_all += "        " + Show(got) + ",\n";
    }
    if (HasFailure())
        std::printf("%s stage %d now gives:\n%s", want.hero, want.stage, got_all.c_str());
}

// The new hero loses stages 50, 150 and 300 at the same moment with nothing gained, whatever the
// seed. Those rows guard the timing of the defeat; changes in loot or kills show up in the others.
const StageFigures kRecorded[] = {
    {"new",
     1,
     {
         {true, 15.5499344f, 248, 5, 0},
         {true, 15.5499344f, 246, 5, 0},
         {true, 14.5332832f, 222, 5, 0},
         {true, 15.5499344f, 226, 5, 0},
         {true, 15.5499344f, 232, 5, 0},
     }},
    {"new",
     50,
     {
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
     }},
    {"new",
     150,
     {
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
     }},
    {"new",
     300,
     {
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
         {false, 3.41666412f, 0, 0, 0},
     }},
    {"strong",
     1,
     {
         {true, 10.9166718f, 214, 5, 0},
         {true, 10.9166718f, 224, 5, 0},
         {true, 10.9333382f, 216, 5, 0},
         {true, 10.9166718f, 230, 5, 0},
         {true, 10.9333382f, 270, 5, 0},
     }},
    {"strong",
     50,
     {
         {true, 17.4499054f, 6858, 8, 1},
         {true, 17.4165726f, 7044, 8, 1},
         {true, 18.2665596f, 6732, 8, 1},
         {true, 15.6832657f, 6780, 8, 1},
         {true, 18.2665596f, 6822, 8, 1},
     }},
    {"strong",
     150,
     {
         {true, 57.5659599f, 10540, 13, 1},
         {true, 49.7994118f, 10744, 13, 1},
         {true, 53.282692f, 10768, 13, 1},
         {true, 57.365963f, 10680, 13, 1},
         {true, 59.8159256f, 10734, 13, 1},
     }},
    {"strong",
     300,
     {
         {false, 98.6732635f, 9180, 12, 0},
         {false, 84.3702087f, 7702, 10, 0},
         {false, 80.2693329f, 6866, 9, 0},
         {false, 94.2889938f, 10068, 13, 0},
         {false, 89.5713196f, 8512, 11, 0},
     }},
};

// Test names must be unique, so a hero and stage pair may appear only once in the table. The first
// row becomes new_hero_stage_1.
INSTANTIATE_TEST_SUITE_P(Stages, SimulationFigures, testing::ValuesIn(kRecorded),
                         [](const testing::TestParamInfo<StageFigures>& param) {
                             return std::string(param.param.hero) + "_hero_stage_" +
                                    std::to_string(param.param.stage);
                         });

}  // namespace
}  // namespace dawnforge::battle_test
