/*
 * Fills its empty settings from the shared services on waking, then loads the content at start and
 * announces success in steps, or passes the first problem to the failure handler.
 */
#include "boot/persistent_managers/content_loader.h"

#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {

void ContentLoader::Awake() {
    auto& services = engine().GetSystem<GameServices>();
    if (Content == nullptr) Content = services.content;
    if (ContentDir.empty()) ContentDir = services.content_dir;
    if (!fail) fail = services.fail;
}

void ContentLoader::Start() {
    if (loaded_) return;
    std::string problem;
    if (Content == nullptr) {
        problem = "no content to load the tables into";
    } else {
        const auto errors = LoadGameContent(ContentDir, *Content);
        if (!errors.empty()) problem = "bad content: " + errors.front().ToString();
    }
    if (!problem.empty()) {
        if (fail) fail(problem);
        return;
    }
    loaded_ = true;
    auto& services = engine().GetSystem<GameServices>();
    // The flag describes the shared content, so loading into another object leaves it alone.
    if (services.content == Content) services.content_loaded = true;
    // The callback gets the content before tables_ready is raised.
    if (on_loaded) on_loaded(*Content);
    if (Service<SessionState>() != nullptr) Service<SessionState>()->tables_ready = true;
}

}  // namespace dawnforge
