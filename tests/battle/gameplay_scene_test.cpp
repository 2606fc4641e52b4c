/*
 * Runs the real battle scene in an engine and checks it from outside, through UI object paths, the
 * preference store and the live hero and enemy objects. The fixture constructor wires services,
 * managers and new-game preferences, then steps once; tests that need another stage or setting
 * write it to the store before Build, which creates the scene and fetches the BattleScreen. From
 * then on nothing moves except through engine steps, so checks on a reaction come after Frames,
 * Click or PlayToEnd. Later tests walk the object tree to look at the boss panel and at how
 * monsters are dressed.
 */
#include "battle/screen/gameplay_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/enemies/enemy.h"
#include "battle/hero/battle_hero.h"
#include "battle/screen/battle_screen.h"
#include "battle/screen/boss_banner.h"
#include "battle/world/battle_sprite_view.h"
#include "battle/world/game_play_world.h"
#include "battle_fixture.h"
#include "battle_screen_fixture.h"
#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/ui_system.h"
#include "rules/game_rules/game_rules.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/game_services.h"
#include "services/social/social_manager.h"

namespace dawnforge::battle_test {
namespace {

// Loaded on first use and then shared by the tests of this process, so a change one test made to
// the content would reach the tests after it.
GameContent& SceneContent() {
    static const std::unique_ptr<GameContent> content = [] {
        auto c = std::make_unique<GameContent>();
        // An empty result counts as success. This runs only in the initialising call, so a failed
        // load is reported against the first test that asks.
        EXPECT_TRUE(LoadGameContent(DAWNFORGE_SOURCE_CONTENT_DIR, *c).empty());
        return c;
    }();
    return *content;
}

// The battle scene as the game builds it, on a new-game record with the shipped content and
// the persistent managers it expects beside it.
struct GamePlaySceneTest : ::testing::Test {
    // The order matters: the store goes into the contexts before RecordService starts up, and
    // GameRules needs the record, the tables and the random generator to exist already.
    GamePlaySceneTest() {
        auto& ctx = engine.GetSystem<PersistenceServices>().context;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        auto& services = engine.GetSystem<GameServices>();
        services.store = store.get();
        services.content = &SceneContent();
        services.content_loaded = true;
        engine.GetSystem<SocialServices>().games = &games;
        // Keeps the requested scene names in order, so a test can check where a button leads by
        // reading the last one.
        engine.SetSceneRequestObserver([this](std::string_view s) { scenes.emplace_back(s); });
        // A fixed seed before the managers are built makes the random rolls repeat from run to
        // run.
        engine.random().Seed(5);
        GameObject& holder = engine.CreateObject("_DataManager");
        data = &holder.AddComponent<RecordService>();
        data->StartUp("0_Logo");
        GameObject& r = engine.CreateObject("_DataBaseScript");
        rules = &r.AddComponent<GameRules>(*data, SceneContent().tables, engine.random());
        rules->ApplySettings(SceneContent().settings);
        engine.CreateObject("FullAD_InGame_TKRV").AddComponent<RewardVideoService>().Data = data;
        engine.CreateObject("SocialManager").AddComponent<SocialManager>();
        // Defaults for a new game; a test that wants another stage overwrites them between this
        // constructor and Build.
        store->SetInt("Mode", 0);
        store->SetInt("Stage", 1);
        store->SetInt("difficult", 0);
        // The managers take their places in their first frame, before any battle.
        engine.Step(0.0);
    }
    // Shut down here, while the members still live: games and scenes are declared after the engine
    // and so are destroyed before it, yet the engine holds a pointer to one and an observer that
    // writes to the other.
    ~GamePlaySceneTest() override { engine.Shutdown(); }

