/*
 * Builds a set of small functions that answer, by item index, how an item's picture should look.
 * Each looks the data up again when called, so answers change from the fallback pattern to real
 * values once content has loaded. They keep a pointer to the engine, which must outlive the
 * catalogue.
 */
#include "app/sprite_catalogue.h"

#include <algorithm>

#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "rules/game_rules/game_rules.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

const DataTableManager* Tables(Engine& engine) {
    auto& services = engine.GetSystem<GameServices>();
    return services.content_loaded && services.content ? &services.content->tables : nullptr;
}

}  // namespace

SpriteCatalogue GameSpriteCatalogue(Engine& engine) {
    Engine* e = &engine;
    SpriteCatalogue c;
    // A value the factory clamps into range stands for "not known": the tables are not loaded
    // or the index is not in them.
    c.weapon_grade = [e](int index) {
        const DataTableManager* t = Tables(*e);
        if (t) {
            const auto it = t->weapon_rows.find(index);
            if (it != t->weapon_rows.end()) return int{it->second.ITEM_RARITY};
        }
        // Cycles through 1 to 5: index 7 gives 1 + 6 % 5 = 2, and index 0 or below gives 1.
        return 1 + std::max(index - 1, 0) % 5;
    };
    c.weapon_shape = [e](int index) {
        const DataTableManager* t = Tables(*e);
        if (t) {
            const auto it = t->weapon_rows.find(index);
            if (it != t->weapon_rows.end()) {
                // A negative number means no usable shape, and the code falls through to the
                // spread below.
                const int shape = WeaponShapeNumber(it->second.ITEM_ETC);
                if (shape >= 0) return shape;
            }
        }
        return std::max(index - 1, 0) % 10;
    };
    c.artifact_grade = [e](int index) {
        const DataTableManager* t = Tables(*e);
        if (t) {
            const auto it = t->artifact_rows.find(index);
            if (it != t->artifact_rows.end()) return int{it->second.ITEM_RARITY};
        }
        // Changes every eight indices while the effect below changes with each one: 1 to 8 give 1,
        // 9 gives 2, and 41 is back at 1.
        return 1 + std::max(index - 1, 0) / 8 % 5;
    };
    c.artifact_effect = [e](int index) {
        const DataTableManager* t = Tables(*e);
        if (t) {
            const auto it = t->artifact_rows.find(index);
            if (it != t->artifact_rows.end()) return int{it->second.ITME_TYPE};
        }
        return 1 + std::max(index - 1, 0) % 8;
    };
    c.totem_rarity = [e](int index) {
        if (const GameRules* rules = e->Service<GameRules>()) {
            return rules->EquipmentGrade(18, index);
        }
        // Goes up every five indices without wrapping: 5 gives 1, 6 gives 2.
        return 1 + std::max(index - 1, 0) / 5;
    };
    return c;
}

}  // namespace dawnforge
