/*
 * Runs attack objects through a stepped battle world and checks who they hurt, what they show and
 * how long they last. Each test puts monsters or a recording hero on the floor, creates a swing or
 * skill, steps some frames, then reads hit points, recorded messages and recorded effects. Damage
 * has to be set before the frames in which a box touches its target. Attack objects remove
 * themselves, so a test that outlives one keeps an ObjectRef, which turns false when the object is
 * gone.
 */
#include <gtest/gtest.h>

#include "battle/attacks/attack_hitbox.h"
#include "battle/attacks/self_cast_skill.h"
#include "battle/attacks/skill_hitbox.h"
#include "battle/enemies/enemy.h"
#include "battle_fixture.h"

namespace dawnforge::battle_test {
namespace {

struct AttackTest : BattleFixture {
    AttackTest() { Floor(-1.5f, 4.0f); }

    // A monster standing still on the floor: it never wakes and cannot attack.
    Enemy& Target(float x) {
        Enemy& e = Spawn(*this, "mushroom_lord", {x, -0.36f, 0.0f}, 50);
        e.ActiveDis = -1.0f;
        e.AttackTrigger->SetActive(false);
        return e;
    }
    // Builds a skill box by hand, so a test picks its case, speed and collision window instead of
    // taking a shipped skill. The object's own life is fixed at 2 seconds, longer than the steps
    // run here, so a skill that vanishes early was ended by something else. Damage is left to the
    // caller, through SetDamage.
    SkillHitbox& Skill(Vec3 at, BulletCase bc, float speed = 0.0f, float window = 0.15f,
                       Vec2 size = {0.3f, 0.3f}) {
        SkillHitbox* s = nullptr;
        engine.Build([&] {
            GameObject& o = engine.CreateObject("Skill");
            o.transform().SetPosition(at);
            auto& box = o.AddComponent<BoxCollider2D>();
            box.SetSize(size);
            box.SetTrigger(true);
            s = &o.AddComponent<SkillHitbox>();
            s->world = &world;
            s->BC = bc;
            s->Speed = speed;
            s->DesTime = 2.0f;
            s->Collider_DesTime = window;
        });
        return *s;
    }
    // Works for both sides: the template name decides whether the blow belongs to the hero or to a
    // monster. The damage goes in by message right after creation, before any frame can let the
    // box touch something.
    AttackHitbox& Swing(const std::string& name, Vec3 at, int damage) {
        GameObject& o = engine.Instantiate(templates.AttackHitbox(name), at);
        o.SendMessage("SetDamage", damage);
        return *o.GetComponent<AttackHitbox>();
    }
    static bool Hurt(const Enemy& e) { return e.HP < e.Max_HP; }
};

// The share is added on top of the base and the fraction dropped: 101 plus half of 101 is 151.5,
// stored as 151. With WeaponSkill set the same AddedDamage is ignored and 101 stays 101.
TEST_F(AttackTest, SkillDamageAddsItsShareUnlessWeaponSkill) {
    SkillHitbox& skill = Skill({0, 0, 0}, BulletCase::NORMAL);
    skill.AddedDamage = 0.5f;
    skill.SetDamage(101);
    EXPECT_EQ(skill.Damage, 151);
    skill.WeaponSkill = true;
    skill.SetDamage(101);
    EXPECT_EQ(skill.Damage, 101);
    // The shipped "+200 %" skill triples the hero's damage.
    GameObject& shipped = engine.Instantiate(templates.Skill(1), {0, 0, 0});
    shipped.SendMessage("SetDamage", 10);
    EXPECT_EQ(shipped.GetComponent<SkillHitbox>()->Damage, 30);
}

// Both monsters overlap the swing, and either may be the one that is hit. Adding the two flags
// therefore asks for exactly one victim without naming it.
TEST_F(AttackTest, MeleeSwingHitsOnlyTheFirstEnemy) {
    Enemy& a = Target(1.0f);
    Enemy& b = Target(1.05f);
    Frames(30);
    AttackHitbox& swing = Swing("hero_swing", {1.02f, -0.36f, 0.0f}, 10);
    ASSERT_TRUE(swing.Attack_Player_Melee);
    ObjectRef ref = swing.object().ref();
    Frames(3);
    EXPECT_EQ(Hurt(a) + Hurt(b), 1);
    EXPECT_EQ(effects.Count("fx_hit"), 1);
    EXPECT_EQ(effects.Last("fx_hit")->a, 1);
    Seconds(0.15);
    EXPECT_TRUE(ref);  // lives on to its own end
    // Destime is read before the frames run, while the swing still exists. After this call only
    // ref may be asked.
    Seconds(swing.Destime);
    EXPECT_FALSE(ref);
}

// Destime is raised to 5 seconds so that the removal within the next 0.15 seconds can only come
// from the hit, not from the swing's normal end.
TEST_F(AttackTest, PlainSwingGoesSoonAfterItsFirstHit) {
    Enemy& a = Target(1.0f);
    Frames(30);
    AttackHitbox& swing = Swing("hero_swing", {1.0f, -0.36f, 0.0f}, 10);
    swing.Attack_Player_Melee = false;
    swing.Destime = 5.0f;
    ObjectRef ref = swing.object().ref();
    Frames(2);
    EXPECT_TRUE(Hurt(a));
    Seconds(0.15);
    EXPECT_FALSE(ref);
}

TEST_F(AttackTest, EnemyBlowOfZeroStillHurtsOneAndMissilesFlyLeft) {
    FakeHero& hero = Hero({0.0f, -0.4f, 0.0f});
    // A blow of 0 reaches the hero as 1, so a hit that lands costs at least one point here.
    Swing("enemy_swing", {0.0f, -0.4f, 0.0f}, 0);
    Frames(2);
    ASSERT_EQ(hero.hits.size(), 1u);
    EXPECT_EQ(hero.hits[0], 1);
    EXPECT_EQ(effects.Last("fx_hit")->a, 0);

    // A monster's missile, mirrored to face the hero, travels left Speed per frame.
    GameObject& arrow =
        engine.Instantiate(templates.AttackHitbox("enemy_arrow"), {3.0f, 0.5f, 0.0f});
    arrow.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    const float speed = arrow.GetComponent<AttackHitbox>()->Speed;
    Frames(10);
    // Speed counts per frame, not per second, so ten frames move the arrow by ten times Speed. The
    // negative x scale turns the direction to the left.
    EXPECT_NEAR(arrow.transform().position().x, 3.0f - 10 * speed, 1e-4f);
}

// Each blow is placed right on top of its own side, so the overlap is certain and only the choice
// of target can keep the damage away.
TEST_F(AttackTest, HeroSwingDoesNotHurtTheHeroNorMonsterBlowsMonsters) {
    FakeHero& hero = Hero({0.0f, -0.4f, 0.0f});
    Enemy& e = Target(1.0f);
    Frames(30);
    Swing("hero_swing", {0.0f, -0.4f, 0.0f}, 10);
    Swing("enemy_swing", {1.0f, -0.36f, 0.0f}, 10);
    Frames(3);
    EXPECT_TRUE(hero.hits.empty());
    EXPECT_FALSE(Hurt(e));
}

TEST_F(AttackTest, SkillPassesThroughEveryEnemyInItsWindowOnly) {
    Enemy& a = Target(0.5f);
    Enemy& b = Target(0.7f);
    Enemy& far = Target(3.0f);
    Frames(30);
    // The box is 0.6 wide around x = 0.6 and so spans 0.3 to 0.9. The monsters at 0.5 and 0.7 are
    // inside from the start, the one at 3.0 is not.
    SkillHitbox& s = Skill({0.6f, -0.36f, 0.0f}, BulletCase::NORMAL, 3.0f, 0.3f, {0.6f, 0.3f});
    s.SetDamage(10);
    ObjectRef ref = s.object().ref();
    Seconds(1.0);
    EXPECT_TRUE(Hurt(a));
    EXPECT_TRUE(Hurt(b));
    EXPECT_FALSE(Hurt(far));  // reached after the window closed
    EXPECT_TRUE(ref);         // not spent by its hits
    EXPECT_EQ(effects.Count("fx_hit_skill"), 2);
    // One shake is counted for each monster hit, not one for the skill as a whole.
    EXPECT_EQ(counters.shakes[0], 2);
    EXPECT_EQ(effects.Last("damage")->b == 2 || effects.Last("damage")->b == 3, true);
}

TEST_F(AttackTest, PassSkillsShowAndShakeButDealNothing) {
    for (BulletCase bc : {BulletCase::PASS, BulletCase::PASSKNOCKBACK}) {
        // Each case gets its own engine, recorder and counters, so the expected counts of 1 don't
        // add up over the loop.
        Fresh<AttackTest> t;
        // For this setting 0 means that shaking is on.
        t.world.settings.cam_shake = 0;
        Enemy& e = t.Target(1.0f);
        t.Frames(30);
        t.Skill({1.0f, -0.36f, 0.0f}, bc).SetDamage(50);
        t.Frames(3);
        EXPECT_FALSE(Hurt(e));
        EXPECT_EQ(t.effects.Count("fx_hit_skill"), 1);
        EXPECT_EQ(t.counters.shakes[0], 1);
    }
}

TEST_F(AttackTest, SkillTravelsTheWayTheHeroFaces) {
    for (float facing : {1.0f, -1.0f}) {
        Fresh<AttackTest> t;
        t.engine.Build([&] {
            GameObject& hero = t.engine.CreateObject("Player");
            // The sign of the x scale on the child "PlayerOb" is what tells the skill which way
            // the hero faces. No FakeHero is needed for that.
            hero.CreateChild("PlayerOb").transform().SetLocalScale({facing, 1.0f, 1.0f});
        });
        SkillHitbox& s = t.Skill({0.0f, 1.0f, 0.0f}, BulletCase::NORMAL, 3.0f);
        t.Seconds(0.5);
        EXPECT_EQ(s.Forward, facing > 0);
        // The two position checks work as a pair: facing right needs x above 0.5 and not below
        // -0.5, facing left the reverse. A skill that stays near its start fails one of them in
        // either case.
        EXPECT_EQ(s.transform().position().x > 0.5f, facing > 0);
        EXPECT_EQ(s.transform().position().x < -0.5f, facing < 0);
    }
}

TEST_F(AttackTest, SelfSkillsHealGuardAndFollowTheHero) {
    FakeHero& hero = Hero({0.0f, -0.4f, 0.0f});
    GameObject* anchor = nullptr;
    engine.Build([&] {
        // Self-cast skills hang themselves under this child of the hero. They are created at (1,
        // 1) below, yet end up with the anchor as parent and move along with the hero.
        anchor = &hero.object().CreateChild("Player_Skill_Pos");
        anchor->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    });
    // 14 heals for 20, 22 makes the hero invulnerable.
    GameObject& heal = engine.Instantiate(templates.Skill(14), {1.0f, 1.0f, 0.0f});
    GameObject& guard = engine.Instantiate(templates.Skill(22), {1.0f, 1.0f, 0.0f});
    EXPECT_GE(effects.Count("sound2"), 2);  // their sounds play at creation
    Frames(1);
    ASSERT_EQ(hero.heals.size(), 1u);
    EXPECT_EQ(hero.heals[0], 20);
    EXPECT_EQ(effects.Last("heal")->a, 20);
    EXPECT_EQ(effects.Last("sound")->a, 1);
    ASSERT_EQ(hero.undead.size(), 1u);
    // The invulnerable time sent to the hero is the skill's own DesTime, so the guard effect and
    // the protection last equally long.
    EXPECT_FLOAT_EQ(hero.undead[0], guard.GetComponent<SelfCastSkill>()->DesTime);
    EXPECT_EQ(heal.transform().parent(), anchor);
    hero.transform().SetPosition({2.0f, -0.4f, 0.0f});
    EXPECT_FLOAT_EQ(guard.transform().position().x, 2.0f);
}

TEST_F(AttackTest, SkillSoundsStaySilentWithEffectsOff) {
    // Has to be set before the skill is created, because the sound plays during creation.
    world.settings.effectoff = 1;
    engine.Instantiate(templates.Skill(1), {0, 0, 0});
    EXPECT_EQ(effects.Count("sound2"), 0);
}

}  // namespace
}  // namespace dawnforge::battle_test
