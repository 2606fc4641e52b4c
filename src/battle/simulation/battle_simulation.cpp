#include "battle/simulation/battle_simulation.h"

#include "battle/attacks/attack_hitbox.h"
#include "battle/attacks/skill_hitbox.h"
#include "battle/pickups/breakable_pot.h"
#include "battle/pickups/coin_pickup.h"
#include "battle/results/stage_results.h"
#include "battle/world/battle_templates.h"
#include "battle/world/battle_world.h"
#include "battle/world/effect_sink.h"
#include "battle/world/stage_builder.h"
#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "services/reward_video/reward_video_service.h"

namespace dawnforge {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Coins that are still flying when the stage ends still reach the box in the game (the
// result panel shows for a while); give them that moment.
constexpr double kSettleSeconds = 1.5;
// A skill cast just before the hero fell still comes out this long after (its 0.3 s delay).
constexpr double kLastSkillSeconds = 0.5;
// How often a fallen hero's field is looked over for anything still under way.
constexpr double kQuietCheckSeconds = 0.25;

// An attack that can still hurt a monster: the hero's kinds (a monster's own only ever hit
// the hero), with its collider still on (a swing that has hit, a skill past its first
// moment, have theirs switched off for good).
template <class Attack>
bool CanStrike(const Attack& attack) {
    if (attack.BC != BulletCase::NORMAL && attack.BC != BulletCase::KNOCKBACK) return false;
    const Collider2D* collider = attack.object().template GetComponent<Collider2D>();
    return collider != nullptr && collider->enabled();
}

// After the hero has fallen only these can still change a run's figures: his swings and
// skills (a kill, its drops), his weapon's skill at an attack's end, coins and gems on their
// way to the box, scrolls and potions to pick up, the pot pet breaking pots (their drops).
// His own timers make no more of them once his last skill is out: he attacks only alive
// (an attack in progress keeps `Attacking` until its end) and casts only while the stage
// is played. The pets not chosen are hidden at the start for good.
bool FieldIsQuiet(const Engine& engine, const BattleHero& hero) {
    auto any = [](const auto&) { return true; };
    return !hero.Attacking && !engine.AnyLiveComponent<AttackHitbox>(CanStrike<AttackHitbox>) &&
           !engine.AnyLiveComponent<SkillHitbox>(CanStrike<SkillHitbox>) &&
           !engine.AnyLiveComponent<CoinPickup>(any) &&
           !engine.AnyLiveComponent<ScrollPickup>(any) &&
           !engine.AnyLiveComponent<PotionPickup>(any) &&
           !engine.AnyLiveComponent<PetPotBreaker>(
               [](const PetPotBreaker& pet) { return pet.object().activeInHierarchy(); });
}

// The counters plus the hero's values, read live from the hero.
class SimulatedController : public RunCounters {
  public:
    explicit SimulatedController(const Engine& engine) : engine_(engine) {}
    float Time_Clear = 0.0f;
    int HeroCritical() const override {
        const BattleHero* hero = engine_.Service<BattleHero>();
        return hero ? hero->CRITICAL : 0;
    }
    int HeroCriticalDamage() const override {
        const BattleHero* hero = engine_.Service<BattleHero>();
        return hero ? hero->CRITICAL_DAMAGE : 0;
    }
    int HeroMagicFind() const override {
        const BattleHero* hero = engine_.Service<BattleHero>();
        return hero ? hero->MAGICFIND : 0;
    }

  private:
    const Engine& engine_;
};

}  // namespace

SimulationResult SimulateStage(const GameContent& content, const SimulationSetup& setup) {
    EngineOptions options;
    options.seed = setup.seed;
    options.log = [](std::string_view) {};
    Engine engine(options);
    SimulatedController controller(engine);
    NullEffectSink effects;
    BattleWorld world;
    world.content = &content;
    world.settings = setup.settings;
    world.context = &controller;
    world.effects = &effects;
    BattleTemplates templates(world);

    BattleHero* hero = nullptr;
    engine.Build([&] { hero = BuildBattleStage(engine, world, templates, setup.hero).hero; });

    SimulationResult result;
    const ComponentRef<BattleHero> player(hero->object().ref(), hero);
    double settle = -1.0;
    double fell_at = -1.0, next_check = 0.0;
    while (engine.time() < setup.max_game_seconds) {
        const BattlePhase state = controller.GameState();
        // A fall while playing always ends the run lost (the fall's own timer sets the
        // defeat 3 s later; the flag is reached only while playing). Once the field is
        // quiet the rest of it, and the result panel's moment, could change nothing.
        if (fell_at >= 0.0 && engine.time() >= next_check) {
            const BattleHero* p = player.get();
            if (p && FieldIsQuiet(engine, *p)) break;
            next_check = engine.time() + kQuietCheckSeconds;
        }
        if (state == BattlePhase::kDefeated || state == BattlePhase::kCleared) {
            if (settle < 0.0) settle = engine.time();
            if (engine.time() - settle >= kSettleSeconds) break;
        }
        if (BattleHero* p = player.get(); p && state == BattlePhase::kPlaying) {
            p->skill1();
            p->skill2();
            p->skill3();
        }
        engine.Step(kFrame);
        if (state == BattlePhase::kPlaying && controller.GameState() == BattlePhase::kPlaying)
            controller.Time_Clear += engine.deltaTime();
        if (BattleHero* p = player.get(); p && fell_at < 0.0 && state == BattlePhase::kPlaying &&
                                          controller.GameState() == BattlePhase::kEnding &&
                                          !p->ALIVE) {
            fell_at = engine.time();
            next_check = fell_at + kLastSkillSeconds;
        }
        ++result.frames;
    }
    result.cleared = controller.GameState() == BattlePhase::kCleared;
    result.Time_Clear = controller.Time_Clear;
    result.GETGOLD = controller.GETGOLD;
    result.GETGEM = controller.GETGEM;
    result.GETPUPPLE = controller.GETPUPPLE;
    result.GET_SCROLL = controller.GET_SCROLL;
    result.KILL_ENEMY_NORMAL = controller.KILL_ENEMY_NORMAL;
    result.KILL_ENEMY_BOSS = controller.KILL_ENEMY_BOSS;
    result.WEAPON_SKILL = controller.WEAPON_SKILL;
    if (BattleHero* p = player.get()) result.POTION = p->POTION;
    result.game_seconds = engine.time();
    return result;
}

void SettleSimulatedRun(RecordService& data, const StageRunLoot& loot, bool cleared, int potion,
                        int max_gold) {
    if (!cleared) {
        settlement::Defeat(data, loot);
    } else {
        settlement::Clear(data, loot, max_gold);
        // The clear asks for the triple reward; the video service counts the view before
        // it pays.
        CountRewardVideoView(data.gameData);
        settlement::PayTripleReward(data, loot, max_gold);
    }
    data.gameData.player_potion = potion;
}

}  // namespace dawnforge
