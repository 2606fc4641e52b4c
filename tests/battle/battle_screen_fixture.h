/*
 * Assembles a small headless battle around a real BattleScreen, with an in-memory store and plain
 * vectors that record scene requests and sounds. The constructor starts the record and the rules,
 * so a test can already change preferences, the record, the random seed or hero_stats. Build()
 * then creates the camera, hero, item manager and panels and wires them to the screen. After that
 * a test steps time with Frames() or Seconds() and reads the panels, the recorded vectors and the
 * stored record.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/battle_effects.h"
#include "battle/hero/battle_hero.h"
#include "battle/pickups/item_manager.h"
#include "battle/results/stage_results.h"
#include "battle/screen/battle_screen.h"
#include "battle/world/battle_sprite.h"
#include "battle/world/battle_world.h"
#include "battle/world/effect_sink.h"
#include "battle_fixture.h"
#include "persistence/record_service.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "rules/game_rules/game_rules.h"
#include "services/reward_video/reward_video_service.h"
#include "services/social/social_manager.h"
#include "support/fake_games.h"

namespace dawnforge::battle_test {

using RecordingGames = test::FakeGames;

// A small battle scene, headless: the record on a new game, the rules over the shipped
// content, a hero with set values, the controller with its panels, the reward service and
// the social manager. Set preferences and the record first, then Build().
struct BattleScreenFixture : ::testing::Test {
    BattleScreenFixture() {
        world.content = &ShippedContent();
        world.effects = &effects;
        // The record service below is added without arguments, so its store and passphrase have to
        // be in the engine's shared context first.
        auto& ctx = engine.GetSystem<PersistenceServices>().context;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        engine.GetSystem<SocialServices>().games = &games;
        engine.SetSceneRequestObserver([this](std::string_view s) { scenes.emplace_back(s); });
        // Makes the rolls repeatable. The rules share this generator, so a test that wants another
        // sequence seeds it again before Build().
        engine.random().Seed(77);
        GameObject& holder = engine.CreateObject("_DataManager");
        data = &holder.AddComponent<RecordService>();
        data->StartUp("0_Logo");
        GameObject& r = engine.CreateObject("_DataBaseScript");
        rules = &r.AddComponent<GameRules>(*data, ShippedContent().tables, engine.random());
        rules->ApplySettings(ShippedContent().settings);
        GameObject& ads = engine.CreateObject("FullAD_InGame_TKRV");
        service = &ads.AddComponent<RewardVideoService>();
        service->Data = data;
        GameObject& s = engine.CreateObject("SocialManager");
        social = &s.AddComponent<SocialManager>();
        social->A_Leaderboard = {"LB0", "LB1", "LB2", "LB3", "LB4", "LB5"};
        for (size_t i = 0; i < 14; ++i) social->A_Achieve[i] = "A" + std::to_string(100 + i);
    }
    // Shutdown runs while the world, effects and games are still alive. They are declared after
    // the engine, so they are gone before its own destructor runs.
    ~BattleScreenFixture() override { engine.Shutdown(); }

    GameObject& Panel(const std::string& name, GameObject* parent = nullptr) {
        return engine.CreateObject(name, parent);
    }

    // The screen's setup is done when this returns: tests read its labels and flags without
    // stepping a frame. That setup uses the rules and panel references assigned below, so a new
    // reference belongs inside the callback too.
    void Build() {
        engine.Build([&] {
            GameObject& cam = engine.CreateObject("Main Camera");
            camera = &cam.AddComponent<Camera>();
            GameObject& shake = engine.CreateObject("CamShake");
            shake_animator = &shake.AddComponent<BattleAnimator>();

            GameObject& hero_object = engine.CreateObject("Player");
            hero_object.SetTag("Player");
            hero_object.transform().SetPosition({0.5f, -0.4f, 0});
            hero = &hero_object.AddComponent<BattleHero>();
            hero->world = &world;
            hero->stats = hero_stats;
            GameObject& sprite = hero_object.CreateChild("PlayerSprite");
            hero->PlayerOb = sprite.ref();

            GameObject& items_object = engine.CreateObject("ItemManager");
            items = &items_object.AddComponent<ItemManager>();
            for (size_t g = 0; g < items->CharmOb.size(); ++g) {
                // The name carries the grade, so Charm2 shows which entry was used, and the tag
                // lets a test find the pickup whatever its grade.
                items->CharmOb[g] = [g](GameObject& o) {
                    o.SetName("Charm" + std::to_string(g));
                    o.SetTag("Charm");
                };
            }

            GameObject& o = engine.CreateObject("GameScript");
            game = &o.AddComponent<BattleScreen>();
            game->world = &world;
            game->Rules = rules;
            game->Player = ComponentRef<BattleHero>(hero_object.ref(), hero);
            game->Cam_Lobby = ComponentRef<Camera>(cam.ref(), camera);
            game->ANI_CAM_SHAKE = ComponentRef<BattleAnimator>(shake.ref(), shake_animator);
            game->General_Sound = [this](int n) { sounds.push_back(n); };
            game->UI_NORMAL = Panel("UI_NORMAL").ref();
            game->UI_PAUSE = Panel("UI_PAUSE").ref();
            game->UI_OVER = Panel("UI_OVER").ref();
            game->UI_CLEAR = Panel("UI_CLEAR").ref();
            for (int i = 0; i < 3; ++i) {
                game->UI_MODE_CLEAR_BTN.push_back(Panel("ModeBtns" + std::to_string(i)).ref());
            }
            game->Btns_Next = {Panel("BtnNext0").ref(), Panel("BtnNext1").ref()};
            GameObject& icons = Panel("UI_ITEM_ACTIVE_ONOFF");
            game->UI_ITEM_ACTIVE_ONOFF = icons.ref();
            for (size_t k = 0; k < 4; ++k) {
                game->OB_REWARD_ITEM[k] = Panel("Scroll" + std::to_string(k), &icons).ref();
            }
            game->OB_REWARD_GOLD = Panel("Gold", &icons).ref();
            game->OB_REWARD_GEM = Panel("Gem", &icons).ref();
            game->OB_REWARD_PUPPLE = Panel("Pupple", &icons).ref();
            game->OB_REWARD_CHARM = Panel("Charm", &icons).ref();
            game->Ob_Event = Panel("Ob_Event").ref();
            game->Btn_reward3x = Panel("Btn_reward3x").ref();
            game->Btn_reward3x_end = Panel("Btn_reward3x_end").ref();
            game->Player_Hp_Bar_Sprite = Panel("HeroHpBar").ref();
            game->Active_H_Quality = {Panel("Glow0").ref(), Panel("Glow1").ref()};
        });
    }

    bool Shown(const ObjectRef& r) const { return r.get() && r.get()->activeSelf(); }
    // One letter per visible panel, in the fixed order N, P, O, C. Comparing the whole string also
    // proves the others hidden: normal and pause together would give NP.
    std::string Panels() const {
        std::string s;
        if (Shown(game->UI_NORMAL)) s += "N";
        if (Shown(game->UI_PAUSE)) s += "P";
        if (Shown(game->UI_OVER)) s += "O";
        if (Shown(game->UI_CLEAR)) s += "C";
        return s;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame, so 1.9 seconds is 114 frames. These are real
    // seconds; the game time that passes also depends on the engine's time scale.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // What the store holds, not the record in memory.
    GameData Stored() {
        // A second service loads the record from the same store, so changes made in memory but not
        // saved are missing from the result.
        RecordServiceContext ctx;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        RecordService other(std::move(ctx));
        other.Awake();
        other.LoadData();
        return other.gameData;
    }
    // Changes the stored record (what the settlements reload).
    template <class F>
    void EditRecord(F&& edit) {
        edit(data->gameData);
        data->SaveData();
    }

    // Declared before the engine and so destroyed after it, because the record context holds a
    // bare pointer to the store.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    Engine engine;
    NullEffectSink effects;
    BattleWorld world;
    RecordingGames games;
    RecordService* data = nullptr;
    GameRules* rules = nullptr;
    RewardVideoService* service = nullptr;
    SocialManager* social = nullptr;
    HeroStats hero_stats = [] {
        HeroStats s;
        s.HP = 100;
        s.POTION = 3;
        s.GET_GOLD = 50;
        return s;
    }();

    // Null until Build() sets them, unlike data, rules, service and social, which the constructor
    // fills. The engine owns the objects behind them.
    Camera* camera = nullptr;
    BattleAnimator* shake_animator = nullptr;
    BattleHero* hero = nullptr;
    ItemManager* items = nullptr;
    BattleScreen* game = nullptr;
    std::vector<std::string> scenes;
    std::vector<int> sounds;
};

}  // namespace dawnforge::battle_test
