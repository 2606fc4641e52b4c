#pragma once

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace dawnforge {

// A component that exists once while it is up (a persistent service, or a screen that
// another screen calls): it registers with its engine when it comes up and unregisters when
// destroyed, and callers reach it as engine.Service<T>() (or Service<T>() from a component).
//
//   class LobbyScreen : public Component, public ScreenSingleton<LobbyScreen> {
//       void Awake() override { RegisterInstance(this); }
//   };
//   ... if (auto* lobby = Service<LobbyScreen>()) lobby->toshop();
//
// `instance` mirrors the registration for tests that build one alone, without an engine;
// src/services/globals.h lists it. Game code does not read it.
template <class T>
class ScreenSingleton {
  public:
    static inline T* instance = nullptr;

  protected:
    ScreenSingleton() = default;
    ~ScreenSingleton() {
        if (!registered_) return;
        if (instance == registered_) instance = nullptr;
        if (engine_) engine_->UnregisterService(typeid(T), registered_);
    }
    void RegisterInstance(T* self) {
        instance = self;
        registered_ = self;
        if (self->attached()) {
            engine_ = &self->engine();
            engine_->RegisterService(typeid(T), self, self->object());
        }
    }

  private:
    T* registered_ = nullptr;
    Engine* engine_ = nullptr;
};

}  // namespace dawnforge
