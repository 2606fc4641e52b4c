/*
 * Provides the world that the battle tests run in: shipped content, an engine stepped by hand, and
 * recorders in place of the real effects and the hero. BattleFixture wires the world to these in
 * its constructor and then fills the item templates, so a test can add a floor, a hero, a box or a
 * monster at once. Time moves only through Frames and Seconds, after which the test reads what
 * RecordingEffects, FakeHero and the counters have gathered. Fresh makes further worlds of the
 * same kind inside one test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/monster_spawner.h"
#include "battle/map/stage_map_builder.h"
#include "battle/pickups/coin_pickup.h"
#include "battle/pickups/item_manager.h"
#include "battle/world/battle_context.h"
#include "battle/world/battle_templates.h"
#include "battle/world/battle_world.h"
#include "battle/world/effect_sink.h"
#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace dawnforge::battle_test {

constexpr double kFrame = 1.0 / 60.0;

// The shipped content, loaded once for the whole suite.
inline const GameContent& ShippedContent() {
    static const std::unique_ptr<GameContent> content = [] {
        auto c = std::make_unique<GameContent>();
        const auto errors = LoadGameContent(DAWNFORGE_SOURCE_CONTENT_DIR, *c);
        // A failed load is reported in whichever test asks for the content first. ASSERT can't be
        // used in a lambda that returns a value, so the content is handed out even after errors.
        EXPECT_TRUE(errors.empty()) << errors.size() << " content errors";
        return c;
    }();
    return *content;
}

// What a and b mean depends on the call: amount and kind for damage, amount alone for healing, an
// index for most effects and sounds. Calls without a position leave the last field at its default.
struct EffectCall {
    std::string what;
    int a = 0, b = 0;
    Vec3 at;
};

// Remembers every number, effect and sound in order.
class RecordingEffects : public EffectSink {
  public:
    std::vector<EffectCall> calls;
    int Count(const std::string& what) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& c : calls) n += c.what == what;
        return n;
    }
    // Searches from the newest call backwards and gives null when there is none. The pointer leads
    // into calls, so it must not be kept across further steps: the next recorded call may move the
    // vector's storage.
    const EffectCall* Last(const std::string& what) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->what == what) return &*it;
        }
        return nullptr;
    }
    // The strings are the keys that tests pass to Count and Last. Some differ from the method
    // names: PlayBattleSound is "sound", PlayCombatSound is "sound2" and ShowPropHitEffect is
    // "fx_etc". A misspelt key simply counts 0.
    void Make_Damage_Txt(int d, int k, Vec3 p) override { calls.push_back({"damage", d, k, p}); }
    void Make_Damage_Txt_Last(int d, int k, Vec3 p) override {
        calls.push_back({"damage_last", d, k, p});
    }
    void Make_Heal_Txt(int a, Vec3 p) override { calls.push_back({"heal", a, 0, p}); }
    void ShowHitEffect(int w, Vec3 p) override { calls.push_back({"fx_hit", w, 0, p}); }
    void ShowSkillHitEffect(int w, Vec3 p) override { calls.push_back({"fx_hit_skill", w, 0, p}); }
    void ShowDeathDust(int i, Vec3 p) override { calls.push_back({"dust", i, 0, p}); }
    void ShowPropHitEffect(int i, Vec3 p) override { calls.push_back({"fx_etc", i, 0, p}); }
    void PlayBattleSound(int i) override { calls.push_back({"sound", i, 0, {}}); }
    void PlayCombatSound(int i) override { calls.push_back({"sound2", i, 0, {}}); }
    void PlayCoinSound() override { calls.push_back({"coin_sound", 0, 0, {}}); }
    void PlayAttackSound() override { calls.push_back({"attack_sound", 0, 0, {}}); }
    void ShowCastPing(int i, Vec3 p) override { calls.push_back({"ping", i, 0, p}); }
    void ShowPotionSparkle(Vec3 p) override { calls.push_back({"fx_potion", 0, 0, p}); }
};

// A stand-in hero: a body tagged "Player" that records what reaches it.
class FakeHero : public Component {
  public:
    FakeHero() {
        // Attacks, skills and pickups reach the hero by message name, so these names must match
        // what the senders use. A message is recorded without any effect on the hero.
        OnMessage<&FakeHero::Hit>("Hit");
        OnMessage<&FakeHero::Skill_Heal>("Skill_Heal");
        OnMessage<&FakeHero::Skill_Undead>("Skill_Undead");
        OnMessage<&FakeHero::GetPotion>("GetPotion");
        OnMessage<&FakeHero::GetScroll>("GetScroll");
    }
    std::vector<int> hits;
    std::vector<int> heals;
    std::vector<float> undead;
    int potions = 0;
    std::vector<int> scrolls;
    void Hit(int d) { hits.push_back(d); }
    void Skill_Heal(int v) { heals.push_back(v); }
    void Skill_Undead(float t) { undead.push_back(t); }
    void GetPotion() { ++potions; }
    void GetScroll(int k) { scrolls.push_back(k); }
};

// A small battle world with the shipped content: item templates, the spawner, a floor.
struct BattleFixture : ::testing::Test {
    BattleFixture() : templates(world) {
        // The world's pointers are set before Fill is called on the templates built from it. They
        // point at members of this fixture, except for the content, which is shared by all tests.
        world.content = &ShippedContent();
        world.context = &counters;
        world.effects = &effects;
        // A fixed seed makes the engine's random draws repeat from run to run.
        engine.random().Seed(1234);
        engine.Build([&] {
            GameObject& holder = engine.CreateObject("ItemManager");
            items = &holder.AddComponent<ItemManager>();
            templates.Fill(*items);
        });
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // loses no frame: 0.15 seconds gives 9 frames, 1.6 gives 96.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Floor tiles with their tops at y = -0.53, as the map lays them.
    void Floor(float from_x, float to_x) {
        engine.Build([&] {
            for (float x = from_x; x <= to_x; x += StageMapBuilder::kTileWidth) {
                engine.Instantiate(templates.Tile(0), {x, -0.65f, 0.0f});
            }
        });
    }

    // The body is 0.24 high, so at y = -0.4 its lower edge is at -0.52, just above the floor tops
    // at -0.53. Being kinematic it isn't pulled down, and stays where a test puts it.
    FakeHero& Hero(Vec3 at = {0.0f, -0.4f, 0.0f}) {
        FakeHero* hero = nullptr;
        engine.Build([&] {
            GameObject& o = engine.CreateObject("Player");
            o.SetTag("Player");
            o.transform().SetPosition(at);
            auto& body = o.AddComponent<Rigidbody2D>();
            body.SetFixedRotation(true);
            body.SetKinematic(true);
            o.AddComponent<BoxCollider2D>().SetSize({0.16f, 0.24f});
            hero = &o.AddComponent<FakeHero>();
        });
        return *hero;
    }

    // A collection point with its box.
    GameObject& Box(Vec3 at) {
        GameObject* box = nullptr;
        engine.Build([&] {
            GameObject& point = engine.CreateObject("GoldFormPos");
            point.transform().SetPosition(at);
            box = &engine.CreateObject("Itembox");
            box->SetTag("Itembox");
            box->transform().SetPosition(at);
            auto& c = box->AddComponent<BoxCollider2D>();
            c.SetSize({0.1f, 0.1f});
            c.SetTrigger(true);
            box->AddComponent<CollectionBox>().world = &world;
        });
        return *box;
    }

    // Order matters here: templates is constructed from world, and world points at counters and
    // effects, so those are declared first and destroyed later.
    Engine engine;
    RunCounters counters;
    RecordingEffects effects;
    BattleWorld world;
    BattleTemplates templates;
    ItemManager* items = nullptr;
};

}  // namespace dawnforge::battle_test

namespace dawnforge::battle_test {
// A second, independent world inside one test (for table cases that each need their own).
template <class F>
struct Fresh : F {
    // googletest leaves TestBody pure virtual, so this empty body is what allows a fixture to be
    // created as a plain object. The framework doesn't run such an object and SetUp is not called,
    // so F has to do its preparation in its constructor.
    void TestBody() override {}
};
}  // namespace dawnforge::battle_test

#include "battle/enemies/enemy.h"

namespace dawnforge::battle_test {
// A monster of the shipped content, placed and levelled the way the spawner does.
inline Enemy& Spawn(BattleFixture& f, const std::string& name, Vec3 at, int lv) {
    GameObject* o = nullptr;
    const Template t = f.templates.Monster(name);
    EXPECT_TRUE(static_cast<bool>(t)) << name;
    o = &f.engine.Instantiate(t, at);
    // The level is sent straight after creation, before the monster has lived through a frame.
    o->SendMessage("SetLv", lv);
    return *o->GetComponent<Enemy>();
}
}  // namespace dawnforge::battle_test
