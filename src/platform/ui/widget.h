#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_types.h"

namespace dawnforge {

// The base of every widget: a rectangle on the 720 x 1280 canvas placed by an anchor in its
// parent widget's rectangle, a tint, an alpha that multiplies down the tree, and a scale that
// children inherit (the press effect, pop-up scale-ins). Widgets are components: a widget's
// object is shown and hidden with SetActive, and its name path from the scene root is how
// tests and scenarios find it.
class Widget : public Component {
  public:
    Anchor anchor = Anchor::kCenter;
    Vec2 offset;  // canvas pixels from the anchor point, y down
    Vec2 size{100.0f, 100.0f};
    UiColor color;               // tint; its alpha is separate from `alpha`
    float alpha = 1.0f;          // this widget's opacity; children multiply by it
    float scale = 1.0f;          // about the centre, inherited by children
    int depth = 0;               // drawing order among siblings (higher on top)
    bool raycastTarget = false;  // takes pointer events (buttons, sliders, blockers)
    bool clipChildren = false;   // children are cut to this rectangle (scroll views)

    void Awake() override;

    // Where the widget is on the canvas now, its parents' layout and scale included.
    UiRect rect() const;
    // The product of the alphas from the top-level widget down to this one.
    float finalAlpha() const;
    float finalScale() const;
    // The nearest widget above this one (not necessarily on the direct parent).
    Widget* parentWidget() const;
    // Shown in the hierarchy and enabled.
    bool visible() const;

    // Adds what this widget draws itself; children are added after it by the system.
    virtual void Collect(UiDrawList& /*list*/, const UiRect& /*r*/, float /*alpha*/) const {}
    // A pointer displacement while dragging this widget or a child that did not take it.
    // Returns whether it was used; unused drags go on up the tree.
    virtual bool Drag(Vec2 /*delta*/) { return false; }

    // Helpers for screens: place this widget in one call.
    Widget& Place(Anchor a, Vec2 off, Vec2 sz) {
        anchor = a;
        offset = off;
        size = sz;
        return *this;
    }

  protected:
    // The offset this widget adds to its children's layout (a scroll view's scroll).
    virtual Vec2 childShift() const { return {}; }

  private:
    void Layout(UiRect& out, float& out_scale) const;
};

// A plain container, optionally with a background: a rounded panel in the house colours.
class Panel : public Widget {
  public:
    enum class Style { kNone, kPanel, kInset, kPrimary, kSecondary, kSolid, kBackdrop };
    Style style = Style::kNone;
    float radius = 16.0f;

    void Collect(UiDrawList& list, const UiRect& r, float opacity) const override;
};

// A picture from the sprite factory by name, with tint, alpha, fill amount and flip.
class Sprite : public Widget {
  public:
    std::string spriteName;
    float fillAmount = 1.0f;  // 0..1 of the picture shown (bars, cool-downs)
    FillDirection fillDirection = FillDirection::kHorizontal;
    bool flipX = false;
    bool flipY = false;
    bool preserveAspect = true;  // fit the square picture inside the rectangle
    float rotation = 0.0f;

    void SetSprite(std::string name) { spriteName = std::move(name); }
    void Collect(UiDrawList& list, const UiRect& r, float opacity) const override;
};

}  // namespace dawnforge
