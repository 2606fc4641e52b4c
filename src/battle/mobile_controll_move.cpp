/*
 * Each frame of play turns the stick's horizontal value, or the input axis when no joystick is
 * bound, into a walk call on the hero; values strictly between -0.1 and 0.1 count as centred.
 */
#include "battle/mobile_controll_move.h"

#include "battle/battle_world.h"
#include "battle/player_move_script.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/ui/slider.h"

namespace dawnforge {

void MobileControll_Move::Update() {
    PlayerMoveScript* p = player.get();
    if (!p || !world || !world->context || world->context->Game_State() != 0) return;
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
        // Under AutoMove the hero's own Update calls rightmove once the joystick flag is down.
        if (!p->AutoMove) p->moveout();
    }
}

}  // namespace dawnforge
