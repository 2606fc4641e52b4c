#pragma once

#include <functional>

#include "platform/ui/widget.h"

namespace dawnforge {

// A horizontal slider, value 0..1: press or drag to set it, or step it from the focus ring.
// onChange runs for changes made by the player, not for SetValue.
class Slider : public Widget {
  public:
    std::function<void(float)> onChange;
    UiColor fillColor = ui_palette::kPositive;

    Slider();
    void Awake() override;
    float value() const { return value_; }
    void SetValue(float v);
    // The keys' and the pad's move: `steps` of `step` each, reported through onChange.
    void StepBy(int steps);
    float step = 0.05f;

    void Collect(UiDrawList& list, const UiRect& r, float opacity) const override;
    bool Drag(Vec2 delta) override;

  private:
    void OnPress(bool down);
    void FollowPointer();
    float value_ = 1.0f;
};

// A bar that shows a fraction 0..1 (loading, health, experience).
class ProgressBar : public Widget {
  public:
    float value = 0.0f;
    UiColor fillColor = ui_palette::kPositive;
    UiColor backColor = ui_palette::kInset;
    float radius = 8.0f;

    void Collect(UiDrawList& list, const UiRect& r, float opacity) const override;
};

// A clipped window over content taller (or wider) than itself, scrolled by dragging it or
// anything inside it, or by the mouse wheel.
class ScrollView : public Widget {
  public:
    bool vertical = true;
    // The content's extent along the scroll axis; 0 measures the children.
    float contentLength = 0.0f;

    ScrollView() {
        clipChildren = true;
        raycastTarget = true;
    }
    float scroll() const { return scroll_; }  // pixels scrolled, 0 at the start
    void SetScroll(float pixels);
    float maxScroll() const;
    bool Drag(Vec2 delta) override;

  protected:
    Vec2 childShift() const override {
        return vertical ? Vec2{0.0f, -scroll_} : Vec2{-scroll_, 0.0f};
    }

  private:
    float scroll_ = 0.0f;
};

// The on-screen stick: a horizontal knob, -1 (left) .. 1 (right), held by the pointer and
// back at 0 on release. The keyboard stick (InputState) counts while it is not held.
class Joystick : public Widget {
  public:
    float knobSize = 120.0f;

    Joystick();
    void Awake() override;
    void OnDisable() override;
    // The value the hero follows.
    float Horizontal() const;
    bool held() const { return held_; }

    void Collect(UiDrawList& list, const UiRect& r, float opacity) const override;
    bool Drag(Vec2 delta) override;

  private:
    void OnPress(bool down);
    void FollowPointer();
    float knob_ = 0.0f;
    bool held_ = false;
};

}  // namespace dawnforge
