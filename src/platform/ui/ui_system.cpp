/*
 * Keeps the list of objects that carry widgets or world sprites, turns their trees into a draw
 * list, and routes pointer and text input to them. Registered objects lead to their roots; drawing
 * and hit testing both walk those roots in the same order, so what is drawn last is also hit
 * first. A pointer press is remembered from PointerDown through PointerMove to PointerUp, which
 * decides between a drag, a click and a double click. Objects are held between calls as ObjectRef
 * and looked up again on use, since a handler or a scene change may destroy them.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/camera.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text_contrast.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/widget.h"

namespace dawnforge {

// CollectWorld starts from the roots of registered objects, so registering here is what brings
// this drawable's tree into the walk.
void WorldDrawable::Awake() {
    engine().GetSystem<UiSystem>().Register(object());
}

// Fills `cmd` and returns true, or returns false when there is nothing to draw. The rectangle is
// centred on the placement: a size of 2 at scale 0.5 and 128 pixels per unit is 128 pixels wide.
bool SpriteRenderer::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    const float w = size.x * std::fabs(where.sx) * where.pixels_per_unit;
    const float h = size.y * std::fabs(where.sy) * where.pixels_per_unit;
    cmd.rect = {where.at.x - w * 0.5f, where.at.y - h * 0.5f, w, h};
    cmd.color = color;
    // A negative x scale mirrors the picture and flipX mirrors it again, so both together cancel
    // out. The width above uses the absolute scale and stays positive.
    cmd.flip_x = flipX != (where.sx < 0.0f);
    cmd.rotation = where.rotation;
    if (drawFigure) {
        cmd.kind = DrawKind::kFigure;
        cmd.figure = figure;
        cmd.pose = pose;
        return true;
    }
    if (spriteName.empty()) return false;
    cmd.kind = DrawKind::kSprite;
    cmd.sprite = spriteName;
    cmd.preserve_aspect = false;
    return true;
}

bool WorldText::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    if (text.empty()) return false;
    // The box has a fixed width and follows neither scale nor text length. It centres the text and
    // is what CollectWorld tests against the canvas.
    const float w = 240.0f;
    const float h = static_cast<float>(fontSize) * 1.5f;
    cmd.kind = DrawKind::kText;
    cmd.rect = {where.at.x - w * 0.5f, where.at.y - h * 0.5f, w, h};
    cmd.text = text;
    // Only the vertical scale changes the letters, and the result is cut to a whole number: size
    // 25 at scale 0.5 gives 12.
    cmd.font_size = static_cast<int>(static_cast<float>(fontSize) * std::fabs(where.sy));
    cmd.color = color;
    cmd.bold = bold;
    cmd.wrap = false;
    cmd.outline = true;
    return true;
}

namespace {

GameObject& RootOf(GameObject& o) {
    GameObject* r = &o;
    while (r->transform().parent()) r = r->transform().parent();
    return *r;
}

// Children in drawing order: by widget depth, then in the order they were added.
std::vector<GameObject*> DrawOrder(const GameObject& o) {
    // A copy is sorted, so the hierarchy keeps its own order. A child without a widget counts as
    // depth 0, and a sibling of depth -1 is drawn before it.
    std::vector<GameObject*> kids = o.transform().children();
    std::stable_sort(kids.begin(), kids.end(), [](GameObject* a, GameObject* b) {
        const Widget* wa = a->GetComponent<Widget>();
        const Widget* wb = b->GetComponent<Widget>();
        return (wa ? wa->depth : 0) < (wb ? wb->depth : 0);
    });
    return kids;
}

}  // namespace

void UiSystem::Register(GameObject& object) {
    const ObjectRef ref = object.ref();
    // A screen registers every widget it builds: a scan of the list each time made building
    // a screen of a thousand widgets cost more than a frame.
    if (registered_keys_.count(ref.key()) != 0) return;
    // Drop the dead now and then so the list follows the scene.
    if (registered_.size() > 64 && registered_.size() % 64 == 0) DropDead(false);
    registered_.push_back(ref);
    registered_keys_.insert(ref.key());
}

// Removes references whose object is gone and, when asked, those being destroyed. The key set is
// rebuilt only when something was removed, so that it matches the list and Register can rely on
// it.
void UiSystem::DropDead(bool destroying_too) {
    const size_t before = registered_.size();
    std::erase_if(registered_, [destroying_too](const ObjectRef& r) {
        return !r || (destroying_too && r->isDestroying());
    });
    if (registered_.size() == before) return;
    registered_keys_.clear();
    for (const ObjectRef& r : registered_) registered_keys_.insert(r.key());
}

// Dropping dead entries first is what allows each reference to be followed below without a null
// check. Many registered widgets share one root, and `seen` lets it in once. Equal depths fall
// back to the serial.
std::vector<GameObject*> UiSystem::Roots() {
    DropDead(true);
    std::vector<GameObject*> roots;
    std::set<GameObject*> seen;
    for (const ObjectRef& r : registered_) {
        GameObject& root = RootOf(*r.get());
        if (seen.insert(&root).second) roots.push_back(&root);
    }
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        const Widget* wa = a->GetComponent<Widget>();
        const Widget* wb = b->GetComponent<Widget>();
        const int da = wa ? wa->depth : 0;
        const int db = wb ? wb->depth : 0;
        if (da != db) return da < db;
        return a->serial() < b->serial();
    });
    return roots;
}

// One walk serves drawing and hit testing: the same order, the same clipping.
void UiSystem::CollectWidgets(GameObject& o, UiDrawList* list, float alpha, const UiRect* clip,
                              Vec2 hit_point, Widget** hit) {
    // A hidden object ends the walk for its whole subtree. A disabled widget is only skipped
    // itself: its children are still visited, with the alpha and clip from above.
    if (!o.activeInHierarchy()) return;
    UiRect clip_rect;
    const UiRect* child_clip = clip;
    bool pushed = false;
    if (Widget* w = o.GetComponent<Widget>(); w && w->enabled()) {
        // Alpha multiplies on the way down: 0.5 under 0.5 draws at 0.25. It plays no part in the
        // hit test, so a widget at alpha 0 can still take the pointer.
        alpha *= w->alpha;
        const UiRect r = w->rect();
        if (list && alpha > 0.0f) w->Collect(*list, r, alpha);
        // Each later match overwrites the earlier one, so the widget left at the end is the last
        // in drawing order, the topmost.
        if (hit && w->raycastTarget && r.Contains(hit_point) &&
            (!clip || clip->Contains(hit_point))) {
            *hit = w;
        }
        if (w->clipChildren) {
            // Nested clips are intersected, so the rectangle pushed already includes the outer
            // limits. `clip_rect` must outlive the recursion below, because the children get a
            // pointer to it.
            clip_rect = clip ? clip->Intersect(r) : r;
            child_clip = &clip_rect;
            if (list) {
                DrawCommand push;
                push.kind = DrawKind::kClipPush;
                push.rect = clip_rect;
                list->commands.push_back(push);
                pushed = true;
            }
        }
    }
    for (GameObject* child : DrawOrder(o)) {
        CollectWidgets(*child, list, alpha, child_clip, hit_point, hit);
    }
    // Every push needs its pop after the children, or the clip would stay on for the siblings
    // drawn next.
    if (pushed) {
        DrawCommand pop;
        pop.kind = DrawKind::kClipPop;
        list->commands.push_back(pop);
    }
}

void UiSystem::CollectWorld(UiDrawList& list) {
    const Camera* camera = engine_.FindObjectOfType<Camera>();
    if (!camera) return;
    // The canvas height covers twice the orthographic size: at size 5 one world unit is 1280 / 10
    // = 128 pixels. Without a camera no world sprites are drawn.
    const float ppu = kCanvasHeight / (2.0f * camera->orthographicSize);
    struct Item {
        int order;
        uint64_t serial;
        const WorldDrawable* d;
    };
    std::vector<Item> items;
    // The order of this walk does not matter, since the items are sorted by sorting order and then
    // serial, across all trees together.
    std::vector<GameObject*> stack = Roots();
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (auto* d = dynamic_cast<const WorldDrawable*>(c.get())) {
                items.push_back({d->sortingOrder, o->serial(), d});
            }
        }
        for (GameObject* child : o->transform().children()) stack.push_back(child);
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.serial < b.serial;
    });
    const UiRect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    for (const Item& item : items) {
        const Transform& t = item.d->transform();
        WorldPlacement where;
        where.at = camera->WorldToScreen(t.position().xy());
        // The scale is the product of the local scales from the object up to its root, so a
        // mirrored parent mirrors the sprite as well.
        for (const GameObject* o = &item.d->object(); o; o = o->transform().parent()) {
            where.sx *= o->transform().localScale().x;
            where.sy *= o->transform().localScale().y;
        }
        where.pixels_per_unit = ppu;
        where.rotation = -t.rotation();
        DrawCommand cmd;
        if (!item.d->MakeCommand(where, cmd)) continue;
        // A rectangle that only touches the canvas edge has no width or height in common with it
        // and is dropped too.
        const UiRect seen = canvas.Intersect(cmd.rect);
        if (seen.w <= 0.0f || seen.h <= 0.0f) continue;  // off screen
        list.commands.push_back(cmd);
    }
}

void UiSystem::BuildDrawList(UiDrawList& list) {
    list.Clear();
    CollectWorld(list);
    for (GameObject* root : Roots()) {
        CollectWidgets(*root, &list, 1.0f, nullptr, {}, nullptr);
    }
    // Runs last, on the finished list, when world drawables and widgets are both in it.
    GiveTextsContrast(list);
}

Widget* UiSystem::HitTest(Vec2 p) {
    Widget* hit = nullptr;
    // One `hit` is carried through all the roots, so a match in a later tree replaces one from an
    // earlier tree.
    for (GameObject* root : Roots()) CollectWidgets(*root, nullptr, 1.0f, nullptr, p, &hit);
    return hit;
}

bool UiSystem::IsHovered(const GameObject& object) const {
    return hovered_.get() == &object;
}

// The new object is stored before the messages go out, so a handler that asks IsHovered gets the
// new state. The old object hears false before the new one hears true.
void UiSystem::Hover(GameObject* now) {
    GameObject* before = hovered_.get();
    if (before == now) return;
    hovered_ = now ? now->ref() : ObjectRef{};
    if (before) before->SendMessage("OnHover", false);
    if (now) now->SendMessage("OnHover", true);
}

// While something is pressed, moves serve the drag and leave the hover alone. The drag starts once
// the pointer is 12 pixels from the press point, and stays on until the next PointerDown even if
// it comes back.
void UiSystem::PointerMove(Vec2 p) {
    const Vec2 delta = p - last_drag_point_;
    pointer_ = p;
    if (GameObject* pressed = pressed_.get()) {
        const Vec2 moved = p - press_point_;
        if (!dragging_ && std::hypot(moved.x, moved.y) >= kDragThreshold) dragging_ = true;
        // Only the latest step is passed on: three moves of 5 pixels reach 15 on the third, and
        // the widget then gets 5.
        if (dragging_ && (delta.x != 0.0f || delta.y != 0.0f)) {
            for (GameObject* o = pressed; o; o = o->transform().parent()) {
                Widget* w = o->GetComponent<Widget>();
                if (w && w->visible() && w->Drag(delta)) break;
            }
        }
        last_drag_point_ = p;
        return;
    }
    last_drag_point_ = p;
    Widget* hit = HitTest(p);
    Hover(hit ? &hit->object() : nullptr);
}

void UiSystem::PointerDown(Vec2 p) {
    // The pointer took over from the keyboard or the pad.
    engine_.GetSystem<UiFocus>().Hide();
    pointer_ = p;
    press_point_ = p;
    last_drag_point_ = p;
    dragging_ = false;
    Widget* hit = HitTest(p);
    Hover(hit ? &hit->object() : nullptr);
    pressed_ = hit ? hit->object().ref() : ObjectRef{};
    // The old text focus is dropped before OnPress is sent, so a focus that a handler sets in
    // reply is kept.
    if (focused_ && (!hit || &hit->object() != focused_.get())) focused_ = {};
    if (hit) hit->object().SendMessage("OnPress", true);
}

void UiSystem::Focus(TextField* field) {
    focused_ = field != nullptr ? field->object().ref() : ObjectRef{};
}

TextField* UiSystem::focusedField() const {
    GameObject* o = focused_.get();
    return o != nullptr ? o->GetComponent<TextField>() : nullptr;
}

// The field can keep the focus while hidden or at alpha 0, but takes no text until it can be seen
// again.
bool UiSystem::TypeText(std::string_view utf8) {
    TextField* f = focusedField();
    return f != nullptr && SeenByPlayer(f->object()) && f->Insert(utf8);
}

bool UiSystem::Backspace() {
    TextField* f = focusedField();
    return f != nullptr && SeenByPlayer(f->object()) && f->Backspace();
}

// The pressed object gets its release message even after a drag or off its rectangle; a click also
// needs no drag and the same object under the pointer. Unscaled time keeps the double click
// independent of the game's time scale.
void UiSystem::PointerUp(Vec2 p) {
    pointer_ = p;
    GameObject* pressed = pressed_.get();
    pressed_ = {};
    if (!pressed) return;
    pressed->SendMessage("OnPress", false);
    Widget* hit = HitTest(p);
    if (dragging_ || !hit || &hit->object() != pressed) return;
    const double now = engine_.unscaledTime();
    const bool twice = last_click_.get() == pressed && now - last_click_time_ <= kDoubleClickTime;
    pressed->SendMessage("OnClick");
    if (twice) {
        pressed->SendMessage("OnDoubleClick");
        // Forgetting the click starts a new pair: clicks at 0.0, 0.2 and 0.4 seconds give one
        // double click, on the second, and the third counts as a first.
        last_click_ = {};
    } else {
        last_click_ = pressed->ref();
        last_click_time_ = now;
    }
}

std::string UiSystem::PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.transform().parent(); o; o = o->transform().parent()) {
        path = o->name() + "/" + path;
    }
    return path;
}

// Empty parts are skipped, so "A//B/" means the same as "A/B". Each name narrows the set found by
// the one before, and an empty set ends the search.
std::vector<GameObject*> UiSystem::FindPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) names.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    if (names.empty()) return {};
    // Descendants named `name` below each of `from` (at any depth), without repeats.
    auto below = [](const std::vector<GameObject*>& from, std::string_view name) {
        std::vector<GameObject*> found;
        std::set<GameObject*> seen;
        for (GameObject* start : from) {
            // Children go on the stack in reverse, so they come off in their own order and results
            // follow the tree from top to bottom.
            std::vector<GameObject*> stack(start->transform().children().rbegin(),
                                           start->transform().children().rend());
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                if (o->isDestroying()) continue;
                // Nested starting objects reach the same descendant more than once; `seen` is
                // shared between them and keeps it single.
                if (o->name() == name && seen.insert(o).second) found.push_back(o);
                const auto& kids = o->transform().children();
                stack.insert(stack.end(), kids.rbegin(), kids.rend());
            }
        }
        return found;
    };
    std::vector<GameObject*> current;
    for (GameObject* root : Roots()) {
        if (root->name() == names[0]) current.push_back(root);
    }
    {
        // `below` never returns its starting objects, so roots matched above are not added twice.
        std::vector<GameObject*> deeper = below(Roots(), names[0]);
        current.insert(current.end(), deeper.begin(), deeper.end());
    }
    for (size_t i = 1; i < names.size() && !current.empty(); ++i) {
        current = below(current, names[i]);
    }
    return current;
}

bool UiSystem::SeenByPlayer(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->transform().parent()) {
        const Widget* w = o->GetComponent<Widget>();
        if (w && w->enabled() && !(w->alpha > 0.0f)) return false;
    }
    return true;
}

bool UiSystem::ClickObject(GameObject& object, std::string* why) {
    Widget* w = object.GetComponent<Widget>();
    if (!object.activeInHierarchy()) {
        if (why) *why = "hidden";
        return false;
    }
    if (!w || !w->enabled()) {
        if (why) *why = "not a widget";
        return false;
    }
    // All checks come before any pointer call, so a refused click leaves hover, press and focus as
    // they were.
    const Vec2 at = w->rect().center();
    Widget* hit = HitTest(at);
    if (!hit || &hit->object() != &object) {
        if (why) {
            *why =
                hit ? "covered by " + PathOf(hit->object()) : std::string("does not take clicks");
        }
        return false;
    }
    // The usual pointer path is used, so hover, press, release and click messages come as from a
    // player. One point for all three keeps the press from becoming a drag.
    PointerMove(at);
    PointerDown(at);
    PointerUp(at);
    return true;
}

}  // namespace dawnforge