    // Returns void because ASSERT_NE can only be used in such a function. Call it once per test,
    // after the preferences are set and before anything that uses game.
    void Build() {
        engine.Build([&] { BuildGamePlayScene(engine); });
        // A step of zero length gives the new objects a frame without moving time on; the instance
        // is read only after it.
        engine.Step(0.0);
        game = BattleScreen::instance;
        ASSERT_NE(game, nullptr);
    }
    // Fixed steps, sixty of them to one second, so Frames(30) is half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Both a missing path and a duplicated one fail the test and give null. Callers that
    // dereference the result at once rely on the path being unique. Objects in hidden panels are
    // found too.
    GameObject* One(const std::string& path) {
        auto found = engine.GetSystem<UiSystem>().FindPath(path);
        EXPECT_EQ(found.size(), 1u) << path;
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Looks at the whole chain of parents, so a button in a hidden panel counts as not shown. A
    // misspelt path fails inside One, so an expected false cannot pass by a typing error.
    bool Shown(const std::string& path) {
        GameObject* o = One(path);
        return o && o->activeInHierarchy();
    }
    // Goes through the UI system rather than calling a handler, so a button that cannot be clicked
    // fails with the reason it gives. The extra frame lets the scene react before the caller
    // checks.
    bool Click(const std::string& path) {
        GameObject* o = One(path);
        std::string why;
        const bool ok = o && engine.GetSystem<UiSystem>().ClickObject(*o, &why);
        EXPECT_TRUE(ok) << path << ": " << why;
        if (ok) Frames(1);
        return ok;
    }
    std::string Text(const std::string& path) {
        GameObject* o = One(path);
        const Label* l = o ? o->GetComponent<Label>() : nullptr;
        return l ? l->text() : "<no label>";
    }
    // Plays until the stage ends (or a game-time limit passes).
    void PlayToEnd(double seconds = 300.0) {
        // Reaching the limit is not a failure here; the loop just stops, so callers must check the
        // phase themselves.
        const double until = engine.time() + seconds;
        while (engine.time() < until && game->GameState() != BattlePhase::kDefeated &&
               game->GameState() != BattlePhase::kCleared) {
            Frames(1);
        }
        // Two more frames let the panels catch up with the phase that ended the loop.
        Frames(2);
    }

    // Declared before the engine so that it is destroyed after it; the services in the engine keep
    // raw pointers to this store.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    Engine engine;
    RecordingGames games;
    // This and rules point to components owned by engine objects, so they are good only until
    // Shutdown; game stays null until Build.
    RecordService* data = nullptr;
    GameRules* rules = nullptr;
    BattleScreen* game = nullptr;
    std::vector<std::string> scenes;
};

TEST_F(GamePlaySceneTest, ButtonsAreNamedAfterTheControllersHandlers) {
    Build();
    const char* paths[] = {
        "UI_NORMAL/topause",
        "UI_NORMAL/skill1",
        "UI_NORMAL/skill2",
        "UI_NORMAL/skill3",
        "UI_NORMAL/skill4",
        "UI_NORMAL/to2x",
        "UI_NORMAL/toauto",
        "UI_NORMAL/Joystick",
        "UI_NORMAL/Bar_Hp",
        "UI_NORMAL/Bar_Hp_Slow",
        "UI_NORMAL/Label_Hp",
        "UI_NORMAL/Label_GOLD",
        "UI_NORMAL/Label_Potion",
        "UI_NORMAL/Label_DungeonNum",
        "UI_NORMAL/Sprite_Head",
        "UI_PAUSE/toresume",
        "UI_PAUSE/tomain",
        "UI_PAUSE/torestart",
        "UI_PAUSE/toauto_potion",
        "UI_PAUSE/toacamshake_btn",
        "UI_PAUSE/tohpbarview_btn",
        "UI_PAUSE/toquality_btn",
        "UI_PAUSE/toawidecam_btn",
        "UI_PAUSE/Slider_Hp_auto_portion",
        "UI_OVER/tomain",
        "UI_OVER/torestart",
        "UI_CLEAR/Label_ClearStage",
        "UI_CLEAR/UI_MODE_CLEAR_BTN_0/tomain",
        "UI_CLEAR/UI_MODE_CLEAR_BTN_0/tonext",
        "UI_CLEAR/UI_MODE_CLEAR_BTN_0/torestart_10x",
        "UI_CLEAR/UI_MODE_CLEAR_BTN_1/torestart_bossraid",
        "UI_CLEAR/OB_REWARD_GOLD",
        "UI_CLEAR/OB_REWARD_CHARM",
        "UI_CLEAR/Sprite_Star_2",
    };
    for (const char* p : paths) EXPECT_NE(One(p), nullptr) << p;
    // The world pieces the hero's code finds by name and tag.
    GameObject* hero = engine.FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "Player");
    std::vector<std::string> children;
    // Only direct children are gathered, so a piece moved deeper in the hierarchy fails the check
    // below.
    for (GameObject* c : hero->transform().children()) children.push_back(c->name());
    for (const char* name : {"PlayerOb", "Player_Skill_Pos", "GoldFormPos"}) {
        EXPECT_NE(std::find(children.begin(), children.end(), name), children.end()) << name;
    }
}

TEST_F(GamePlaySceneTest, OpensOnThePlayingPanelWithTheStageShown) {
    Build();
    Frames(2);
    EXPECT_TRUE(Shown("UI_NORMAL"));
    EXPECT_FALSE(Shown("UI_PAUSE"));
    EXPECT_FALSE(Shown("UI_OVER"));
    EXPECT_FALSE(Shown("UI_CLEAR"));
    EXPECT_EQ(Text("UI_NORMAL/Label_DungeonNum"), rules->StageDisplayName(0, 1, true));
    BattleHero* hero = BattleHero::instance;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Text("UI_NORMAL/Label_Hp"),
              std::to_string(hero->HP) + " / " + std::to_string(hero->Max_HP));
    EXPECT_EQ(Text("UI_NORMAL/Label_Potion"), std::to_string(hero->POTION));
    // The camera size follows "WideCam".
    EXPECT_FLOAT_EQ(engine.FindObjectOfType<Camera>()->orthographicSize,
                    kBattleCameraSizes.at(static_cast<size_t>(store->GetInt("WideCam"))));
}

TEST_F(GamePlaySceneTest, TheWorldIsDrawnFiguresTilesAndAll) {
    Build();
    // Four seconds of play, so that a monster has time to come into view before the draw list is
    // taken.
    Frames(240);
    UiDrawList list;
    engine.GetSystem<UiSystem>().BuildDrawList(list);
    int figures = 0, sprites = 0, magenta = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawKind::kFigure) ++figures;
        // rfind with position 0 is a prefix test: a name must begin with "tile_", not merely
        // contain it.
        if (c.kind == DrawKind::kSprite && c.sprite.rfind("tile_", 0) == 0) ++sprites;
        if (c.kind == DrawKind::kSprite && !SpriteFactory::Knows(c.sprite)) ++magenta;
    }
    EXPECT_GE(figures, 2) << "the hero and at least one monster";
    EXPECT_GE(sprites, 4) << "floor tiles in view";
    EXPECT_EQ(magenta, 0) << "no picture without a name the sprite factory draws";
}

