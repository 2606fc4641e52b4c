#pragma once

#include <string>

#include "boot/next_scene_alpha_main.h"
#include "platform/engine/component.h"

namespace dawnforge {

// The general fade between two scenes. A fade-in that reaches opaque loads the next scene
// at once; a fade-out that reaches clear waits first.
class NextScene_Alpha : public Component {
  public:
    using TYPE = NextScene_Alpha_Main::TYPE;

    // Scene settings; the scene that uses the fade sets every one.
    FadeSprite ThisSprite;
    float TransTime = 1.0f;
    float WaitTime = 0.0f;
    std::string NextScne;
    TYPE ThisType = TYPE::FadeOut;

    void Start() override;
    void Update() override;

    float alpha() const { return AlphaFloat; }
    bool finished() const { return UseIt; }

  private:
    float ThisColor = 1.0f;
    float AlphaFloat = 1.0f;
    bool UseIt = false;
};

}  // namespace dawnforge
