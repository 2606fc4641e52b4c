#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/ui_types.h"

namespace dawnforge {

class GameObject;
class UiAnimation;
class WorldText;
struct AnimationClip;

// The one-operation interface of number displays: "SetTextData" with an int.
class IText : public Component {
  public:
    IText();
    virtual void SetTextData(int GetNumber) = 0;
};

// A number drawn with one renderer per digit, units first. A renderer is an object whose
// Sprite shows Sprite[digit] by name, or whose Label or WorldText shows Sprite[digit] as text
// (our digit pictures are bold outlined glyphs, so the default names are the digits).
class Img_Text : public IText {
  public:
    std::vector<GameObject*> NumberRender;
    std::array<std::string, 10> Sprite{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

    // All hidden; under 7 digits the first (digits) renderers show the number, renderer k
    // the digit of 10^k; from 7 digits on every renderer shows 9 (999999).
    void SetTextData(int GetNumber) override;

  protected:
    void ShowDigit(size_t renderer, int digit, const UiColor* colour = nullptr);
    void HideAll();
};

// The critical display: centred by CRI_TEXT_POS, thousands with a K mark from 7 digits,
// all 9s from 10 digits.
class Img_Text_Cri : public Img_Text {
  public:
    GameObject* CRI_TEXT_POS = nullptr;
    GameObject* OB_K = nullptr;
    GameObject* OB_K_Deactive = nullptr;

    void SetTextData(int GetNumber) override;
};

// The two-digit timer: units and tens, the units red at 5 or less, and its animation.
class Img_Text_Timer : public Img_Text {
  public:
    UiAnimation* AniThis = nullptr;
    const AnimationClip* AniClip = nullptr;
    UiColor warning = UiColor::Hex(0xff4d4d);

    void SetTextData(int GetNumber) override;
};

// A number as world text.
class Text_Damage : public Component {
  public:
    WorldText* Label_Text = nullptr;

    Text_Damage();
    void SetDamage(int i);
};

// How many decimal digits a number has (1 for 0; the sign does not count).
int DecimalDigits(long long n);

}  // namespace dawnforge
