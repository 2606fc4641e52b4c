/*
 * Skip payouts for boss raids: coins equal the stage, gold truncates before tripling, so level 10
 * gives 48.
 */
#include "rules/boss_raid_skip_rewards.h"

#include "rules/rules_math.h"

namespace dawnforge {

using namespace rules_math;

int32_t BossRaidSkipRewards::SkipGoldForLevel(int32_t lv_) const {
    return Add(Mul(Trunc(static_cast<float>(lv_) * 0.55f), 3), 33);
}

int32_t BossRaidSkipRewards::SkipBossCoinsForStage(int32_t stage_) const {
    return stage_;
}

}  // namespace dawnforge
