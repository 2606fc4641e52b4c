/*
 * Turns pointer positions, drags and steps into bounded values, and draws them as rounded
 * rectangles. Slider and Joystick read the pointer's absolute position on a press and on each
 * drag, while ScrollView adds up drag deltas. The Collect methods append commands from back to
 * front, so a knob lies over its track.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {

namespace {

DrawCommand RoundRect(const UiRect& r, UiColor c, float radius) {
    DrawCommand cmd;
    cmd.kind = DrawKind::kRect;
    cmd.rect = r;
    cmd.color = c;
    cmd.radius = radius;
    return cmd;
}

}  // namespace

Slider::Slider() {
    OnMessage<&Slider::OnPress>("OnPress");
}

void Slider::Awake() {
    Widget::Awake();
    raycastTarget = true;
}

void Slider::SetValue(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
}

void Slider::StepBy(int steps) {
    // On a grid of whole steps from 0, so the ends are met exactly after a drag too.
    const float at = std::round(value_ / step);
    // With step 0.05, a value of 0.52 rounds to grid position 10, so one step up gives 0.55 and
    // one down 0.45. The step must not be zero, as it is a divisor.
    const float v = std::clamp((at + static_cast<float>(steps)) * step, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    if (onChange) onChange(value_);
}

void Slider::OnPress(bool down) {
    if (down) FollowPointer();
}

// The delta is ignored: reading the pointer afresh keeps the knob under it even after it has run
// past an end.
bool Slider::Drag(Vec2) {
    FollowPointer();
    return true;
}

void Slider::FollowPointer() {
    const UiRect r = rect();
    if (r.w <= 0.0f) return;
    const float v =
        std::clamp((engine().GetSystem<UiSystem>().pointer().x - r.x) / r.w, 0.0f, 1.0f);
    // Dragging on beyond an end keeps giving the same clamped value, so onChange is not called
    // again.
    if (v == value_) return;
    value_ = v;
    if (onChange) onChange(value_);
}

void Slider::Collect(UiDrawList& list, const UiRect& r, float a) const {
    const float track_h = r.h * 0.35f;
    const UiRect track{r.x, r.y + (r.h - track_h) * 0.5f, r.w, track_h};
    list.commands.push_back(
        RoundRect(track, (ui_palette::kInset * color).WithAlpha(a), track_h * 0.5f));
    UiRect fill = track;
    fill.w = track.w * value_;
    if (fill.w > 0.0f) {
        list.commands.push_back(RoundRect(fill, (fillColor * color).WithAlpha(a), track_h * 0.5f));
    }
    // The knob is as wide as the slider is high and centred on the value, so at 0 and 1 half of it
    // extends past the rectangle.
    const float knob = r.h;
    DrawCommand k = RoundRect({r.x + r.w * value_ - knob * 0.5f, r.y, knob, knob},
                              ui_palette::kText.WithAlpha(a), knob * 0.5f);
    k.border = ui_palette::kOutline.WithAlpha(a);
    k.border_width = 3.0f;
    list.commands.push_back(k);
}

void ProgressBar::Collect(UiDrawList& list, const UiRect& r, float a) const {
    list.commands.push_back(RoundRect(r, (backColor * color).WithAlpha(a * backColor.a), radius));
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (v <= 0.0f) return;
    UiRect fill = r;
    fill.w = r.w * v;
    // The radius is capped at half the fill's width: a fill 10 wide with radius 8 is drawn with 5.
    list.commands.push_back(RoundRect(fill, (fillColor * color).WithAlpha(a * fillColor.a),
                                      std::min(radius, fill.w * 0.5f)));
}

float ScrollView::maxScroll() const {
    // In the view's own (unscaled) pixels, like the scroll itself.
    const UiRect self = rect();
    // The floor keeps the divisions below finite when the widget is scaled to zero.
    const float s = std::max(1e-6f, finalScale());
    float length = contentLength;
    if (length <= 0.0f) {
        // The far edge of the children, measured without the current scroll.
        for (GameObject* child : object().transform().children()) {
            const Widget* w = child->GetComponent<Widget>();
            if (!w || !child->activeSelf()) continue;
            const UiRect cr = w->rect();
            const float end = vertical ? cr.y + cr.h - self.y : cr.x + cr.w - self.x;
            // Children are already shifted by the scroll, so it is added back. At scale 2, with
            // the view at y 100 and 400 high, a child ending at 900 under scroll 50 gives 800 / 2
            // + 50 = 450, and a maximum scroll of 450 - 200 = 250.
            length = std::max(length, end / s + scroll_);
        }
    }
    return std::max(0.0f, length - (vertical ? self.h : self.w) / s);
}

void ScrollView::SetScroll(float pixels) {
    scroll_ = std::clamp(pixels, 0.0f, maxScroll());
}

bool ScrollView::Drag(Vec2 delta) {
    // Subtracted because childShift moves the children by minus the scroll: dragging up raises the
    // scroll and the content follows the pointer.
    SetScroll(scroll_ - (vertical ? delta.y : delta.x));
    return true;
}

Joystick::Joystick() {
    OnMessage<&Joystick::OnPress>("OnPress");
}

void Joystick::Awake() {
    Widget::Awake();
    raycastTarget = true;
}

void Joystick::OnDisable() {
    // Otherwise a stick disabled while held would go on returning its last knob position instead
    // of the keyboard axis.
    held_ = false;
    knob_ = 0.0f;
}

float Joystick::Horizontal() const {
    if (held_) return knob_;
    return engine().GetSystem<InputState>().axis();
}

void Joystick::OnPress(bool down) {
    held_ = down;
    if (down) {
        FollowPointer();
    } else {
        knob_ = 0.0f;
    }
}

bool Joystick::Drag(Vec2) {
    // After OnDisable has let go of the stick, the rest of that drag moves nothing until a new
    // press.
    if (held_) FollowPointer();
    return true;
}

void Joystick::FollowPointer() {
    const UiRect r = rect();
    // The knob's centre can move half the width the knob leaves free: 320 wide with a 120 knob at
    // scale 1 gives 100, so a pointer 50 right of centre reads 0.5. The minimum of 1 avoids a zero
    // or negative divisor when the knob fills the base.
    const float travel = std::max(1.0f, (r.w - knobSize * finalScale()) * 0.5f);
    knob_ = std::clamp((engine().GetSystem<UiSystem>().pointer().x - r.center().x) / travel, -1.0f,
                       1.0f);
}

void Joystick::Collect(UiDrawList& list, const UiRect& r, float a) const {
    DrawCommand base = RoundRect(r, (ui_palette::kInset * color).WithAlpha(0.75f * a), r.h * 0.5f);
    base.border = ui_palette::kPanelBorder.WithAlpha(a);
    base.border_width = 2.0f;
    list.commands.push_back(base);
    const float k = knobSize * finalScale();
    const float travel = (r.w - k) * 0.5f;
    // Taken from Horizontal rather than knob_, so the drawn knob also follows the keyboard while
    // the stick is not held.
    const float v = Horizontal();
    DrawCommand knob =
        RoundRect({r.center().x + v * travel - k * 0.5f, r.center().y - k * 0.5f, k, k},
                  (ui_palette::kSecondary * color).WithAlpha(a), k * 0.5f);
    knob.gradient = true;
    knob.gradient_bottom = (ui_palette::kSecondaryBorder * color).WithAlpha(a);
    knob.border = ui_palette::kText.WithAlpha(a);
    knob.border_width = 3.0f;
    list.commands.push_back(knob);
}

}  // namespace dawnforge
