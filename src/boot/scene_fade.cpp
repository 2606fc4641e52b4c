/*
 * Moves an opacity towards 0 or 1 by frame time and hands it to the sprite. Start picks the
 * starting opacity from ThisType, so the type must be set before then; Update steps it and calls
 * OnFadeEnd once.
 */
#include "boot/scene_fade.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace dawnforge {

void SceneFade::Start() {
    engine().SetTimeScale(1.0f);
    if (ThisSprite.color_alpha) ThisColor = ThisSprite.color_alpha();
    UseIt = false;
    if (ThisType == TYPE::FadeOut) AlphaFloat = 1.0f;
    if (ThisType == TYPE::FadeIn) AlphaFloat = 0.0f;
}

void SceneFade::Update() {
    const float dt = engine().deltaTime();
    if (ThisType == TYPE::FadeOut) AlphaFloat -= dt / TransTime;
    if (ThisType == TYPE::FadeIn) AlphaFloat += dt / TransTime;
    if (ThisSprite.set_alpha) ThisSprite.set_alpha(AlphaFloat);
    if (UseIt) return;
    const bool out_done = ThisType == TYPE::FadeOut && AlphaFloat <= kFadeEnd;
    const bool in_done = ThisType == TYPE::FadeIn && AlphaFloat >= 1.0f - kFadeEnd;
    if (!out_done && !in_done) return;
    LogDebug(out_done ? "페이드아웃 끝." : "페이드인 끝.");
    UseIt = true;
    // R3 matches neither fade branch, so the alpha stops moving while set_alpha still runs each
    // frame.
    ThisType = TYPE::R3;
    OnFadeEnd(in_done);
}

}  // namespace dawnforge
