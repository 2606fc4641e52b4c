#include "platform/ui/ui_builder.h"

namespace dawnforge::ui {

Panel& AddPanel(Engine& engine, GameObject* parent, std::string name, Panel::Style style,
                Anchor anchor, Vec2 offset, Vec2 size) {
    Panel& p = Add<Panel>(engine, parent, std::move(name), anchor, offset, size);
    p.style = style;
    return p;
}

Label& AddLabel(Engine& engine, GameObject* parent, std::string name, std::string text,
                Anchor anchor, Vec2 offset, Vec2 size, int font_size) {
    Label& l = Add<Label>(engine, parent, std::move(name), anchor, offset, size);
    l.SetText(std::move(text));
    l.fontSize = font_size;
    return l;
}

Sprite& AddSprite(Engine& engine, GameObject* parent, std::string name, std::string sprite,
                  Anchor anchor, Vec2 offset, Vec2 size) {
    Sprite& s = Add<Sprite>(engine, parent, std::move(name), anchor, offset, size);
    s.spriteName = std::move(sprite);
    return s;
}

namespace {

Panel& ButtonBody(Engine& engine, GameObject* parent, std::string name, std::string caption,
                  Anchor anchor, Vec2 offset, Vec2 size, Panel::Style style) {
    Panel& body = AddPanel(engine, parent, std::move(name), style, anchor, offset, size);
    body.raycastTarget = true;
    body.object().AddComponent<PressScale>();
    if (!caption.empty()) {
        Label& l = AddLabel(engine, &body.object(), "Label", std::move(caption), Anchor::kStretch,
                            {8.0f, 4.0f}, {}, size.y >= 88.0f ? Label::kHeader : Label::kBody);
        l.bold = true;
        l.wrap = false;
        if (style == Panel::Style::kPrimary) l.color = ui_palette::kPrimaryText;
    }
    return body;
}

}  // namespace

Button& AddButton(Engine& engine, GameObject* parent, std::string name, std::string caption,
                  Anchor anchor, Vec2 offset, Vec2 size, std::function<void()> on_click,
                  Panel::Style style) {
    Panel& body = ButtonBody(engine, parent, std::move(name), std::move(caption), anchor, offset,
                             size, style);
    Button& b = body.object().AddComponent<Button>();
    b.onClick = std::move(on_click);
    return b;
}

UIButtonMessageInt& AddIntButton(Engine& engine, GameObject* parent, GameObject* target,
                                 std::string functionName, int num, std::string caption,
                                 Anchor anchor, Vec2 offset, Vec2 size, Panel::Style style) {
    Panel& body = ButtonBody(engine, parent, ButtonName(functionName, num), std::move(caption),
                             anchor, offset, size, style);
    UIButtonMessageInt& b = body.object().AddComponent<UIButtonMessageInt>();
    b.num = num;
    b.functionName = std::move(functionName);
    if (target) b.target = target->ref();
    return b;
}

Label* CaptionOf(GameObject& button) {
    GameObject* child = button.transform().Find("Label");
    return child ? child->GetComponent<Label>() : nullptr;
}

}  // namespace dawnforge::ui
