/*
 * Checks how a stage is laid out: floor, end wall, flag, background panels, pots, lanterns and the
 * monster line-up. Build creates the hero, the map builder and the spawner and steps one frame;
 * the tests then look up the finished pieces by name under the Map object. Tests that need a
 * certain size build a mode without stages first and call BuildNormalMap themselves. Expected
 * positions follow a grid of 0.24 per tile whose index 0 lies at x = -1.24.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/enemies/enemy.h"
#include "battle/world/battle_sprite.h"
#include "battle_fixture.h"

namespace dawnforge::battle_test {
namespace {

// Serves as the fixture of a test and, through Fresh, as a separate world for each case of a loop.
// The map and spawner pointers stay null until Build has run.
struct MapTest : BattleFixture {
    // Builds the map for a mode and stage the way the battle's first frame does.
    void Build(int mode, int stage, int pots = -1, int lanterns = -1) {
        // Set before the frame below, because the builder picks its stage from these settings.
        world.settings.Mode = mode;
        world.settings.Stage = stage;
        engine.Build([&] {
            GameObject& hero = engine.CreateObject("Player");
            hero.SetTag("Player");
            hero.transform().SetPosition({-1.0f, -0.4f, 0.0f});
            GameObject& parent = engine.CreateObject("Map");
            GameObject& m = engine.CreateObject("Map_Generate");
            map = &m.AddComponent<StageMapBuilder>();
            templates.Fill(*map);
            // The built pieces become children of this object, which is where Named looks for
            // them.
            map->ParentsOb = parent.ref();
            // A negative argument keeps the builder's own chance; 0 is a real setting that means
            // no pots.
            if (pots >= 0) map->PotPersent = pots;
            if (lanterns >= 0) map->LentonPersent = lanterns;
            GameObject& s = engine.CreateObject("Monster_Generate");
            spawner = &s.AddComponent<MonsterSpawner>();
            templates.Fill(*spawner);
        });
        Frames(1);
    }
    // Looks at direct children only and keeps their order, so front() and back() of the pots are
    // the first and last tile's. Build must have created the Map object first.
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> out;
        GameObject* parent = engine.Find("Map");
        for (GameObject* c : parent->transform().children()) {
            if (c->name() == name) out.push_back(c);
        }
        return out;
    }
    // The engine search returns one active enemy at a time, so each one found is switched off
    // until none is left, and then all are switched on again. The bound of 1000 ends the loop if
    // switching off ever stopped hiding them.
    std::vector<Enemy*> Monsters() {
        std::vector<Enemy*> out;
        for (int i = 0; i < 1000; ++i) {
            auto* e = engine.FindObjectOfType<Enemy>();
            if (!e) break;
            out.push_back(e);
            e->object().SetActive(false);  // so the next search finds the next one
        }
        for (auto* e : out) e->object().SetActive(true);
        // Search order says nothing about place. Sorted by x, index i is the i-th monster from the
        // start and back() is the one nearest the flag.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
            return a->transform().position().x < b->transform().position().x;
        });
        return out;
    }
    StageMapBuilder* map = nullptr;
    MonsterSpawner* spawner = nullptr;
};

TEST_F(MapTest, NormalStageLaysTilesFlagWallAndLineUp) {
    Build(0, 1);
    // Size and level come from the shipped tables, so retuning the stage does not break the test.
    const RefStage& row = world.content->tables.stage_rows.at(1);
    const int size = row.MAP_SIZE;
    ASSERT_TRUE(map->maploaded);
    EXPECT_EQ(map->Map_Lv, row.BOSS_LV);
    // One tile per index plus a wall of ten on the last one.
    const auto tiles = Named("Tile");
    EXPECT_EQ(static_cast<int>(tiles.size()), size + 10);
    // Centre of the last tile: a size of 30 would give 0.24 * 29 - 1.24 = 5.72.
    const float last_x = 0.24f * static_cast<float>(size - 1) - 1.24f;
    int wall = 0;
    for (GameObject* t : tiles) {
        const Vec3 p = t->transform().position();
        // Floor tiles lie below this height, so y alone tells the wall pieces from them.
        if (p.y > -0.6f) {
            ++wall;
            EXPECT_FLOAT_EQ(p.x, last_x);
        }
    }
    EXPECT_EQ(wall, 10);
    GameObject* flag = map->Endob.get();
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->CompareTag("Flag"));
    // The flag stands on the second to last tile, one step in front of the wall.
    EXPECT_FLOAT_EQ(flag->transform().position().x, 0.24f * static_cast<float>(size - 2) - 1.24f);
    EXPECT_FLOAT_EQ(flag->transform().position().y, -0.65f + 0.24f);
    EXPECT_FLOAT_EQ(map->EndDis_Max, flag->transform().position().x + 1.0f);

    // The line-up stands evenly from x = 2 up to, not onto, the flag.
    const auto monsters = Monsters();
    const auto& line = world.content->monsters.MonsterClass.at(1).MonsterOb;
    ASSERT_EQ(monsters.size(), line.size());
    // Dividing by the full count leaves a gap before the flag. With the flag at x = 8 and four
    // monsters the spacing is 1.5, which puts them at 2, 3.5, 5 and 6.5.
    const float spacing = (flag->transform().position().x - 2.0f) / static_cast<float>(line.size());
    for (size_t i = 0; i < monsters.size(); ++i) {
        // Placed exactly; one physics step of settling onto the tile seams moves them a hair.
        EXPECT_NEAR(monsters[i]->transform().position().x, 2.0f + spacing * static_cast<float>(i),
                    0.02f);
        EXPECT_EQ(monsters[i]->object().name(), line[i]);
        EXPECT_EQ(monsters[i]->LV, row.BOSS_LV);
        EXPECT_EQ(monsters[i]->Bool_LastMonster, i + 1 == monsters.size());
    }
    EXPECT_LT(monsters.back()->transform().position().x, flag->transform().position().x);
}

// Boss raid (1) and adventure (2) get a wall of five where a normal stage has ten, and their last
// monster is not marked.
TEST_F(MapTest, WallHeightAndLastMonsterByMode) {
    struct Case {
        int mode;
        int wall;
        bool last_marked;
    };
    for (const Case c : {Case{1, 5, false}, Case{2, 5, false}}) {
        SCOPED_TRACE(c.mode);
        Fresh<MapTest> t;
        t.Build(c.mode, 1);
        int wall = 0;
        for (GameObject* tile : t.Named("Tile")) wall += tile->transform().position().y > -0.6f;
        EXPECT_EQ(wall, c.wall);
        const auto monsters = t.Monsters();
        ASSERT_FALSE(monsters.empty());
        EXPECT_EQ(monsters.back()->Bool_LastMonster, c.last_marked);
    }
}

// One panel per full twenty tiles, 6.4 apart from x = 2. A size of 59 still gives two, at 2.0 and
// 8.4, and 19 gives none.
TEST_F(MapTest, BackgroundPanelsPerTwentyTiles) {
    struct Case {
        int size;
        std::vector<float> xs;
    };
    for (const Case& c :
         {Case{19, {}}, Case{20, {2.0f}}, Case{40, {2.0f, 8.4f}}, Case{59, {2.0f, 8.4f}}}) {
        SCOPED_TRACE(c.size);
        Fresh<MapTest> t;
        t.Build(7, 1);  // a mode without stages builds nothing by itself
        t.map->BuildNormalMap(c.size, 0, 1);
        const auto bgs = t.Named("Background");
        ASSERT_EQ(bgs.size(), c.xs.size());
        for (size_t i = 0; i < bgs.size(); ++i) {
            EXPECT_FLOAT_EQ(bgs[i]->transform().position().x, c.xs[i]);
        }
    }
}

TEST_F(MapTest, PotChanceZeroAndHundred) {
    Build(7, 1, 0, 0);
    map->BuildNormalMap(30, 0, 0);
    EXPECT_TRUE(Named("Pot").empty());
    EXPECT_TRUE(Named("Lantern").empty());

    Fresh<MapTest> full;
    full.Build(7, 1, 100, 100);
    full.map->BuildNormalMap(30, 0, 0);
    const auto pots = full.Named("Pot");
    // One pot per tile index: the extra wall pieces stacked on the last index bring no pots of
    // their own.
    ASSERT_EQ(pots.size(), 30u);
    EXPECT_EQ(full.Named("Lantern").size(), 30u);
    // On every tile, the wall's too, lifted onto the floor.
    EXPECT_FLOAT_EQ(pots.front()->transform().position().x, -1.24f);
    EXPECT_FLOAT_EQ(pots.front()->transform().position().y, -0.65f + 0.21f);
    EXPECT_FLOAT_EQ(pots.back()->transform().position().x, 0.24f * 29 - 1.24f);
}

// The variant changes at 10, 20, 35 and 50, and the cases take the value on both sides of each
// limit. From 50 upwards it stays at 4.
TEST_F(MapTest, PotVariantFollowsNormalLineUpBand) {
    struct Case {
        int band;
        int variant;
    };
    for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{19, 1}, Case{20, 2}, Case{34, 2},
                         Case{35, 3}, Case{49, 3}, Case{50, 4}, Case{300, 4}}) {
        EXPECT_EQ(StageMapBuilder::PotBand(c.band), c.variant) << c.band;
    }
    // A boss raid's pots come from the normal stage with the same number.
    Build(1, 6, 100, 0);
    const int band = world.content->monsters.MonsterClass.at(6).LV;
    // The variant picks a pot name, and the name leads to the look that the sprite must carry.
    const std::string first = world.content->pickups.PotOb[StageMapBuilder::PotBand(band)];
    const std::string look = world.content->pickups.pots.at(first).look;
    const auto pots = Named("Pot");
    ASSERT_FALSE(pots.empty());
    EXPECT_EQ(pots.front()->GetComponent<BattleSprite>()->look, look);
}

// A stage number without a row leaves maploaded false and the parent empty, and a size of zero or
// less adds nothing either.
TEST_F(MapTest, NothingBuiltWithoutAStageOrASize) {
    Build(0, 100000);
    EXPECT_FALSE(map->maploaded);
    EXPECT_TRUE(engine.Find("Map")->transform().children().empty());
    map->BuildNormalMap(0, 0, 0);
    map->BuildNormalMap(-3, 0, 0);
    EXPECT_TRUE(engine.Find("Map")->transform().children().empty());
}

TEST_F(MapTest, ProgressMarkerFollowsTheHero) {
    Build(0, 1);
    GameObject* head = nullptr;
    // Created after the map, so it is handed to the builder here; the next frame moves it.
    engine.Build([&] { head = &engine.CreateObject("Sprite_Head"); });
    map->Sprite_Head = head->ref();
    GameObject* hero = engine.Find("Player");
    hero->transform().SetPosition({2.0f, -0.4f, 0.0f});
    Frames(1);
    // The hero's x is scaled so that EndDis_Max maps to 170. If EndDis_Max were 10, a hero at x =
    // 2 would put the marker at 34.
    EXPECT_FLOAT_EQ(head->transform().localPosition().x, 2.0f * 170.0f / map->EndDis_Max);
}

TEST_F(MapTest, SameSeedSameMap) {
    auto layout = [](uint64_t seed) {
        Fresh<MapTest> t;
        // Seeded before Build, since the pots and lanterns are rolled while the map is laid.
        t.engine.random().Seed(seed);
        t.Build(0, 30, 40, 40);
        std::vector<float> xs;
        for (GameObject* p : t.Named("Pot")) xs.push_back(p->transform().position().x);
        // Lantern positions are negated so that a pot and a lantern on the same tile give
        // different entries.
        for (GameObject* p : t.Named("Lantern")) xs.push_back(-p->transform().position().x);
        return xs;
    };
    EXPECT_EQ(layout(5), layout(5));
    EXPECT_NE(layout(5), layout(6));
}

}  // namespace
}  // namespace dawnforge::battle_test
