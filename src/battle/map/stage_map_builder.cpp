/*
 * Lays out a stage once and then follows the hero's progress across it. Start takes mode and stage
 * from the world's settings, looks up the layout and passes it through the mode's wrapper to
 * Build, which places the map and starts the spawner. Build also records the hero and his distance
 * to the flag, which Update uses to move the bar's head. The hero has to exist under the name
 * "Player" before Start runs, and Update does nothing until maploaded is set.
 */
#include "battle/map/stage_map_builder.h"

#include "battle/enemies/monster_spawner.h"
#include "battle/world/battle_rules.h"
#include "battle/world/battle_world.h"
#include "content/game_content.h"
#include "platform/engine/engine.h"

namespace dawnforge {

namespace {

// Gives null for an index outside the list and for an empty slot alike, so callers need one check.
const Template* At(const std::vector<Template>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size() ||
        !list[static_cast<size_t>(index)]) {
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

}  // namespace

// Upper limits are exclusive: 19 gives 1 and 20 gives 2. The result indexes PotOb and LentonOb, so
// both need five slots.
int StageMapBuilder::PotBand(int b) {
    if (b < 10) return 0;
    if (b < 20) return 1;
    if (b < 35) return 2;
    if (b < 50) return 3;
    return 4;
}

void StageMapBuilder::Start() {
    maploaded = false;
    Mode = world->settings.Mode;
    intstage = world->settings.Stage;
    const auto layout = battle_rules::StageLayoutFor(world->content->tables, Mode, intstage);
    if (!layout) {
        engine().Log("map: no stage " + std::to_string(intstage) + " in mode " +
                     std::to_string(Mode));
        // maploaded is still false here, so Update stays idle.
        return;
    }
    Map_Lv = layout->Map_Lv;
    Map_MapSize = layout->Map_MapSize;
    Map_MapTile = layout->Map_MapTile;
    Map_MapBg = layout->Map_MapBg;
    switch (Mode) {
        case 0:
            BuildNormalMap(Map_MapSize, Map_MapTile, Map_MapBg);
            break;
        case 1:
            BuildBossRaidMap(Map_MapSize, Map_MapTile, Map_MapBg);
            break;
        case 2:
            BuildAdventureMap(Map_MapSize, Map_MapTile, Map_MapBg);
            break;
        default:
            break;
    }
}

void StageMapBuilder::BuildNormalMap(int size, int tiletype, int maptype) {
    Build(size, tiletype, maptype, 10, 0);
}
void StageMapBuilder::BuildBossRaidMap(int size, int tiletype, int maptype) {
    Build(size, tiletype, maptype, 5, 1);
}
void StageMapBuilder::BuildAdventureMap(int size, int tiletype, int maptype) {
    Build(size, tiletype, maptype, 5, 2);
}

GameObject& StageMapBuilder::Place(const Template& tmpl, Vec3 at) {
    return engine().Instantiate(tmpl, at, transform().rotation(), ParentsOb.get());
}

void StageMapBuilder::Build(int size, int tiletype, int maptype, int wall_height, int mode) {
    if (size <= 0) return;
    Random& random = engine().random();
    MonsterSpawner* spawner = Service<MonsterSpawner>();
    // Pots and lanterns follow the normal stage of the same number, whatever the mode.
    const int variant = PotBand(spawner ? spawner->NormalBand(intstage) : 0);
    const Template* tile = At(TileOb, tiletype);
    // A missing tile set is only logged: props, flag and monsters are still placed, but no floor
    // or end wall.
    if (!tile) engine().Log("map: no floor tile set " + std::to_string(tiletype));

    for (int i = 0; i < size; ++i) {
        const Vec3 at{kTileWidth * static_cast<float>(i) - 1.24f, -0.65f, 0.0f};
        if (tile) Place(*tile, at);
        // The roll comes before the slot check, so an empty slot uses up a random number too and
        // later rolls do not shift.
        if (random.Range(0, 99) < PotPersent && PotOb[static_cast<size_t>(variant)]) {
            Place(PotOb[static_cast<size_t>(variant)], at + Vec3{0.0f, 0.21f, -0.1f});
        }
        if (random.Range(0, 99) < LentonPersent && LentonOb[static_cast<size_t>(variant)]) {
            Place(LentonOb[static_cast<size_t>(variant)], at + Vec3{0.0f, 0.828f, -0.1f});
        }
        // The flag stands on the last tile but one, just before the end wall. A size of 1 never
        // matches, so such a map spawns nothing and leaves maploaded false.
        if (i == size - 2) {
            GameObject* flag = FlagOb ? &Place(FlagOb, at + Vec3{0.0f, 0.24f, 0.0f}) : nullptr;
            GameObject* hero = engine().Find("Player");
            Playerob = hero ? hero->ref() : ObjectRef{};
            Endob = flag ? flag->ref() : ObjectRef{};
            const float flag_x = flag ? flag->transform().position().x : at.x;
            EndDis_Max = flag_x - (hero ? hero->transform().position().x : 0.0f);
            if (spawner) {
                if (mode == 0)
                    spawner->SpawnNormalStage(intstage);
                else if (mode == 1)
                    spawner->SpawnBossRaidStage(intstage);
                else
                    spawner->SpawnAdventureStage(intstage);
            }
            maploaded = true;
        }
        if (i == size - 1 && tile) {
            // Starting at 1 leaves out the floor tile already placed, so a wall_height of 5 makes
            // a column of six tiles.
            for (int j = 1; j <= wall_height; ++j) {
                Place(*tile, {at.x, kTileWidth * static_cast<float>(j) - 0.65f, 0.0f});
            }
        }
    }
    if (size >= 20) {
        if (const Template* bg = At(BgOb, maptype)) {
            // Only whole groups of 20 tiles count: size 45 gives two backgrounds, at x 2.0 and
            // 8.4.
            for (int k = 0; k < size / 20; ++k) {
                Place(*bg, {6.4f * static_cast<float>(k) + 2.0f, 0.0f, 0.0f});
            }
        }
    }
}

void StageMapBuilder::Update() {
    if (!maploaded) return;
    GameObject* hero = Playerob.get();
    // A flag at the hero's own x (a map of one or two tiles) has no bar to move along.
    if (!hero || EndDis_Max <= 0.0f) return;
    EndDis = hero->transform().position().x * kBarLength / EndDis_Max;
    if (GameObject* head = Sprite_Head.get()) head->transform().SetLocalPosition({EndDis, 0, 0});
}

}  // namespace dawnforge
