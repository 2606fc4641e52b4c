#pragma once

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/random.h"
#include "platform/engine/vec.h"

namespace dawnforge {

class Engine;

// A service that runs inside the frame (physics). One of each kind per engine, made on
// first use through Engine::GetSystem<S>().
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Once a frame, after the Starts and before the Updates, with the frame's scaled time.
    virtual void FixedUpdate(double /*scaled_dt*/) {}
    // After a scene load has destroyed the old scene and before the new one is built.
    virtual void OnSceneReplaced() {}
};

namespace engine_detail {

// The class name without its namespace, e.g. "RecordService", unless the class names the
// object that carries it (kClassName).
template <class T>
std::string ClassName() {
    if constexpr (requires { T::kClassName; }) {
        return std::string(T::kClassName);
    } else {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
}

}  // namespace engine_detail

struct EngineOptions {
    // Where the engine's own diagnostics go (one line each). Default: standard error.
    std::function<void(std::string_view)> log;
    uint64_t seed = 0x5EEDF00DCAFEULL;
};

// The frame loop and everything that lives in it: the current scene, the objects that
// survive scene loads, time and time scale, timers, and the shared random generator.
// Single-threaded: every call comes from the thread that steps the frames.
//
// One frame (Step):
//   1. time advances (scaled by the time scale)
//   2. Start for components not yet started
//   3. systems (physics steps, then contact calls)
//   4. Update, then LateUpdate
//   5. timers that are due (scaled, then unscaled)
//   6. destroyed objects go (OnDisable, OnDestroy), then a requested scene load happens
class Engine {
  public:
    using SceneBuilder = std::function<void(Engine&)>;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame of `dt` real seconds. Returns false once the engine has shut down.
    bool Step(double dt);

    // --- time ---
    double time() const { return time_; }                   // game seconds since start
    double unscaledTime() const { return unscaled_time_; }  // real seconds since start
    float deltaTime() const { return static_cast<float>(delta_time_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaled_delta_time_); }
    float timeScale() const { return time_scale_; }
    void SetTimeScale(float scale) { time_scale_ = scale < 0.0f ? 0.0f : scale; }
    uint64_t frameCount() const { return frame_count_; }

    // --- display flags (the front end reads them) ---
    int targetFrameRate() const { return target_frame_rate_; }
    void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
    int vSyncCount() const { return vsync_count_; }
    void SetVSyncCount(int count) { vsync_count_ = count; }
    bool neverSleep() const { return never_sleep_; }
    void SetNeverSleep(bool never) { never_sleep_ = never; }

