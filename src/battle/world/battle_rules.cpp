/*
 * Computes hit damage, critical rolls, map layouts, monster scaling and gold splitting. The
 * functions keep no state: random results come from the caller's Random, and layouts are looked up
 * in the caller's tables. Scaled gold is not capped or split here; the caller joins those steps.
 */
#include "battle/world/battle_rules.h"

#include "content/tables/data_table_manager.h"

namespace dawnforge {
namespace battle_rules {

int Get_Damage_By_Defense(Random& random, int getdam, int def) {
    // Defence has diminishing returns: def 50 halves a hit, so 200 becomes 100, which then rolls
    // between 90 and 110.
    const int x =
        static_cast<int>((100.0f / static_cast<float>(def * 2 + 100)) * static_cast<float>(getdam));
    int lo = static_cast<int>(static_cast<float>(x) * 0.9f);
    const int hi = static_cast<int>(static_cast<float>(x) * 1.1f);
    if (lo < 0 || hi < 0) lo = 1;
    // Negative damage leaves lo at 1 above a hi of zero or less, so the roll is skipped.
    const int r = hi < lo ? lo : random.Range(lo, hi);
    // A reduced hit of 1 gives lo 0 and hi 1, so a roll of 0 must be lifted to 1.
    return r > 1 ? r : 1;
}

bool Check_Critical_Attack(Random& random, int NowCri) {
    return random.Range(0.0f, 100.0f) <= static_cast<float>(NowCri);
}

int Get_Damage_by_Critical(int default_dam, int cri_dam) {
    // cri_dam is a percentage added to the base, rounded down: 15 with 50 gives 15 + 7 = 22.
    return default_dam + (default_dam * cri_dam) / 100;
}

std::optional<StageLayout> StageLayoutFor(const DataTableManager& tables, int mode, int stage) {
    // Generic because the three tables have different row types that share these field names.
    auto layout = [](const auto& row) {
        return StageLayout{row.BOSS_LV, row.MAP_SIZE, row.MAP_TILE_INDEX, row.MAP_BG_INDEX};
    };
    switch (mode) {
        case 0:
            if (auto it = tables.stage_rows.find(stage); it != tables.stage_rows.end()) {
                return layout(it->second);
            }
            break;
        case 1:
            if (auto it = tables.boss_raid_stage_rows.find(stage);
                it != tables.boss_raid_stage_rows.end()) {
                return layout(it->second);
            }
            break;
        case 2:
            if (auto it = tables.adventure_stage_rows.find(stage);
                it != tables.adventure_stage_rows.end()) {
                return layout(it->second);
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace battle_rules

namespace {

// T + whole part of (T x k x L), in single precision as the monsters were tuned.
int Grow(int value, float k, int level) {
    return value + static_cast<int>(static_cast<float>(value) * k * static_cast<float>(level));
}

}  // namespace

EnemyScaling ScaleEnemyByLevel(int HP, int DAMAGE, int Gold_Num, int Pupple_Num, int LV, int mode,
                               int difficult, int stage) {
    EnemyScaling s{HP, DAMAGE, Gold_Num, Pupple_Num, std::nullopt};
    float k_hp = 0, k_dam = 0, k_gold = 0;
    int shown = LV;
    bool known = true;
    if (mode == 0) {
        s.Pupple_Num = 0;
        switch (difficult) {
            case 0:
                k_hp = 0.22f, k_dam = 0.22f, k_gold = 0.08f;
                break;
            case 1:
                k_hp = 0.3f, k_dam = 0.28f, k_gold = 0.05f, shown = LV + 100;
                break;
            case 2:
                // The raised level drives the growth as well as the label: at LV 1 it is 251, so
                // 10 HP becomes 10 + 1255 = 1265.
                k_hp = 0.5f, k_dam = 0.5f, k_gold = 0.035f, shown = LV + 250;
                break;
            default:
                known = false;
                break;
        }
    } else if (mode == 1 || mode == 2) {
        k_hp = 0.3f, k_dam = 0.28f, k_gold = 0.05f;
        // Boss raid replaces the template's purple coins with the stage number, while mode 2 keeps
        // them.
        if (mode == 1) s.Pupple_Num = stage;
    } else {
        known = false;
    }
    if (known) {
        s.HP = Grow(HP, k_hp, shown);
        s.DAMAGE = Grow(DAMAGE, k_dam, shown);
        s.Gold_Num = Grow(Gold_Num, k_gold, shown);
        s.shown_level = shown;
    }
    // Tripling also applies when the mode or difficulty is unknown and nothing else was scaled.
    s.Gold_Num *= 3;
    return s;
}

int EnemyGoldCap(int difficult) {
    if (difficult == 1) return 600;
    if (difficult == 2) return 800;
    return 400;
}

CoinSplit SplitGold(Random& random, int Gold_Num) {
    // A monster without gold drops nothing (and must not divide by a zero coin count).
    if (Gold_Num <= 0) return {};
    const int n = Gold_Num < 30 ? Gold_Num : random.Range(30, 49);
    const int v = Gold_Num / n;
    // Just above the threshold the division can reach 0: 30 gold in 40 coins is raised to 1 each.
    return {n, v < 1 ? 1 : v};
}

}  // namespace dawnforge
