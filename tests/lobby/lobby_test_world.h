#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../boot/boot_fixture.h"
#include "lobby/hub/lobby_scene.h"
#include "lobby/stage_select/stage_select_scene.h"
#include "persistence/record_service.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "rules/event_switches.h"
#include "services/localization/localization.h"
#include "services/reward_video/reward_video_service.h"
#include "services/social/cloud_save_service.h"
#include "services/social/social_manager.h"

namespace dawnforge::test {

// The game booted on an in-memory store with the lobby screens registered; the start-up
// scene's managers are up, and `Enter` goes straight to a screen.
struct LobbyWorld : BootWorld {
    EventSwitches events;

    // `wire` runs before the game boots: a test's games service goes in there.
    explicit LobbyWorld(const std::function<void(Engine&)>& wire = {}) {
        engine->GetSystem<GameServices>().events = &events;
        Engine* e = engine.get();
        engine->GetSystem<PersistenceServices>().context.cloud = [e]() -> CloudSaveHook* {
            return e->EnsureService<CloudSaveService>();
        };
        if (wire) wire(*engine);
        ConnectLocalization(*engine, store.get(), &content->tables, nullptr);
        engine->RegisterScene("3_Lobby", BuildLobbyScene);
        engine->RegisterScene("7_Select", BuildSelectScene);
        Boot();
        Run(0.6);
    }
    ~LobbyWorld() { engine->Shutdown(); }

    GameData& record() { return engine->EnsureService<RecordService>()->gameData; }

    void Enter(const char* scene) {
        engine->LoadScene(scene);
        Run(0.1);
        ASSERT_EQ(engine->sceneName(), scene);
    }

    GameObject& One(const std::string& path) {
        auto found = engine->GetSystem<UiSystem>().FindPath(path);
        EXPECT_EQ(found.size(), 1u) << path;
        if (found.size() != 1) throw std::runtime_error("no single " + path);
        return *found[0];
    }
    bool Shown(const std::string& path) { return One(path).activeInHierarchy(); }
    std::string Text(const std::string& path) {
        Label* l = One(path).GetComponent<Label>();
        return l != nullptr ? l->text() : "<no label>";
    }
    // Clicks the widget the way a player would; false when it cannot be clicked.
    bool Click(const std::string& path) {
        std::string why;
        const bool ok = engine->GetSystem<UiSystem>().ClickObject(One(path), &why);
        engine->Step(1.0 / 60.0);
        return ok;
    }
    void Back() {
        engine->GetSystem<InputState>().PressBack();
        engine->Step(1.0 / 60.0);
    }
    // Requests made since the call before (scene names only).
    std::vector<std::string> Requested() {
        std::vector<std::string> out;
        for (const auto& r : requests) out.push_back(r.scene);
        requests.clear();
        return out;
    }
};

}  // namespace dawnforge::test
