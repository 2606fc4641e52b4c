/*
 * Moves the opacity by frame time over TransTime and hands control to OnFadeEnd on the frame that
 * reaches the end.
 */
#include "boot/scene_fade/scene_fade.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace dawnforge {

void SceneFade::Start() {
    engine().SetTimeScale(1.0f);
    if (ThisSprite.color_alpha) ThisColor = ThisSprite.color_alpha();
    UseIt = false;
    if (ThisType == FadeDirection::FadeOut) AlphaFloat = 1.0f;
    if (ThisType == FadeDirection::FadeIn) AlphaFloat = 0.0f;
}

void SceneFade::Update() {
    const float dt = engine().deltaTime();
    // With TransTime 2.5, a 0.05 s frame moves 0.02.
    if (ThisType == FadeDirection::FadeOut) AlphaFloat -= dt / TransTime;
    if (ThisType == FadeDirection::FadeIn) AlphaFloat += dt / TransTime;
    if (ThisSprite.set_alpha) ThisSprite.set_alpha(AlphaFloat);
    if (UseIt) return;
    const bool out_done = ThisType == FadeDirection::FadeOut && AlphaFloat <= kFadeEnd;
    const bool in_done = ThisType == FadeDirection::FadeIn && AlphaFloat >= 1.0f - kFadeEnd;
    if (!out_done && !in_done) return;
    LogDebug(out_done ? "페이드아웃 끝." : "페이드인 끝.");
    UseIt = true;
    // R3 matches neither direction, so later frames leave AlphaFloat as it is while still writing
    // it to the sprite.
    ThisType = FadeDirection::R3;
    OnFadeEnd(in_done);
}

}  // namespace dawnforge
