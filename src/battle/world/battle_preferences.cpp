/*
 * Picks the preference store for battle code: a store passed in wins, and the engine's persistence
 * system is asked only when none is given.
 */
#include "battle/world/battle_preferences.h"

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

PreferenceStore* BattlePreferences(Engine& engine, PreferenceStore* given) {
    if (given) return given;
    return engine.GetSystem<PersistenceServices>().context.store;
}

int BattlePreference(Engine& engine, PreferenceStore* given, const char* key) {
    PreferenceStore* s = BattlePreferences(engine, given);
    return s ? s->GetInt(key) : 0;
}

}  // namespace dawnforge
