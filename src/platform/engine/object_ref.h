#pragma once

#include <cstdint>

namespace dawnforge {

class Engine;
class GameObject;

// A reference to a game object that reads as empty once the object is destroyed. Use it
// wherever a reference can outlive its target (a persistent manager pointing into a scene,
// a coin pointing at its collection box, a timer's captured object).
class ObjectRef {
  public:
    ObjectRef() = default;

    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
    // One number per object of an engine, never reused: for sets and maps of references.
    uint64_t key() const { return (uint64_t{slot_} << 32) | generation_; }

  private:
    friend class Engine;
    friend class GameObject;
    ObjectRef(const Engine* engine, uint32_t slot, uint32_t generation)
        : engine_(engine), slot_(slot), generation_(generation) {}

    const Engine* engine_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The same for one component: components live exactly as long as their object, so the
// object's reference guards the pointer.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(ObjectRef object, T* component) : object_(object), component_(component) {}

    T* get() const { return object_ ? component_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectRef object() const { return object_; }

  private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace dawnforge
