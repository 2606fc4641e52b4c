/*
 * Reads the horizontal axis while the stage is being played, from the stick if one is set and
 * otherwise from the engine's input, and walks the hero once it leaves a dead zone of 0.1.
 */
#include "battle/hero/joystick_walk_input.h"

#include "battle/hero/battle_hero.h"
#include "battle/world/battle_world.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/ui/slider.h"

namespace dawnforge {

void JoystickWalkInput::Update() {
    BattleHero* p = player.get();
    if (!p || !world || !world->context || world->context->GameState() != BattlePhase::kPlaying)
        return;
    const Joystick* stick = Joystick_Controller.get();
    Posx = stick ? stick->Horizontal() : engine().GetSystem<InputState>().axis();
    if (Posx >= 0.1f) {
        p->Bool_Use_Joystick = true;
        p->rightmove();
    } else if (Posx <= -0.1f) {
        p->Bool_Use_Joystick = true;
        p->leftmove();
    } else {
        p->Bool_Use_Joystick = false;
        // Without AutoMove the hero must be stopped here, or he would keep the last direction;
        // with it, MOVE_ is left alone.
        if (!p->AutoMove) p->moveout();
    }
}

}  // namespace dawnforge
