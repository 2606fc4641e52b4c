/*
 * Copies the logged lines into its labels once, at the start, and leaves for BackScene on the back
 * key; lines logged later do not appear until the next start.
 */
#include "battle/results/reward_log_screen.h"

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"

namespace dawnforge {

void RewardLogScreen::Start() {
    RewardLog* m = Manager ? Manager : Service<RewardLog>();
    for (size_t i = 0; i < Labels.size(); ++i) Labels[i].SetText(m ? m->DebugText[i] : "");
}

void RewardLogScreen::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) engine().LoadScene(BackScene);
}

void RewardLogScreen::GoBack() {
    if (RewardLog* m = Manager ? Manager : Service<RewardLog>()) m->ShowText = false;
}

}  // namespace dawnforge
