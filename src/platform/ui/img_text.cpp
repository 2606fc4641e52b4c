/*
 * Numbers are shown here one decimal digit per renderer, or as a single world text. Each
 * SetTextData hides every renderer, counts the digits, then has ShowDigit reactivate those it
 * needs, so a shorter number leaves no stale digits. The variants differ in how they treat large
 * values, colour, position and animation.
 */
#include "platform/ui/img_text.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"

namespace dawnforge {

// Negating in unsigned arithmetic keeps the most negative value defined. For -1205 the loop sees
// 1205, 120, 12, 1 and returns 4; 0 returns 1.
int DecimalDigits(long long n) {
    unsigned long long v = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    int d = 1;
    while (v >= 10) {
        v /= 10;
        ++d;
    }
    return d;
}

namespace {

// Drops `power` low digits and takes the next: 1205 with power 2 becomes 12, giving 2. Powers
// beyond the number give 0.
int DigitOf(long long n, int power) {
    unsigned long long v = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    for (int i = 0; i < power; ++i) v /= 10;
    return static_cast<int>(v % 10);
}

}  // namespace

IText::IText() {
    OnMessage<&IText::SetTextData>("SetTextData");
}

void Img_Text::HideAll() {
    for (GameObject* r : NumberRender) {
        if (r) r->SetActive(false);
    }
}

void Img_Text::ShowDigit(size_t renderer, int digit, const UiColor* colour) {
    // More digits than renderers: the extra digits have nowhere to go.
    if (renderer >= NumberRender.size() || !NumberRender[renderer]) return;
    GameObject& r = *NumberRender[renderer];
    r.SetActive(true);
    // The clamp keeps the index inside the ten names.
    const std::string& name = Sprite[static_cast<size_t>(std::clamp(digit, 0, 9))];
    // Qualified because the member array Sprite hides the class of that name. A null colour leaves
    // the component's present colour alone.
    if (auto* s = r.GetComponent<dawnforge::Sprite>()) {
        s->spriteName = name;
        if (colour) s->color = *colour;
    }
    if (auto* l = r.GetComponent<Label>()) {
        l->SetText(name);
        if (colour) l->color = *colour;
    }
    if (auto* t = r.GetComponent<WorldText>()) {
        t->text = name;
        if (colour) t->color = *colour;
    }
}

void Img_Text::SetTextData(int GetNumber) {
    HideAll();
    const int digits = DecimalDigits(GetNumber);
    if (digits < 7) {
        for (int k = 0; k < digits && k < 6; ++k) ShowDigit(static_cast<size_t>(k), DigitOf(GetNumber, k));
        return;
    }
    for (size_t k = 0; k < NumberRender.size(); ++k) ShowDigit(k, 9);
}

void Img_Text_Cri::SetTextData(int GetNumber) {
    HideAll();
    const int digits = DecimalDigits(GetNumber);
    bool thousands = false;
    int shown = 0;
    if (digits < 7) {
        for (int k = 0; k < digits && k < 6; ++k) ShowDigit(static_cast<size_t>(k), DigitOf(GetNumber, k));
        shown = digits;
    } else if (digits <= 9) {
        thousands = true;
        // The last three digits are cut off, not rounded: 1999999 has 7 digits, so 4 are shown,
        // 1999, with the K mark.
        shown = digits - 3;
        for (int k = 0; k < shown; ++k) ShowDigit(static_cast<size_t>(k), DigitOf(GetNumber, k + 3));
    } else {
        for (size_t k = 0; k < NumberRender.size(); ++k) ShowDigit(k, 9);
        shown = static_cast<int>(NumberRender.size());
    }
    if (OB_K) OB_K->SetActive(thousands);
    if (OB_K_Deactive) OB_K_Deactive->SetActive(!thousands);
    if (CRI_TEXT_POS) {
        Vec3 p = CRI_TEXT_POS->transform().localPosition();
        // Two digits sit at x = 0 and each further digit moves it by -0.03: four give -0.06, one
        // gives +0.03.
        p.x = static_cast<float>(shown - 2) * -0.03f;
        CRI_TEXT_POS->transform().SetLocalPosition(p);
    }
}

void Img_Text_Timer::SetTextData(int GetNumber) {
    HideAll();
    const int digits = DecimalDigits(GetNumber);
    const size_t count = std::min(static_cast<size_t>(digits), NumberRender.size());
    const UiColor white{1, 1, 1, 1};
    for (size_t k = 0; k < count; ++k) {
        // Tests the whole number, so 5 has a red units digit and 15 a white one. White is passed
        // explicitly because a renderer keeps the red from an earlier call.
        const bool red = k == 0 && GetNumber <= 5;
        ShowDigit(k, DigitOf(GetNumber, static_cast<int>(k)), red ? &warning : &white);
    }
    // Runs on each update, and needs both the player and the clip to be set.
    if (AniThis && AniClip) AniThis->Play(*AniClip);
}

Text_Damage::Text_Damage() { OnMessage<&Text_Damage::SetDamage>("SetDamage"); }

void Text_Damage::SetDamage(int i) {
    // Looked up on first use and kept; a text assigned beforehand takes precedence.
    if (!Label_Text) Label_Text = object().GetComponent<WorldText>();
    if (Label_Text) Label_Text->text = std::to_string(i);
}

}  // namespace dawnforge
