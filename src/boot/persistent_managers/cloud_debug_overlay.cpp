/*
 * Keeps a short rolling log of timestamped lines and lays it out as full-width rows in test mode;
 * Start registers the shared instance and takes the mode from the loaded content.
 */
#include "boot/persistent_managers/cloud_debug_overlay.h"

#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "services/clock/local_date_time.h"
#include "services/session/game_services.h"

namespace dawnforge {

void CloudDebugOverlay::Start() {
    RegisterInstance(this);
    const auto& services = engine().GetSystem<GameServices>();
    if (services.content_loaded) TestMode = services.content->settings.TestMode;
}

void CloudDebugOverlay::GetData(const std::string& Datastring) {
    // Runs from the oldest slot down so no line is overwritten before it moves; the oldest drops
    // out.
    for (size_t i = DebugText.size() - 1; i > 0; --i) DebugText[i] = std::move(DebugText[i - 1]);
    const std::string now = now_text ? now_text() : FormatDisplayTime(LocalNow().ticks);
    DebugText[0] = "(" + now + ") " + Datastring;
}

std::vector<CloudDebugOverlay::Label> CloudDebugOverlay::OverlayLabels(float screen_width) const {
    std::vector<Label> labels;
    if (!TestMode) return labels;
    for (size_t i = 0; i < DebugText.size(); ++i) {
        labels.push_back({DebugText[i], 0.0f, 20.0f * static_cast<float>(i), screen_width, 20.0f});
    }
    return labels;
}

}  // namespace dawnforge
