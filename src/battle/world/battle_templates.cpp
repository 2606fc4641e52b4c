/*
 * Builds the battle's objects from the content tables through deferred recipes. A factory method
 * finds its content entry at once and returns a callable that equips a bare GameObject later, or
 * an empty Template when a looked-up key is unknown or a checked index is out of range. The
 * callables for pots, monsters, attacks, skills and coins keep pointers into the content, so it
 * must stay loaded and unchanged while they are in use. The Fill methods run the factories to
 * stock the item manager, the map builder and the spawner; monsters and pots also store further
 * templates in the objects they build.
 */
#include "battle/world/battle_templates.h"

#include "battle/attacks/attack_hitbox.h"
#include "battle/attacks/self_cast_skill.h"
#include "battle/attacks/skill_hitbox.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/monster_spawner.h"
#include "battle/map/stage_map_builder.h"
#include "battle/pickups/breakable_pot.h"
#include "battle/pickups/coin_pickup.h"
#include "battle/pickups/item_manager.h"
#include "battle/world/battle_sprite.h"
#include "battle/world/battle_world.h"
#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace dawnforge {

namespace {

// Returns the sprite so a caller can go on setting it, as BuildMonster does with scale. base_color
// starts equal to color and so keeps the normal tint on record while color changes, for example to
// kRed.
BattleSprite& Look(GameObject& o, const std::string& look, uint32_t color = BattleSprite::kWhite) {
    auto& sprite = o.AddComponent<BattleSprite>();
    sprite.look = look;
    sprite.color = sprite.base_color = color;
    return sprite;
}

BoxCollider2D& Box(GameObject& o, Vec2 size, bool trigger, Vec2 offset = {}) {
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    box.SetOffset(offset);
    return box;
}

// Rotation is locked so that collisions can't tip a monster or a pickup over.
Rigidbody2D& Body(GameObject& o) {
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetFixedRotation(true);
    return body;
}

}  // namespace

Template BattleTemplates::Tile(int set) const {
    return [set](GameObject& o) {
        o.SetName("Tile");
        o.SetTag("Floor");
        Look(o, "tile_" + std::to_string(set));
        Box(o, {StageMapBuilder::kTileWidth, StageMapBuilder::kTileWidth}, false);
    };
}

Template BattleTemplates::Background(int index) const {
    return [index](GameObject& o) {
        o.SetName("Background");
        // StyleOfLook gives "bg_" names the kind kNone, so this object never receives a view from
        // GamePlayWorld.
        Look(o, "bg_" + std::to_string(index));
    };
}

Template BattleTemplates::Flag() const {
    return [](GameObject& o) {
        o.SetName("Flag");
        o.SetTag("Flag");
        Look(o, "flag");
        Box(o, {0.1f, 0.5f}, true);
    };
}

// The band must be a valid index into LentonOb, as it is not checked here; Fill passes 0 to 4. The
// look is copied into the callable, so building a lantern doesn't read the content again.
Template BattleTemplates::Lantern(int band) const {
    const std::string look = world_.content->pickups.LentonOb[static_cast<size_t>(band)];
    return [look](GameObject& o) {
        o.SetName("Lantern");
        Look(o, look.empty() ? std::string("lantern") : look);
    };
}

Template BattleTemplates::Pot(const std::string& name) const {
    const auto& pots = world_.content->pickups.pots;
    auto it = pots.find(name);
    if (it == pots.end()) return {};
    const PotTemplate* pot = &it->second;
    return [this, pot](GameObject& o) {
        o.SetName("Pot");
        o.SetTag("Pot");
        Look(o, pot->look);
        Box(o, {0.14f, 0.16f}, true);
        auto& p = o.AddComponent<BreakablePot>();
        p.world = &world_;
        p.GetGold = pot->GetGold;
        p.GemPersent = pot->GemPersent;
        p.ScrollPersent = pot->ScrollPersent;
        p.Grade = pot->Grade;
        p.DestoryThis = pot->DestoryThis;
        // The next pot is looked up only when this one is built. A chain therefore unfolds one
        // stage at a time, and even one that leads back to an earlier name can't recurse without
        // end here.
        if (!pot->DestoryThis) p.NextPot = Pot(pot->NextPot);
    };
}

