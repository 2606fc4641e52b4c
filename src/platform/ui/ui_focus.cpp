#include "platform/ui/ui_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace dawnforge {

namespace {

// Every shown object under the roots, depth first; in drawing order (children by depth,
// then as made) when asked, else as made.
template <class F>
void ForEachShown(UiSystem& ui, bool drawing_order, F&& f) {
    std::vector<GameObject*> stack = ui.Roots();
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        f(*o);
        std::vector<GameObject*> children = o->transform().children();
        if (drawing_order) {
            std::stable_sort(children.begin(), children.end(), [](GameObject* a, GameObject* b) {
                const Widget* wa = a->GetComponent<Widget>();
                const Widget* wb = b->GetComponent<Widget>();
                return (wa ? wa->depth : 0) < (wb ? wb->depth : 0);
            });
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
}

// A control of any kind: something on the object answers a click, or it is a slider, and a
// plain button is not switched off.
bool TakesClicks(const GameObject& o) {
    if (const Button* b = o.GetComponent<Button>(); b && !b->isEnabled) return false;
    if (const Slider* s = o.GetComponent<Slider>(); s && s->enabled()) return true;
    for (const auto& c : o.components()) {
        if (c->enabled() && c->HandlesMessage("OnClick")) return true;
    }
    return false;
}

// The topmost shown widget that takes the pointer all over the canvas: a pop-up's shade. What
// is drawn above it (a currency bar kept on top of everything) is still in reach of a
// pointer, but it is not the pop-up's.
GameObject* TopBlocker(UiSystem& ui) {
    GameObject* top = nullptr;
    const UiRect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    ForEachShown(ui, true, [&](GameObject& o) {
        if (const Widget* w = o.GetComponent<Widget>(); w && w->enabled()) {
            const UiRect r = w->rect();
            if (w->raycastTarget && w->finalAlpha() > 0.0f && r.x <= canvas.x && r.y <= canvas.y &&
                r.x + r.w >= canvas.w && r.y + r.h >= canvas.h) {
                top = &o;
            }
        }
    });
    return top;
}

bool Under(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = &o; p; p = p->transform().parent()) {
        if (p == &ancestor) return true;
    }
    return false;
}

}  // namespace

bool UiFocus::Reachable(GameObject& object) {
    Widget* w = object.GetComponent<Widget>();
    if (!w || !w->enabled() || !object.activeInHierarchy() || !UiSystem::SeenByPlayer(object))
        return false;
    Widget* hit = engine_.GetSystem<UiSystem>().HitTest(w->rect().center());
    return hit == w;
}

std::vector<GameObject*> UiFocus::Candidates() {
    struct Item {
        GameObject* object;
        UiRect rect;
    };
    std::vector<Item> items;
    UiSystem& ui = engine_.GetSystem<UiSystem>();
    ForEachShown(ui, false, [&](GameObject& o) {
        if (!TakesClicks(o) || !Reachable(o)) return;
        items.push_back({&o, o.GetComponent<Widget>()->rect()});
    });
    // Under a pop-up, its own buttons only (a shade with none, as a battle's tap area, is
    // no pop-up).
    if (GameObject* blocker = TopBlocker(ui)) {
        const bool holds = std::any_of(items.begin(), items.end(),
                                       [&](const Item& i) { return Under(*i.object, *blocker); });
        if (holds) {
            std::erase_if(items, [&](const Item& i) { return !Under(*i.object, *blocker); });
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.rect.center().y < b.rect.center().y;
    });
    // Rows: a button joins the row of the one before when their centres are close in y.
    std::vector<std::vector<Item>> rows;
    for (const Item& item : items) {
        if (!rows.empty()) {
            const Item& first = rows.back().front();
            const float tolerance = 0.5f * std::min(first.rect.h, item.rect.h);
            if (item.rect.center().y - first.rect.center().y <= tolerance) {
                rows.back().push_back(item);
                continue;
            }
        }
        rows.push_back({item});
    }
    std::vector<GameObject*> out;
    out.reserve(items.size());
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Item& a, const Item& b) {
            return a.rect.center().x < b.rect.center().x;
        });
        for (const Item& item : row) out.push_back(item.object);
    }
    return out;
}

GameObject* UiFocus::Move(int steps) {
    // A ring already shown moves on from where it is drawn, even when that was just
    // picked for a new screen.
    if (shown_) {
        focused();
    } else {
        focused_ = {};  // a hidden ring starts again from an end
    }
    const std::vector<GameObject*> all = Candidates();
    shown_ = true;
    if (all.empty()) {
        focused_ = {};
        return nullptr;
    }
    const auto n = static_cast<long>(all.size());
    const auto at = std::find(all.begin(), all.end(), focused_.get());
    long index = 0;
    if (at == all.end()) {
        index = steps > 0 ? steps - 1 : n + steps;
    } else {
        index = (at - all.begin()) + steps;
    }
    index = ((index % n) + n) % n;
    focused_ = all[static_cast<size_t>(index)]->ref();
    return focused_.get();
}

