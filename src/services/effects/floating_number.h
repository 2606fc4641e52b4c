#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vec.h"
#include "platform/ui/ui_types.h"
#include "services/effects/number_display.h"

namespace dawnforge {

// A damage or heal number in the world: it pops up quickly, drifts on kRise units, holds
// full for half its life and fades out, then goes. Shown by the world text on its object.
class FloatingNumber : public Component, public NumberDisplay {
  public:
    static constexpr float kLife = 0.8f;
    static constexpr float kRise = 0.25f;
    std::string prefix;  // "+" on heals
    UiColor colour;
    float age = 0.0f;

    FloatingNumber() { OnMessage<&FloatingNumber::SetTextData>("SetTextData"); }
    void SetTextData(int GetNumber) override;
    void Start() override;
    void Update() override;

  private:
    Vec3 start_;
};

// A number template in `colour` at `font_size`. The number appears a little above the
// position it is made at, spread sideways a little, so a flurry of hits does not print on
// one spot.
Template FloatingNumberTemplate(UiColor colour, int font_size, std::string prefix = {});

}  // namespace dawnforge
