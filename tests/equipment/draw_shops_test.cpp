#include <gtest/gtest.h>

#include <cmath>

#include "equipment/draws/artifact_draw_page.h"
#include "equipment/draws/draw_pages.h"
#include "equipment/draws/weapon_draw_page.h"
#include "lobby/lobby_test_world.h"
#include "lobby/shop/shop_scene.h"
#include "rules/game_rules/game_rules.h"
#include "services/session/session_state.h"

namespace dawnforge {
namespace {

struct DrawWorld : test::LobbyWorld {
    DrawWorld() {
        engine->RegisterScene("4_Shop", [](Engine& e) {
            BuildShopScene(e, {BuildWeaponDraws, BuildArtifactDraws});
        });
        Enter("4_Shop");
    }
    WeaponDrawPage& weapons() { return *WeaponDrawPage::instance; }
    ArtifactDrawPage& artifacts() { return *ArtifactDrawPage::instance; }
    void Fill(int weapons_held) {
        for (int i = 0; i < 60; ++i)
            record().Sword_Index[static_cast<size_t>(i)] = i < weapons_held ? 1 : 0;
    }
    int Grade(int index) { return GameRules::instance->WeaponGrade(index); }
    void Close() { SessionState::instance->input_open = true; }
};

TEST(WeaponDraws, RoomPricesAndRefusals) {
    DrawWorld w;
    WeaponDrawPage& s = w.weapons();
    struct Case {
        const char* what;
        int held, gold, gem, scrolls;
        void (*draw)(WeaponDrawPage&);
        int placed;  // weapons added
    };
    const Case cases[] = {
        {"gold draw into the last slot", 59, s.Price_Gold, 0, 0,
         [](WeaponDrawPage& x) { x.DrawWithGold(); }, 1},
        {"gold draw, bag full", 60, s.Price_Gold, 0, 0, [](WeaponDrawPage& x) { x.DrawWithGold(); },
         0},
        {"gold draw, one gold short", 1, s.Price_Gold - 1, 0, 0,
         [](WeaponDrawPage& x) { x.DrawWithGold(); }, 0},
        {"gem draw", 1, 0, s.Price_Gem, 0, [](WeaponDrawPage& x) { x.DrawWithGems(); }, 1},
        {"gem ten-draw, slot 50 taken", 51, 0, 99999, 0,
         [](WeaponDrawPage& x) { x.DrawTenWithGems(); }, 0},
        {"gem ten-draw", 50, 0, s.Price_Gem_10X, 0, [](WeaponDrawPage& x) { x.DrawTenWithGems(); },
         10},
        {"nine scrolls for ten", 1, 0, 0, 9, [](WeaponDrawPage& x) { x.DrawTenWithScrolls(0); }, 0},
        {"ten scrolls for ten", 1, 0, 0, 10, [](WeaponDrawPage& x) { x.DrawTenWithScrolls(0); },
         10},
        {"scroll grade out of range", 1, 0, 0, 10, [](WeaponDrawPage& x) { x.DrawWithScroll(5); },
         0},
        {"video ten-draw, full", 55, 0, 0, 0, [](WeaponDrawPage& x) { x.BUY_WEAPON_VIDEO_10X(); },
         0},
    };
    for (const Case& c : cases) {
        w.Fill(c.held);
        w.record().gold = c.gold;
        w.record().gem = c.gem;
        w.record().Scroll_Normal = c.scrolls;
        c.draw(s);
        w.Close();
        int held = 0;
        for (int v : w.record().Sword_Index) held += v != 0 ? 1 : 0;
        EXPECT_EQ(held, c.held + c.placed) << c.what;
        if (c.placed > 0) {
            EXPECT_EQ(w.record().gold + w.record().gem + w.record().Scroll_Normal, 0) << c.what;
        } else {
            EXPECT_EQ(w.record().gold, c.gold) << c.what;
            EXPECT_EQ(w.record().gem, c.gem) << c.what;
        }
    }
}

TEST(WeaponDraws, TenGoInConsecutiveSlotsAndAreRecorded) {
    DrawWorld w;
    w.Fill(7);
    w.record().Scroll_Rare = 10;
    const int quest = w.record().Fast_Quest_Now_Value[3];
    w.weapons().DrawTenWithScrolls(2);
    for (int i = 7; i < 17; ++i) {
        const int index = w.record().Sword_Index[static_cast<size_t>(i)];
        ASSERT_GT(index, 0) << i;
        EXPECT_EQ(w.Grade(index), 3);
        EXPECT_TRUE(w.record().Weapon_Book[static_cast<size_t>(index)]);
    }
    EXPECT_EQ(w.record().Sword_Index[17], 0);
    EXPECT_EQ(w.record().Fast_Quest_Now_Value[3], quest + 10);
    // The result pop-up shuts input; a scene change under it opens it again.
    w.Run(0.05);
    EXPECT_FALSE(SessionState::instance->input_open);
    w.Enter("3_Lobby");
    EXPECT_TRUE(SessionState::instance->input_open);
}

TEST(WeaponDraws, FirstDrawsAndOddsOverManyDraws) {
    DrawWorld w;
    WeaponDrawPage& s = w.weapons();
    w.record().First_Draw_Wp = false;
    w.record().First_Draw_Wp_Rare = false;
    EXPECT_EQ(s.RollGoldGrade(), 3);
    EXPECT_EQ(s.RollGemGrade(), 4);
    w.engine->random().Seed(7);
    constexpr int kN = 200000;
    int gold3 = 0;
    std::array<int, 6> gem{};
    for (int i = 0; i < kN; ++i) {
        gold3 += s.RollGoldGrade() == 3 ? 1 : 0;
        ++gem[static_cast<size_t>(s.RollGemGrade())];
    }
    auto near = [](int count, double p) {
        const double sd = std::sqrt(kN * p * (1 - p));
        return std::abs(count - kN * p) < 4 * sd + 1;
    };
    EXPECT_TRUE(near(gold3, 0.10)) << gold3;
    EXPECT_TRUE(near(gem[2], 0.6039)) << gem[2];
    EXPECT_TRUE(near(gem[3], 0.3650)) << gem[3];
    EXPECT_TRUE(near(gem[4], 0.0300)) << gem[4];
    EXPECT_TRUE(near(gem[5], 0.0011)) << gem[5];
}

TEST(ArtifactDraws, KeysRoomAndOdds) {
    DrawWorld w;
    ArtifactDrawPage& a = w.artifacts();
    auto& bag = w.record().Artifact_Index;
    for (int i = 0; i < 60; ++i) bag[static_cast<size_t>(i)] = 1;
    w.record().s_key = 5000;
    a.DrawWithSilverKeys(0);  // full bag: nothing paid, slot 0 kept
    EXPECT_EQ(w.record().s_key, 5000);
    EXPECT_EQ(bag[0], 1);
    for (int i = 50; i < 60; ++i) bag[static_cast<size_t>(i)] = 0;
    a.DrawWithSilverKeys(1);
    w.Close();
    EXPECT_EQ(w.record().s_key, 4000);
    for (int i = 50; i < 60; ++i) EXPECT_GT(bag[static_cast<size_t>(i)], 0);
    w.record().g_key = 9;
    a.DrawWithGoldKeys(0);
    EXPECT_EQ(w.record().g_key, 9);  // one short
    a.DrawWithGoldKeys(2);           // no such draw

    w.engine->random().Seed(11);
    constexpr int kN = 100000;
    std::array<int, 6> silver{}, gold{};
    const GameRules& rules = *GameRules::instance;
    for (int i = 0; i < kN; ++i) {
        ++silver[static_cast<size_t>(rules.ArtifactGrade(rules.DrawArtifactForSilverKey()))];
        ++gold[static_cast<size_t>(rules.ArtifactGrade(rules.DrawArtifactForGoldKey()))];
    }
    auto near = [](int count, double p) {
        return std::abs(count - kN * p) < 4 * std::sqrt(kN * p * (1 - p)) + 1;
    };
    EXPECT_TRUE(near(silver[1], 0.70) && near(silver[2], 0.25) && near(silver[3], 0.05));
    EXPECT_TRUE(near(gold[3], 0.72) && near(gold[4], 0.25) && near(gold[5], 0.03));
}

}  // namespace
}  // namespace dawnforge
