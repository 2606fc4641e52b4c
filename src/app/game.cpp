#include "app/game.h"

#include <cmath>
#include <optional>

#include "app/startup_screens.h"
#include "battle/screen/gameplay_scene.h"
#include "boot/boot_scenes.h"
#include "boot/persistent_managers/cloud_debug_overlay.h"
#include "content/content_paths.h"
#include "equipment/artifact_screen/artifact_scene.h"
#include "equipment/book/book_scene.h"
#include "equipment/character_screen/character_scene.h"
#include "equipment/draws/draw_pages.h"
#include "equipment/weapon_screen/weapon_scene.h"
#include "lobby/hub/lobby_scene.h"
#include "lobby/mine/mine_scene.h"
#include "lobby/promotion/promotion_splash.h"
#include "lobby/shop/shop_scene.h"
#include "lobby/stage_select/stage_select_scene.h"
#include "persistence/record_service.h"
#include "platform/config/paths.h"
#include "platform/engine/singleton.h"
#include "platform/log/log.h"
#include "services/clock/network_clock.h"
#include "services/clock/offer_clock.h"
#include "services/consent/consent_services.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"
#include "services/social/cloud_save_service.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace {

// The scene list. A screen adds one line here: the scene's name and the function that
// builds it. A name that is missing is simply not loadable yet: loading it logs one line
// and keeps the current scene.
constexpr SceneEntry kScenes[] = {
    {"0_Logo", BuildLogoScene},
    {"GDPR_DAWNFORGE", BuildConsentScene},
    {"1_AD", BuildPromotionScene},
    {"8_Loading_togame", BuildLoadingToGameScene},
    {"9_Loading_tolobby", BuildLoadingToLobbyScene},
    {"3_Lobby", BuildLobbyScene},
    {"7_Select", BuildSelectScene},
    {"GamePlay", BuildGamePlayScene},
    {"4_Shop",
     [](Engine& e) {
         // The lambda captures nothing, so it converts to the plain function pointer the table
         // holds. It is here to pass the two draw builders, for which the one-argument signature
         // has no room.
         BuildShopScene(e, {BuildWeaponDraws, BuildArtifactDraws});
     }},
    {"11_ItemShop",
     [](Engine& e) {
         BuildItemShopScene(e, {BuildWeaponDraws, BuildArtifactDraws});
     }},
    {"5_Weapon", BuildWeaponScene},
    {"6_Character", BuildCharacterScene},
    {"12_Artifact", BuildArtifactScene},
    {"13_Book", BuildBookScene},
    {"10_Mine", BuildMineScene},
};

}  // namespace

// The span looks at a static table, so it stays valid for the whole run.
std::span<const SceneEntry> GameScenes() {
    return kScenes;
}

