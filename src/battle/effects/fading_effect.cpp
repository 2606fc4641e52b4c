/*
 * Swells and fades a sprite by its age, then destroys the object; the template function packs the
 * settings into a closure that can build many such objects.
 */
#include "battle/effects/fading_effect.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/sprite_renderer.h"

namespace dawnforge {

void FadingEffect::Update() {
    age += engine().deltaTime();
    // Clamped so that a long last frame cannot push alpha below zero; halfway through, the scale
    // is 1.25 and alpha 0.5.
    const float t = std::clamp(age / life, 0.0f, 1.0f);
    const float s = 1.0f + grow * t;
    transform().SetLocalScale({s, s, 1.0f});
    if (auto* r = object().GetComponent<SpriteRenderer>()) r->color = UiColor{}.WithAlpha(1.0f - t);
    if (age >= life) engine().Destroy(object());
}

Template FadingEffectTemplate(std::string sprite, float size, float life, int order) {
    return [sprite = std::move(sprite), size, life, order](GameObject& o) {
        o.SetName("FX");
        auto& r = o.AddComponent<SpriteRenderer>();
        r.spriteName = sprite;
        r.size = {size, size};
        r.sortingOrder = order;
        o.AddComponent<FadingEffect>().life = life;
    };
}

}  // namespace dawnforge
