/*
 * Instantiates one stage's line-up along x between 2 and the flag, and sends each monster the
 * map's level. The public calls differ only in the list they read and in whether the last monster
 * is marked; the map must have set Endob before them, or nothing is placed.
 */
#include "battle/monster_generate.h"

#include "battle/map_generate.h"
#include "platform/engine/engine.h"

namespace dawnforge {

int Monster_Generate::NormalBand(int stagenum) const {
    if (stagenum < 0 || static_cast<size_t>(stagenum) >= MonsterClass.size()) return 0;
    return MonsterClass[static_cast<size_t>(stagenum)].LV;
}

void Monster_Generate::GenerateMonster(int stagenum) {
    Place(MonsterClass, stagenum, true);
}
void Monster_Generate::GenerateMonster_Boss(int stagenum) {
    Place(MonsterClass_Bossraid, stagenum, false);
}
void Monster_Generate::GenerateMonster_Adv(int stagenum) {
    Place(MonsterClass_Adv, stagenum, false);
}

void Monster_Generate::Place(const std::vector<StageMonster>& lineups, int stagenum,
                             bool mark_last) {
    Map_Generate* map = Map_Generate::instance;
    if (!map || stagenum < 0 || static_cast<size_t>(stagenum) >= lineups.size()) return;
    const StageMonster& line = lineups[static_cast<size_t>(stagenum)];
    const int n = static_cast<int>(line.MonsterOb.size());
    GameObject* flag = map->Endob.get();
    if (n == 0 || !flag) return;
    // With the flag at x = 12 and five monsters the step is 2, so they stand at 2, 4, 6, 8 and 10,
    // the last one step short of the flag.
    const float spacing = (flag->transform().position().x - 2.0f) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const Template& tmpl = line.MonsterOb[static_cast<size_t>(i)];
        // An empty slot still uses up its position, leaving a gap.
        if (!tmpl) continue;
        GameObject& monster = engine().Instantiate(
            tmpl, {2.0f + spacing * static_cast<float>(i), -0.36f, 0.0f}, transform().rotation());
        monster.SendMessage("SetLv", map->Map_Lv);
        if (mark_last && i == n - 1) monster.SendMessage("SetLastMonster");
    }
}

}  // namespace dawnforge
