#pragma once

#include "battle/results/stage_results.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class RecordService;
struct GameData;

// The quest counters. They change the record in memory only; the caller saves.
namespace tracking {
void CountKills(GameData& record, int kill_enemy);
void CountBossKills(GameData& record, int kill_enemy);
void CountModeClear(GameData& record, int mode);
void CountEquipmentDraws(GameData& record, int plus_numb);
void CountSkinDraw(GameData& record);
void Upgrade(GameData& record);
// The level quests' counters (`stageClear`): a run's clears by track, gold found, bosses
// and monsters defeated, treasures found and weapon-skill triggers.
void CountLevelQuests(GameData& record, const StageRunLoot& loot, bool cleared);
}  // namespace tracking

// Counts kills, clears, draws, upgrades and reward videos for the quests, on the data
// manager's record.
class QuestTracker : public Component, public ScreenSingleton<QuestTracker> {
  public:
    RecordService* Data = nullptr;  // EnsureService<RecordService>() when empty

    void Start() override { RegisterInstance(this); }

    void TrackKills(int kill_enemy);
    void TrackBossKills(int kill_enemy);
    void TrackModeClear(int mode);
    void TrackEquipmentDraws(int plus_numb);
    void TrackUpgrade();
    void TrackVideoView();
    void TrackSkinDraw();

  private:
    GameData* Record() const;
};

}  // namespace dawnforge
