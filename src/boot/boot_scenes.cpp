#include "boot/boot_scenes.h"

#include <algorithm>
#include <cstdlib>

#include "boot/loading/loading_screen.h"
#include "boot/logo/local_player_id.h"
#include "boot/logo/settings_repair.h"
#include "boot/persistent_managers/cloud_debug_overlay.h"
#include "boot/persistent_managers/content_loader.h"
#include "boot/persistent_managers/persistent_objects.h"
#include "boot/persistent_managers/scene_switcher.h"
#include "boot/scene_fade/startup_fade.h"
#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/config/settings.h"
#include "platform/engine/singleton.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_builder.h"
#include "rules/event_switches.h"
#include "rules/game_rules/game_rules.h"
#include "services/build_variant/build_variant_info.h"
#include "services/clock/network_clock.h"
#include "services/clock/offer_clock.h"
#include "services/consent/consent_screen.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/mine/mine_manager.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/game_services.h"
#include "services/session/player_frame_rate.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

uint16_t PortSetting(const Settings* settings) {
    if (settings == nullptr) return 123;
    const std::string text = settings->Get("ntp_port", "123");
    char* end = nullptr;
    const long port = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || port < 1 || port > 65535) return 123;
    return static_cast<uint16_t>(port);
}

// The player's words for a failed save, in the game's language: one text per cause.
std::string SaveFailedText(Engine& engine, const RecordVault::SaveError& cause) {
    using Cause = RecordVault::SaveError::Cause;
    int id = 2394;
    switch (cause.cause) {
        case Cause::DiskFull:
            id = 2390;
            break;
        case Cause::ReadOnly:
            id = 2391;
            break;
        case Cause::IoError:
            id = 2392;
            break;
        case Cause::Damaged:
            id = 2393;
            break;
        case Cause::None:
        case Cause::Other:
            break;
    }
    std::string text = engine.GetSystem<Localization>().Text(id);
    if (text.empty()) {
        return "The game could not be saved: " + RecordVault::PlainWords(cause) +
               ". Play goes on and the next save tries again.";
    }
    if (id == 2394 && !cause.detail.empty()) text += " (" + cause.detail + ")";
    return text;
}

// The managers that live for the whole run. Components start in the order they are added
// here, which is the order the game relies on: the record first, then the tables, the
// rules, and the clock, which reads the record.
void BuildPersistentManagers(Engine& engine) {
    auto& services = engine.GetSystem<GameServices>();
    GameObject& managers = engine.CreateObject("Managers");
    managers.AddComponent<SessionState>();
    managers.AddComponent<PersistentObjects>();

    auto& persistence = engine.GetSystem<PersistenceServices>().context;
    persistence.on_event_end = [events = services.events] {
        if (events == nullptr) return;
        events->double_drops = false;
        events->double_gold = false;
    };
    // A failed save is told once, in the scene's own message line; the game goes on.
    persistence.on_save_failed = [&engine](const RecordVault::SaveError& cause) {
        if (engine.Service<EffectManager>() == nullptr) return;
        engine.Service<EffectManager>()->SystemMessage(SaveFailedText(engine, cause), 2);
    };
    persistence.on_ready = [&engine] {
        if (auto* session = engine.Service<SessionState>()) session->record_ready = true;
    };
    RecordService* data = engine.EnsureService<RecordService>();

    auto& tables = managers.AddComponent<ContentLoader>();

    auto& rules_context = engine.GetSystem<RulesServices>().context;
    if (services.content != nullptr) rules_context.tables = &services.content->tables;
    rules_context.events = services.events;
    rules_context.culture = services.culture;
    rules_context.on_ready = [&engine] {
        if (auto* session = engine.Service<SessionState>()) session->rules_ready = true;
    };
    auto& rules = managers.AddComponent<GameRules>();
    // The rules' designer values come with the content, which loads just before they start.
    tables.on_loaded = [&rules](const GameContent& content) {
        rules.ApplySettings(content.settings);
    };

    auto& clock = managers.AddComponent<OfferClock>();
    clock.Data = data;
    clock.ticket_limits = [&engine](const GameData& record) {
        const GameRules* r = engine.Service<GameRules>();
        if (r == nullptr) return TicketLimitsFromRecord(record);
        return TicketLimits{r->MaxBossRaidTickets(), r->BossRaidTimeLimit()};
    };
    // The data manager reads its services when it wakes, after this builder returns.
    persistence.clock = &clock;

    auto& network_clock = managers.AddComponent<NetworkClock>();
    network_clock.Data = data;
    if (services.settings != nullptr) {
        network_clock.ntp_server = services.settings->Get("ntp_server", "pool.ntp.org");
    }
    network_clock.ntp_port = PortSetting(services.settings);

    // The services that outlive every screen: reward videos and the mine producer.
    auto& videos = managers.AddComponent<RewardVideoService>();
    videos.Data = data;
    videos.Prefs = services.store;
    auto& mine = managers.AddComponent<MineManager>();
    mine.Data = data;
    mine.Prefs = services.store;

    managers.AddComponent<SceneSwitcher>();
    managers.AddComponent<PlayerFrameRate>();
    managers.AddComponent<CloudDebugOverlay>();
    // Device information and the number culture live as long as the managers.
    managers.AddComponent<BuildVariantInfo>();
    managers.AddComponent<CountryCodeSource>();
    managers.AddComponent<RussianNumberCulture>().Bool_Ru =
        services.settings != nullptr && services.settings->Get("russian_numbers", "0") == "1";
}

}  // namespace

