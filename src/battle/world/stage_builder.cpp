/*
 * Assembles a battle scene in a fixed order: item manager, hero with picture and parts, map
 * builder, then spawner. The returned stage holds plain pointers to components that live on the
 * engine's objects, so it is usable only as long as they are.
 */
#include "battle/world/stage_builder.h"

#include "battle/enemies/monster_spawner.h"
#include "battle/hero/hero_builder.h"
#include "battle/map/stage_map_builder.h"
#include "battle/pickups/item_manager.h"
#include "battle/world/battle_templates.h"
#include "battle/world/battle_world.h"
#include "platform/engine/engine.h"

namespace dawnforge {

BattleStage BuildBattleStage(Engine& engine, BattleWorld& world, const BattleTemplates& templates,
                             const HeroStats& stats, const HeroPictures& pictures) {
    BattleStage stage;
    templates.Fill(engine.CreateObject("ItemManager").AddComponent<ItemManager>());

    BattleHero& hero = CreateHero(engine, world, stats);
    GameObject& picture = hero.object().CreateChild("PlayerOb");
    picture.transform().SetLocalPosition({0.0f, 0.03f, 0.0f});
    hero.PlayerOb = picture.ref();
    // Optional. It runs once PlayerOb is set and before the hero's parts are attached, so it can't
    // count on those parts.
    if (pictures) pictures(hero, picture);
    AttachHeroParts(hero, world, templates);
    stage.hero = &hero;

    GameObject& map_root = engine.CreateObject("Map");
    auto& map = engine.CreateObject("Map_Generate").AddComponent<StageMapBuilder>();
    templates.Fill(map);
    map.ParentsOb = map_root.ref();
    stage.map = &map;
    templates.Fill(engine.CreateObject("Monster_Generate").AddComponent<MonsterSpawner>());
    return stage;
}

}  // namespace dawnforge
