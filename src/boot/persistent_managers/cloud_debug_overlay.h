#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

// The last five debug lines of the cloud save, shown across the top of the screen while
// TestMode is on.
class CloudDebugOverlay : public Component, public ScreenSingleton<CloudDebugOverlay> {
  public:
    bool TestMode = false;
    std::array<std::string, 5> DebugText;  // newest first
    // The local date and time as the lines show it; the wall clock unless a test sets it.
    std::function<std::string()> now_text;

    void Start() override;
    void GetData(const std::string& Datastring);

    struct Label {
        std::string text;
        float x, y, w, h;
    };
    // What the overlay draws (nothing while TestMode is off).
    std::vector<Label> OverlayLabels(float screen_width) const;
};

}  // namespace dawnforge
