// What a play mode and stage number build a stage from, the stage counts per mode and the
// boss-raid ticket limits.
#include "content/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/data_base_script.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge {

using record_read::At;
using record_read::Row;
using namespace rules_math;

namespace {

// Only the five shared field names tie this to a row type, so one body serves all three stage
// tables. Slots 5 to 7 stay zero for the columns that some modes add afterwards.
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

// The result is positional: 0 boss level, 1 boss index, 2 map size, 3 tile index, 4 background
// index, 5 charm index, 6 charm drop chance, 7 B_COIN. The getters below depend on these
// positions. An unknown mode yields eight zeros without touching a table. Whole numbers pass
// through float, which is exact up to 16,777,216.
std::array<float, 8> DataBaseScript::GETDATA_DUNGEON(int32_t mode, int32_t stage) const {
    switch (mode) {
        case 0: {
            const RefStage& r = Row(tables().refStage, stage);
            auto v = CommonColumns(r);
            v[5] = static_cast<float>(r.CHARM_INDEX);
            v[6] = r.CHARM_PERSENT;
            return v;
        }
        case 1: {
            const RefStage_1& r = Row(tables().refStage_1, stage);
            auto v = CommonColumns(r);
            v[7] = static_cast<float>(r.B_COIN);
            return v;
        }
        case 2:
            return CommonColumns(Row(tables().refStage_2, stage));
        default:
            return {};
    }
}

int32_t DataBaseScript::Get_Map_Level(int32_t mode, int32_t stage) const {
    return Trunc(GETDATA_DUNGEON(mode, stage)[0]);
}
int32_t DataBaseScript::Get_Map_Boss_Index(int32_t mode, int32_t stage) const {
    return Trunc(GETDATA_DUNGEON(mode, stage)[1]);
}
int32_t DataBaseScript::Get_Map_MapSize(int32_t mode, int32_t stage) const {
    return Trunc(GETDATA_DUNGEON(mode, stage)[2]);
}
int32_t DataBaseScript::Get_Map_MapTile(int32_t mode, int32_t stage) const {
    return Trunc(GETDATA_DUNGEON(mode, stage)[3]);
}
int32_t DataBaseScript::Get_Map_MapBg(int32_t mode, int32_t stage) const {
    return Trunc(GETDATA_DUNGEON(mode, stage)[4]);
}
int32_t DataBaseScript::Get_Map_Charm_Index(int32_t mode, int32_t stage, int32_t difficult) const {
    // Charms are numbered in hundreds by difficulty.
    const int32_t base = Trunc(GETDATA_DUNGEON(mode, stage)[5]);
    // A base of 7 at difficulty 2 becomes 207, while difficulty 0 or below keeps 7.
    return difficult > 0 ? Add(base, Mul(difficult, 100)) : base;
}
float DataBaseScript::Get_Map_Charm_Drop_Per(int32_t mode, int32_t stage) const {
    return GETDATA_DUNGEON(mode, stage)[6];
}
int32_t DataBaseScript::Get_Map_Bcoin(int32_t mode, int32_t stage) const {
    return Trunc(GETDATA_DUNGEON(mode, stage)[7]);
}

int32_t DataBaseScript::Max_Stage_by_Mode(int32_t mode) const {
    switch (mode) {
        case 0:
            return MaxStage;
        case 1:
            return MaxStage_M1;
        case 2:
            return MaxStage_M2;
        default:
            // A mode without a count of its own gets ten stages.
            return 10;
    }
}

int32_t DataBaseScript::Max_BossRaid_Ticket() const {
    // Each level in upgrade slot 3 adds one ticket to the basic three.
    return Add(3, At(record().Upgrade_Ability_Lv, 3));
}

float DataBaseScript::Max_BossRaid_Time() const {
    const int32_t level = At(record().Upgrade_Ability_Lv, 4);
    // Each level in slot 4 takes 5 % off the 600 seconds: at level 4, 4 * 5 * 600 / -100 is -120,
    // which leaves 480. Level 20 brings the result down to zero.
    return static_cast<float>(Add(600, Div(Mul(Mul(level, 5), 600), -100)));
}

}  // namespace dawnforge
