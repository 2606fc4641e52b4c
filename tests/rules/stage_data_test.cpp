/*
 * Checks how stage table rows turn into one common record, and the rules built around stages:
 * charm index by difficulty, stage counts, boss raid tickets and time limit, and skip rewards. The
 * fixture supplies three small tables, one for each of modes 0 to 2, so the expected records can
 * be read off its rows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/boss_raid_skip_rewards.h"
#include "rules_fixture.h"

namespace dawnforge::rules_test {
namespace {

TEST(StageData, RecordPerMode) {
    RulesFixture f;
    struct Case {
        int32_t mode, stage;
        std::array<float, 8> record;
    };
    // The tables differ in columns, but the record has fixed slots. Mode 1 has its 9 right after
    // the background value, yet it lands in slot 7, and slots 5 and 6 stay 0.
    const std::vector<Case> cases = {
        {0, 12, {7, 1, 40, 2, 3, 12, 2.5f, 0}},
        {1, 5, {30, 2, 20, 1, 4, 0, 0, 9}},
        {2, 6, {25, 3, 30, 2, 5, 0, 0, 0}},
        {3, 12, {}},  // no such mode
        {-1, 5, {}},
        {0, 99, {}},  // a stage the table lacks reads as all zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.stage));
        EXPECT_EQ(f.rules.StageValues(c.mode, c.stage), c.record);
        // The accessors are compared with the expected literals, not with the result of
        // StageValues. Slot 5, the charm, is left to the next test because it also depends on
        // difficulty.
        const auto& r = c.record;
        EXPECT_EQ(f.rules.StageBossLevel(c.mode, c.stage), static_cast<int32_t>(r[0]));
        EXPECT_EQ(f.rules.StageBoss(c.mode, c.stage), static_cast<int32_t>(r[1]));
        EXPECT_EQ(f.rules.StageMapSize(c.mode, c.stage), static_cast<int32_t>(r[2]));
        EXPECT_EQ(f.rules.StageTileSet(c.mode, c.stage), static_cast<int32_t>(r[3]));
        EXPECT_EQ(f.rules.StageBackground(c.mode, c.stage), static_cast<int32_t>(r[4]));
        EXPECT_EQ(f.rules.StageCharmDropPercent(c.mode, c.stage), r[6]);
        EXPECT_EQ(f.rules.StageBossCoins(c.mode, c.stage), static_cast<int32_t>(r[7]));
    }
}

TEST(StageData, CharmIndexByDifficulty) {
    RulesFixture f;
    // Each difficulty step adds 100 to the row's charm: 12 + 2 x 100 = 212. The offset applies
    // even when the row has none, so 0 + 2 x 100 = 200.
    const std::vector<std::array<int32_t, 4>> cases = {
        // mode, stage, difficulty, charm
        {0, 12, 0, 12},  {0, 12, 1, 112},
        {0, 12, 2, 212}, {0, 12, -1, 12},  // no lowering below difficulty 0
        {1, 5, 2, 200},                    // boss-raid rows carry no charm
        {0, 13, 0, 0},                     // a stage that awards none
    };
    for (const auto& [mode, stage, diff, charm] : cases) {
        EXPECT_EQ(f.rules.StageCharm(mode, stage, diff), charm)
            << mode << "/" << stage << "/" << diff;
    }
}

TEST(StageData, CountsAndTickets) {
    RulesFixture f;
    // Mode 0 returns the MaxStage of 40 set by the fixture; 5 and -1 both return 10.
    EXPECT_EQ(f.rules.StageCountOfMode(0), 40);
    EXPECT_EQ(f.rules.StageCountOfMode(1), 30);
    EXPECT_EQ(f.rules.StageCountOfMode(2), 33);
    EXPECT_EQ(f.rules.StageCountOfMode(5), 10);
    EXPECT_EQ(f.rules.StageCountOfMode(-1), 10);

    // Each level adds one ticket to 3 and takes 30 seconds from 600, so level 10 gives 13 and 300.
    const std::vector<std::array<int32_t, 3>> tickets = {
        // level of tracks 3 and 4, tickets, seconds per ticket
        {0, 3, 600}, {1, 4, 570}, {2, 5, 540}, {3, 6, 510}, {10, 13, 300},
    };
    for (const auto& [level, count, seconds] : tickets) {
        f.record.Upgrade_Ability_Lv[3] = level;
        f.record.Upgrade_Ability_Lv[4] = level;
        EXPECT_EQ(f.rules.MaxBossRaidTickets(), count) << level;
        EXPECT_EQ(f.rules.BossRaidTimeLimit(), static_cast<float>(seconds)) << level;
    }
    // Removes elements 3 and 4, as in a record stored with a short array; both must then read as
    // level 0.
    f.record.Upgrade_Ability_Lv.resize(3);
    EXPECT_EQ(f.rules.MaxBossRaidTickets(), 3);
    EXPECT_EQ(f.rules.BossRaidTimeLimit(), 600.0f);
}

TEST(StageData, BossRaidSkipRewards) {
    BossRaidSkipRewards m;
    // The amounts fit 3 x trunc(11 + 0.55 x level). Level 30 gives trunc(27.5) = 27, then 81;
    // truncating after the tripling would give 82.
    const std::vector<std::pair<int32_t, int32_t>> gold = {
        {0, 33}, {1, 33}, {2, 36}, {10, 48}, {30, 81}, {100, 198},
    };
    for (const auto& [level, want] : gold) EXPECT_EQ(m.SkipGoldForLevel(level), want);
    EXPECT_EQ(m.SkipBossCoinsForStage(17), 17);
}

}  // namespace
}  // namespace dawnforge::rules_test
