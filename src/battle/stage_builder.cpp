/*
 * Assembles a battle's objects in the engine: the item manager, the hero with his picture and
 * parts, then the map and monster generators. The returned pointers refer to components on those
 * objects.
 */
#include "battle/stage_builder.h"

#include "battle/battle_templates.h"
#include "battle/battle_world.h"
#include "battle/hero_builder.h"
#include "battle/item_manager.h"
#include "battle/map_generate.h"
#include "battle/monster_generate.h"
#include "platform/engine/engine.h"

namespace dawnforge {

BattleStage BuildBattleStage(Engine& engine, BattleWorld& world, const BattleTemplates& templates,
                             const HeroStats& stats, const HeroPictures& pictures) {
    BattleStage stage;
    templates.Fill(engine.CreateObject("ItemManager").AddComponent<ItemManager>());

    PlayerMoveScript& hero = CreateHero(engine, world, stats);
    // HeroFacesRight looks this child up by name; mirroring it leaves the hero's own transform
    // unflipped.
    GameObject& picture = hero.object().CreateChild("PlayerOb");
    picture.transform().SetLocalPosition({0.0f, 0.03f, 0.0f});
    hero.PlayerOb = picture.ref();
    // The callback is optional and runs once PlayerOb is set, before the other parts are attached.
    if (pictures) pictures(hero, picture);
    AttachHeroParts(hero, world, templates);
    stage.hero = &hero;

    GameObject& map_root = engine.CreateObject("Map");
    auto& map = engine.CreateObject("Map_Generate").AddComponent<Map_Generate>();
    templates.Fill(map);
    map.ParentsOb = map_root.ref();
    stage.map = &map;
    templates.Fill(engine.CreateObject("Monster_Generate").AddComponent<Monster_Generate>());
    return stage;
}

}  // namespace dawnforge
