/*
 * Turns a stage number into a row of monsters. Three public calls each pick a line-up table and
 * share one placement routine, which does nothing unless the map builder and its end flag already
 * exist. Level and last-monster mark travel to each monster as messages.
 */
#include "battle/enemies/monster_spawner.h"

#include "battle/map/stage_map_builder.h"
#include "platform/engine/engine.h"

namespace dawnforge {

int MonsterSpawner::NormalBand(int stagenum) const {
    if (stagenum < 0 || static_cast<size_t>(stagenum) >= MonsterClass.size()) return 0;
    return MonsterClass[static_cast<size_t>(stagenum)].LV;
}

void MonsterSpawner::SpawnNormalStage(int stagenum) {
    Place(MonsterClass, stagenum, true);
}
void MonsterSpawner::SpawnBossRaidStage(int stagenum) {
    Place(MonsterClass_Bossraid, stagenum, false);
}
void MonsterSpawner::SpawnAdventureStage(int stagenum) {
    Place(MonsterClass_Adv, stagenum, false);
}

void MonsterSpawner::Place(const std::vector<StageLineup>& lineups, int stagenum, bool mark_last) {
    StageMapBuilder* map = Service<StageMapBuilder>();
    if (!map || stagenum < 0 || static_cast<size_t>(stagenum) >= lineups.size()) return;
    const StageLineup& line = lineups[static_cast<size_t>(stagenum)];
    const int n = static_cast<int>(line.MonsterOb.size());
    GameObject* flag = map->Endob.get();
    if (n == 0 || !flag) return;
    // With the flag at x 12 and 5 monsters the spacing is 2: they stand at 2, 4, 6, 8 and 10, one
    // gap short of the flag.
    const float spacing = (flag->transform().position().x - 2.0f) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const Template& tmpl = line.MonsterOb[static_cast<size_t>(i)];
        // An empty slot is skipped but keeps its gap in the row.
        if (!tmpl) continue;
        GameObject& monster = engine().Instantiate(
            tmpl, {2.0f + spacing * static_cast<float>(i), -0.36f, 0.0f}, transform().rotation());
        monster.SendMessage("SetLv", map->Map_Lv);
        if (mark_last && i == n - 1) monster.SendMessage("SetLastMonster");
    }
}

}  // namespace dawnforge