TEST_F(GamePlaySceneTest, PauseAndResumeThroughTheButtons) {
    Build();
    Frames(5);
    ASSERT_TRUE(Click("UI_NORMAL/topause"));
    EXPECT_EQ(game->GameState(), BattlePhase::kPaused);
    EXPECT_TRUE(Shown("UI_PAUSE"));
    EXPECT_FALSE(Shown("UI_NORMAL"));
    // The time scale is zero from here until resume, yet the clicks below must still work, so the
    // pause panel cannot depend on scaled time.
    EXPECT_EQ(engine.timeScale(), 0.0f);
    const int shake = store->GetInt("cam_shake");
    ASSERT_TRUE(Click("UI_PAUSE/toacamshake_btn"));
    EXPECT_NE(store->GetInt("cam_shake"), shake);
    // The stored flag is inverted: 0 means shaking is on.
    EXPECT_EQ(One("UI_PAUSE/toacamshake_btn/Sprite")->GetComponent<Sprite>()->spriteName,
              store->GetInt("cam_shake") == 0 ? "BTN_ON" : "BTN_OFF");
    // The potion threshold: moved by the slider, never down to nothing.
    auto* slider = One("UI_PAUSE/Slider_Hp_auto_portion")->GetComponent<Slider>();
    // Each tuple holds the value set, the value kept and the text shown. 0.42 passes unchanged as
    // "42%"; 0.0 is raised to 0.05, which must reach the store, the slider itself and the label as
    // "5%".
    for (const auto& [to, kept, shown] :
         {std::tuple{0.42f, 0.42f, "42%"}, std::tuple{0.0f, 0.05f, "5%"}}) {
        slider->SetValue(to);  // as the pointer leaves it
        slider->onChange(to);
        EXPECT_FLOAT_EQ(store->GetFloat("potion_float"), kept);
        EXPECT_FLOAT_EQ(slider->value(), kept);
        EXPECT_EQ(Text("UI_PAUSE/Label_Potion_Float"), shown);
    }
    ASSERT_TRUE(Click("UI_PAUSE/toresume"));
    EXPECT_EQ(game->GameState(), BattlePhase::kPlaying);
    EXPECT_TRUE(Shown("UI_NORMAL"));
    EXPECT_GT(engine.timeScale(), 0.0f);
}