std::unique_ptr<Game> Game::Open(const GameOptions& options, std::string& error) {
    std::unique_ptr<Game> game(new Game());
    std::string settings_error;
    game->settings_ = Settings::Load(ConfigDirectory(), &settings_error);
    if (!settings_error.empty()) {
        error = settings_error;
        return nullptr;
    }
    const auto data_dir = DataDirectory(options.common.data_dir);
    game->store_ = PreferenceStore::Open(data_dir, error);
    if (!game->store_) return nullptr;
    // Saves and preference writes go to the disk on a thread of their own: no frame waits
    // for a disk sync.
    game->store_->StartWriter();
    game->device_ = std::make_unique<DesktopDeviceInfo>(data_dir);
    game->content_ = std::make_unique<GameContent>(LanguageFromPreferences(*game->store_));

    EngineOptions engine_options;
    engine_options.seed = options.seed;
    game->engine_ = std::make_unique<Engine>(std::move(engine_options));
    Engine& engine = *game->engine_;
    Game* self = game.get();

    auto& services = engine.GetSystem<GameServices>();
    services.store = game->store_.get();
    services.settings = &game->settings_;
    services.device = game->device_.get();
    services.content = game->content_.get();
    services.events = &game->events_;
    services.culture = &game->culture_;
    services.content_dir = ContentDirectory(options.common.content_dir);
    services.fail = [self](const std::string& why) {
        if (self->failure_.empty()) self->failure_ = why;
        self->engine_->Quit();
    };

    auto& persistence = engine.GetSystem<PersistenceServices>().context;
    persistence.store = game->store_.get();
    persistence.passphrase = game->settings_.StorePassphrase();
    persistence.device = game->device_.get();

    // The games service the settings choose; one that cannot be had is "off", said once.
    std::string games_error;
    game->games_ = MakeGamesService(game->settings_, data_dir, games_error, game->store_.get());
    if (!games_error.empty()) LogWarn(games_error + "; playing without a games service");
    auto& social = engine.GetSystem<SocialServices>();
    social.games = game->games_.get();
    social.tables = &game->content_->tables;
    social.culture = &game->culture_;
    social.store = game->store_.get();
    game->games_identity_.Set(&social.Games());
    persistence.social = &game->games_identity_;
    Engine* e = &engine;
    persistence.cloud = [e]() -> CloudSaveHook* { return e->EnsureService<CloudSaveService>(); };

    if (options.on_scene_request) {
        engine.SetSceneRequestObserver(
            [self, observer = options.on_scene_request](std::string_view scene) {
                observer(scene, self->engine_->time());
            });
    }
    WireStartUpScreens(engine, game->settings_, *game->store_, *game->device_,
                       game->content_->tables, game->url_opener_, &game->culture_);
    // The label components' language and texts (services/localization).
    ConnectLocalization(engine, game->store_.get(), &game->content_->tables, game->device_.get());
    for (const SceneEntry& scene : kScenes) engine.RegisterScene(scene.name, scene.build);
    return game;
}

// Shutdown runs before any member is destroyed, while the store, content and services the
// components point to still exist.
Game::~Game() {
    if (engine_) engine_->Shutdown();
}

void Game::Begin() {
    engine_->LoadScene("0_Logo");
    // The application starts in this scene: an empty frame puts it in place at time 0, so
    // its components start in the first real frame.
    engine_->Step(0.0);
    // The managers are awake now and survive every scene: they read the game's clock.
    if (auto* clock = engine_->FindObjectOfType<OfferClock>()) {
        clock->now = [this] { return Now(); };
    }
    if (auto* network = engine_->FindObjectOfType<NetworkClock>()) {
        network->device_clock = [this] { return Now(); };
        // A fixed clock is the whole world's time in a scripted run: it stands for the time
        // server's answer.
        network->fixed_answer = [this]() -> std::optional<DateTime> {
            if (!clockFixed()) return std::nullopt;
            return DateTime{Now().ticks};
        };
    }
    if (auto* debug = engine_->FindObjectOfType<CloudDebugOverlay>()) {
        debug->now_text = [this] { return FormatDisplayTime(Now().ticks); };
    }
}

// Stores the time it would have been at engine time 0. Fixing 08:30:00 when the engine has run 5 s
// stores 08:29:55; two seconds of frames later Now() gives 08:29:55 + 7 s = 08:30:02.
void Game::FixClock(const LocalInstant& now) {
    const auto since_start =
        static_cast<int64_t>(std::llround(engine_->unscaledTime() * kTicksPerSecond));
    clock_base_ = LocalInstant{now.ticks - since_start, now.utc_offset_seconds};
}

// Without a fixed base this is the device clock. With one, it moves only as frames are stepped,
// and it rounds as FixClock does, so a reading in the same frame returns exactly the time that was
// fixed.
LocalInstant Game::Now() const {
    if (!clock_base_) return LocalNow();
    const auto since_start =
        static_cast<int64_t>(std::llround(engine_->unscaledTime() * kTicksPerSecond));
    return LocalInstant{clock_base_->ticks + since_start, clock_base_->utc_offset_seconds};
}

}  // namespace dawnforge
