#include "boot/next_scene_alpha.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace dawnforge {

void NextScene_Alpha::Start() {
    engine().SetTimeScale(1.0f);
    if (ThisSprite.color_alpha) ThisColor = ThisSprite.color_alpha();
    UseIt = false;
    if (ThisType == TYPE::FadeOut) AlphaFloat = 1.0f;
    if (ThisType == TYPE::FadeIn) AlphaFloat = 0.0f;
}

void NextScene_Alpha::Update() {
    const float dt = engine().deltaTime();
    if (ThisType == TYPE::FadeOut) AlphaFloat -= dt / TransTime;
    if (ThisType == TYPE::FadeIn) AlphaFloat += dt / TransTime;
    if (ThisSprite.set_alpha) ThisSprite.set_alpha(AlphaFloat);
    if (UseIt) return;
    if (ThisType == TYPE::FadeIn && AlphaFloat >= 1.0f - kFadeEnd) {
        LogDebug("페이드인 끝.");
        UseIt = true;
        ThisType = TYPE::R3;
        engine().LoadScene(NextScne);
    } else if (ThisType == TYPE::FadeOut && AlphaFloat <= kFadeEnd) {
        LogDebug("페이드아웃 끝.");
        UseIt = true;
        ThisType = TYPE::R3;
        After(WaitTime, [this] { engine().LoadScene(NextScne); });
    }
}

}  // namespace dawnforge
