#include "battle/hero/battle_hero.h"

#include <gtest/gtest.h>

#include "battle/hero/hero_builder.h"
#include "battle/world/battle_sprite.h"
#include "battle_fixture.h"

namespace dawnforge::battle_test {
namespace {

// A hero standing still on a floor, with no enemy near: only what a test does reaches him.
struct HeroTest : BattleFixture {
    HeroTest() {
        Floor(-1.5f, 4.0f);
        world.settings.autoplay = 1;     // no automatic walking
        world.settings.potion_auto = 1;  // no automatic potions
    }
    BattleHero& MakeHero() {
        HeroStats stats;
        stats.HP = 1000;
        stats.POTION = 3;
        stats.POTION_HEALING = 200;
        BattleHero* hero = nullptr;
        engine.Build([&] {
            hero = &CreateHero(engine, world, stats);
            hero->transform().SetPosition({0.0f, -0.4f, 0.0f});
            AttachHeroParts(*hero, world, templates);
        });
        Frames(1);
        return *hero;
    }
};

TEST_F(HeroTest, APotionWaitsForItsCooldownOfOneAndAHalfSeconds) {
    BattleHero& hero = MakeHero();
    hero.HP = 500;
    hero.skill4();
    EXPECT_EQ(hero.POTION, 3) << "the cooldown runs from the start of the stage too";
    Seconds(1.6);
    hero.skill4();
    EXPECT_EQ(hero.POTION, 2);
    EXPECT_EQ(hero.HP, 700);

    // The second potion: refused just before 1.5 s have passed, taken just after.
    hero.HP = 500;
    hero.skill4();
    EXPECT_EQ(hero.POTION, 2);
    Frames(88);  // 1.47 s
    hero.skill4();
    EXPECT_EQ(hero.POTION, 2);
    EXPECT_EQ(hero.HP, 500);
    Frames(4);  // 1.53 s
    hero.skill4();
    EXPECT_EQ(hero.POTION, 1);
    EXPECT_EQ(hero.HP, 700);

    // Never above full health, and no potion spent at full health.
    Seconds(1.6);
    hero.HP = 950;
    hero.skill4();
    EXPECT_EQ(hero.HP, 1000);
    EXPECT_EQ(hero.POTION, 0);
}

TEST_F(HeroTest, HitsTakeNoHealthWhileUndeadAndDoAgainAfter) {
    BattleHero& hero = MakeHero();
    hero.Skill_Undead(1.0f);
    const int damage_numbers = effects.Count("damage");
    hero.Hit(50);
    hero.Hit(50);
    EXPECT_EQ(hero.HP, 1000);
    EXPECT_EQ(effects.Count("damage"), damage_numbers) << "no number while undead";
    Seconds(0.9);
    hero.Hit(50);
    EXPECT_EQ(hero.HP, 1000);
    Seconds(0.2);
    hero.Hit(50);
    EXPECT_LT(hero.HP, 1000);
    EXPECT_EQ(effects.Count("damage"), damage_numbers + 1);
    EXPECT_EQ(effects.Last("damage")->a, 1000 - hero.HP);
}

// What a player sees and hears of the hero: the swing's sound, the cast's ping and pose, the
// potion's sparkle, the camera's shake and the small health bar, each under its setting.
TEST_F(HeroTest, AttacksCastsHitsAndDeathShowAsTheSettingsAllow) {
    struct Case {
        int effectoff, cam_shake;
    } cases[] = {{0, 0}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effectoff * 10 + c.cam_shake);
        Fresh<HeroTest> f;
        f.world.settings.effectoff = c.effectoff;
        f.world.settings.cam_shake = c.cam_shake;
        BattleHero& hero = f.MakeHero();
        BattleAnimator* pose = nullptr;
        BattleAnimator* cam = nullptr;
        f.engine.Build([&] {
            pose = &f.engine.CreateObject("PlayerAni").AddComponent<BattleAnimator>();
            cam = &f.engine.CreateObject("Cam").AddComponent<BattleAnimator>();
        });
        hero.PlayerAni = ComponentRef<BattleAnimator>(pose->object().ref(), pose);
        hero.Cam_Ani = ComponentRef<BattleAnimator>(cam->object().ref(), cam);

        hero.fire();
        EXPECT_EQ(f.effects.Count("attack_sound"), c.effectoff == 0 ? 1 : 0);
        EXPECT_EQ(pose->Triggered("attack"), 1);

        hero.Skill_Num[0] = 1;
        hero.ColdTime[0] = 0.0f;
        f.Seconds(0.1);
        hero.skill1();
        EXPECT_EQ(f.effects.Count("ping"), 1);
        EXPECT_EQ(f.effects.Last("ping")->a, 1);
        f.Seconds(0.35);
        EXPECT_EQ(pose->Triggered("skill"), 1);

        hero.HP = 500;
        f.Seconds(1.6);
        hero.skill4();
        EXPECT_EQ(f.effects.Count("fx_potion"), 1);

        EXPECT_FALSE(hero.Hpbar_Shown) << "the bar waits for the first hit";
        hero.Hit(10);
        EXPECT_TRUE(hero.Hpbar_Shown);
        EXPECT_EQ(cam->Triggered("HIT"), c.cam_shake == 0 ? 1 : 0);
        hero.Hit(1 << 20);
        EXPECT_FALSE(hero.ALIVE);
        EXPECT_FALSE(hero.Hpbar_Shown) << "hidden at his death";
        EXPECT_TRUE(pose->GetBool("death_"));
    }
}

}  // namespace
}  // namespace dawnforge::battle_test
