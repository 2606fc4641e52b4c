#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/vec.h"

namespace dawnforge {

// What a battle scene's pieces read once from the preference store when the stage is set
// up. Read once so that enemies and pickups created by the hundred never touch the store.
struct BattleSettings {
    int Mode = 0;               // "Mode": 0 normal, 1 boss raid, 2 adventure
    int Stage = 1;              // "Stage"
    int difficult = 0;          // "difficult": 0, 1 or 2
    int cam_shake = 0;          // "cam_shake": 0 means shaking is on
    int effectoff = 0;          // "effectoff": non-zero silences effect sounds
    int autoplay = 0;           // "autoplay": 0 means the hero walks by himself
    int fastplay = 0;           // "fastplay": play speed 1, 1.5 or 2 for 0, 1, 2
    int potion_auto = 0;        // "potion_auto": 0 means potions are drunk automatically
    float potion_float = 0.0f;  // "potion_float": health fraction below which they are
};

// The battle controller as the world's pieces see it: the run's counters, the stage state,
// the camera shake and the hero's values that enemies need for their hit and drop rolls.
// The battle controller implements it; RunCounters below is the plain stand-in used
// headless until then and in tests.
// Where a stage stands: played, paused, closing (the hero fell or reached the flag; 8 in
// the stage scripts' numbering), lost or cleared. The values are those numbers.
enum class BattlePhase { kPlaying = 0, kPaused = 1, kEnding = 8, kDefeated = 9, kCleared = 10 };

class BattleContext {
  public:
    virtual ~BattleContext() = default;

    virtual BattlePhase GameState() const = 0;
    // The hero's death and the flag move the stage to its end (kEnding, then kDefeated or
    // kCleared).
    virtual void SetGameState(BattlePhase state) = 0;
    virtual void ShakeCamera(int index) = 0;
    // The last monster of a normal stage died here (the charm pickup).
    virtual void Death_Last_Monster_Pos(Vec3 position) = 0;

    virtual void AddNormalKill() = 0;
    virtual void AddBossKill() = 0;
    virtual void AddGold(int amount) = 0;
    virtual void AddGems(int amount) = 0;
    virtual void AddPurpleCoins(int amount) = 0;
    virtual void AddScroll(int kind) = 0;
    // The weapon's own skill went off (a level quest counts them).
    virtual void AddWeaponSkillTrigger() = 0;

    // The hero's values that the enemies' rolls use.
    virtual int HeroCritical() const = 0;
    virtual int HeroCriticalDamage() const = 0;
    virtual int HeroMagicFind() const = 0;
};

// A plain implementation of the counters: enough to run a stage headless and to test.
class RunCounters : public BattleContext {
  public:
    BattlePhase state = BattlePhase::kPlaying;
    int GETGOLD = 0, GETGEM = 0, GETPUPPLE = 0;
    std::array<int, 5> GET_SCROLL{};
    int KILL_ENEMY_NORMAL = 0, KILL_ENEMY_BOSS = 0;
    int WEAPON_SKILL = 0;
    std::array<int, 3> shakes{};
    int last_monster_deaths = 0;
    Vec3 last_monster_position;
    int CRITICAL = 0, CRITICAL_DAMAGE = 0, MAGICFIND = 0;

    BattlePhase GameState() const override { return state; }
    void SetGameState(BattlePhase s) override { state = s; }
    void ShakeCamera(int index) override {
        if (index >= 0 && index < 3) ++shakes[static_cast<size_t>(index)];
    }
    void Death_Last_Monster_Pos(Vec3 position) override {
        ++last_monster_deaths;
        last_monster_position = position;
    }
    void AddNormalKill() override { ++KILL_ENEMY_NORMAL; }
    void AddBossKill() override { ++KILL_ENEMY_BOSS; }
    void AddGold(int amount) override { GETGOLD += amount; }
    void AddGems(int amount) override { GETGEM += amount; }
    void AddPurpleCoins(int amount) override { GETPUPPLE += amount; }
    void AddScroll(int kind) override {
        if (kind >= 0 && kind < 5) ++GET_SCROLL[static_cast<size_t>(kind)];
    }
    void AddWeaponSkillTrigger() override { ++WEAPON_SKILL; }
    int HeroCritical() const override { return CRITICAL; }
    int HeroCriticalDamage() const override { return CRITICAL_DAMAGE; }
    int HeroMagicFind() const override { return MAGICFIND; }
};

}  // namespace dawnforge