Template BattleTemplates::Monster(const std::string& name) const {
    const auto& monsters = world_.content->monsters.monsters;
    auto it = monsters.find(name);
    if (it == monsters.end()) return {};
    const MonsterTemplate* m = &it->second;
    return [this, m](GameObject& o) { BuildMonster(o, *m); };
}

// The root carries the body, the box and the Enemy; the picture, health bar, attack sensor and
// label are children, and the Enemy gets a reference to each. The scale is not set on a transform
// but multiplied into chosen sizes and offsets: at scale 2 the box is 0.4 by 0.48, while the
// sensor stays 0.2 high.
void BattleTemplates::BuildMonster(GameObject& o, const MonsterTemplate& m) const {
    o.SetName(m.name);
    o.SetTag("Enemy");
    const float s = m.scale;
    Body(o);
    Box(o, {0.2f * s, 0.24f * s}, false);

    auto& e = o.AddComponent<Enemy>();
    e.world = &world_;
    // Assigns through the base type, so only the MonsterValues part of the enemy is overwritten.
    static_cast<MonsterValues&>(e) = m;  // the template values, before scaling

    GameObject& ani = o.CreateChild("EnemyAni");
    Look(ani, m.look, m.color).scale = s;
    // Must sit on the same object as the sprite, because BattleSpriteView looks for both on its
    // own object.
    ani.AddComponent<BattleAnimator>();
    e.EnemyAni = ani.ref();

    GameObject& bar = o.CreateChild("Hpbar_P");
    // Over the drawn figure's head, which stands taller than its body.
    bar.transform().SetLocalPosition({0.0f, 0.27f * s, 0.0f});
    GameObject& fill = bar.CreateChild("Hpbar");
    Look(fill, "hp_bar_enemy");
    // The bar starts hidden. The parent is switched, not the fill, so one call covers the whole
    // bar.
    bar.SetActive(false);
    e.Hpbar_P = bar.ref();
    e.Hpbar = fill.ref();

    // Missiles are shot from further away than swings reach.
    bool ranged = false;
    const auto& hitboxes = world_.content->attacks.hitboxes;
    // An unknown attack name counts as melee here, and AttackHitbox below then returns an empty
    // template for it.
    if (auto b = hitboxes.find(m.attack); b != hitboxes.end()) {
        ranged = b->second.BC == BulletCase::ENEMY_RANGE;
    }
    const float reach = ranged ? 1.2f : 0.3f;
    GameObject& sensor = o.CreateChild("AttackTrigger");
    // Shifted left by half its width, so the box ends at the monster's centre: x runs from -1.2 to
    // 0 for a ranged monster and from -0.3 to 0 for the others. That is the side the hero comes
    // from.
    Box(sensor, {reach, 0.2f}, true, {-reach / 2.0f, 0.0f});
    auto& trigger = sensor.AddComponent<EnemyAttackSensor>();
    // The sensor lives on a child object, so it needs its own reference back to the Enemy on the
    // root.
    trigger.P_Ob = ComponentRef<Enemy>(o.ref(), &e);
    e.AttackTrigger = sensor.ref();

    GameObject& bimpos = o.CreateChild("Bimpos");
    bimpos.transform().SetLocalPosition({-0.15f, 0.02f, 0.0f});
    e.Bimpos = bimpos.ref();
    e.AttackHitbox = AttackHitbox(m.attack);

    GameObject& label = o.CreateChild("Label_Text");
    label.transform().SetLocalPosition({0.0f, 0.22f * s, 0.0f});
    label.AddComponent<BattleLabel>();
    e.Label_Text = label.ref();
}

