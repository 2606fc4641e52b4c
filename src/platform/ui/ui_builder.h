#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/int_message_button.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace dawnforge::ui {

// The naming rule every screen follows, so tests find widgets: a widget the game names
// keeps that name; a button it does not name is named after its handler ("toplay"); a
// button passing an integer is handler + ":" + integer ("Btn_Lobby_:1").
inline std::string ButtonName(std::string_view handler) {
    return std::string(handler);
}
inline std::string ButtonName(std::string_view handler, int num) {
    return std::string(handler) + ":" + std::to_string(num);
}

// A new object under `parent` (a top-level one when null) carrying widget W, placed.
template <class W>
W& Add(Engine& engine, GameObject* parent, std::string name, Anchor anchor, Vec2 offset,
       Vec2 size) {
    GameObject& o = engine.CreateObject(std::move(name), parent);
    W& w = o.AddComponent<W>();
    // Known at once, not only when it wakes: a panel hidden while its scene is being built
    // wakes only when first shown, and tests must still find it by its path.
    engine.GetSystem<UiSystem>().Register(o);
    w.anchor = anchor;
    w.offset = offset;
    w.size = size;
    return w;
}

Panel& AddPanel(Engine& engine, GameObject* parent, std::string name, Panel::Style style,
                Anchor anchor, Vec2 offset, Vec2 size);
Label& AddLabel(Engine& engine, GameObject* parent, std::string name, std::string text,
                Anchor anchor, Vec2 offset, Vec2 size, int font_size = Label::kBody);
Sprite& AddSprite(Engine& engine, GameObject* parent, std::string name, std::string sprite,
                  Anchor anchor, Vec2 offset, Vec2 size);

// A text input with its display label (child "Text") and a dimmed `placeholder`.
TextField& AddTextField(Engine& engine, GameObject* parent, std::string name,
                        std::string placeholder, Anchor anchor, Vec2 offset, Vec2 size,
                        size_t max_length);

// A button in the house style with a centred caption (its child "Label"), calling
// `on_click`. `name` follows the rule above: usually ButtonName(handler).
Button& AddButton(Engine& engine, GameObject* parent, std::string name, std::string caption,
                  Anchor anchor, Vec2 offset, Vec2 size, std::function<void()> on_click,
                  Panel::Style style = Panel::Style::kPrimary);

// An integer-message button named functionName + ":" + num that sends `num` to
// `functionName` of `target` on click.
IntMessageButton& AddIntButton(Engine& engine, GameObject* parent, GameObject* target,
                               std::string functionName, int num, std::string caption,
                               Anchor anchor, Vec2 offset, Vec2 size,
                               Panel::Style style = Panel::Style::kSecondary);

// The frame every blocking panel shares: a shade over the whole screen that takes the pointer
// (nothing behind it can be pressed), a box, a title and a worded close button at the box's
// foot. Each part is left out when its text is empty.
struct ModalOptions {
    std::string title;
    Vec2 size{640.0f, 600.0f};
    Anchor anchor = Anchor::kCenter;  // where the box sits on the screen
    Vec2 offset{};
    int depth = 10;
    float shade_alpha = 0.6f;
    std::string close_name;  // the close button's name, usually ButtonName(its handler)
    std::string close_caption;
    std::function<void()> on_close;
    Panel::Style close_style = Panel::Style::kSecondary;  // kPrimary when closing is the answer
    bool pop_in = false;  // a short scale-in of the box when it is shown
};
struct Modal {
    GameObject* shade = nullptr;  // the object to show, hide or destroy
    GameObject* box = nullptr;
    Label* title = nullptr;
    Button* close = nullptr;
};
// A new modal named `name` under `parent`.
Modal AddModal(Engine& engine, GameObject* parent, std::string name, const ModalOptions& options);
// The same frame on an object that already exists (a message template's root).
Modal MakeModal(GameObject& root, const ModalOptions& options);

// The caption label of a button made by AddButton or AddIntButton.
Label* CaptionOf(GameObject& button);

}  // namespace dawnforge::ui
