/*
 * Forwards small edits to objects, labels and widgets after a null check; the ObjectRef and
 * GameObject overloads look up their target and hand it to the pointer versions, where the check
 * is made.
 */
#include "platform/ui/widget_helpers.h"

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"

namespace dawnforge::ui {

void Show(GameObject* o, bool shown) {
    if (o != nullptr) o->SetActive(shown);
}

void Show(const ObjectRef& o, bool shown) {
    Show(o.get(), shown);
}

void SetText(Label* l, std::string text) {
    if (l != nullptr) l->SetText(std::move(text));
}

void SetAlpha(GameObject* o, float alpha) {
    if (o != nullptr) SetAlpha(o->GetComponent<Widget>(), alpha);
}

void SetAlpha(Widget* w, float alpha) {
    if (w != nullptr) w->alpha = alpha;
}

}  // namespace dawnforge::ui
