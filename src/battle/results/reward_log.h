#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class PreferenceStore;

// The reward log: the last ten lines, kept in the preferences "RM_01" to "RM_10".
class RewardLog : public Component, public ScreenSingleton<RewardLog> {
  public:
    std::array<std::string, 10> DebugText;
    bool ShowText = false;
    PreferenceStore* Prefs = nullptr;
    // The local date and time written before each line; the device clock when empty.
    std::function<std::string()> now_text;

    void Awake() override { RegisterInstance(this); }
    void Start() override { LoadFromPreferences(); }

    void GetData(const std::string& Datastring);
    void LoadFromPreferences();
    void SaveToPreferences();

    struct ScreenLine {
        float x, y, h;
        std::string text;
    };
    // What is drawn while ShowText is on: one line 20 units high each, from (50, 100) down.
    std::vector<ScreenLine> Lines() const;

  private:
    PreferenceStore* Store() const;
};

}  // namespace dawnforge
