#pragma once

#include <array>
#include <cstdint>

namespace dawnforge {

class RecordService;
struct GameData;

// What one run brought back, as the settlements read it.
struct StageRunLoot {
    int Mode = 0, NowStage = 0, Difficlut = 0;
    int GETGOLD = 0, GETGEM = 0, GETPUPPLE = 0;
    std::array<int, 5> GET_SCROLL{};
    int KILL_ENEMY_NORMAL = 0, KILL_ENEMY_BOSS = 0;
    int WEAPON_SKILL = 0;
    bool Bool_Drop_Charm = false;
    int GET_Charm_Index = 0;
    int GET_GOLD = 0;       // the hero's gold bonus, in percent
    bool event_on = false;  // preference "EVENT1" is 1
};

// The record side of the settlements, shared by the battle and the headless simulation.
// None of them loads or saves: the caller does, around them.
namespace settlement {
// The clear's gold bonus times 100 (the panel and the grant use bonus / 100).
int GoldBonusTimes100(const StageRunLoot& loot);
// The event's extra gold of a clear (none while the event is off).
int EventGold(const StageRunLoot& loot);
// A lost run keeps its gold and gems and counts its kills.
void Defeat(RecordService& data, const StageRunLoot& loot);
// A cleared run: kills, scrolls, gold with its bonus and the event's, gems, purple coins,
// the charm, the clear quest, the track's record and, for a boss raid, the ticket.
void Clear(RecordService& data, const StageRunLoot& loot, int max_gold);
// The two extra shares of the triple reward.
void PayTripleReward(RecordService& data, const StageRunLoot& loot, int max_gold);
}  // namespace settlement

// The record a clear writes for its track (mode and difficulty); nullptr for an unknown
// track or an index the record's arrays do not have.
int32_t* ClearRecordOf(GameData& record, int mode, int difficult);

}  // namespace dawnforge