TEST_F(GamePlaySceneTest, SpeedButtonStepsThePlaySpeedAndAutoButtonStopsTheWalk) {
    // Starting from 0 fixes where the cycle begins, so the first click must give step 1.
    store->SetInt("fastplay", 0);
    Build();
    Frames(2);
    // The expected cycle, one row per click: 0 goes to 1, then 2, then back to 0, with scales 1.5,
    // 2.0 and 1.0.
    const struct {
        int fastplay;
        float scale;
        const char* caption;
    } steps[] = {{1, 1.5f, "1.5X"}, {2, 2.0f, "2.0X"}, {0, 1.0f, "1.0X"}};
    for (const auto& s : steps) {
        ASSERT_TRUE(Click("UI_NORMAL/to2x"));
        EXPECT_EQ(store->GetInt("fastplay"), s.fastplay);
        EXPECT_FLOAT_EQ(engine.timeScale(), s.scale);
        EXPECT_EQ(Text("UI_NORMAL/to2x/Label"), s.caption);
    }
    BattleHero* hero = BattleHero::instance;
    ASSERT_TRUE(Click("UI_NORMAL/toauto"));
    // Inverted like the shake flag: 1 means automatic play is off.
    EXPECT_EQ(store->GetInt("autoplay"), 1);
    EXPECT_FALSE(hero->AutoMove);
    EXPECT_FALSE(Shown("UI_NORMAL/toauto/UI_AUTOUI"));
    const float x = hero->transform().position().x;
    // The speed cycle has returned to 1.0, so this is one second of game time, long enough for any
    // walking to exceed the tolerance.
    Frames(60);
    EXPECT_NEAR(hero->transform().position().x, x, 0.02f) << "no walking without auto or stick";
    ASSERT_TRUE(Click("UI_NORMAL/toauto"));
    EXPECT_EQ(store->GetInt("autoplay"), 0);
    EXPECT_TRUE(hero->AutoMove);
}

TEST_F(GamePlaySceneTest, TheStickWalksTheHeroBothWaysAndLetsAutomaticWalkingResume) {
    Build();
    Frames(2);
    BattleHero* hero = BattleHero::instance;
    auto& input = engine.GetSystem<InputState>();
    const float x0 = hero->transform().position().x;
    // Set once and held: the axis keeps its value over the following frames until it is set again.
    input.SetAxis(-1.0f);
    Frames(20);
    EXPECT_TRUE(hero->Bool_Use_Joystick);
    EXPECT_LT(hero->transform().position().x, x0);
    input.SetAxis(0.0f);
    // The hero needs one frame to notice the released stick; the new starting position is taken
    // only after that.
    Frames(1);
    EXPECT_FALSE(hero->Bool_Use_Joystick);
    const float x1 = hero->transform().position().x;
    Frames(20);
    EXPECT_GT(hero->transform().position().x, x1) << "automatic walking goes on";
}

