#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boot/boot_scenes.h"
#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "services/session/game_services.h"

namespace dawnforge::test {

// An engine wired the way the game wires it, on an in-memory store and the shipped
// content, with the boot scenes registered and every scene request recorded.
struct BootWorld {
    struct Request {
        std::string scene;
        double time;
    };

    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    std::unique_ptr<GameContent> content =
        std::make_unique<GameContent>(LanguageFromPreferences(*store));
    std::vector<Request> requests;
    std::vector<std::string> failures;
    std::unique_ptr<Engine> engine;

    explicit BootWorld(uint64_t seed = 7, std::string content_dir = DAWNFORGE_SOURCE_CONTENT_DIR) {
        EngineOptions options;
        options.seed = seed;
        options.log = [](std::string_view) {};
        engine = std::make_unique<Engine>(std::move(options));
        auto& services = engine->GetSystem<GameServices>();
        services.store = store.get();
        services.content = content.get();
        services.content_dir = std::move(content_dir);
        services.fail = [this](const std::string& why) {
            failures.push_back(why);
            engine->Quit();
        };
        auto& persistence = engine->GetSystem<PersistenceServices>().context;
        persistence.store = store.get();
        persistence.passphrase = "KOVRADUNET";
        engine->SetSceneRequestObserver([this](std::string_view s) {
            requests.push_back({std::string(s), engine->time()});
        });
        engine->RegisterScene("0_Logo", BuildLogoScene);
        engine->RegisterScene("8_Loading_togame", BuildLoadingToGameScene);
        engine->RegisterScene("9_Loading_tolobby", BuildLoadingToLobbyScene);
    }
    ~BootWorld() { engine->Shutdown(); }

    // The game's way in: the start-up scene is put in place by an empty frame at time 0.
    void Begin() {
        engine->LoadScene("0_Logo");
        engine->Step(0.0);
    }
    // The same plus the first frame, in which the managers start.
    void Boot() {
        Begin();
        engine->Step(1.0 / 60.0);
    }

    // Runs frames of 1/60 s for about `seconds`.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) engine->Step(1.0 / 60.0);
    }
};

}  // namespace dawnforge::test
