/*
 * Assembles the battle scene from engine objects and wires them to each other. The world comes
 * first, then the camera, backdrop and effects, then the hero's data and the stage, and only then
 * the controller, which needs the finished hero. The options, the music and last the display
 * follow, the display taking references to what was built before it. Components mostly find each
 * other through the references set here, so moving a step means checking what it reads from
 * earlier ones.
 */
#include "battle/screen/gameplay_scene.h"

#include <memory>

#include "battle/effects/battle_effects.h"
#include "battle/effects/fading_effect.h"
#include "battle/hero/battle_hero.h"
#include "battle/hero/hero_figure_view.h"
#include "battle/hero/hero_hp_bar.h"
#include "battle/map/battle_backdrop.h"
#include "battle/map/battle_hills.h"
#include "battle/music/battle_music.h"
#include "battle/music/scene_music_choice.h"
#include "battle/screen/battle_hud.h"
#include "battle/screen/battle_options_panel.h"
#include "battle/screen/battle_screen.h"
#include "battle/world/battle_camera_rig.h"
#include "battle/world/battle_sprite.h"
#include "battle/world/battle_templates.h"
#include "battle/world/game_play_world.h"
#include "battle/world/stage_builder.h"
#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/ui_builder.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/effects/hero_figure.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {

namespace {

// Pairs the component with its object's reference, the form in which the scene's parts hold each
// other.
template <class T>
ComponentRef<T> RefOf(T& c) {
    return ComponentRef<T>(c.object().ref(), &c);
}

// Creates the sky, the ground at floor height and twelve hills, and records each in the world
// component so that it can reach them later.
void BuildBackdrop(Engine& e, GamePlayWorld& gw) {
    GameObject& sky = e.CreateObject("Sky");
    gw.sky = RefOf(sky.AddComponent<BattleBackdrop>());
    GameObject& earth = e.CreateObject("Earth");
    earth.transform().SetPosition({0.0f, kFloorTop, 0.0f});
    auto& under = earth.AddComponent<BattleBackdrop>();
    under.earth = true;
    under.sortingOrder = -1;
    gw.earth = RefOf(under);
    // Two rows of hills: far ones slow and pale, near ones faster and darker.
    struct Layer {
        float parallax, w, h, spacing;
        UiColor colour;
        int order;
    };
    const Layer layers[] = {
        {0.8f, 1.4f, 0.9f, 0.8f, UiColor::Hex(0x8fa3c9, 0.85f), -60},
        {0.5f, 1.1f, 0.55f, 0.7f, UiColor::Hex(0x4e7a63), -50},
    };
    for (const Layer& l : layers) {
        for (int i = 0; i < 6; ++i) {
            GameObject& o = e.CreateObject("Hill");
            auto& h = o.AddComponent<BattleHills>();
            h.parallax = l.parallax;
            // Varies the widths within a row without randomness: (i * 7) % 4 runs 0, 3, 2, 1, 0,
            // 3, so the far row, with base width 1.4, gets 1.12, 1.54, 1.4, 1.26, 1.12 and 1.54.
            h.size = {l.w * (0.8f + 0.1f * static_cast<float>((i * 7) % 4)), l.h};
            h.colour = l.colour;
            h.hill = i;
            h.hills = 6;
            h.spacing = l.spacing;
            h.sortingOrder = l.order;
            h.floor_top = kFloorTop;
            gw.hills.push_back(RefOf(h));
        }
    }
}

// The scene's message service; the battle's damage and heal numbers are its numbers. It
// sits above every panel of the screen.
EffectManager& BuildMessages(Engine& e) {
    Panel& overlay =
        ui::AddPanel(e, nullptr, "EffectManager", Panel::Style::kNone, Anchor::kStretch, {}, {});
    overlay.depth = 30;
    auto& messages = overlay.object().AddComponent<EffectManager>();
    messages.Prefs = e.GetSystem<GameServices>().store;
    return messages;
}

// Fills the effect templates and connects them to the message service, which therefore has to
// exist before this runs.
void BuildEffects(Engine& e, BattleWorld& world, EffectManager& messages) {
    GameObject& o = e.CreateObject("EffectManager_Game");
    auto& fx = o.AddComponent<BattleEffects>();
    fx.FX_HIT_ENEMY = FadingEffectTemplate("fx_hit", 0.16f, 0.25f);
    fx.FX_HIT_PLAYER = FadingEffectTemplate("fx_hit_player", 0.16f, 0.25f);
    fx.FX_GET_POTION = FadingEffectTemplate("fx_heal", 0.24f, 0.5f);
    fx.FX_HIT_ETC_Ob = {FadingEffectTemplate("fx_hit", 0.2f, 0.3f)};
    fx.FX_DUST_DEATH_Ob = {FadingEffectTemplate("fx_dust", 0.26f, 0.5f),
                           FadingEffectTemplate("fx_dust", 0.42f, 0.6f),
                           FadingEffectTemplate("fx_dust", 0.64f, 0.8f)};
    for (int i = 0; i < 8; ++i) fx.FX_PING.push_back(FadingEffectTemplate("fx_ping", 0.3f, 0.4f));
    fx.Messages = RefOf(messages);
    // This is a plain pointer to a component held by the engine object, so it is valid only as
    // long as that object lives.
    world.effects = &fx;
}

// The hero as the record has him: his combat values, the chosen hero's look and his weapon.
void LoadHero(Engine& e, HeroStats& stats, FigureSpec& figure) {
    // Set before the early return, so that without rules or a record the figure is still a hero,
    // with default stats and look.
    figure.kind = FigureKind::kHero;
    GameRules* rules = e.Service<GameRules>();
    RecordService* data = e.EnsureService<RecordService>();
    if (!rules || !data) return;
    stats = LoadHeroStats(*rules, data->gameData);
    figure.index = HeroAnimationSet(e, data->gameData.Equiped_Char);
    const auto& swords = data->gameData.Sword_Index;
    // The first entry of the sword list is the weapon shown; an empty list falls back to 0.
    figure.weapon = swords.empty() ? 0 : swords[0];
}

// The hero's figure on his picture object and the small health bar over his head.
HeroPictures HeroPicturesOf(const FigureSpec& figure) {
    // Captures the figure by value, so the returned function does not depend on the caller's copy
    // staying alive.
    return [figure](BattleHero& hero, GameObject& picture) {
        const ComponentRef<BattleHero> self(hero.object().ref(), &hero);
        auto& view = picture.AddComponent<HeroFigureView>();
        view.hero = self;
        view.figure = figure;
        auto& animator = picture.AddComponent<BattleAnimator>();
        hero.PlayerAni = RefOf(animator);
        // The view and the hero share one animator, so PlayerAni has to be assigned before it is
        // copied here.
        view.animator = hero.PlayerAni;
        GameObject& ping = hero.object().CreateChild("PingPos");
        ping.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        hero.PingPos = ping.ref();
        // BuildController looks this child up by its name, so the two strings must stay equal.
        GameObject& bar = hero.object().CreateChild("Hpbar_P");
        bar.transform().SetLocalPosition({0.0f, 0.38f, 0.0f});
        bar.AddComponent<HeroHpBar>().hero = self;
    };
}

// Sets up the camera rig and the battle controller around a hero that already exists. The hero,
// the rig and the controller all receive the same shake animator, so a shake started through any
// of them plays on one object.
BattleScreen& BuildController(Engine& e, BattleWorld& world, BattleHero& hero, Camera& camera,
                              BattleAnimator& shake) {
    auto& rig = e.CreateObject("CameraRig").AddComponent<BattleCameraRig>();
    rig.hero = RefOf(hero);
    rig.shaker = RefOf(shake);
    rig.camera = RefOf(camera);
    hero.Cam_Ani = RefOf(shake);

    auto& g = e.CreateObject("GameScript").AddComponent<BattleScreen>();
    g.world = &world;
    g.Player = RefOf(hero);
    g.Cam_Lobby = RefOf(camera);
    g.ANI_CAM_SHAKE = RefOf(shake);
    g.PLAYEROB = hero.object().ref();
    // Over the floor but under the flag (order 1), so the goal stays in sight as it flares.
    g.EF_PLAYER_CLEAR = FadingEffectTemplate("fx_clear", 0.7f, 1.4f, 0);
    // Finds the bar that the picture callback hangs on the hero, so the hero's pictures must be
    // built by now. Without a match Player_Hp_Bar_Sprite stays empty.
    for (GameObject* child : hero.object().transform().children()) {
        if (child->name() == "Hpbar_P") g.Player_Hp_Bar_Sprite = child->ref();
    }
    return g;
}

}  // namespace

void BuildGamePlayScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    // Checked before anything is created, so missing content leaves a log line and no half-built
    // scene.
    if (!services.content) {
        e.Log("GamePlay: the battle content is not loaded");
        return;
    }
    if (SessionState* state = e.Service<SessionState>()) {
        state->scene_kind = SceneKind::kBattleScene;
    }

    auto& gw = e.CreateObject("GamePlayWorld").AddComponent<GamePlayWorld>();
    // The world lives inside the GamePlayWorld component; the effects, stage, controller and
    // display all work on this one instance, not on copies.
    BattleWorld& world = gw.world;
    world.content = services.content;
    // The templates are made from the world, so its content is set first.
    gw.templates = std::make_unique<BattleTemplates>(world);

    GameObject& cam_ob = e.CreateObject("Main Camera");
    auto& camera = cam_ob.AddComponent<Camera>();
    cam_ob.transform().SetPosition({-0.46f, -0.15f, -10.0f});
    auto& shake = e.CreateObject("CamShake").AddComponent<BattleAnimator>();
    BuildBackdrop(e, gw);
    // The message service is built while the arguments are evaluated, so it exists before
    // BuildEffects takes a reference to it.
    BuildEffects(e, world, BuildMessages(e));

    HeroStats stats;
    FigureSpec figure;
    // Fills both values through references; the stage below takes the stats directly and the
    // figure through the picture callback.
    LoadHero(e, stats, figure);
    const BattleStage stage =
        BuildBattleStage(e, world, *gw.templates, stats, HeroPicturesOf(figure));
    // The stage must have delivered a hero here, and a map for the display below, since both
    // pointers are dereferenced.
    BattleScreen& g = BuildController(e, world, *stage.hero, camera, shake);

    auto& options = e.CreateObject("Option_InGame").AddComponent<BattleOptionsPanel>();
    e.CreateObject("InGameBgm").AddComponent<BattleMusic>();
    e.CreateObject("BGM_SET").AddComponent<SceneMusicChoice>().music_target =
        SceneMusicChoice::MusicTarget::kToBattle;

    // Comes last because it takes the controller, hero, world, options and map by reference, and
    // each has to exist already.
    BuildBattleHud(e, services.content, {g, *stage.hero, world, options, *stage.map});
}

}  // namespace dawnforge
