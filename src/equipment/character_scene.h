#pragma once

namespace dawnforge {

class Engine;

// The hero screen "6_Character": the currency bar, the three tabs (heroes, battle skills,
// pets), each a detail panel above its list, bound to Character_Script and
// Skill_Script_hero.
void BuildCharacterScene(Engine& engine);

}  // namespace dawnforge
