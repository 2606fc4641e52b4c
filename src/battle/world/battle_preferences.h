#pragma once

namespace dawnforge {

class Engine;
class PreferenceStore;

// The store the battle's parts read their preferences from: `given`, else the running
// game's (nullptr in a bare test engine).
PreferenceStore* BattlePreferences(Engine& engine, PreferenceStore* given);
// The preference `key` of that store; 0 when there is none.
int BattlePreference(Engine& engine, PreferenceStore* given, const char* key);

}  // namespace dawnforge
