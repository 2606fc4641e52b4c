/*
 * Adds play events to the quest counters in the saved GameData. The functions in tracking work on
 * a record passed in, while QuestTracker's methods first fetch the record and do nothing when
 * there is none. Single events raise the fast and daily lists by fixed index, and CountLevelQuests
 * books a whole run's loot into stageClear.
 */
#include "battle/results/quest_tracker.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "services/reward_video/reward_video_service.h"

namespace dawnforge {

namespace {

// A run's counts can pass the int range on a long series; they stop at its top.
int32_t Clamped(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void Add(std::vector<int32_t>& counters, size_t index, int amount) {
    // An index past the end of the list is ignored, so a shorter list loses the count but stays
    // intact.
    if (index < counters.size()) counters[index] += amount;
}

}  // namespace

// --- quest counters

namespace tracking {
void CountKills(GameData& r, int n) {
    Add(r.Fast_Quest_Now_Value, 1, n);
    Add(r.Quest_Daily_Value, 1, n);
}
void CountBossKills(GameData& r, int n) {
    Add(r.Fast_Quest_Now_Value, 2, n);
    Add(r.Quest_Daily_Value, 2, n);
}
void CountModeClear(GameData& r, int mode) {
    // Only modes 0 and 1 have a daily counter here.
    if (mode == 0) Add(r.Quest_Daily_Value, 3, 1);
    if (mode == 1) Add(r.Quest_Daily_Value, 4, 1);
}
void CountEquipmentDraws(GameData& r, int n) {
    Add(r.Fast_Quest_Now_Value, 3, n);
}
void CountSkinDraw(GameData& r) {
    // Skin draws share the counter that equipment draws use.
    Add(r.Fast_Quest_Now_Value, 3, 1);
}
void Upgrade(GameData& r) {
    Add(r.Quest_Daily_Value, 5, 1);
}
void CountLevelQuests(GameData& r, const StageRunLoot& loot, bool cleared) {
    auto add = [&](size_t index, int64_t amount) {
        if (index < r.stageClear.size() && amount > 0) {
            // Summed in 64 bits before clamping: 2147483600 + 100 is stored as 2147483647 and
            // doesn't wrap.
            r.stageClear[index] = Clamped(int64_t{r.stageClear[index]} + amount);
        }
    };
    if (cleared) {
        // The difficulty doubles as the index, so 0 to 2 fill the first three counters; the range
        // check keeps others off the counters that follow.
        if (loot.Mode == 0 && loot.Difficlut >= 0 && loot.Difficlut <= 2) {
            add(static_cast<size_t>(loot.Difficlut), 1);
        }
        if (loot.Mode == 1) add(7, 1);
        if (loot.Mode == 2) add(9, 1);
    }
    // From here on the loot counts whether or not the stage was cleared.
    add(3, loot.GETGOLD);
    add(4, loot.KILL_ENEMY_BOSS);
    add(5, loot.KILL_ENEMY_NORMAL);
    int64_t treasures = loot.GETGEM;
    // Scrolls of every kind count alongside gems: 5 gems and 3 scrolls add 8.
    for (int n : loot.GET_SCROLL) treasures += n;
    add(6, treasures);
    add(8, loot.WEAPON_SKILL);
}
}  // namespace tracking

GameData* QuestTracker::Record() const {
    // An assigned Data wins over the engine's service.
    RecordService* data = Data ? Data : engine().EnsureService<RecordService>();
    return data ? &data->gameData : nullptr;
}

void QuestTracker::TrackKills(int n) {
    if (GameData* r = Record()) tracking::CountKills(*r, n);
}
void QuestTracker::TrackBossKills(int n) {
    if (GameData* r = Record()) tracking::CountBossKills(*r, n);
}
void QuestTracker::TrackModeClear(int mode) {
    if (GameData* r = Record()) tracking::CountModeClear(*r, mode);
}
void QuestTracker::TrackEquipmentDraws(int n) {
    if (GameData* r = Record()) tracking::CountEquipmentDraws(*r, n);
}
void QuestTracker::TrackUpgrade() {
    if (GameData* r = Record()) tracking::Upgrade(*r);
}
void QuestTracker::TrackVideoView() {
    if (GameData* r = Record()) CountRewardVideoView(*r);
}
void QuestTracker::TrackSkinDraw() {
    if (GameData* r = Record()) tracking::CountSkinDraw(*r);
}

}  // namespace dawnforge
