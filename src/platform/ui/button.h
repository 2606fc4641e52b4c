#pragma once

#include <functional>

#include "platform/engine/component.h"

namespace dawnforge {

class Widget;

// A button: calls its handler when the pointer is pressed and released on its widget. Put
// it on an object that carries a widget (the visible part); it makes that widget take
// pointer events. The press feedback is PressScale, which the builder adds.
class Button : public Component {
  public:
    std::function<void()> onClick;
    bool isEnabled = true;  // a disabled button ignores clicks but still covers what is below

    Button();
    void Awake() override;

  private:
    void OnClick();
};

// While pressed, the widget shrinks a little, as the house style wants for every button.
class PressScale : public Component {
  public:
    float pressedScale = 0.95f;

    PressScale();
    void Awake() override;
    void OnDisable() override;

  private:
    void OnPress(bool down);
    Widget* widget_ = nullptr;
    bool pressed_ = false;
};

}  // namespace dawnforge
