#pragma once

#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

class PreferenceStore;

// Makes the player's local identifier once ("USERID") and reads it on later runs.
class LocalPlayerId : public Component {
  public:
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    void Awake() override;
    void Start() override;
    void EnsurePlayerId();

    const std::string& userId() const { return UserID; }

  private:
    std::string UserID;
};

}  // namespace dawnforge
