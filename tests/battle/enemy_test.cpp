/*
 * Checks enemies from their scaling formulas up to a live monster that wakes, walks, strikes,
 * takes blows, dies and drops loot. The first tests call the pure rules directly, without an
 * engine. Those on EnemyTest spawn real monsters on a floor and read the outcome from the enemy's
 * fields, the recorded effects and the fixture's counters. World settings are set before Spawn,
 * because level scaling depends on mode and difficulty.
 */
#include "battle/enemies/enemy.h"

#include <gtest/gtest.h>

#include "battle/attacks/attack_hitbox.h"
#include "battle/pickups/coin_pickup.h"
#include "battle/world/battle_rules.h"
#include "battle/world/battle_sprite.h"
#include "battle_fixture.h"

namespace dawnforge::battle_test {
namespace {

// The rows can be worked out by hand. At level 1 in normal mode, HP is 100 + 22, damage is 10 + 2
// (2.2 cut down) and gold is (20 + 1) x 3 = 63. The higher difficulties raise the shown level by
// 100 and 250, and the increase grows with that level: 100 + 100 x 0.5 x 260 = 13100. Mode 1
// replaces the purple coins by the stage number, 7 here.
TEST(EnemyScaling, ByModeAndDifficulty) {
    struct Case {
        int mode, difficult, lv, stage;
        int hp, dam, gold, pupple;
        std::optional<int> shown;
    };
    // Template HP 100, DAMAGE 10, Gold_Num 20, Pupple_Num 4.
    const Case cases[] = {
        {0, 0, 1, 1, 122, 12, 63, 0, 1},
        // 20 x 0.08 x 10 is 15.99999 in single precision: 15 more gold, not 16.
        {0, 0, 10, 1, 320, 32, 105, 0, 10},
        {0, 1, 10, 1, 3400, 318, 390, 0, 110},
        {0, 2, 10, 1, 13100, 1310, 606, 0, 260},
        {1, 0, 10, 7, 400, 38, 90, 7, 10},
        {2, 2, 10, 7, 400, 38, 90, 4, 10},
        // Unknown values only triple the gold (and normal mode still has no purple coins).
        {0, 3, 10, 1, 100, 10, 60, 0, std::nullopt},
        {5, 0, 10, 1, 100, 10, 60, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " difficulty " << c.difficult);
        const EnemyScaling s =
            ScaleEnemyByLevel(100, 10, 20, 4, c.lv, c.mode, c.difficult, c.stage);
        EXPECT_EQ(s.HP, c.hp);
        EXPECT_EQ(s.DAMAGE, c.dam);
        EXPECT_EQ(s.Gold_Num, c.gold);
        EXPECT_EQ(s.Pupple_Num, c.pupple);
        EXPECT_EQ(s.shown_level, c.shown);
    }
    // Each increase is truncated on its own, in single precision: 18 x 0.22 x 1 = 3.96.
    EXPECT_EQ(ScaleEnemyByLevel(18, 6, 0, 0, 1, 0, 0, 1).HP, 21);
    EXPECT_EQ(ScaleEnemyByLevel(18, 6, 0, 0, 1, 0, 0, 1).Gold_Num, 0);
}

// The damage is random, so ranges are checked over 200 draws: 10 percent either way of 100, or of
// 50 once a defence of 50 has halved it. An attack of 0 still deals 1. Critical chances of 100 and
// -1 are the sure ends of the roll.
TEST(EnemyRules, DamageResolution) {
    Random random(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(battle_rules::Get_Damage_By_Defense(random, 0, 30), 1);
        const int plain = battle_rules::Get_Damage_By_Defense(random, 100, 0);
        EXPECT_GE(plain, 90);
        EXPECT_LE(plain, 110);
        const int halved = battle_rules::Get_Damage_By_Defense(random, 100, 50);
        EXPECT_GE(halved, 45);
        EXPECT_LE(halved, 55);
        EXPECT_TRUE(battle_rules::Check_Critical_Attack(random, 100));
        EXPECT_FALSE(battle_rules::Check_Critical_Attack(random, -1));
    }
    EXPECT_EQ(battle_rules::Get_Damage_by_Critical(200, 50), 300);
    // Ten percent of 7 is 0.7, and 7.7 is cut down to 7.
    EXPECT_EQ(battle_rules::Get_Damage_by_Critical(7, 10), 7);
}

// Small amounts become one coin per gold. Large ones are spread over 30 to 49 coins of equal
// value, and the integer division may lose a little: 49 coins of 8 carry 392 of 400.
TEST(EnemyRules, GoldSplitsIntoCoins) {
    Random random(3);
    EXPECT_EQ(SplitGold(random, 0).coins, 0);
    EXPECT_EQ(SplitGold(random, -5).coins, 0);
    EXPECT_EQ(SplitGold(random, 25).coins, 25);
    EXPECT_EQ(SplitGold(random, 25).value, 1);
    EXPECT_EQ(SplitGold(random, 1).coins, 1);
    for (int i = 0; i < 100; ++i) {
        const CoinSplit s = SplitGold(random, 400);
        EXPECT_GE(s.coins, 30);
        EXPECT_LE(s.coins, 49);
        EXPECT_EQ(s.value, 400 / s.coins);
    }
    EXPECT_EQ(EnemyGoldCap(0), 400);
    EXPECT_EQ(EnemyGoldCap(1), 600);
    EXPECT_EQ(EnemyGoldCap(2), 800);
}

struct EnemyTest : BattleFixture {
    EnemyTest() { Floor(-1.5f, 4.0f); }
    // Find returns one object at a time, so each hit is renamed to let the next search find
    // another. The names are put back afterwards, because tests go on to look up the same objects.
    // The limit of 10000 keeps the loop finite.
    int Count(const std::string& name) {
        int n = 0;
        for (int i = 0; i < 10000; ++i) {
            GameObject* o = engine.Find(name);
            if (!o) break;
            o->SetName(name + "~");
            ++n;
        }
        for (int i = 0; i < n; ++i) engine.Find(name + "~")->SetName(name);
        return n;
    }
    static BattleAnimator* EnemyAni(Enemy& e) { return e.EnemyAni->GetComponent<BattleAnimator>(); }
};

// Level 10 on the hardest setting is shown as 260, and the HP bonus is computed from that shown
// level. The float casts matter: the expected value has to be rounded and cut in the same way as
// the scaling.
TEST_F(EnemyTest, LevelLabelAndHealthOnHardStage) {
    world.settings.difficult = 2;
    Enemy& e = Spawn(*this, "slime", {3.0f, -0.36f, 0.0f}, 10);
    const int hp = world.content->monsters.monsters.at("slime").HP;
    EXPECT_EQ(e.HP, hp + static_cast<int>(static_cast<float>(hp) * 0.5f * 260.0f));
    EXPECT_EQ(e.Max_HP, e.HP);
    EXPECT_EQ(e.Label_Text->GetComponent<BattleLabel>()->text, "LV.260");
}

TEST_F(EnemyTest, WakesWhenTheHeroComesNearAndWalksLeft) {
    FakeHero& hero = Hero({-1.0f, -0.4f, 0.0f});
    Enemy& e = Spawn(*this, "slime", {3.0f, -0.36f, 0.0f}, 1);
    Frames(10);
    EXPECT_EQ(e.fight_state, Enemy::FightState::kIdle);
    // Puts the hero 0.05 inside the waking distance; the first ten frames were spent well outside
    // it.
    hero.transform().SetPosition({3.0f - e.ActiveDis + 0.05f, -0.4f, 0.0f});
    Frames(2);
    EXPECT_EQ(e.fight_state, Enemy::FightState::kWalking);
    const float x0 = e.transform().position().x;
    Frames(30);
    // MOVE_SPEED is a distance per frame, not per second: 30 frames move the enemy by 30 times its
    // value.
    EXPECT_NEAR(e.transform().position().x, x0 - 30 * e.MOVE_SPEED, 0.01f);
    EXPECT_TRUE(e.EnemyAni->GetComponent<BattleAnimator>()->GetBool("walk"));
}

// The hero stands 4.5 units away, so it is the blow that wakes the enemy. The damage varies at
// random, hence the comparisons with Final_Get_Dam instead of a fixed number.
TEST_F(EnemyTest, AHitWakesAFarEnemyShowsANumberAndFlashes) {
    Hero({-1.0f, -0.4f, 0.0f});
    Enemy& e = Spawn(*this, "mushroom_lord", {3.5f, -0.36f, 0.0f}, 1);
    Frames(2);
    const int hp = e.HP;
    e.GetDamage_Hit({10, 0, 0});
    EXPECT_EQ(e.fight_state, Enemy::FightState::kWalking);
    EXPECT_EQ(e.HP, hp - e.Final_Get_Dam);
    ASSERT_NE(effects.Last("damage"), nullptr);
    EXPECT_EQ(effects.Last("damage")->a, e.Final_Get_Dam);
    EXPECT_EQ(effects.Last("damage")->b, 0);
    EXPECT_TRUE(e.Hpbar_P->activeSelf());
    EXPECT_FLOAT_EQ(e.Hpbar->transform().localScale().x,
                    static_cast<float>(e.HP) / static_cast<float>(e.Max_HP));
    auto* sprite = e.EnemyAni->GetComponent<BattleSprite>();
    EXPECT_EQ(sprite->color, BattleSprite::kRed);
    Seconds(0.2);
    EXPECT_EQ(sprite->color, BattleSprite::kWhite);
}

// For kinds 0 and 1 the number shown is twice the incoming kind, plus 1 for a critical: kind 1
// with a critical gives 3. An unknown kind such as 7 falls back to 0. CRITICAL_DAMAGE of 100
// doubles the blow from 20 to 40.
TEST_F(EnemyTest, CriticalRollAndDisplayKind) {
    struct Case {
        int critical;
        int kind_in;
        int kind_shown;
    };
    for (const Case c :
         {Case{100, 0, 1}, Case{100, 1, 3}, Case{-1, 0, 0}, Case{-1, 1, 2}, Case{-1, 7, 0}}) {
        Fresh<EnemyTest> t;
        t.counters.CRITICAL = c.critical;
        t.counters.CRITICAL_DAMAGE = 100;
        Enemy& e = Spawn(t, "mushroom_lord", {3.0f, -0.36f, 0.0f}, 50);
        e.GetDamage_Hit({20, c.kind_in, 0});
        EXPECT_EQ(e.getdam_type, c.kind_shown);
        EXPECT_EQ(e.getdam_ins, c.critical > 0 ? 40 : 20);
        EXPECT_EQ(t.effects.Last("damage")->b, c.kind_shown);
    }
}

TEST_F(EnemyTest, KnockbackPushesRightAndUpOnlyWhenTheBlowCarriesIt) {
    for (const int knockback : {1, 0}) {
        Fresh<EnemyTest> t;
        Enemy& e = Spawn(t, "mushroom_lord", {2.0f, -0.36f, 0.0f}, 10);
        // Lets the enemy settle on the floor first, so that a fall after spawning is not mistaken
        // for an effect of the blow.
        t.Frames(30);
        const Vec3 before = e.transform().position();
        e.GetDamage_Hit({1, 0, knockback});
        t.Frames(3);
        const Vec3 after = e.transform().position();
        if (knockback > 0) {
            EXPECT_GT(after.x, before.x + 0.01f);
            EXPECT_GT(after.y, before.y);
        } else {
            // No push: it may walk on towards the hero, never back or up.
            EXPECT_LE(after.x, before.x + 1e-4f);
            EXPECT_LE(after.y, before.y + 1e-4f);
        }
    }
}

// The attack starts at once, but the blow lands only after a wind-up of about 0.45 of AT_SPEED;
// the extra 0.1 seconds is margin. Three more cycles then add two or three blows, depending on
// where in a cycle the wait ends.
TEST_F(EnemyTest, AttacksTheHeroInItsSensorOncePerCycle) {
    FakeHero& hero = Hero({1.75f, -0.4f, 0.0f});
    Enemy& e = Spawn(*this, "slime", {2.0f, -0.36f, 0.0f}, 1);
    Frames(2);
    EXPECT_TRUE(e.Attacking);
    EXPECT_EQ(e.fight_state, Enemy::FightState::kAttacking);
    EXPECT_TRUE(hero.hits.empty());
    Seconds(e.AT_SPEED * 0.45 + 0.1);
    ASSERT_EQ(hero.hits.size(), 1u);
    EXPECT_EQ(hero.hits[0], e.DAMAGE);
    EXPECT_EQ(effects.Count("fx_hit"), 1);
    // The hero stays: one blow per cycle.
    Seconds(e.AT_SPEED * 3);
    EXPECT_GE(hero.hits.size(), 3u);
    EXPECT_LE(hero.hits.size(), 4u);
}

// The enemy dies after the attack has started but before the blow lands. Two full cycles pass, so
// a pending strike that outlived its owner would be caught.
TEST_F(EnemyTest, KilledDuringWindUpCreatesNoAttack) {
    FakeHero& hero = Hero({1.75f, -0.4f, 0.0f});
    Enemy& e = Spawn(*this, "slime", {2.0f, -0.36f, 0.0f}, 1);
    Frames(2);
    ASSERT_TRUE(e.Attacking);
    e.Hit(100000, 0, 0);
    Seconds(e.AT_SPEED * 2);
    EXPECT_TRUE(hero.hits.empty());
    EXPECT_EQ(Count("Bimob"), 0);
}

// The slime king brings its own dust but counts as a normal kill with the normal shake; only the
// mushroom lord row adds to the boss count.
TEST_F(EnemyTest, DeathRunsOnceWithShakeDustLootAndCount) {
    struct Case {
        const char* name;
        int shake;
        int dust;
        int normal_kills;
        int boss_kills;
    };
    for (const Case c : {Case{"slime", 1, 0, 1, 0}, Case{"slime_king", 1, 1, 1, 0},
                         Case{"mushroom_lord", 2, 2, 0, 1}}) {
        SCOPED_TRACE(c.name);
        Fresh<EnemyTest> t;
        Enemy& e = Spawn(t, c.name, {2.0f, -0.36f, 0.0f}, 1);
        // Taken while the enemy exists, because e itself must not be touched once the object is
        // destroyed. The reference turns false then, which happens between 4.9 and 5.1 seconds
        // after death.
        ObjectRef ref = e.object().ref();
        e.Hit(100000, 0, 0);
        e.Hit(100000, 0, 0);  // a second blow in the same frame changes nothing
        EXPECT_EQ(e.fight_state, Enemy::FightState::kDead);
        EXPECT_EQ(t.counters.shakes[static_cast<size_t>(c.shake)], 1);
        EXPECT_EQ(t.effects.Count("dust"), 1);
        EXPECT_EQ(t.effects.Last("dust")->a, c.dust);
        EXPECT_EQ(t.counters.KILL_ENEMY_NORMAL, c.normal_kills);
        EXPECT_EQ(t.counters.KILL_ENEMY_BOSS, c.boss_kills);
        EXPECT_EQ(t.effects.Count("damage_last"), 1);
        EXPECT_EQ(t.EnemyAni(e)->Triggered("death"), 1);
        EXPECT_FALSE(e.Label_Text->activeSelf());
        EXPECT_FALSE(e.Hpbar_P->activeSelf());
        // A kinematic body no longer reacts to forces, so the corpse is not pushed around while it
        // waits for removal.
        EXPECT_TRUE(e.object().GetComponent<Rigidbody2D>()->isKinematic());
        EXPECT_GT(t.Count("Gold"), 0);
        t.Seconds(4.9);
        EXPECT_TRUE(ref);
        t.Seconds(0.2);
        EXPECT_FALSE(ref);
    }
}

// The setting is inverted: 1 switches the shake off. An IMGTYPE enemy has its picture hidden at
// death.
TEST_F(EnemyTest, CamShakeOffAndStillImageDeath) {
    world.settings.cam_shake = 1;
    Enemy& e = Spawn(*this, "slime", {2.0f, -0.36f, 0.0f}, 1);
    e.IMGTYPE = true;
    e.Hit(100000, 0, 0);
    EXPECT_EQ(counters.shakes[1], 0);
    EXPECT_FALSE(e.EnemyAni->activeSelf());
}

TEST_F(EnemyTest, DropsByTheRules) {
    Enemy& e = Spawn(*this, "slime", {2.0f, -0.36f, 0.0f}, 1);
    e.Gold_Num = 25;
    e.PotionPersent = 99;
    e.ScrollPersent = 10;
    e.ScrollPersent_2 = e.ScrollPersent_3 = e.ScrollPersent_4 = 0;
    counters.MAGICFIND = 50;
    e.DropItems();
    EXPECT_EQ(Count("Gold"), 25);
    // The split gives 25 coins of value 1, yet each pickup holds 2, as the pickup's gold is twice
    // the split value.
    EXPECT_EQ(engine.Find("Gold")->GetComponent<CoinPickup>()->GoldNum, 2);
    EXPECT_EQ(Count("Potion"), 1);
    // DropItems writes the raised chance back into the field: 10 with a MAGICFIND of 50 becomes
    // 15. A chance of 0 stays 0.
    EXPECT_EQ(e.ScrollPersent, 15);
    EXPECT_EQ(e.ScrollPersent_2, 0);
    EXPECT_EQ(counters.last_monster_deaths, 0);

    Fresh<EnemyTest> poor;
    Enemy& p = Spawn(poor, "slime", {2.0f, -0.36f, 0.0f}, 1);
    p.Gold_Num = 0;
    p.PotionPersent = 0;
    // The last monster has to report its death even when it drops no loot at all.
    p.SetLastMonster();
    p.DropItems();
    EXPECT_EQ(poor.Count("Gold"), 0);
    EXPECT_EQ(poor.Count("Potion"), 0);
    EXPECT_EQ(poor.counters.last_monster_deaths, 1);

    Fresh<EnemyTest> rich;
    Enemy& r = Spawn(rich, "slime", {2.0f, -0.36f, 0.0f}, 1);
    // Above the cap of 400 for the lowest difficulty, so the field itself is cut before the split.
    // With 40 coins, for example, each would carry 2 x 10 = 20.
    r.Gold_Num = 1000;
    r.DropItems();
    EXPECT_EQ(r.Gold_Num, 400);
    const int coins = rich.Count("Gold");
    EXPECT_GE(coins, 30);
    EXPECT_LE(coins, 49);
    EXPECT_EQ(rich.engine.Find("Gold")->GetComponent<CoinPickup>()->GoldNum, 2 * (400 / coins));
}

TEST_F(EnemyTest, BossRaidMonstersDropTheStageNumberInPurpleCoins) {
    world.settings.Mode = 1;
    world.settings.Stage = 6;
    Enemy& e = Spawn(*this, "slime", {2.0f, -0.36f, 0.0f}, 60);
    EXPECT_EQ(e.Pupple_Num, 6);
    // Removes the ordinary gold. Purple coins are also named Gold, and the type is what tells them
    // apart.
    e.Gold_Num = 0;
    e.DropItems();
    int purple = 0;
    for (int i = 0; i < 100; ++i) {
        GameObject* o = engine.Find("Gold");
        if (!o) break;
        purple += o->GetComponent<CoinPickup>()->Type_This == 2;
        // Renaming lets the next search reach another coin. The names are not restored, since
        // nothing looks for these coins again.
        o->SetName("seen");
    }
    EXPECT_EQ(purple, 6);
}

}  // namespace
}  // namespace dawnforge::battle_test
