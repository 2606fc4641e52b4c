#pragma once

namespace dawnforge {

class Engine;

// The battle scene "GamePlay": the stage world (camera, map, monsters, hero) and the
// head-up display bound to BattleScreen: health bar, skill and potion buttons with their
// cool-downs, pause, speed and auto buttons, the joystick, the mode and stage labels, the
// counters, and the pause, defeat and clear panels with the result and its rewards.
void BuildGamePlayScene(Engine& engine);

}  // namespace dawnforge
