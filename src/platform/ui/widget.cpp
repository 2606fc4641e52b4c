/*
 * Works out where a widget lands on the canvas and turns panels and sprites into draw commands.
 * Layout climbs to the topmost widget and resolves each rectangle from its parent's on the way
 * back, and nothing is cached, so a changed offset or scale shows at the next call while the cost
 * grows with nesting. The Collect methods receive the finished rectangle and the combined alpha
 * from the caller and add at most one command each.
 */
#include "platform/ui/widget.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {

UiRect UiRect::Intersect(const UiRect& o) const {
    const float x0 = std::max(x, o.x);
    const float y0 = std::max(y, o.y);
    const float x1 = std::min(x + w, o.x + o.w);
    const float y1 = std::min(y + h, o.y + o.h);
    // Rectangles that do not meet give a zero size instead of a negative one: x 0..10 against
    // 20..25 yields x 20, width 0. Contains is then false for every point.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

namespace {

// The fraction of the parent (and of the widget) an anchor joins: 0 left/top, 1 right/bottom.
Vec2 AnchorPoint(Anchor a) {
    switch (a) {
        case Anchor::kTopLeft:
            return {0.0f, 0.0f};
        case Anchor::kTop:
            return {0.5f, 0.0f};
        case Anchor::kTopRight:
            return {1.0f, 0.0f};
        case Anchor::kLeft:
            return {0.0f, 0.5f};
        case Anchor::kCenter:
            return {0.5f, 0.5f};
        case Anchor::kRight:
            return {1.0f, 0.5f};
        case Anchor::kBottomLeft:
            return {0.0f, 1.0f};
        case Anchor::kBottom:
            return {0.5f, 1.0f};
        case Anchor::kBottomRight:
            return {1.0f, 1.0f};
        // Layout handles kStretch before asking for an anchor point, so this value does not affect
        // it.
        case Anchor::kStretch:
            return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}

}  // namespace

void Widget::Awake() {
    // Registration is what lets UiSystem find the tree this widget belongs to.
    engine().GetSystem<UiSystem>().Register(object());
}

Widget* Widget::parentWidget() const {
    // Plain objects in between are passed over. A disabled widget still counts as the parent, so
    // switching a container off does not move what is inside it.
    for (GameObject* o = object().transform().parent(); o; o = o->transform().parent()) {
        if (Widget* w = o->GetComponent<Widget>()) return w;
    }
    return nullptr;
}

bool Widget::visible() const {
    return enabled() && object().activeInHierarchy();
}

// The parent's final rectangle and scale, then this widget laid out in the parent's
// unscaled frame and mapped through the parent's scale about the parent's centre.
void Widget::Layout(UiRect& out, float& out_scale) const {
    // A widget with no widget above it is laid out against the whole canvas at scale 1.
    UiRect parent{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    float parent_scale = 1.0f;
    Vec2 shift;
    if (const Widget* p = parentWidget()) {
        p->Layout(parent, parent_scale);
        shift = p->childShift();
    }
    const Vec2 pc = parent.center();
    // Dividing by the scale recovers the parent's size before scaling: 400 wide at scale 2 is laid
    // out as 200, so offsets and sizes keep their own units.
    const float pw = parent.w / parent_scale;
    const float ph = parent.h / parent_scale;
    const UiRect unscaled{pc.x - pw * 0.5f, pc.y - ph * 0.5f, pw, ph};

    UiRect local;
    if (anchor == Anchor::kStretch) {
        // The margin is taken from both sides, so an offset of 10 in a parent 200 wide leaves 180;
        // size is not used.
        local = {unscaled.x + offset.x, unscaled.y + offset.y, unscaled.w - 2.0f * offset.x,
                 unscaled.h - 2.0f * offset.y};
    } else {
        const Vec2 f = AnchorPoint(anchor);
        // On the 720 by 1280 canvas, kBottomRight with size 100 by 50 and offset (-10, -20) puts
        // the corner at 720 - 10 - 100 = 610 and 1280 - 20 - 50 = 1210.
        local = {unscaled.x + f.x * unscaled.w + offset.x - f.x * size.x,
                 unscaled.y + f.y * unscaled.h + offset.y - f.y * size.y, size.x, size.y};
    }
    // Added before the scaling below, so the parent's shift is in unscaled units and moves its
    // children but not the parent itself.
    local.x += shift.x;
    local.y += shift.y;
    const Vec2 lc = local.center();
    // Only the centre is mapped through the parent's scale: at scale 2, a centre 30 right of the
    // parent's lands 60 right. The widget's own scale comes in afterwards, so it grows about its
    // own centre.
    const Vec2 c{pc.x + (lc.x - pc.x) * parent_scale, pc.y + (lc.y - pc.y) * parent_scale};
    out_scale = parent_scale * scale;
    const float w = local.w * out_scale;
    const float h = local.h * out_scale;
    out = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

UiRect Widget::rect() const {
    UiRect r;
    float s = 1.0f;
    Layout(r, s);
    return r;
}

float Widget::finalScale() const {
    UiRect r;
    float s = 1.0f;
    Layout(r, s);
    return s;
}

float Widget::finalAlpha() const {
    float a = alpha;
    // This multiplies in the alpha of every widget above, enabled or not.
    for (const Widget* p = parentWidget(); p; p = p->parentWidget()) a *= p->alpha;
    return a;
}

void Panel::Collect(UiDrawList& list, const UiRect& r, float a) const {
    if (style == Style::kNone) return;
    DrawCommand cmd;
    cmd.kind = DrawKind::kRect;
    cmd.rect = r;
    // The inherited scale, not the rectangle over `size`: a stretched panel ignores size.
    const float s = finalScale();
    cmd.radius = radius * s;
    switch (style) {
        case Style::kNone:
            return;
        case Style::kPanel:
            cmd.color = ui_palette::kPanel;
            cmd.border = ui_palette::kPanelBorder;
            cmd.border_width = 2.0f * s;
            break;
        case Style::kInset:
            cmd.color = ui_palette::kInset;
            break;
        case Style::kPrimary:
            cmd.color = ui_palette::kPrimaryTop;
            cmd.gradient = true;
            cmd.gradient_bottom = ui_palette::kPrimaryBottom;
            cmd.border = ui_palette::kOutline;
            cmd.border_width = 2.0f * s;
            break;
        case Style::kSecondary:
            cmd.color = ui_palette::kSecondary;
            cmd.border = ui_palette::kSecondaryBorder;
            cmd.border_width = 2.0f * s;
            break;
        case Style::kSolid:
            break;
        case Style::kBackdrop:
            cmd.color = ui_palette::kBackgroundTop;
            cmd.gradient = true;
            cmd.gradient_bottom = ui_palette::kBackgroundBottom;
            // Overrides the scaled radius set before the switch, so a backdrop keeps square
            // corners.
            cmd.radius = 0.0f;
            break;
    }
    // The tint multiplies the style's colours; kSolid is the tint alone.
    cmd.color = style == Style::kSolid ? color : cmd.color * color;
    cmd.gradient_bottom = cmd.gradient_bottom * color;
    cmd.color.a *= a;
    // Both ends of the gradient share one alpha so that they fade together. The border takes the
    // inherited alpha but not the tint.
    cmd.gradient_bottom.a = cmd.color.a;
    cmd.border.a *= a;
    list.commands.push_back(cmd);
}

void Sprite::Collect(UiDrawList& list, const UiRect& r, float a) const {
    if (spriteName.empty() || fillAmount <= 0.0f) return;
    DrawCommand cmd;
    cmd.kind = DrawKind::kSprite;
    cmd.rect = r;
    cmd.color = color;
    cmd.color.a *= a;
    cmd.sprite = spriteName;
    // Values above 1 are drawn as full; zero and below have already returned without a command.
    cmd.fill = std::min(1.0f, fillAmount);
    cmd.fill_direction = fillDirection;
    cmd.flip_x = flipX;
    cmd.flip_y = flipY;
    cmd.preserve_aspect = preserveAspect;
    cmd.rotation = rotation;
    list.commands.push_back(cmd);
}

}  // namespace dawnforge
