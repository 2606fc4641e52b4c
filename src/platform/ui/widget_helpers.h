#pragma once

#include <string>

namespace dawnforge {

class GameObject;
class Label;
class ObjectRef;
class Widget;

// The few null-safe widget edits every screen makes; a missing widget (a scene built without
// it, a test fixture) is skipped rather than crashing the handler.
namespace ui {

void Show(GameObject* o, bool shown);
void Show(const ObjectRef& o, bool shown);  // an object destroyed or never set is skipped
void SetText(Label* l, std::string text);
void SetAlpha(GameObject* o, float alpha);
void SetAlpha(Widget* w, float alpha);

}  // namespace ui

}  // namespace dawnforge