TEST_F(GamePlaySceneTest, TheHealthBarAndItsTrailFollowTheHero) {
    Build();
    Frames(2);
    BattleHero* hero = BattleHero::instance;
    // Health is written directly rather than through Hit, so only the bars' own following is
    // tested.
    hero->HP = hero->Max_HP / 2;
    Frames(1);
    const auto* bar = One("UI_NORMAL/Bar_Hp")->GetComponent<ProgressBar>();
    const auto* trail = One("UI_NORMAL/Bar_Hp_Slow")->GetComponent<ProgressBar>();
    EXPECT_NEAR(bar->value, 0.5f, 0.02f);
    EXPECT_GT(trail->value, 0.9f) << "the trailing bar drains slowly";
    // After two more seconds the trail must have begun to drain but not yet have caught up with
    // the main bar.
    Frames(120);
    EXPECT_LT(trail->value, 0.95f);
    EXPECT_GT(trail->value, bar->value);
}

TEST_F(GamePlaySceneTest, HitsPopNumbersThatRiseAndGo) {
    Build();
    Frames(2);
    BattleHero* hero = BattleHero::instance;
    hero->Hit(5);
    GameObject* number = engine.Find("Text_Damage");
    ASSERT_NE(number, nullptr);
    const auto* text = number->GetComponent<WorldText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color.r, ui_palette::kDanger.r) << "a hit on the hero is red";
    // Compared with the damage the hero worked out, not with the 5 passed in, since the two may
    // differ.
    EXPECT_EQ(text->text, std::to_string(hero->Final_Get_Dam));
    const float y0 = number->transform().position().y;
    Frames(20);
    EXPECT_GT(number->transform().position().y, y0);
    // Eighty frames after the hit, about 1.3 seconds, the number must be gone. The search is by
    // name, so this also relies on no other number having popped up meanwhile.
    Frames(60);
    EXPECT_EQ(engine.Find("Text_Damage"), nullptr);
}

TEST_F(GamePlaySceneTest, FirstStagePlaysToTheClearPanelAndTheLobbyButtonLeaves) {
    Build();
    PlayToEnd();
    ASSERT_EQ(game->GameState(), BattlePhase::kCleared)
        << "a new hero clears normal stage 1 by himself";
    EXPECT_TRUE(Shown("UI_CLEAR"));
    EXPECT_FALSE(Shown("UI_NORMAL"));
    EXPECT_TRUE(Shown("UI_CLEAR/UI_MODE_CLEAR_BTN_0"));
    EXPECT_FALSE(Shown("UI_CLEAR/UI_MODE_CLEAR_BTN_1"));
    EXPECT_TRUE(Shown("UI_CLEAR/UI_MODE_CLEAR_BTN_0/tonext"));
    EXPECT_TRUE(Shown("UI_CLEAR/OB_REWARD_GOLD"));
    EXPECT_EQ(One("UI_CLEAR/Sprite_Star_1")->GetComponent<Sprite>()->spriteName, "star_full");
    const int gold = data->gameData.gold;
    EXPECT_GT(gold, 0);
    // The reward is shown as a found amount times three, so a total of 120 must read 40 × 3 = 120.
    // Integer division would expose a total that is not a multiple of three: 121 would give 40 × 3
    // = 121. It fits the record's whole gold because a new record holds nothing else.
    EXPECT_EQ(Text("UI_CLEAR/OB_REWARD_GOLD/Label"),
              std::to_string(gold / 3) + " \u00d7 3 = " + std::to_string(gold));
    ASSERT_TRUE(Click("UI_CLEAR/UI_MODE_CLEAR_BTN_0/tomain"));
    EXPECT_EQ(scenes.back(), "9_Loading_tolobby");
    EXPECT_EQ(store->GetInt("play10x"), 0);
}

