#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/ui_draw_list.h"

namespace dawnforge {

class Camera;
class TextField;
class Widget;

// The widget trees of one engine: drawing order, hit tests, the pointer, and lookups by
// name path. Reached through engine.GetSystem<UiSystem>(); the front ends (window, scenario
// runner, tests) feed it pointer positions in canvas pixels.
//
// Pointer events reach the widget under the pointer as named messages, so any component on
// that object can answer them: "OnHover" (bool), "OnPress" (bool), "OnClick",
// "OnDoubleClick". Drags go to the pressed widget and up its parents until one takes them.
class UiSystem : public EngineSystem {
  public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // Objects that carry widgets or world sprites; their trees are what is drawn and
    // searched. Widgets register themselves when they wake, and ui::Add registers at once;
    // a top-level object made otherwise and hidden before it ever woke must be registered
    // by its maker to be found.
    void Register(GameObject& object);

    // The tree tops, in drawing order (creation order; later on top).
    std::vector<GameObject*> Roots();

    // --- drawing ---
    // Everything in drawing order: world sprites through the camera first, then widgets.
    void BuildDrawList(UiDrawList& list);

    // --- pointer ---
    // The topmost shown widget that takes pointer events at this canvas point, or nullptr.
    Widget* HitTest(Vec2 canvas_point);
    void PointerMove(Vec2 p);
    void PointerDown(Vec2 p);
    void PointerUp(Vec2 p);
    Vec2 pointer() const { return pointer_; }
    bool pointerDown() const { return static_cast<bool>(pressed_); }
    bool IsHovered(const GameObject& object) const;
    GameObject* pressedObject() const { return pressed_.get(); }

    // --- keyboard text ---
    // The text field that takes typed text (a click on one gives it the focus; a click
    // elsewhere, or hiding it, takes it away).
    void Focus(TextField* field);
    TextField* focusedField() const;
    // Typed text and the erase key go to the focused field while the player can see it.
    // False when no field took them.
    bool TypeText(std::string_view utf8);
    bool Backspace();

    // --- lookups ---
    // Objects matching a name path: names joined by "/", each a descendant (at any depth)
    // of the one before, the first anywhere under a root. Hidden objects count.
    std::vector<GameObject*> FindPath(std::string_view path);
    // What a player sees: shown all the way up, and every enabled widget on the way (its
    // own included) with an alpha above zero. A button drawn at alpha 0 is not seen.
    static bool SeenByPlayer(const GameObject& object);
    // "A/B/C" of an object: the names from its root down.
    static std::string PathOf(const GameObject& object);

    // What a click on `object` would do: press and release at its centre. Fails (and
    // clicks nothing) when it is hidden, has no widget, or another widget covers its
    // centre; `why` then says what was found instead.
    bool ClickObject(GameObject& object, std::string* why = nullptr);

    static constexpr float kDragThreshold = 12.0f;   // pixels before a press becomes a drag
    static constexpr double kDoubleClickTime = 0.3;  // seconds between the two clicks

  private:
    void CollectWidgets(GameObject& o, UiDrawList* list, float alpha, const UiRect* clip,
                        Vec2 hit_point, Widget** hit);
    void CollectWorld(UiDrawList& list);
    void Hover(GameObject* now);

    Engine& engine_;
    std::vector<ObjectRef> registered_;  // in the order they came (ties of depth keep it)
    std::unordered_set<uint64_t> registered_keys_;  // the same, to find one at once
    void DropDead(bool destroying_too);
    Vec2 pointer_;
    Vec2 press_point_;
    Vec2 last_drag_point_;
    ObjectRef hovered_;
    ObjectRef pressed_;
    bool dragging_ = false;
    ObjectRef focused_;
    ObjectRef last_click_;
    double last_click_time_ = -1.0;
};

}  // namespace dawnforge