Template BattleTemplates::AttackHitbox(const std::string& name) const {
    const auto& hitboxes = world_.content->attacks.hitboxes;
    auto it = hitboxes.find(name);
    if (it == hitboxes.end()) return {};
    const AttackHitboxTemplate* b = &it->second;
    return [this, b](GameObject& o) {
        o.SetName("Bimob");
        Look(o, b->look);
        Box(o, {b->width, b->height}, true);
        // The qualifier is needed: inside this class the plain name AttackHitbox means the method,
        // which hides the component type.
        auto& bim = o.AddComponent<dawnforge::AttackHitbox>();
        bim.world = &world_;
        bim.BC = b->BC;
        bim.Destime = b->Destime;
        bim.Speed = b->Speed;
        bim.Attack_Player_Melee = b->Attack_Player_Melee;
    };
}

// Shared by Skill and WeaponSkill. A SkillHitbox entry gets a trigger box with damage, speed and
// lifetime values. Any other behaviour becomes a SelfCastSkill without a box, so a glow look then
// keeps the style's own size in MakeCommand.
void BattleTemplates::BuildSkill(GameObject& o, const SkillTemplate& s) const {
    o.SetName(s.weapon_skill ? "WeaponSkill" : "Skill");
    Look(o, s.look);
    if (s.behaviour == SkillTemplate::Behaviour::SkillHitbox) {
        Box(o, {s.width, s.height}, true);
        auto& skill = o.AddComponent<SkillHitbox>();
        skill.world = &world_;
        skill.BC = s.BC;
        skill.AddedDamage = s.AddedDamage;
        skill.WeaponSkill = s.WeaponSkill;
        skill.Speed = s.Speed;
        skill.DesTime = s.DesTime;
        skill.Collider_DesTime = s.Collider_DesTime;
    } else {
        auto& etc = o.AddComponent<SelfCastSkill>();
        etc.world = &world_;
        etc.This_Skill_type = s.This_Skill_type;
        etc.Skill_Value = s.Skill_Value;
        etc.DesTime = s.DesTime;
    }
    auto& sfx = o.AddComponent<SkillSound>();
    sfx.world = &world_;
    sfx.SFXNUM = s.SFXNUM;
}

Template BattleTemplates::Skill(int number) const {
    const auto& skills = world_.content->attacks.skills;
    auto it = skills.find(number);
    if (it == skills.end()) return {};
    const SkillTemplate* s = &it->second;
    return [this, s](GameObject& o) { BuildSkill(o, *s); };
}

// Weapon skills have a table of their own, so the same number can lead to a different entry than
// in Skill.
Template BattleTemplates::WeaponSkill(int number) const {
    const auto& skills = world_.content->attacks.weapon_skills;
    auto it = skills.find(number);
    if (it == skills.end()) return {};
    const SkillTemplate* s = &it->second;
    return [this, s](GameObject& o) { BuildSkill(o, *s); };
}

Template BattleTemplates::Item(int index) const {
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index > 3) return {};
    const CoinTemplate* coin = &world_.content->pickups.ItemOb[static_cast<size_t>(index)];
    if (index == ItemManager::kPotion) {
        return [this, coin](GameObject& o) {
            o.SetName("Potion");
            o.SetTag("Potion");
            Look(o, coin->look);
            Body(o);
            o.AddComponent<CircleCollider2D>().SetRadius(0.04f);
            o.AddComponent<PotionPickup>().world = &world_;
        };
    }
    // Maps the item index to a coin type: gold is 0, gem is 1 and whatever is left is 2. The
    // purple coin at index 3 thus gets type 2, yet takes the "Gold" name and tag below.
    const int type = index == ItemManager::kGold ? 0 : (index == ItemManager::kGem ? 1 : 2);
    return [this, coin, type](GameObject& o) {
        o.SetName(type == 1 ? "Gem" : "Gold");
        // Purple coins are coins too: the hero's sensor and a tap attract them alike.
        o.SetTag(type == 1 ? "Gem" : "Gold");
        Look(o, coin->look);
        Body(o);
        o.AddComponent<CircleCollider2D>().SetRadius(0.03f);
        auto& mag = o.AddComponent<CoinPickup>();
        mag.world = &world_;
        mag.Type_This = type;
        mag.GoldNum = coin->GoldNum;
    };
}

