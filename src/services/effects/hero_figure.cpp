#include "services/effects/hero_figure.h"

#include "persistence/record_service.h"
#include "platform/engine/singleton.h"
#include "platform/ui/widget.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

int HeroAnimationSet(int hero) {
    if (const EffectManager* fx = EffectManager::instance) {
        if (hero >= 0 && static_cast<size_t>(hero) < fx->Hero_Ani.size()) {
            return fx->Hero_Ani[static_cast<size_t>(hero)];
        }
    }
    return hero;
}

std::string HeroFigureName(int hero) {
    return "hero_" + std::to_string(HeroAnimationSet(hero));
}

HeroFigure::HeroFigure() {
    OnMessage<&HeroFigure::SetChar>("SetChar");
}

void HeroFigure::Start() {
    const RecordService* data = Singleton<RecordService>::Instance(engine());
    SetChar(data != nullptr ? data->gameData.Equiped_Char : 0);
}

void HeroFigure::SetChar(int charnum) {
    Shown = charnum;
    if (Figure == nullptr) Figure = object().GetComponent<Sprite>();
    if (Figure != nullptr) Figure->SetSprite(HeroFigureName(charnum));
}

}  // namespace dawnforge
