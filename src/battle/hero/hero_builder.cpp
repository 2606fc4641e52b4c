/*
 * Builds the hero's object tree. CreateHero makes the root with its physics and controller;
 * AttachHeroParts finds the root through that controller and hangs the sensors, pets and
 * collection box under it. The sensors refer back to the controller, which in turn keeps
 * references to the children and templates it will use. The stats and the world's content must be
 * filled in before AttachHeroParts runs, because it reads both.
 */
#include "battle/hero/hero_builder.h"

#include "battle/pickups/breakable_pot.h"
#include "battle/pickups/coin_pickup.h"
#include "battle/world/battle_sprite.h"
#include "battle/world/battle_templates.h"
#include "battle/world/battle_world.h"
#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {

BattleHero& CreateHero(Engine& engine, BattleWorld& world, const HeroStats& stats) {
    GameObject& hero = engine.CreateObject("Player");
    hero.SetTag("Player");
    hero.transform().SetPosition({-1.0f, -0.4f, 0.0f});
    auto& body = hero.AddComponent<Rigidbody2D>();
    // Collisions could otherwise tip the body over, and the child sensors would turn with it.
    body.SetFixedRotation(true);
    hero.AddComponent<BoxCollider2D>().SetSize({0.16f, 0.24f});
    auto& p = hero.AddComponent<BattleHero>();
    // The world is kept by pointer and must outlive the hero, while the stats are copied.
    p.world = &world;
    p.stats = stats;
    return p;
}

namespace {

// One figure per pet behind the hero's shoulder; EquippedPetFigure shows the chosen one. Pet 0 is
// no pet and has no figure; the pot pet breaks the pots it passes.
constexpr int kPetFigures = 6;
constexpr int kPotBreakingPet = 4;

void AttachPets(GameObject& hero, int selected) {
    GameObject& holder = hero.CreateChild("Set_Petob");
    // Known to the widget tree as well, so tests and scripts find the pet by its path.
    hero.engine().GetSystem<UiSystem>().Register(holder);
    auto& set = holder.AddComponent<EquippedPetFigure>();
    set.Selected_Pet = selected;
    // ob_pet is filled in number order, Pet_0 included, so ob_pet[n] is the figure of pet n;
    // leaving out the empty one would shift the rest down by one.
    for (int n = 0; n < kPetFigures; ++n) {
        GameObject& pet = holder.CreateChild("Pet_" + std::to_string(n));
        pet.transform().SetLocalPosition({-0.2f, 0.14f, 0.0f});
        if (n > 0) pet.AddComponent<BattleSprite>().look = "pet_" + std::to_string(n);
        if (n == kPotBreakingPet) {
            auto& sensor = pet.AddComponent<CircleCollider2D>();
            sensor.SetRadius(0.1f);
            sensor.SetTrigger(true);
            pet.AddComponent<PetPotBreaker>();
        }
        set.ob_pet.push_back(pet.ref());
    }
}

}  // namespace

void AttachHeroParts(BattleHero& p, BattleWorld& world, const BattleTemplates& templates) {
    GameObject& hero = p.object();
    const ComponentRef<BattleHero> self(hero.ref(), &p);

    GameObject& bimpos = hero.CreateChild("Bimpos");
    bimpos.transform().SetLocalPosition({0.15f, 0.02f, 0.0f});
    p.Bimpos = bimpos.ref();

    GameObject& sensor = hero.CreateChild("AttackTrigger");
    auto& box = sensor.AddComponent<BoxCollider2D>();
    box.SetSize({0.3f, 0.2f});
    // The offset is half the width, so the sensor covers the 0.3 units in front of the hero's
    // centre instead of both sides.
    box.SetOffset({0.15f, 0.0f});
    box.SetTrigger(true);
    sensor.AddComponent<HeroAttackSensor>().player = self;
    p.AttackTrigger = sensor.ref();

    GameObject& end = hero.CreateChild("PlayerEndCollider");
    auto& end_box = end.AddComponent<BoxCollider2D>();
    end_box.SetSize({0.1f, 0.2f});
    end_box.SetTrigger(true);
    end.AddComponent<HeroFlagSensor>().player = self;

    GameObject& magnet = hero.CreateChild("Player_Item");
    auto& ring = magnet.AddComponent<CircleCollider2D>();
    ring.SetRadius(0.2f);
    ring.SetTrigger(true);
    magnet.AddComponent<HeroPickupSensor>();

    hero.CreateChild("Player_Skill_Pos");

    // The collection box rides above the hero, towards the screen's coin counter.
    GameObject& point = hero.CreateChild("GoldFormPos");
    point.transform().SetLocalPosition({-0.5f, 1.0f, 0.0f});
    GameObject& item_box = point.CreateChild("Itembox");
    item_box.SetTag("Itembox");
    auto& box_collider = item_box.AddComponent<BoxCollider2D>();
    box_collider.SetSize({0.12f, 0.12f});
    box_collider.SetTrigger(true);
    item_box.AddComponent<CollectionBox>().world = &world;

    // The pet number is copied here, so a later change to the stats does not reach the figures.
    AttachPets(hero, p.stats.Selected_Pet);

    p.AttackHitbox = templates.AttackHitbox(world.content->attacks.hero_swing);
    // The slot index is the skill number, so the 64 slots ask for skills 0 to 63.
    for (size_t n = 0; n < p.Skillob.size(); ++n)
        p.Skillob[n] = templates.Skill(static_cast<int>(n));
    for (size_t n = 0; n < p.S_Skillob.size(); ++n) {
        p.S_Skillob[n] = templates.WeaponSkill(static_cast<int>(n));
    }
}

}  // namespace dawnforge
