#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The small boss-raid helper: gold and purple coins of skipping a boss raid.
class DB_Dungeon_Manager : public Component, public ScreenSingleton<DB_Dungeon_Manager> {
  public:
    void Awake() override { RegisterInstance(this); }
    int32_t Get_Gold_Boss_by_Level(int32_t lv_) const;
    int32_t Get_BCoin_By_Stage(int32_t stage_) const;
};

}  // namespace dawnforge
