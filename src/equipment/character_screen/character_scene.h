#pragma once

namespace dawnforge {

class Engine;

// The hero screen "6_Character": the currency bar, the three tabs (heroes, battle skills,
// pets), each a detail panel above its list, bound to CharacterScreen and
// BattleSkillsPanel.
void BuildCharacterScene(Engine& engine);

}  // namespace dawnforge
