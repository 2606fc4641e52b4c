/*
 * Keeps each object's place in the hierarchy as local values and works out world values on demand
 * by walking the parent chain. Transform setters convert world input to the parent's space and
 * stamp the change from an engine-wide clock. Objects own their components and hand them messages,
 * while activation, reparenting and timers are passed on to the engine. Components reach the
 * engine through the object that carries them, so most of their calls need them to be attached
 * first.
 */
#include "platform/engine/game_object.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace dawnforge {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Turns about the z axis, counterclockwise for positive degrees: (1, 0) by 90 gives (0, 1). Zero
// returns the input exactly, with no rounding from the trigonometry.
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale flattens an axis and cannot be undone, so the inverse yields 0 there instead of
// infinity or NaN.
float SafeDivide(float v, float by) {
    return by == 0.0f ? 0.0f : v / by;
}

}  // namespace

// --- Transform ---

Vec3 Transform::TransformPoint(Vec3 local) const {
    // The order is scale, rotate, translate, then the parent's own transform. With position (10,
    // 0), rotation 90 and scale 2, local (1, 0) becomes (2, 0), (0, 2), then (10, 2).
    const Vec3 scaled{local.x * local_scale_.x, local.y * local_scale_.y, local.z * local_scale_.z};
    const Vec3 in_parent = local_position_ + Rotate(scaled, local_rotation_);
    return parent_ ? parent_->transform_.TransformPoint(in_parent) : in_parent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse, so the ancestors' transforms come off first, from the root
    // down.
    const Vec3 in_parent = parent_ ? parent_->transform_.InverseTransformPoint(world) : world;
    const Vec3 v = Rotate(in_parent - local_position_, -local_rotation_);
    return {SafeDivide(v.x, local_scale_.x), SafeDivide(v.y, local_scale_.y),
            SafeDivide(v.z, local_scale_.z)};
}

void Transform::Touch() {
    changed_ = ++owner_.engine_.transform_clock_;
}

// Moving a parent stamps only the parent, so the newest stamp along the chain tells whether this
// world placement may have changed.
uint64_t Transform::lastChange() const {
    uint64_t latest = changed_;
    for (const GameObject* p = parent_; p; p = p->transform_.parent_) {
        latest = std::max(latest, p->transform_.changed_);
    }
    return latest;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transform_.TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vec3 world) {
    local_position_ = parent_ ? parent_->transform_.InverseTransformPoint(world) : world;
    Touch();
}

// Angles add up without wrapping: 350 under a parent at 20 reads 370.
float Transform::rotation() const {
    return parent_ ? parent_->transform_.rotation() + local_rotation_ : local_rotation_;
}

void Transform::SetRotation(float world_degrees) {
    local_rotation_ = parent_ ? world_degrees - parent_->transform_.rotation() : world_degrees;
    Touch();
}

void Transform::SetParent(GameObject* parent, bool keep_world) {
    if (parent == parent_) return;
    // Refuse cycles: an object cannot go below itself.
    for (GameObject* p = parent; p; p = p->transform_.parent_) {
        if (p == &owner_) return;
    }
    // Both must be read before Reparent, because they are computed through the old parent. Scale
    // is not compensated, so world size can change even with keep_world.
    const Vec3 world_pos = position();
    const float world_rot = rotation();
    owner_.engine_.Reparent(owner_, parent);
    if (keep_world) {
        SetPosition(world_pos);
        SetRotation(world_rot);
    }
}

// Looks at direct children only, hidden ones included; the first match wins.
GameObject* Transform::Find(std::string_view child_name) const {
    for (GameObject* child : children_) {
        if (child->name() == child_name) return child;
    }
    return nullptr;
}

// --- GameObject ---

GameObject::GameObject(Engine& engine, std::string name, uint32_t slot, uint32_t generation,
                       uint64_t serial)
    : engine_(engine),
      name_(std::move(name)),
      slot_(slot),
      generation_(generation),
      serial_(serial),
      transform_(*this) {}

GameObject::~GameObject() = default;

ObjectRef GameObject::ref() const {
    return ObjectRef(&engine_, slot_, generation_);
}

void GameObject::SetActive(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    // Under a hidden parent, activating only records the object's own flag; false is still what
    // gets propagated.
    const bool parent_active = transform_.parent_ ? transform_.parent_->active_in_hierarchy_ : true;
    engine_.PropagateActive(*this, parent_active && active);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // The back pointer and the list entry must be in place before OnComponentAdded, since the
    // component's engine access goes through object_.
    component->object_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    engine_.OnComponentAdded(c);
}

int GameObject::SendMessage(std::string_view name, const MessageValue& value) {
    if (!active_in_hierarchy_ || dead_) return 0;
    int handled = 0;
    // By index: a handler may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Checking for a handler first means a false from HandleMessage can only be a value of the
        // wrong kind.
        if (c.destroyed_ || !c.HandlesMessage(name)) continue;
        if (c.HandleMessage(name, value)) {
            ++handled;
        } else {
            engine_.Log("engine: message \"" + std::string(name) + "\" to \"" + name_ +
                        "\" carries a value of the wrong kind; ignored");
        }
    }
    return handled;
}

GameObject& GameObject::CreateChild(std::string name) {
    return engine_.CreateObject(std::move(name), this);
}

void GameObject::DontDestroyOnLoad() {
    engine_.DontDestroyOnLoad(*this);
}

// Only the root's mark counts; one set on a child alone has no effect here.
bool GameObject::survivesSceneLoads() const {
    const GameObject* root = this;
    while (root->transform_.parent_) root = root->transform_.parent_;
    return root->survives_loads_;
}

// --- Component ---

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}

void* Component::FindService(const std::type_info& type) const {
    // object_ is null until AttachComponent runs, so a lookup from a component's constructor gives
    // nullptr.
    return object_ ? object_->engine().FindService(type) : nullptr;
}

void Component::SetEnabled(bool enabled) {
    object_->engine().SetEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

bool Component::HandlesMessage(std::string_view name) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [name](const MessageHandler& h) { return h.name == name; });
}

// The first handler with the name decides; later duplicates are not tried.
bool Component::HandleMessage(std::string_view name, const MessageValue& value) {
    for (const MessageHandler& h : handlers_) {
        if (h.name == name) return h.invoke(*this, value);
    }
    return false;
}

// Counts game time: at time scale 0.5, 2 seconds take about 4 real ones, and at 0 the timer waits.
TimerId Component::After(double seconds, std::function<void()> fn) {
    return engine().StartTimer(this, seconds, true, std::move(fn));
}

TimerId Component::AfterUnscaled(double seconds, std::function<void()> fn) {
    return engine().StartTimer(this, seconds, false, std::move(fn));
}

void Component::CancelTimer(TimerId id) {
    engine().CancelTimer(id);
}
bool Component::IsTimerPending(TimerId id) const {
    return engine().IsTimerPending(id);
}

}  // namespace dawnforge
