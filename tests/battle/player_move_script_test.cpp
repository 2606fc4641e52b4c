#include "battle/player_move_script.h"

#include <gtest/gtest.h>

#include "battle/hero_builder.h"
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
    PlayerMoveScript& MakeHero() {
        HeroStats stats;
        stats.HP = 1000;
        stats.POTION = 3;
        stats.POTION_HEALING = 200;
        PlayerMoveScript* hero = nullptr;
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
    PlayerMoveScript& hero = MakeHero();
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
    PlayerMoveScript& hero = MakeHero();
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

}  // namespace
}  // namespace dawnforge::battle_test