TEST_F(GamePlaySceneTest, ALostStageShowsTheOverPanelWithItsButtons) {
    Build();
    Frames(2);
    // Gold is given before the fatal hit so that the over panel has one reward to show and one,
    // the gem, to hide.
    game->AddGold(40);
    // 1 << 20 is 1,048,576 damage, meant to end the run in a single hit.
    BattleHero::instance->Hit(1 << 20);
    PlayToEnd(10.0);
    ASSERT_EQ(game->GameState(), BattlePhase::kDefeated);
    EXPECT_TRUE(Shown("UI_OVER"));
    EXPECT_FALSE(Shown("UI_CLEAR"));
    // What the run found still shows; what it did not find does not.
    EXPECT_TRUE(Shown("UI_OVER/OB_REWARD_GOLD"));
    // Only the amount is looked for, so the wording around it may change.
    EXPECT_NE(Text("UI_OVER/OB_REWARD_GOLD/Label").find("40"), std::string::npos);
    EXPECT_FALSE(Shown("UI_OVER/OB_REWARD_GEM"));
    ASSERT_TRUE(Click("UI_OVER/torestart"));
    EXPECT_EQ(scenes.back(), "8_Loading_togame");
}

TEST_F(GamePlaySceneTest, TheLastStageOfAModeOffersNoNextStage) {
    // Stages count from 1, so the stage count is also the number of the last stage.
    store->SetInt("Stage", rules->StageCountOfMode(0));
    Build();
    Frames(1);
    // The phase is forced instead of fought for, which leaves only the panel's choice of buttons
    // under test.
    game->SetGameState(BattlePhase::kCleared);
    Frames(2);
    EXPECT_FALSE(Shown("UI_CLEAR/UI_MODE_CLEAR_BTN_0/tonext"));
}

TEST_F(GamePlaySceneTest, ATapOnTheFieldReachesTheController) {
    Build();
    Frames(2);
    // A tap on empty sky is taken by the field, not by a button, and breaks nothing.
    auto& ui = engine.GetSystem<UiSystem>();
    // Asks first which widget would take the point, then sends a real press and release there;
    // both at the same spot, so it is a tap and not a drag.
    Widget* hit = ui.HitTest({360.0f, 400.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object().name(), "TapArea");
    ui.PointerDown({360.0f, 400.0f});
    ui.PointerUp({360.0f, 400.0f});
    Frames(1);
    EXPECT_EQ(game->GameState(), BattlePhase::kPlaying);
}

}  // namespace
}  // namespace dawnforge::battle_test

