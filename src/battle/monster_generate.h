#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// One stage's line-up: the monster templates in the order they stand.
struct StageMonster {
    std::string StageName;
    int LV = 0;
    std::vector<Template> MonsterOb;
};

// Places a stage's monsters evenly between the hero's side and the flag.
class Monster_Generate : public Component, public ScreenSingleton<Monster_Generate> {
  public:
    // Indexed by stage number.
    std::vector<StageMonster> MonsterClass;
    std::vector<StageMonster> MonsterClass_Bossraid;
    std::vector<StageMonster> MonsterClass_Adv;

    void Awake() override { RegisterInstance(this); }

    void GenerateMonster(int stagenum);
    void GenerateMonster_Boss(int stagenum);
    void GenerateMonster_Adv(int stagenum);

    // The level band of a normal stage's line-up (0 when there is none).
    int NormalBand(int stagenum) const;

  private:
    void Place(const std::vector<StageMonster>& lineups, int stagenum, bool mark_last);
};

}  // namespace dawnforge
