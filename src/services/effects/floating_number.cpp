/*
 * Makes a number that rises and fades above a spot in the world. The template offsets the object,
 * then adds the text and the component that drives it. Start takes that offset position as the
 * base, and each Update derives height and alpha from age alone, so nothing accumulates but the
 * age.
 */
#include "services/effects/floating_number.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/sprite_renderer.h"

namespace dawnforge {

namespace {

constexpr float kLift = 0.18f;
constexpr float kSpread = 0.04f;

// Full for the first half of the life, then out.
float Fade(float age, float life) {
    const float t = std::clamp(age / life, 0.0f, 1.0f);
    // With a life of 0.8, age 0.6 gives t = 0.75 and an alpha of 1 - 0.25 * 2 = 0.5.
    return t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
}

}  // namespace

void FloatingNumber::SetTextData(int GetNumber) {
    if (auto* t = object().GetComponent<WorldText>()) t->text = prefix + std::to_string(GetNumber);
}

void FloatingNumber::Start() {
    start_ = transform().position();
}

void FloatingNumber::Update() {
    age += engine().deltaTime();
    // The clamp stops the rise at kRise on a long last frame; at t = 0.5 it is already 0.25 * 0.75
    // = 0.1875.
    const float t = std::clamp(age / kLife, 0.0f, 1.0f);
    // Eases out: a quick pop, then a slow drift.
    const float rise = kRise * (1.0f - (1.0f - t) * (1.0f - t));
    transform().SetPosition(start_ + Vec3{0.0f, rise, 0.0f});
    if (auto* text = object().GetComponent<WorldText>()) {
        text->color = colour.WithAlpha(Fade(age, kLife));
    }
    if (age >= kLife && !object().isDestroying()) engine().Destroy(object());
}

Template FloatingNumberTemplate(UiColor colour, int font_size, std::string prefix) {
    return [colour, font_size, prefix = std::move(prefix)](GameObject& root) {
        root.SetName("Text_Damage");
        const float spread = root.engine().random().Range(-kSpread, kSpread);
        root.transform().SetPosition(root.transform().position() + Vec3{spread, kLift, 0.0f});
        WorldText& text = root.AddComponent<WorldText>();
        text.fontSize = font_size;
        text.color = colour;
        FloatingNumber& number = root.AddComponent<FloatingNumber>();
        number.colour = colour;
        number.prefix = prefix;
    };
}

}  // namespace dawnforge
