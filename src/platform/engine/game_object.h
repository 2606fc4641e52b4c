#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/message.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/vec.h"

namespace dawnforge {

class Engine;
class GameObject;

// A template builds one object: it receives the freshly created root (already placed) and
// names it, tags it, adds its components and children and fills in their settings.
using Template = std::function<void(GameObject&)>;

// Position, rotation (degrees about z) and scale relative to the parent, plus the parent
// and children links. World values are derived through the parents.
class Transform {
  public:
    Vec3 localPosition() const { return local_position_; }
    void SetLocalPosition(Vec3 p) {
        local_position_ = p;
        Touch();
    }
    float localRotation() const { return local_rotation_; }
    void SetLocalRotation(float degrees) {
        local_rotation_ = degrees;
        Touch();
    }
    Vec3 localScale() const { return local_scale_; }
    void SetLocalScale(Vec3 s) {
        local_scale_ = s;
        Touch();
    }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float world_degrees);
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    // From this object's space to the world and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Re-parents the object (nullptr: to the scene root). By default the world position
    // and rotation stay; with keep_world false the local values stay.
    void SetParent(GameObject* parent, bool keep_world = true);
    GameObject* Find(std::string_view child_name) const;  // a direct child by name

    // The engine's change clock when this transform or one above it last changed (local
    // values or parent). Ticks only grow, so a reader that noted the clock can tell whether
    // the world placement may have moved since, without working it out.
    uint64_t lastChange() const;

  private:
    friend class Engine;
    friend class GameObject;
    explicit Transform(GameObject& owner) : owner_(owner) {}
    void Touch();

    GameObject& owner_;
    uint64_t changed_ = 0;
    Vec3 local_position_;
    float local_rotation_ = 0.0f;
    Vec3 local_scale_{1.0f, 1.0f, 1.0f};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
};

class GameObject {
  public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    // Hiding calls OnDisable below this object; showing calls OnEnable again (and Awake for
    // components that were created hidden).
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }
    ObjectRef ref() const;
    // The creation serial: unique for the engine's lifetime, increasing.
    uint64_t serial() const { return serial_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        AttachComponent(std::move(component));
        return result;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // This object's component, or the first one found below it (depth first).
    template <class T>
    T* GetComponentInChildren(bool include_hidden = false) const {
        if (!include_hidden && !active_in_hierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : transform_.children_) {
            if (T* t = child->GetComponentInChildren<T>(include_hidden)) return t;
        }
        return nullptr;
    }
    // This object's component, or the nearest one above it.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->transform_.parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler of `name` on every component of this object that has one; objects
    // without it ignore the message. Hidden objects receive nothing. Returns how many
    // components handled it.
    int SendMessage(std::string_view name, const MessageValue& value = {});

    // A new child object (local position zero).
    GameObject& CreateChild(std::string name);

    // Marks this object's root to survive scene loads.
    void DontDestroyOnLoad();
    bool survivesSceneLoads() const;
    // Destroy was called; the object goes at the end of the frame.
    bool isDestroying() const { return destroying_; }

  private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine& engine, std::string name, uint32_t slot, uint32_t generation,
               uint64_t serial);
    void AttachComponent(std::unique_ptr<Component> component);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    uint32_t slot_;
    uint32_t generation_;
    uint64_t serial_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool survives_loads_ = false;
    bool destroying_ = false;
    bool dead_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace dawnforge
