#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/ui_builder.h"

namespace dawnforge {

// Interface text by id in the player's language; empty when the table has none.
using TextLookup = std::function<std::string(int)>;

// What every screen builder needs: interface texts by id (the fallback when the table has
// none) and buttons that call a handler of the screen's controller, named after that
// handler, as the naming rule wants.
template <class Controller>
struct ScreenBuilderBase {
    Engine& e;
    GameObject* target;  // the controller's object: integer buttons send their number there
    Controller& controller;
    TextLookup text;

    std::string T(int id, const char* fallback) const {
        std::string s = text ? text(id) : std::string();
        return s.empty() ? std::string(fallback) : s;
    }

    Button& Btn(GameObject* parent, const char* handler, std::string caption, Anchor a, Vec2 off,
                Vec2 size, void (Controller::*fn)(),
                Panel::Style style = Panel::Style::kSecondary) {
        Controller* c = &controller;
        return ui::AddButton(
            e, parent, ui::ButtonName(handler), std::move(caption), a, off, size,
            [c, fn] { (c->*fn)(); }, style);
    }

    IntMessageButton& Int(GameObject* parent, const char* handler, int n, std::string caption,
                          Anchor a, Vec2 off, Vec2 size,
                          Panel::Style style = Panel::Style::kSecondary) {
        return ui::AddIntButton(e, parent, target, handler, n, std::move(caption), a, off, size,
                                style);
    }
};

}  // namespace dawnforge
