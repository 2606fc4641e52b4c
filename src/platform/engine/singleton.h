#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/engine.h"

namespace dawnforge {

// A screen controller's static `instance`: set by the controller when it comes up, cleared
// when it is destroyed, so a stale pointer can never be reached.
//
//   class LobbyScreen : public Component, public ScreenSingleton<LobbyScreen> {
//       void Awake() override { RegisterInstance(this); }
//   };
//   ... LobbyScreen::instance->toshop();
template <class T>
class ScreenSingleton {
  public:
    static inline T* instance = nullptr;

  protected:
    ScreenSingleton() = default;
    ~ScreenSingleton() {
        if (registered_ && instance == registered_) instance = nullptr;
    }
    void RegisterInstance(T* self) {
        instance = self;
        registered_ = self;
    }

  private:
    T* registered_ = nullptr;
};

namespace singleton_detail {

// The class name without its namespace, e.g. "RecordService".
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

}  // namespace singleton_detail

// The generic accessor for a component that must exist exactly once per run (the data
// manager): the cached instance; else the one found among the shown objects; else a new
// object "_" + class name carrying T, marked to survive scene loads. The cache is a
// reference, so a destroyed instance is never returned; it is cleared when the application
// quits, after which Instance returns nullptr instead of making a new one.
template <class T>
class Singleton {
  public:
    static T* Instance(Engine& engine) {
        if (T* cached = cache_.get()) return cached;
        if (engine.isShutDown()) return nullptr;
        T* found = engine.FindObjectOfType<T>();
        if (!found) {
            GameObject& holder = engine.CreateObject("_" + singleton_detail::ClassName<T>());
            engine.DontDestroyOnLoad(holder);
            found = &holder.AddComponent<T>();
        }
        cache_ = ComponentRef<T>(found->object().ref(), found);
        engine.AddShutdownHook(&Singleton<T>::Clear);
        return found;
    }
    static void Clear() { cache_ = {}; }

  private:
    static inline ComponentRef<T> cache_;
};

}  // namespace dawnforge