    // --- scenes ---
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Asks for the scene to replace the current one at the end of this frame (everything
    // goes except objects marked to survive). A name that is not registered is logged and
    // the current scene stays. Every request, registered or not, reaches the observer.
    void LoadScene(std::string_view name);
    const std::string& sceneName() const { return scene_name_; }
    // The scene the current one replaced ("" for the first), for screens that go back.
    const std::string& previousSceneName() const { return previous_scene_name_; }
    void SetSceneRequestObserver(std::function<void(std::string_view)> observer) {
        scene_observer_ = std::move(observer);
    }

    // --- objects ---
    // A new object. Inside a scene builder, a template or Build(), components added now get
    // Awake once the building has finished; elsewhere at once.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Runs `build` so that every component it adds is awoken after it returns, the way a
    // scene's objects are (their references are filled in first).
    void Build(const std::function<void()>& build);
    // Builds a copy of a template at a world position and rotation, under `parent` if given.
    // Its components are awake when this returns.
    GameObject& Instantiate(const Template& tmpl, Vec3 position = {}, float rotation = 0.0f,
                            GameObject* parent = nullptr);
    // Destroys the object and everything below it at the end of the frame, or after `delay`
    // game seconds.
    void Destroy(GameObject& object, double delay = 0.0);
    void DontDestroyOnLoad(GameObject& object);

    GameObject* Resolve(const ObjectRef& ref) const;
    // The first shown object with this name or tag, in creation order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_) {
            if (c->destroyed_ || !c->object_->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    // Every shown component of type T, in creation order; a copy of the list is walked, so
    // `fn` may destroy objects.
    template <class T, class Fn>
    void ForEachObjectOfType(Fn&& fn) const {
        std::vector<T*> found;
        for (Component* c : components_) {
            if (c->destroyed_ || !c->object_->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        }
        for (T* t : found) fn(*t);
    }
    // Whether a component of type T that `matches` is alive, on a shown object or a hidden one.
    template <class T, class F>
    bool AnyLiveComponent(F&& matches) const {
        for (Component* c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<const T*>(c); t && matches(*t)) return true;
        }
        return false;
    }
    size_t objectCount() const { return live_objects_; }

    // --- application ---
    // OnApplicationPause(paused) on every shown component.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    // Asks to quit at the end of this frame.
    void Quit() { quit_requested_ = true; }
    bool quitRequested() const { return quit_requested_; }
    // OnApplicationQuit on every shown component, then every object is destroyed (and with
    // them every registered service). Called by the destructor if not before.
    void Shutdown();
    bool isShutDown() const { return shut_down_; }

    Random& random() { return random_; }
    void Log(std::string_view line) const;

    template <class S>
    S& GetSystem() {
        static const char key = 0;
        for (auto& [k, system] : systems_) {
            if (k == &key) return static_cast<S&>(*system);
        }
        auto made = std::make_unique<S>(*this);
        S& result = *made;
        systems_.emplace_back(&key, std::move(made));
        return result;
    }

    // --- services: the components that exist once per run or per scene ---
    // A service registers itself when it comes up and unregisters when destroyed (see
    // ScreenSingleton); a caller reaches it here, never through a global. The entry is
    // guarded by its object's reference, so a destroyed service is never returned.
    // The registered T, or nullptr (none registered, its object gone, or shut down).
    template <class T>
    T* Service() const {
        return static_cast<T*>(FindService(typeid(T)));
    }
    // The registered T; else the one found among the shown objects; else a new object
    // "_" + class name carrying T, kept through scene loads. nullptr once shut down.
    template <class T>
    T* EnsureService() {
        if (T* registered = Service<T>()) return registered;
        if (shut_down_) return nullptr;
        T* found = FindObjectOfType<T>();
        if (!found) {
            GameObject& holder = CreateObject("_" + engine_detail::ClassName<T>());
            DontDestroyOnLoad(holder);
            found = &holder.AddComponent<T>();
            // Its Awake may have registered it already; an object made here is ours to name.
            if (T* registered = Service<T>()) return registered;
        }
        RegisterService(typeid(T), found, found->object());
        return found;
    }
    // `service` (carried by `holder`) becomes the T callers reach, replacing any other.
    void RegisterService(const std::type_info& type, void* service, GameObject& holder);
    // Forgets `service` if it is still the registered one of its type.
    void UnregisterService(const std::type_info& type, const void* service);
    void* FindService(const std::type_info& type) const;

    // --- timers (components use After; a null owner means the engine's own) ---
    TimerId StartTimer(Component* owner, double delay, bool scaled, std::function<void()> fn);
    void CancelTimer(TimerId id);
    bool IsTimerPending(TimerId id) const;

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct ObjectSlot {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };
    struct TimerSlot {
        std::function<void()> fn;
        Component* owner = nullptr;
        uint32_t generation = 1;
        bool live = false;
    };
    struct TimerEntry {
        double due;
        uint64_t seq;
        uint32_t slot;
        uint32_t generation;
    };

    void OnComponentAdded(Component& c);
    void AwakeAndEnable(Component& c);
    void QueueStart(Component& c);
    void SetEnabled(Component& c, bool enabled);
    void PropagateActive(GameObject& o, bool now_active);
    void Reparent(GameObject& child, GameObject* parent);
    void BeginBuild() { ++build_depth_; }
    void EndBuild();

    void RunStarts();
    void RunTimers(std::vector<TimerEntry>& heap, double now);
    void CancelTimersOf(Component& c);
    void FreeTimer(uint32_t slot);
    void FlushDestroys();
    void DestroyNow(GameObject& root);
    void Purge();
    void ApplySceneLoad();

    EngineOptions options_;
    Random random_;

    double time_ = 0.0;
    double unscaled_time_ = 0.0;
    double delta_time_ = 0.0;
    double unscaled_delta_time_ = 0.0;
    float time_scale_ = 1.0f;
    uint64_t frame_count_ = 0;
    int target_frame_rate_ = -1;
    int vsync_count_ = 1;
    bool never_sleep_ = false;

    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::string scene_name_;
    std::string previous_scene_name_;
    std::string pending_scene_;
    bool scene_pending_ = false;
    std::function<void(std::string_view)> scene_observer_;

    struct ServiceEntry {
        const std::type_info* type;
        void* service;
        ObjectRef holder;
    };
    // Before the objects: a service unregisters from its destructor.
    std::vector<ServiceEntry> services_;

    std::vector<ObjectSlot> slots_;
    std::vector<uint32_t> free_slots_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> components_;                // creation order
    std::vector<Component*> pending_awake_;
    std::vector<Component*> start_queue_;
    std::vector<ObjectRef> destroy_queue_;
    std::vector<GameObject*> scratch_;
    size_t live_objects_ = 0;
    uint64_t next_serial_ = 1;
    uint64_t transform_clock_ = 0;  // ticks on every transform change
    int build_depth_ = 0;
    bool purge_needed_ = false;

    std::vector<TimerSlot> timer_slots_;
    std::vector<uint32_t> free_timer_slots_;
    std::vector<TimerEntry> scaled_timers_;
    std::vector<TimerEntry> unscaled_timers_;
    std::vector<TimerEntry> timer_holdback_;
    uint64_t timer_seq_ = 0;
    uint64_t frame_first_seq_ = 0;

    std::vector<std::pair<const void*, std::unique_ptr<EngineSystem>>> systems_;

    bool paused_ = false;
    bool quit_requested_ = false;
    bool shut_down_ = false;
};

}  // namespace dawnforge
