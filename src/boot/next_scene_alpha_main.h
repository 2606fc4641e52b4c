#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

class PreferenceStore;

// The full-screen sprite a fade drives. The scene builder points it at a widget; headless
// it stays empty and the fade only keeps AlphaFloat.
struct FadeSprite {
    std::function<float()> color_alpha;    // the sprite's colour (its opacity) at start
    std::function<void(float)> set_alpha;  // written every frame
};

// Float steps of frame seconds / fade time leave a residue of a few millionths where the
// exact sum reaches the end; the fade counts as done within it, on the frame it should.
inline constexpr float kFadeEnd = 1e-5f;

// The start-up fade: from opaque to clear (or back), a wait, then the consent scene or,
// once consent has been given, the promotion splash.
class NextScene_Alpha_Main : public Component {
  public:
    enum class TYPE { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };

    FadeSprite ThisSprite;
    float TransTime = 2.5f;
    float WaitTime = 1.5f;
    std::string NextScne = "GDPR_DAWNFORGE";
    std::string NextScne_Agreed = "1_AD";
    TYPE ThisType = TYPE::FadeOut;
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    void Awake() override;
    void Start() override;
    void Update() override;

    void toscene_go();

    float alpha() const { return AlphaFloat; }
    bool finished() const { return UseIt; }

  private:
    float ThisColor = 1.0f;
    float AlphaFloat = 1.0f;
    bool UseIt = false;
};

}  // namespace dawnforge
