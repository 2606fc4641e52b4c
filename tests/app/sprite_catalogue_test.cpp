#include "app/sprite_catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game.h"
#include "services/session/game_services.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

// The pictures ask the loaded tables: the grade, the shape the weapon's row names, the
// artifact's grade and effect; before the tables load the factory's own spread answers.
TEST(SpriteCatalogue, AnswersFromTheLoadedTables) {
    test::TempDir dir;
    GameOptions options;
    options.common.data_dir = dir.str();
    std::string error;
    auto game = Game::Open(options, error);
    ASSERT_TRUE(game) << error;
    const SpriteCatalogue cat = GameSpriteCatalogue(game->engine());
    game->Begin();
    for (int i = 0; i < 600 && !game->engine().GetSystem<GameServices>().content_loaded; ++i) {
        game->engine().Step(1.0 / 60.0);
    }
    ASSERT_TRUE(game->engine().GetSystem<GameServices>().content_loaded);

    const struct {
        int weapon, grade, shape;
    } kWeapons[] = {{1, 1, 0}, {2, 1, 1}, {10, 1, 9}, {45, 0, 4}, {110, 0, 9}};
    const auto& weapons = game->engine().GetSystem<GameServices>().content->tables.weapon_rows;
    for (const auto& w : kWeapons) {
        const int grade = w.grade > 0 ? w.grade : int{weapons.at(w.weapon).ITEM_RARITY};
        EXPECT_EQ(cat.weapon_grade(w.weapon), grade) << w.weapon;
        EXPECT_EQ(cat.weapon_shape(w.weapon), w.shape) << w.weapon;
    }
    const auto& artifacts = game->engine().GetSystem<GameServices>().content->tables.artifact_rows;
    for (const auto& [index, a] : artifacts) {
        EXPECT_EQ(cat.artifact_grade(index), a.ITEM_RARITY) << index;
        EXPECT_EQ(cat.artifact_effect(index), a.ITME_TYPE) << index;
    }
    // Every weapon names a shape the pictures know.
    for (const auto& [index, w] : weapons) {
        EXPECT_GE(WeaponShapeNumber(w.ITEM_ETC), 0) << index << " '" << w.ITEM_ETC << "'";
    }
}

}  // namespace
}  // namespace dawnforge
