#pragma once

#include <functional>

#include "platform/engine/component.h"

namespace dawnforge {

class Widget;

// A button: calls its handler when the pointer is pressed and released on its widget. Put
// it on an object that carries a widget (the visible part); it makes that widget take
// pointer events. While pressed the widget shrinks a little, as the house style wants.
class Button : public Component {
  public:
    std::function<void()> onClick;
    bool isEnabled = true;  // a disabled button ignores clicks but still covers what is below
    float pressedScale = 0.95f;

    Button();
    void Awake() override;
    void OnDisable() override;

  private:
    void OnPress(bool down);
    void OnClick();
    Widget* widget_ = nullptr;
    bool pressed_ = false;
};

}  // namespace dawnforge
