#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// One stage's line-up: the monster templates in the order they stand.
struct StageLineup {
    std::string StageName;
    int LV = 0;
    std::vector<Template> MonsterOb;
};

// Places a stage's monsters evenly between the hero's side and the flag.
class MonsterSpawner : public Component, public ScreenSingleton<MonsterSpawner> {
  public:
    // Indexed by stage number.
    std::vector<StageLineup> MonsterClass;
    std::vector<StageLineup> MonsterClass_Bossraid;
    std::vector<StageLineup> MonsterClass_Adv;

    void Awake() override { RegisterInstance(this); }

    void SpawnNormalStage(int stagenum);
    void SpawnBossRaidStage(int stagenum);
    void SpawnAdventureStage(int stagenum);

    // The level band of a normal stage's line-up (0 when there is none).
    int NormalBand(int stagenum) const;

  private:
    void Place(const std::vector<StageLineup>& lineups, int stagenum, bool mark_last);
};

}  // namespace dawnforge
