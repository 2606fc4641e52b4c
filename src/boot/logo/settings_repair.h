#pragma once

#include "platform/engine/component.h"

namespace dawnforge {

class PreferenceStore;

// Start-up repairs of the plain settings: the first-run mark and a language code the game
// does not have.
class SettingsRepair : public Component {
  public:
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty

    void Awake() override;
    void Start() override;
};

}  // namespace dawnforge
