/*
 * Reacts to pointer messages on a widget's object by running a callback, shrinking the widget or
 * sending an integer message. The constructors bind handlers to message names, and the handlers
 * act only while their component is enabled. Awake prepares the widget: the two button types make
 * it a raycast target, and PressScale keeps a pointer to it for scaling.
 */
#include "platform/ui/button.h"

#include "platform/engine/engine.h"
#include "platform/ui/int_message_button.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace dawnforge {

Button::Button() {
    OnMessage<&Button::OnClick>("OnClick");
}

void Button::Awake() {
    if (Widget* w = object().GetComponent<Widget>()) w->raycastTarget = true;
}

void Button::OnClick() {
    if (!enabled() || !isEnabled || !onClick) return;
    // The handler may destroy this button (a pop-up closing itself): copy it first.
    auto handler = onClick;
    handler();
}

PressScale::PressScale() {
    OnMessage<&PressScale::OnPress>("OnPress");
}

void PressScale::Awake() {
    widget_ = object().GetComponent<Widget>();
}

void PressScale::OnDisable() {
    // Undoes a shrink still in effect; clearing pressed_ then makes a late release a no-op, so the
    // scale is not divided twice.
    if (pressed_ && widget_) widget_->scale /= pressedScale;
    pressed_ = false;
}

void PressScale::OnPress(bool down) {
    // A repeated press or release changes nothing, so the factor cannot build up (0.95, then
    // 0.9025).
    if (!enabled() || !widget_ || down == pressed_) return;
    pressed_ = down;
    if (down) {
        widget_->scale *= pressedScale;
    } else {
        widget_->scale /= pressedScale;
    }
}

IntMessageButton::IntMessageButton() {
    OnMessage<&IntMessageButton::OnHover>("OnHover");
    OnMessage<&IntMessageButton::OnSelect>("OnSelect");
    OnMessage<&IntMessageButton::OnPress>("OnPress");
    OnMessage<&IntMessageButton::OnClick>("OnClick");
    OnMessage<&IntMessageButton::OnDoubleClick>("OnDoubleClick");
}

void IntMessageButton::Awake() {
    if (Widget* w = object().GetComponent<Widget>()) w->raycastTarget = true;
}

void IntMessageButton::Start() {
    mStarted = true;
}

void IntMessageButton::OnEnable() {
    // Skipped until Start has run; later enables pass on the current hover state as if it had just
    // changed.
    if (mStarted) OnHover(engine().GetSystem<UiSystem>().IsHovered(object()));
}

void IntMessageButton::OnHover(bool over) {
    if (!enabled()) return;
    if ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut)) {
        Send();
    }
}

void IntMessageButton::OnPress(bool down) {
    if (!enabled()) return;
    if ((down && trigger == Trigger::OnPress) || (!down && trigger == Trigger::OnRelease)) Send();
}

void IntMessageButton::OnClick() {
    if (enabled() && trigger == Trigger::OnClick) Send();
}

void IntMessageButton::OnDoubleClick() {
    if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}

void IntMessageButton::Send() {
    if (functionName.empty()) return;
    if (!target) target = object().ref();
    GameObject* to = target.get();
    if (!to) return;
    if (!includeChildren) {
        to->SendMessage(functionName, num);
        return;
    }
    // Collect first: a receiver may change the tree.
    std::vector<ObjectRef> all;
    // Children are pushed in reverse so the first is popped first: a parent with children A and B
    // is visited parent, A, A's subtree, B.
    std::vector<GameObject*> stack{to};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        all.push_back(o->ref());
        const auto& kids = o->transform().children();
        stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
    // Copied because a receiver may change or destroy this button during the loop.
    const std::string name = functionName;
    const int value = num;
    for (const ObjectRef& r : all) {
        if (GameObject* o = r.get()) o->SendMessage(name, value);
    }
}

}  // namespace dawnforge
