// What a play mode and stage number build a stage from, the stage counts per mode and the
// boss-raid ticket limits.
#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge {

using record_read::At;
using record_read::Row;
using namespace rules_math;

namespace {

// A template because the three stage tables have different row types that share these five column
// names. Slots 5 to 7 start at zero, and StageValues fills those its mode has.
template <class StageRow>
std::array<float, 8> CommonColumns(const StageRow& r) {
    return {static_cast<float>(r.BOSS_LV),
            static_cast<float>(r.BOSS_INDEX),
            static_cast<float>(r.MAP_SIZE),
            static_cast<float>(r.MAP_TILE_INDEX),
            static_cast<float>(r.MAP_BG_INDEX),
            0.0f,
            0.0f,
            0.0f};
}

}  // namespace

// The slot order is the contract with the getters below: 5 is the charm, 6 its drop percent, 7 the
// boss coins. A stage missing from its table yields zeros through the empty row, and so does an
// unknown mode.
std::array<float, 8> GameRules::StageValues(int32_t mode, int32_t stage) const {
    switch (mode) {
        case 0: {
            const RefStage& r = Row(tables().stage_rows, stage);
            auto v = CommonColumns(r);
            v[5] = static_cast<float>(r.CHARM_INDEX);
            // This one stays a float all the way to StageCharmDropPercent, so fractions of a
            // percent survive.
            v[6] = r.CHARM_PERSENT;
            return v;
        }
        case 1: {
            const RefBossRaidStage& r = Row(tables().boss_raid_stage_rows, stage);
            auto v = CommonColumns(r);
            v[7] = static_cast<float>(r.B_COIN);
            return v;
        }
        case 2:
            return CommonColumns(Row(tables().adventure_stage_rows, stage));
        default:
            return {};
    }
}

// The integer columns travel as floats, and Trunc turns them back; whole numbers up to 16,777,216
// make that trip exactly.
int32_t GameRules::StageBossLevel(int32_t mode, int32_t stage) const {
    return Trunc(StageValues(mode, stage)[0]);
}
int32_t GameRules::StageBoss(int32_t mode, int32_t stage) const {
    return Trunc(StageValues(mode, stage)[1]);
}
int32_t GameRules::StageMapSize(int32_t mode, int32_t stage) const {
    return Trunc(StageValues(mode, stage)[2]);
}
int32_t GameRules::StageTileSet(int32_t mode, int32_t stage) const {
    return Trunc(StageValues(mode, stage)[3]);
}
int32_t GameRules::StageBackground(int32_t mode, int32_t stage) const {
    return Trunc(StageValues(mode, stage)[4]);
}
int32_t GameRules::StageCharm(int32_t mode, int32_t stage, int32_t difficult) const {
    // Charms are numbered in hundreds by difficulty.
    const int32_t base = Trunc(StageValues(mode, stage)[5]);
    // With base 5, difficulty 2 gives charm 205, while difficulty 0 or below gives 5.
    return difficult > 0 ? Add(base, Mul(difficult, 100)) : base;
}
float GameRules::StageCharmDropPercent(int32_t mode, int32_t stage) const {
    return StageValues(mode, stage)[6];
}
int32_t GameRules::StageBossCoins(int32_t mode, int32_t stage) const {
    return Trunc(StageValues(mode, stage)[7]);
}

int32_t GameRules::StageCountOfMode(int32_t mode) const {
    switch (mode) {
        case 0:
            return MaxStage;
        case 1:
            return MaxStage_M1;
        case 2:
            return MaxStage_M2;
        default:
            return 10;
    }
}

// Three tickets plus one per level of ability 3; a record too short to hold that ability counts as
// level 0.
int32_t GameRules::MaxBossRaidTickets() const {
    return Add(3, At(record().Upgrade_Ability_Lv, 3));
}

float GameRules::BossRaidTimeLimit() const {
    const int32_t level = At(record().Upgrade_Ability_Lv, 4);
    // Each level takes 5 % of 600 off, which is 30. At level 4 the product is 4 * 5 * 600 = 12000,
    // divided by -100 that is -120, and the result is 480.
    return static_cast<float>(Add(600, Div(Mul(Mul(level, 5), 600), -100)));
}

}  // namespace dawnforge
