/*
 * Checks when the red dots for upgrades and better equipment appear. ComputeRedDots and
 * ComputeEquipmentRedDots turn the rules and the record into plain flags, and the tables of cases
 * compare those flags. The last test covers the component that passes them on to marker objects,
 * which change when RefreshRedDots is called.
 */
#include "services/notices/red_dots.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../rules/rules_fixture.h"
#include "platform/engine/engine.h"

namespace dawnforge {
namespace {

using rules_test::RulesFixture;

struct Dots : RulesFixture {
    Dots() {
        // The cap on armor levels: a piece at 100 or above raises no dot, however much gold there
        // is.
        rules.MaxArmorUpgradeNumber = 100;
        record.AmmoLv.assign(10, 0);
    }
};

// Armor prices at level 0: piece 0 costs 100, piece 4 200, the others 130; the equipped
// stick (grade 1) costs 10 L^2 + 20 and stops at level 10.
TEST(RedDots, AffordableUpgradesRaiseTheirDots) {
    struct Case {
        const char* what;
        int gold;
        int stick_level;
        std::vector<std::pair<int, int>> armor;  // piece, level
        bool sword;
        std::vector<int> pieces;
    };
    // Holding exactly the price is enough. With 200 gold piece 4 gets its dot, while piece 1 at
    // level 3 costs 445 and drops out. The stick costs 10 * 0 + 20 = 20 at level 0, so 19 gold is
    // one short.
    const std::vector<Case> cases = {
        {"nothing affordable", 19, 0, {}, false, {}},
        {"the stick at exactly its price", 20, 0, {}, true, {}},
        {"one gold short of the necklace", 99, 0, {}, true, {}},
        {"the necklace", 100, 0, {}, true, {0}},
        {"all but the armor", 130, 0, {}, true, {0, 1, 2, 3, 5, 6, 7}},
        {"a stick at its cap", 130, 10, {}, false, {0, 1, 2, 3, 5, 6, 7}},
        {"a dearer level", 200, 10, {{1, 3}}, false, {0, 2, 3, 4, 5, 6, 7}},  // 130 + 315
        {"the high-level factor", 1000000, 10, {{0, 60}}, false, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"at the armor cap", 1000000000, 10, {{0, 100}, {7, 101}}, false, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case, so levels and gold from one row cannot leak into the next.
        Dots f;
        f.record.gold = c.gold;
        f.record.Sword_Plus[0] = c.stick_level;
        for (const auto& [piece, level] : c.armor) f.record.AmmoLv[piece] = level;
        const RedDotState s = ComputeRedDots(f.rules);
        std::vector<int> pieces;
        // The record has ten armor levels, but only the first eight are pieces with a dot.
        for (int n = 0; n < 8; ++n) {
            if (s.pieces[static_cast<size_t>(n)]) pieces.push_back(n);
        }
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(s.sword, c.sword);
        EXPECT_EQ(s.armor, !c.pieces.empty());
        // The bottom button sums up the dots behind it, so one affordable upgrade is enough to
        // light it.
        EXPECT_EQ(s.bot_btns, c.sword || !c.pieces.empty());
    }
}

TEST(RedDots, ABetterGearOrTotemOwned) {
    struct Case {
        const char* what;
        std::vector<int> gear_owned;
        int gear_worn;
        std::vector<int> totems_owned;
        int totem_worn;
        bool adventurer, totems;
    };
    // Better means a higher index than the one worn, and 0 means none worn. In the last row the
    // worn gear 1 is not even owned, and owning 2 still raises the dot.
    const std::vector<Case> cases = {
        {"nothing owned", {}, 0, {}, 0, false, false},
        {"the best gear worn", {1, 2}, 2, {}, 0, false, false},
        {"a better gear in the bag", {1, 2}, 1, {}, 0, true, false},
        {"gear owned, none worn", {1}, 0, {}, 0, true, false},
        {"a better totem", {}, 0, {1, 3}, 1, false, true},
        {"both", {2}, 1, {2}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dots f;  // no gold: only the owned items can raise a dot
        for (int g : c.gear_owned) f.record.Bool_Advanturer[static_cast<size_t>(g)] = true;
        f.record.Now_Advanturer = c.gear_worn;
        for (int t : c.totems_owned) f.record.Eq_13_Tb_Bool[static_cast<size_t>(t)] = true;
        f.record.Equiped_13_Tb = c.totem_worn;
        const EquipmentRedDotState e = ComputeEquipmentRedDots(f.rules);
        EXPECT_EQ(e.adventurer, c.adventurer);
        EXPECT_EQ(e.totems, c.totems);
        EXPECT_EQ(e.equipment, c.adventurer || c.totems);
        EXPECT_FALSE(e.charm);
        const RedDotState s = ComputeRedDots(f.rules);
        // Equipment reaches the bottom button too, without lighting the sword or armor dots.
        EXPECT_EQ(s.bot_btns, c.adventurer || c.totems);
        EXPECT_FALSE(s.sword);
        EXPECT_FALSE(s.armor);
    }
}

TEST(RedDots, TheComponentsShowTheMarkersTheyHave) {
    Dots f;
    f.record.gold = 100;
    Engine engine;
    GameObject& o = engine.CreateObject("RedOn");
    auto& red = o.AddComponent<UpgradeRedDots>();
    red.Rules = &f.rules;
    GameObject& sword = engine.CreateObject("Sword");
    GameObject& necklace = engine.CreateObject("Necklace");
    GameObject& helmet = engine.CreateObject("Helmet");
    red.OB_REDON_TAP_SWORD = &sword;
    red.OB_REDON_TAPS = {&necklace, &helmet};  // fewer markers than pieces is fine
    // With 100 gold the stick at 20 and the necklace at exactly 100 are within reach; the helmet
    // at 130 is not.
    red.RefreshRedDots();
    EXPECT_TRUE(sword.activeSelf());
    EXPECT_TRUE(necklace.activeSelf());
    EXPECT_FALSE(helmet.activeSelf());
    // A refresh also takes markers down again; it does not only light them.
    f.record.gold = 0;
    red.RefreshRedDots();
    EXPECT_FALSE(sword.activeSelf());
    EXPECT_FALSE(necklace.activeSelf());
}

}  // namespace
}  // namespace dawnforge
