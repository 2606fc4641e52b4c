#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The small boss-raid helper: gold and purple coins of skipping a boss raid.
class BossRaidSkipRewards : public Component, public ScreenSingleton<BossRaidSkipRewards> {
  public:
    void Awake() override { RegisterInstance(this); }
    int32_t SkipGoldForLevel(int32_t lv_) const;
    int32_t SkipBossCoinsForStage(int32_t stage_) const;
};

}  // namespace dawnforge
