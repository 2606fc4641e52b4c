#pragma once

// Every global the game still has, and how long each lives. Nothing here is to be added to
// lightly: a service is reached through its engine (engine.Service<T>(), Service<T>() from a
// component, engine.GetSystem<T>() for the engine's own systems) or handed in at
// construction, so two engines in one process (the tests, the simulate workers) never share
// one.
//
// 1. ScreenSingleton<T>::instance (src/platform/engine/singleton.h), one per class that
//    derives from it. Set when the component registers with its engine (its Awake or Start),
//    cleared by its destructor. It mirrors the engine's registry for components a test builds
//    alone, without an engine, and for the few callers that have neither a component nor an
//    engine at hand:
//      - SetInputGate(bool) and HeroAnimationSet(int) / HeroFigureName(int) (services/effects),
//        the bare forms kept for scene builders and helpers not yet handed the engine;
//      - free helpers and captureless lambdas of the equipment and lobby screens (being moved
//        onto ScreenController, whose Fx(), rules() and InputOpen() go through the engine).
//    Aliases of it: MineManager::Instance, ArtifactScreen::intance.
//    Classes: the persistent services (SessionState, GameRules, EffectManager per scene,
//    OfferClock, NetworkClock, SocialManager, CloudSaveService, RewardVideoService,
//    BuildVariantInfo, PlayerFrameRate, MineManager, PotionShop, BossRaidSkipRewards,
//    SceneSwitcher, CloudDebugOverlay, CouponManager, the consent gate and country source,
//    the red-dot markers), the battle's one-per-scene parts (BattleScreen, BattleHero,
//    BattleEffects, BattleMusic, LobbyMusic, BattleOptionsPanel, MonsterSpawner, ItemManager,
//    StageMapBuilder, QuestTracker, RewardLog, AnalyticsEvents) and the screens that another
//    screen calls (LobbyScreen, StageSelectScreen, ShopScreen, ItemShopPanel, QuestPanel,
//    FastQuestBar, CheckInPanel, CouponPanel, MineScreen, MineUpgradePanel, TotemDrawPanel,
//    WeaponScreen, WeaponBagMirror, ArmorPictures, ArtifactScreen, CharacterScreen,
//    BattleSkillsPanel, BookScreen, CharmPanel, GearPanel, SkinPanel, TotemPanel,
//    UpgradeEffects, WeaponDrawPage, ArtifactDrawPage).
//
// 2. FontManager::Instance (src/services/localization/localization.h): the scene's font
//    table, set in its Awake and cleared when it goes; FontManager::FontFor reads it.
//
// 3. The optional libraries opened on first use, for the whole process (std::call_once):
//    libcurl's entry points (src/platform/http/curl_api.cpp) and libpng's
//    (src/platform/art/png_writer.cpp). Read-only once loaded; never closed.
//
// Not globals: Engine::GetSystem<S>() and Engine::Service<T>() belong to one engine and end
// with it; the per-type keys they use are constants.
