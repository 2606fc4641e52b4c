/*
 * Puts together the "Player" object around a PlayerMoveScript. CreateHero gives the root its body,
 * collider, world and stats. AttachHeroParts then adds the child objects, points the attack and
 * end triggers back at the script, and stores the swing and skill templates in it. The second call
 * needs the script returned by the first and a world whose content is set.
 */
#include "battle/hero_builder.h"

#include "battle/battle_templates.h"
#include "battle/battle_world.h"
#include "battle/gold_mag.h"
#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace dawnforge {

PlayerMoveScript& CreateHero(Engine& engine, BattleWorld& world, const HeroStats& stats) {
    GameObject& hero = engine.CreateObject("Player");
    hero.SetTag("Player");
    hero.transform().SetPosition({-1.0f, -0.4f, 0.0f});
    auto& body = hero.AddComponent<Rigidbody2D>();
    // With rotation free, a collision could turn the hero and swing the child triggers out of
    // place.
    body.SetFixedRotation(true);
    hero.AddComponent<BoxCollider2D>().SetSize({0.16f, 0.24f});
    auto& p = hero.AddComponent<PlayerMoveScript>();
    p.world = &world;
    p.stats = stats;
    return p;
}

void AttachHeroParts(PlayerMoveScript& p, BattleWorld& world, const BattleTemplates& templates) {
    GameObject& hero = p.object();
    const ComponentRef<PlayerMoveScript> self(hero.ref(), &p);

    GameObject& bimpos = hero.CreateChild("Bimpos");
    bimpos.transform().SetLocalPosition({0.15f, 0.02f, 0.0f});
    p.Bimpos = bimpos.ref();

    GameObject& sensor = hero.CreateChild("AttackTrigger");
    auto& box = sensor.AddComponent<BoxCollider2D>();
    box.SetSize({0.3f, 0.2f});
    // Half of the 0.3 width, which moves the box from around the hero to the stretch in front of
    // him.
    box.SetOffset({0.15f, 0.0f});
    box.SetTrigger(true);
    sensor.AddComponent<Attack_Trigger>().player = self;
    p.AttackTrigger = sensor.ref();

    GameObject& end = hero.CreateChild("PlayerEndCollider");
    auto& end_box = end.AddComponent<BoxCollider2D>();
    end_box.SetSize({0.1f, 0.2f});
    end_box.SetTrigger(true);
    end.AddComponent<PlayerEndCollider>().player = self;

    GameObject& magnet = hero.CreateChild("Player_Item");
    auto& ring = magnet.AddComponent<CircleCollider2D>();
    ring.SetRadius(0.2f);
    ring.SetTrigger(true);
    magnet.AddComponent<Player_Item>();

    hero.CreateChild("Player_Skill_Pos");

    // The collection box rides above the hero, towards the screen's coin counter.
    GameObject& point = hero.CreateChild("GoldFormPos");
    point.transform().SetLocalPosition({-0.5f, 1.0f, 0.0f});
    GameObject& item_box = point.CreateChild("Itembox");
    item_box.SetTag("Itembox");
    auto& box_collider = item_box.AddComponent<BoxCollider2D>();
    box_collider.SetSize({0.12f, 0.12f});
    box_collider.SetTrigger(true);
    item_box.AddComponent<Item_Box>().world = &world;

    p.Bimob = templates.Bimob(world.content->attacks.hero_swing);
    // The loops run over the arrays' own sizes, so slot n holds skill n even if an array is
    // resized.
    for (size_t n = 0; n < p.Skillob.size(); ++n)
        p.Skillob[n] = templates.Skill(static_cast<int>(n));
    for (size_t n = 0; n < p.S_Skillob.size(); ++n) {
        p.S_Skillob[n] = templates.WeaponSkill(static_cast<int>(n));
    }
}

}  // namespace dawnforge
