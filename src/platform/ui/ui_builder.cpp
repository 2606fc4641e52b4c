/*
 * Builds in code the widgets and pop-up frames that screens are put together from. The plain
 * helpers create an object through Add and then fill in the widget's own fields. Both kinds of
 * button share ButtonBody and differ in the click component added to it. Both modal functions end
 * in FillModal, which hands back plain pointers to the parts it made; these do not keep the
 * objects alive. Child names matter here, since a caption is found again by its name.
 */
#include "platform/ui/ui_builder.h"

#include "platform/ui/tween.h"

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

TextField& AddTextField(Engine& engine, GameObject* parent, std::string name,
                        std::string placeholder, Anchor anchor, Vec2 offset, Vec2 size,
                        size_t max_length) {
    TextField& f = Add<TextField>(engine, parent, std::move(name), anchor, offset, size);
    f.maxLength = max_length;
    f.placeholder = std::move(placeholder);
    Label& l = AddLabel(engine, &f.object(), "Text", "", Anchor::kStretch, {16.0f, 0.0f}, {});
    l.wrap = false;
    // Linked before SetText is called, so the field already has its label by then.
    f.display = &l;
    f.SetText("");
    return f;
}

Sprite& AddSprite(Engine& engine, GameObject* parent, std::string name, std::string sprite,
                  Anchor anchor, Vec2 offset, Vec2 size) {
    Sprite& s = Add<Sprite>(engine, parent, std::move(name), anchor, offset, size);
    s.spriteName = std::move(sprite);
    return s;
}

namespace {

// Makes the part of a button that is seen and takes the pointer, without any click handler; the
// caller adds that to the returned panel's object. An empty caption makes no label at all, so
// CaptionOf returns null for such a button.
Panel& ButtonBody(Engine& engine, GameObject* parent, std::string name, std::string caption,
                  Anchor anchor, Vec2 offset, Vec2 size, Panel::Style style) {
    Panel& body = AddPanel(engine, parent, std::move(name), style, anchor, offset, size);
    body.raycastTarget = true;
    body.object().AddComponent<PressScale>();
    if (!caption.empty()) {
        // The height picks the font: a button 88 or more high, like the modal's close button, gets
        // kHeader, a lower one kBody.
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

IntMessageButton& AddIntButton(Engine& engine, GameObject* parent, GameObject* target,
                               std::string functionName, int num, std::string caption,
                               Anchor anchor, Vec2 offset, Vec2 size, Panel::Style style) {
    // The name is read from functionName here, so the move into b further down has to stay after
    // this call.
    Panel& body = ButtonBody(engine, parent, ButtonName(functionName, num), std::move(caption),
                             anchor, offset, size, style);
    IntMessageButton& b = body.object().AddComponent<IntMessageButton>();
    b.num = num;
    b.functionName = std::move(functionName);
    // With a null target, b.target keeps its default value.
    if (target) b.target = target->ref();
    return b;
}

namespace {

constexpr unsigned kShadeRgb = 0x070914;

// Sets up the shade in full, even the style and anchor AddModal has already passed, because
// MakeModal hands over a bare Panel. The title and close pointers stay null when their parts are
// left out, so callers must check them.
Modal FillModal(Panel& shade, const ModalOptions& o) {
    Engine& e = shade.object().engine();
    shade.style = Panel::Style::kSolid;
    shade.color = UiColor::Hex(kShadeRgb, o.shade_alpha);
    shade.anchor = Anchor::kStretch;
    shade.radius = 0.0f;
    shade.raycastTarget = true;
    shade.depth = o.depth;
    Modal m;
    m.shade = &shade.object();
    Panel& box = AddPanel(e, m.shade, "Box", Panel::Style::kPanel, o.anchor, o.offset, o.size);
    m.box = &box.object();
    if (!o.title.empty()) {
        // The title is 60 narrower than the box: 580 for the default width of 640.
        m.title = &AddLabel(e, m.box, "Title", o.title, Anchor::kTop, {0.0f, 18.0f},
                            {o.size.x - 60.0f, 56.0f}, Label::kTitle);
        m.title->bold = true;
    }
    // The name decides whether there is a button, not the caption: a caption without a name makes
    // none.
    if (!o.close_name.empty()) {
        m.close = &AddButton(e, m.box, o.close_name, o.close_caption, Anchor::kBottom,
                             {0.0f, -22.0f}, {260.0f, 88.0f}, o.on_close, o.close_style);
        // Null when close_caption is empty, since the button then has no label.
        if (Label* cap = CaptionOf(m.close->object())) cap->wrap = false;
    }
    // Runs on the tween's default ease-out and unscaled time, so it plays even while game time
    // stands still. Half way, at 0.075 s, the box is at 0.9 + 0.1 * 0.75 = 0.975.
    if (o.pop_in) {
        auto& pop = box.object().AddComponent<TweenScale>();
        pop.from = 0.9f;
        pop.to = 1.0f;
        pop.duration = 0.15f;
        pop.PlayForward();
    }
    return m;
}

}  // namespace

Modal AddModal(Engine& engine, GameObject* parent, std::string name, const ModalOptions& options) {
    Panel& shade =
        AddPanel(engine, parent, std::move(name), Panel::Style::kSolid, Anchor::kStretch, {}, {});
    return FillModal(shade, options);
}

// The root itself becomes the shade and keeps its name and parent, so destroying the returned
// shade destroys the root.
Modal MakeModal(GameObject& root, const ModalOptions& options) {
    Panel& shade = root.AddComponent<Panel>();
    return FillModal(shade, options);
}

// Relies on the child name ButtonBody gives the caption; change both together. Returns null when
// there is no such child or it carries no Label.
Label* CaptionOf(GameObject& button) {
    GameObject* child = button.transform().Find("Label");
    return child ? child->GetComponent<Label>() : nullptr;
}

}  // namespace dawnforge::ui
