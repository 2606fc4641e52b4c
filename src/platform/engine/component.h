#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/message.h"

namespace dawnforge {

class Engine;
class GameObject;
class Transform;

// Names a started timer so its owner can cancel it. Empty when default-constructed.
struct TimerId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

// The base of everything the game runs: the engine calls these hooks on the component's
// object, in this order over its life:
//   Awake       when created (after its scene or template has finished building it, so the
//               builder's references are filled in); delayed until first shown if created
//               hidden
//   OnEnable    right after Awake and every time it is shown again
//   Start       before its first frame, after every object of its scene exists
//   Update      every frame while shown and enabled; LateUpdate after all Updates
//   OnDisable   when hidden, disabled or destroyed
//   OnDestroy   once, when destroyed (the end of the frame of Destroy, or a scene load)
// plus OnTriggerEnter2D on contact, OnApplicationPause and OnApplicationQuit.
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    // Whether this component is on an object (a test or a tool may build one alone).
    bool attached() const { return object_ != nullptr; }
    // The service T registered with this component's engine (Engine::Service), or nullptr,
    // also when this component is not on an object.
    template <class T>
    T* Service() const {
        return static_cast<T*>(FindService(typeid(T)));
    }

    bool enabled() const { return enabled_; }
    // Disabling stops Update and calls OnDisable; enabling calls OnEnable again.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override these is left out of the frame's calls once the
    // base versions have run (they mark it): most of a scene never updates.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { late_updates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A contact began with `other` (a trigger overlap or two solid bodies touching).
    virtual void OnTriggerEnter2D(GameObject& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs this component's handler for `name`, if it has one. Returns whether it did.
    bool HandleMessage(std::string_view name, const MessageValue& value);
    bool HandlesMessage(std::string_view name) const;

  protected:
    // Registers a method as the handler of a named message, e.g. in the constructor:
    //   OnMessage<&Bim_Script::SetDamage>("SetDamage");
    // The method takes no parameter or one (int, float, std::string, std::array<int, 3>,
    // Vec3, ObjectRef, ...).
    template <auto Method>
    void OnMessage(std::string_view name);

    // Calls `fn` after `seconds` of game time (scaled: it stops while the time scale is 0
    // and runs faster at 1.5 and 2). Never fires in the frame it was started. Cancelled when
    // this component is destroyed.
    TimerId After(double seconds, std::function<void()> fn);
    // The same in real time, unaffected by the time scale.
    TimerId AfterUnscaled(double seconds, std::function<void()> fn);
    void CancelTimer(TimerId id);
    bool IsTimerPending(TimerId id) const;

  private:
    friend class Engine;
    friend class GameObject;

    void* FindService(const std::type_info& type) const;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool start_queued_ = false;
    bool destroyed_ = false;
    bool updates_ = true;
    bool late_updates_ = true;
    uint32_t live_timers_ = 0;
    std::vector<MessageHandler> handlers_;
};

template <auto Method>
void Component::OnMessage(std::string_view name) {
    using Traits = message_detail::MethodTraits<decltype(Method)>;
    using Class = typename Traits::Class;
    static_assert(std::is_base_of_v<Component, Class>, "message handlers are component methods");
    MessageHandler handler;
    handler.name = std::string(name);
    handler.invoke = [](Component& self, const MessageValue& value) {
        auto& target = static_cast<Class&>(self);
        if constexpr (Traits::kArity == 0) {
            (target.*Method)();
            return true;
        } else {
            typename Traits::Arg arg{};
            if (!message_detail::Extract(value, arg)) return false;
            (target.*Method)(arg);
            return true;
        }
    };
    for (auto& existing : handlers_) {
        if (existing.name == name) {
            existing = std::move(handler);
            return;
        }
    }
    handlers_.push_back(std::move(handler));
}

}  // namespace dawnforge