Template BattleTemplates::Scroll(int kind) const {
    if (kind < 0 || kind > 3) return {};
    const std::string look = world_.content->pickups.ScrollOb[static_cast<size_t>(kind)];
    return [this, look, kind](GameObject& o) {
        o.SetName("Scroll");
        o.SetTag("Scroll");
        Look(o, look);
        Body(o);
        o.AddComponent<CircleCollider2D>().SetRadius(0.04f);
        auto& scroll = o.AddComponent<ScrollPickup>();
        scroll.world = &world_;
        // The kind serves twice, as the slot in ScrollOb and as the value the pickup carries.
        scroll.Scroll_Rare = kind;
    };
}

// Grades count from 1 and index CharmOb directly, so slot 0 is not reachable from here. The object
// is a picture only, with no collider, body or behaviour.
Template BattleTemplates::Charm(int grade) const {
    if (grade < 1 || grade > 6) return {};
    const std::string look = world_.content->pickups.CharmOb[static_cast<size_t>(grade)];
    return [look](GameObject& o) {
        o.SetName("Charm");
        o.SetTag("Charm");
        Look(o, look);
    };
}

// The loop bounds match the range checks in Item, Scroll and Charm. Slot 0 of items.CharmOb is
// left as it was.
void BattleTemplates::Fill(ItemManager& items) const {
    for (int i = 0; i < 4; ++i) items.ItemOb[static_cast<size_t>(i)] = Item(i);
    for (int k = 0; k < 4; ++k) items.ScrollOb[static_cast<size_t>(k)] = Scroll(k);
    for (int g = 1; g <= 6; ++g) items.CharmOb[static_cast<size_t>(g)] = Charm(g);
}

void BattleTemplates::Fill(StageMapBuilder& map) const {
    const GameContent& c = *world_.content;
    map.world = &world_;
    map.PotPersent = c.settings.PotPersent;
    map.LentonPersent = c.settings.LentonPersent;
    // Cleared first, so filling the same map again replaces the tiles instead of adding them
    // twice. A tile's position in the list is its set number.
    map.TileOb.clear();
    for (int t = 0; t < c.settings.TileSetCount; ++t) map.TileOb.push_back(Tile(t));
    map.BgOb.clear();
    for (int b = 0; b < c.settings.BackgroundCount; ++b) map.BgOb.push_back(Background(b));
    map.FlagOb = Flag();
    for (int v = 0; v < 5; ++v) {
        // A name without a pot entry leaves an empty template in its slot, so whoever uses PotOb
        // must expect one.
        map.PotOb[static_cast<size_t>(v)] = Pot(c.pickups.PotOb[static_cast<size_t>(v)]);
        map.LentonOb[static_cast<size_t>(v)] = Lantern(v);
    }
}

void BattleTemplates::Fill(MonsterSpawner& spawner) const {
    const MonsterCatalogue& cat = world_.content->monsters;
    auto convert = [this](const std::vector<StageLineUp>& from) {
        std::vector<StageLineup> out;
        out.reserve(from.size());
        for (const StageLineUp& line : from) {
            StageLineup s{line.StageName, line.LV, {}};
            s.MonsterOb.reserve(line.MonsterOb.size());
            // An unknown name still adds an empty template, which keeps positions in the line-up
            // equal to those in the content.
            for (const std::string& name : line.MonsterOb) s.MonsterOb.push_back(Monster(name));
            out.push_back(std::move(s));
        }
        return out;
    };
    spawner.MonsterClass = convert(cat.MonsterClass);
    spawner.MonsterClass_Bossraid = convert(cat.MonsterClass_Bossraid);
    spawner.MonsterClass_Adv = convert(cat.MonsterClass_Adv);
}

}  // namespace dawnforge
