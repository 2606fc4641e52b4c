#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

// The full-screen sprite a fade drives. The scene builder points it at a widget; headless
// it stays empty and the fade only keeps AlphaFloat.
struct FadeSprite {
    std::function<float()> color_alpha;    // the sprite's colour (its opacity) at start
    std::function<void(float)> set_alpha;  // written every frame
};

// Float steps of frame seconds / fade time leave a residue of a few millionths where the
// exact sum reaches the end; the fade counts as done within it, on the frame it should.
inline constexpr float kFadeEnd = 1e-5f;

// The fade both scene fades run: from opaque to clear (or back) in TransTime seconds,
// written to the sprite every frame; at the end fading stops and the fade's own next step
// runs once.
class SceneFade : public Component {
  public:
    enum class FadeDirection { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };

    FadeSprite ThisSprite;
    float TransTime = 1.0f;
    float WaitTime = 0.0f;
    std::string NextScne;
    FadeDirection ThisType = FadeDirection::FadeOut;

    void Start() override;
    void Update() override;

    float alpha() const { return AlphaFloat; }
    bool finished() const { return UseIt; }

  protected:
    // Once, on the frame the fade reaches its end; `faded_in` when it went to opaque.
    virtual void OnFadeEnd(bool faded_in) = 0;

  private:
    float ThisColor = 1.0f;
    float AlphaFloat = 1.0f;
    bool UseIt = false;
};

}  // namespace dawnforge