namespace dawnforge::battle_test {
namespace {

// Every component of type T on the drawn objects and below them.
template <class T>
void Collect(GameObject& o, std::vector<T*>& out) {
    // Depth first, parent before children. An object adds at most one entry, and objects without a
    // T are still searched below.
    if (T* c = o.GetComponent<T>()) out.push_back(c);
    for (GameObject* child : o.transform().children()) Collect(*child, out);
}
// Starts from the UI system's roots. The pointers are borrowed from the engine, so use them before
// objects may be destroyed.
template <class T>
std::vector<T*> AllOf(Engine& engine) {
    std::vector<T*> out;
    for (GameObject* root : engine.GetSystem<UiSystem>().Roots()) Collect(*root, out);
    return out;
}

TEST_F(GamePlaySceneTest, TheBossPanelComesWithTheBossFollowsItsHealthAndGoesWithIt) {
    store->SetInt("Stage", 10);
    store->SetInt("autoplay", 1);  // the hero stays put; the boss is brought to him
    Build();
    Frames(2);
    EXPECT_FALSE(Shown("UI_NORMAL/UI_BOSS"));
    Enemy* boss = nullptr;
    for (Enemy* m : AllOf<Enemy>(engine)) {
        if (m->BOSS_THIS) boss = m;
    }
    ASSERT_NE(boss, nullptr) << "stage 10 has a boss";
    // Half a second with the boss alive but away from the hero: its existence alone must not bring
    // up the panel.
    Frames(30);
    EXPECT_FALSE(Shown("UI_NORMAL/UI_BOSS")) << "not before the boss comes on";

    const Vec3 hero = BattleHero::instance->transform().position();
    // Placed 0.6 to the right of the hero at its own height, so only the distance between them
    // changes.
    boss->transform().SetPosition({hero.x + 0.6f, boss->transform().position().y, 0.0f});
    Frames(2);
    ASSERT_TRUE(Shown("UI_NORMAL/UI_BOSS"));
    const std::string name = Text("UI_NORMAL/UI_BOSS/Label_Boss_Name");
    EXPECT_EQ(name, "Mushroom Lord");  // stage 10's boss, by its language text

    const auto* bar = One("UI_NORMAL/UI_BOSS/Bar_Boss_Hp")->GetComponent<ProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->value, static_cast<float>(boss->HP) / static_cast<float>(boss->Max_HP));
    // Integer division may round down, hence the tolerance in the next check.
    boss->HP = boss->Max_HP / 4;
    Frames(1);
    EXPECT_NEAR(bar->value, 0.25f, 0.01f);
    boss->HP = -5;  // an overkill never shows a negative bar or number
    Frames(1);
    EXPECT_FLOAT_EQ(bar->value, 0.0f);

    // Death is flagged by hand, so the panel has to go by this flag alone and within one frame.
    boss->Die_This = true;
    Frames(1);
    EXPECT_FALSE(Shown("UI_NORMAL/UI_BOSS"));
}

// The chapter dresses its monsters: every monster figure of a stage wears the stage's
// dress, and a stage of another chapter another one.
TEST_F(GamePlaySceneTest, MonstersWearTheirChaptersDress) {
    store->SetInt("Stage", 11);
    Build();
    Frames(5);
    int monsters = 0;
    for (BattleSpriteView* v : AllOf<BattleSpriteView>(engine)) {
        // Skips views that are not figures, and then figures that are not monsters, such as the
        // hero.
        if (v->style.kind != LookStyle::Kind::kFigure) continue;
        if (v->style.figure.kind != FigureKind::kMonster) continue;
        ++monsters;
        // Variants count chapters from zero, so the second chapter is 1.
        EXPECT_EQ(v->style.figure.variant, 1) << "stages 11 to 20 are the second chapter";
    }
    // Without this the test would pass when no monster was found at all.
    EXPECT_GT(monsters, 0);
}

// Needs no scene: a bare GamePlayWorld with mode and stage set is enough for MonsterDress. Each
// call builds a new one, so no result depends on the call before.
TEST(MonsterDress, OneDressPerChapterAndOthersForTheOtherModes) {
    auto dress = [](int mode, int stage) {
        GamePlayWorld w;
        w.world.settings.Mode = mode;
        w.world.settings.Stage = stage;
        return w.MonsterDress();
    };
    // Stages 1 and 10 are the two ends of the first chapter and 11 and 20 those of the second, so
    // a chapter boundary moved by one stage is caught.
    EXPECT_EQ(dress(0, 1), dress(0, 10));
    EXPECT_NE(dress(0, 10), dress(0, 11));
    EXPECT_EQ(dress(0, 11), dress(0, 20));
    EXPECT_NE(dress(0, 1), dress(1, 1)) << "a boss raid is not dressed like chapter 1";
    EXPECT_NE(dress(1, 1), dress(1, 4));
    // The result must stay within 0 to 15 however high the stage is. With ten stages to a chapter,
    // stage 1000 would be chapter 99 counted from zero, far outside that range if used as it is.
    for (int stage : {1, 150, 300, 1000}) {
        EXPECT_GE(dress(0, stage), 0);
        EXPECT_LT(dress(0, stage), 16);
    }
}

}  // namespace
}  // namespace dawnforge::battle_test
