#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace dawnforge {

// A short effect picture that swells a little and fades, then goes.
class FadingEffect : public Component {
  public:
    float life = 0.35f;
    float grow = 0.5f;
    float age = 0.0f;

    void Update() override;
};

// An effect template drawing `sprite` at `size` for `life` seconds.
Template FadingEffectTemplate(std::string sprite, float size, float life, int order = 20);

}  // namespace dawnforge
