#include "boot/next_scene_alpha_main.h"

#include "services/session/game_services.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

void NextScene_Alpha_Main::Awake() {
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void NextScene_Alpha_Main::Start() {
    engine().SetTimeScale(1.0f);
    if (ThisSprite.color_alpha) ThisColor = ThisSprite.color_alpha();
    UseIt = false;
    if (ThisType == TYPE::FadeOut) AlphaFloat = 1.0f;
    if (ThisType == TYPE::FadeIn) AlphaFloat = 0.0f;
}

void NextScene_Alpha_Main::Update() {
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
    ThisType = TYPE::R3;
    After(WaitTime, [this] { toscene_go(); });
}

void NextScene_Alpha_Main::toscene_go() {
    const bool agreed = Prefs != nullptr && Prefs->GetInt("GDPR_COUNTY_AGREE") != 0;
    engine().LoadScene(agreed ? NextScne_Agreed : NextScne);
}

}  // namespace dawnforge
