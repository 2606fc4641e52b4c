/*
 * Turns a hero number into an animation set and a sprite name, for the figure component and for
 * free callers. Each route ends in the same bounds-checked lookup and differs only in how it finds
 * the EffectManager: through an engine's services or through the static instance.
 */
#include "services/effects/hero_figure.h"

#include "persistence/record_service.h"
#include "platform/engine/singleton.h"
#include "platform/ui/widget.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

namespace {

int AnimationSetOf(const EffectManager* fx, int hero) {
    // The sign test precedes the cast, which would turn a negative number into a huge index. With
    // Hero_Ani holding {4, 7}, hero 1 gives 7, while 2 and -1 come back unchanged.
    if (fx != nullptr && hero >= 0 && static_cast<size_t>(hero) < fx->Hero_Ani.size()) {
        return fx->Hero_Ani[static_cast<size_t>(hero)];
    }
    return hero;
}

}  // namespace

int HeroAnimationSet(const Engine& engine, int hero) {
    return AnimationSetOf(engine.Service<EffectManager>(), hero);
}

std::string HeroFigureName(const Engine& engine, int hero) {
    return "hero_" + std::to_string(HeroAnimationSet(engine, hero));
}

int HeroAnimationSet(int hero) {
    return AnimationSetOf(EffectManager::instance, hero);
}

std::string HeroFigureName(int hero) {
    return "hero_" + std::to_string(HeroAnimationSet(hero));
}

HeroFigure::HeroFigure() {
    OnMessage<&HeroFigure::SetChar>("SetChar");
}

void HeroFigure::Start() {
    const RecordService* data = engine().EnsureService<RecordService>();
    SetChar(data != nullptr ? data->gameData.Equiped_Char : 0);
}

void HeroFigure::SetChar(int charnum) {
    Shown = charnum;
    if (Figure == nullptr) Figure = object().GetComponent<Sprite>();
    if (Figure != nullptr) {
        Figure->SetSprite("hero_" +
                          std::to_string(AnimationSetOf(Service<EffectManager>(), charnum)));
    }
}

}  // namespace dawnforge