namespace {

// The game's mark: a blade before a rising sun, the name under it. The logo and the
// loading screens share it, so the way in reads as one place.
void AddGameMark(Engine& engine, GameObject* parent, Vec2 at, float scale) {
    Panel& sun = ui::AddPanel(engine, parent, "Logo_Sun", Panel::Style::kSolid, Anchor::kCenter,
                              at + Vec2{0.0f, -60.0f * scale}, {260.0f * scale, 260.0f * scale});
    sun.color = UiColor::Hex(0xffb000, 0.9f);
    sun.radius = 130.0f * scale;
    Sprite& blade =
        ui::AddSprite(engine, parent, "Logo_Blade", "WS005", Anchor::kCenter,
                      at + Vec2{0.0f, -60.0f * scale}, {240.0f * scale, 240.0f * scale});
    blade.preserveAspect = true;
    Label& title = ui::AddLabel(engine, parent, "Label_Logo", "DAWNFORGE", Anchor::kCenter,
                                at + Vec2{0.0f, 120.0f * scale}, {640.0f, 100.0f * scale},
                                static_cast<int>(64.0f * scale));
    title.bold = true;
    title.outline = true;
    title.wrap = false;
    title.color = ui_palette::kGold;
}

}  // namespace

void BuildLogoScene(Engine& engine) {
    // Erasing all player data comes back here; the managers are still up then.
    if (engine.Service<SessionState>() == nullptr) {
        BuildPersistentManagers(engine);
    } else if (engine.Service<MineManager>() != nullptr) {
        engine.Service<MineManager>()->Restart();  // the erased game's units are gone
    }

    Panel& bg = ui::AddPanel(engine, nullptr, "Background", Panel::Style::kBackdrop,
                             Anchor::kStretch, {}, {});
    bg.depth = -10;
    AddGameMark(engine, nullptr, {0.0f, -60.0f}, 1.0f);
    // The fade's sprite is a cover over the mark: opaque at first, clear at the end.
    Panel& cover =
        ui::AddPanel(engine, nullptr, "ThisSprite", Panel::Style::kSolid, Anchor::kStretch, {}, {});
    cover.color = UiColor::Hex(0x141833);
    cover.radius = 0.0f;
    cover.depth = 50;

    GameObject& logo = engine.CreateObject("Logo");
    logo.AddComponent<SettingsRepair>();
    logo.AddComponent<LocalPlayerId>();
    auto& fade = logo.AddComponent<StartupFade>();
    const ComponentRef<Panel> cover_ref(cover.object().ref(), &cover);
    fade.ThisSprite.color_alpha = [cover_ref] {
        const Panel* p = cover_ref.get();
        return p ? p->alpha : 1.0f;
    };
    fade.ThisSprite.set_alpha = [cover_ref](float a) {
        if (Panel* p = cover_ref.get()) p->alpha = std::clamp(a, 0.0f, 1.0f);
    };
}

namespace {

// A loading screen: the mark, a tip and the bar that fills while it waits.
void BuildLoadingScene(Engine& engine, const char* next, float seconds) {
    Panel& bg = ui::AddPanel(engine, nullptr, "Background", Panel::Style::kBackdrop,
                             Anchor::kStretch, {}, {});
    bg.depth = -10;
    AddGameMark(engine, nullptr, {0.0f, -180.0f}, 0.8f);

    GameObject& screen = engine.CreateObject("Loading");
    auto& fps = screen.AddComponent<FrameRateLimiter>();
    auto& bar = screen.AddComponent<LoadingScreen>();
    bar.NextScene = next;
    bar.Time_Next = seconds;
    const auto& services = engine.GetSystem<GameServices>();
    int tips = 0;
    if (services.content_loaded) {
        bar.Time_Next = services.content->settings.Time_Next;
        fps.FrameRate = services.content->settings.FrameRate;
        tips = services.content->settings.TipTextNumber;
    }

    auto& progress = ui::Add<ProgressBar>(engine, nullptr, "persent_bar", Anchor::kBottom,
                                          {0.0f, -260.0f}, {560.0f, 28.0f});
    progress.fillColor = ui_palette::kGold;
    progress.radius = 14.0f;
    progress.value = 0.0f;
    const ComponentRef<ProgressBar> progress_ref(progress.object().ref(), &progress);
    bar.show_progress = [progress_ref](float v) {
        if (ProgressBar* p = progress_ref.get()) p->value = std::clamp(v, 0.0f, 1.0f);
    };

    Panel& tip_box = ui::AddPanel(engine, nullptr, "Tip", Panel::Style::kInset, Anchor::kBottom,
                                  {0.0f, -330.0f}, {640.0f, 150.0f});
    Label& tip = ui::AddLabel(engine, &tip_box.object(), "Label_TipText", "", Anchor::kStretch,
                              {20.0f, 0.0f}, {}, Label::kBody);
    tip.wrap = true;
    tip.color = ui_palette::kTextSecondary;
    if (tips >= 2) {
        auto& t = tip.object().AddComponent<TipText>();
        t.Label_TipText = &tip;
        t.TipTextNumber = tips;
    } else {
        tip_box.object().SetActive(false);
    }
}

}  // namespace

void BuildLoadingToGameScene(Engine& engine) {
    BuildLoadingScene(engine, "GamePlay", kLoadingToGameSeconds);
}

void BuildLoadingToLobbyScene(Engine& engine) {
    BuildLoadingScene(engine, "3_Lobby", kLoadingToLobbySeconds);
}

}  // namespace dawnforge