namespace {

// How far `to` lies from `from` going in `d`, smaller is nearer; nothing when it does not lie
// that way. The gap along the direction counts, and so does how far it is off to the side:
// a control straight ahead (the two overlap sideways) is preferred to one at a slant.
std::optional<float> DistanceToward(const UiRect& from, const UiRect& to, FocusDirection d) {
    const Vec2 a = from.center();
    const Vec2 b = to.center();
    const bool vertical = d == FocusDirection::kUp || d == FocusDirection::kDown;
    // That way means its far edge is further than ours, and its near edge is past ours or
    // at least further than our near one: left of the leftmost button is nothing, not the
    // button above it that starts at the same x.
    constexpr float kEdge = 1.0f;
    const float fl = from.x, fr = from.x + from.w, ft = from.y, fb = from.y + from.h;
    const float tl = to.x, tr = to.x + to.w, tt = to.y, tb = to.y + to.h;
    bool that_way = false;
    switch (d) {
        case FocusDirection::kLeft:
            that_way = (fr > tr + kEdge || fl >= tr - kEdge) && fl > tl + kEdge;
            break;
        case FocusDirection::kRight:
            that_way = (fl < tl - kEdge || fr <= tl + kEdge) && fr < tr - kEdge;
            break;
        case FocusDirection::kUp:
            that_way = (fb > tb + kEdge || ft >= tb - kEdge) && ft > tt + kEdge;
            break;
        case FocusDirection::kDown:
            that_way = (ft < tt - kEdge || fb <= tt + kEdge) && fb < tb - kEdge;
            break;
    }
    if (!that_way) return std::nullopt;
    float gap = 0.0f;
    switch (d) {
        case FocusDirection::kDown:
            gap = to.y - (from.y + from.h);
            break;
        case FocusDirection::kUp:
            gap = from.y - (to.y + to.h);
            break;
        case FocusDirection::kRight:
            gap = to.x - (from.x + from.w);
            break;
        case FocusDirection::kLeft:
            gap = from.x - (to.x + to.w);
            break;
    }
    gap = std::max(gap, 0.0f);
    const float side = vertical ? std::abs(b.x - a.x) : std::abs(b.y - a.y);
    const float overlap = vertical
                              ? std::min(from.x + from.w, to.x + to.w) - std::max(from.x, to.x)
                              : std::min(from.y + from.h, to.y + to.h) - std::max(from.y, to.y);
    // At a slant, far more to the side than ahead is another direction.
    const float ahead = vertical ? std::abs(b.y - a.y) : std::abs(b.x - a.x);
    if (overlap <= 0.0f && side > 1.5f * ahead) return std::nullopt;
    // Straight ahead: the side offset hardly matters. At a slant it weighs more than the gap,
    // so down from a tab goes to what is below it, not to a neighbour a little lower.
    return overlap > 0.0f ? gap + 0.25f * side : gap + 2.0f * side + 40.0f;
}

}  // namespace

GameObject* UiFocus::MoveToward(FocusDirection direction) {
    GameObject* from = shown_ ? focused() : nullptr;
    if (!from) return Move(1);
    const bool sideways = direction == FocusDirection::kLeft || direction == FocusDirection::kRight;
    if (Slider* slider = from->GetComponent<Slider>(); slider && sideways) {
        slider->StepBy(direction == FocusDirection::kRight ? 1 : -1);
        return from;
    }
    const UiRect here = from->GetComponent<Widget>()->rect();
    GameObject* best = nullptr;
    float best_distance = 0.0f;
    for (GameObject* o : Candidates()) {
        if (o == from) continue;
        const auto d = DistanceToward(here, o->GetComponent<Widget>()->rect(), direction);
        if (d && (!best || *d < best_distance)) {
            best = o;
            best_distance = *d;
        }
    }
    if (best) focused_ = best->ref();
    return focused_.get();
}

GameObject* UiFocus::focused() {
    if (!shown_) return nullptr;
    GameObject* now = focused_.get();
    if (now && !now->isDestroying()) {
        if (TakesClicks(*now) && Reachable(*now)) return now;
    }
    const std::vector<GameObject*> all = Candidates();
    focused_ = all.empty() ? ObjectRef{} : all.front()->ref();
    return focused_.get();
}

std::optional<UiRect> UiFocus::ringRect() {
    GameObject* o = focused();
    if (!o) return std::nullopt;
    return o->GetComponent<Widget>()->rect();
}

void UiFocus::CollectRing(UiDrawList& list) {
    const auto at = ringRect();
    if (!at) return;
    // Four bars just outside the button, so the ring never hides its caption.
    constexpr float kGap = 6.0f;
    constexpr float kWidth = 5.0f;
    const UiRect r{at->x - kGap, at->y - kGap, at->w + 2 * kGap, at->h + 2 * kGap};
    const UiRect bars[4] = {{r.x - kWidth, r.y - kWidth, r.w + 2 * kWidth, kWidth},
                            {r.x - kWidth, r.y + r.h, r.w + 2 * kWidth, kWidth},
                            {r.x - kWidth, r.y, kWidth, r.h},
                            {r.x + r.w, r.y, kWidth, r.h}};
    for (const UiRect& bar : bars) {
        DrawCommand cmd;
        cmd.kind = DrawKind::kRect;
        cmd.rect = bar;
        cmd.color = ui_palette::kGold;
        list.commands.push_back(cmd);
    }
}

bool UiFocus::Press(std::string* why) {
    if (!shown_) {
        shown_ = true;
        if (why) *why = focused() ? "the ring was hidden; it is shown now" : "no button to press";
        return false;
    }
    GameObject* o = focused();
    if (!o) {
        if (why) *why = "no button to press";
        return false;
    }
    // A press at a slider's middle would throw its value away.
    if (o->GetComponent<Slider>()) {
        if (why) *why = "a slider moves with left and right";
        return false;
    }
    const bool clicked = engine_.GetSystem<UiSystem>().ClickObject(*o, why);
    shown_ = true;  // the click went through the pointer, which hides the ring
    return clicked;
}

Joystick* UiFocus::LiveJoystick() {
    Joystick* found = nullptr;
    ForEachShown(engine_.GetSystem<UiSystem>(), false, [&](GameObject& o) {
        if (found) return;
        auto* stick = o.GetComponent<Joystick>();
        if (stick && stick->enabled() && Reachable(o)) found = stick;
    });
    return found;
}

}  // namespace dawnforge
