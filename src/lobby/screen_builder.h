#pragma once

#include <string>
#include <utility>

#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_builder.h"

namespace dawnforge {

// What every screen builder of the lobby needs: interface texts by id (English when the
// table has none) and buttons that call a handler of the screen's controller, named after
// that handler, as the naming rule wants.
template <class Controller>
struct ScreenBuilderBase {
    Engine& e;
    GameObject* target;  // the controller's object: integer buttons send their number there
    Controller& controller;
    const GameContent* content;

    std::string T(int id, const char* fallback) const {
        if (content == nullptr) return fallback;
        std::string s = content->tables.GetLanguageData(id);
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

    UIButtonMessageInt& Int(GameObject* parent, const char* handler, int n, std::string caption,
                            Anchor a, Vec2 off, Vec2 size,
                            Panel::Style style = Panel::Style::kSecondary) {
        return ui::AddIntButton(e, parent, target, handler, n, std::move(caption), a, off, size,
                                style);
    }
};

}  // namespace dawnforge
