// The totem (TB) draw of the item shop: its experience ladder, the odds over fixed seeds, and
// the panel on the shipped content behind a fake games service.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "../rules/rules_fixture.h"
#include "equipment/draws/draw_pages.h"
#include "lobby/lobby_test_world.h"
#include "lobby/shop/item_shop_panel.h"
#include "lobby/shop/shop_scene.h"
#include "lobby/totem_draw/totem_draw_panel.h"
#include "platform/ui/slider.h"
#include "services/clock/offer_clock.h"
#include "services/effects/effect_manager.h"
#include "services/social/social_manager.h"
#include "support/fake_games.h"

namespace dawnforge {
namespace {

using rules_test::RulesFixture;

TEST(TbDrawRules, ExperienceClimbsOneLevelPerDrawAndStopsAtTheTop) {
    struct Case {
        int level, exp, add, want_level, want_exp;
    };
    // Level L needs (L + 1)^2 x 50.
    const Case cases[] = {
        {0, 45, 10, 1, 5},   {0, 0, 1, 0, 1},  {0, 0, 300, 1, 250},   {3, 790, 10, 4, 0},
        {7, 3195, 10, 8, 5}, {8, 0, 10, 8, 0}, {8, 3300, 1, 8, 3300},
    };
    // From level 0, 45 + 10 = 55 pays the 50 needed and carries 5 over. Adding 300 still climbs a
    // single level: 250 stays at level 1, though that level needs just 200. Level 7 needs 64 x 50
    // = 3200, so 3195 + 10 gives level 8 and 5. At level 8 nothing is added, even to an odd
    // leftover of 3300.
    for (const Case& c : cases) {
        RulesFixture f;
        f.record.TB_DRAW_LV = c.level;
        f.record.TB_DRAW_EXP = c.exp;
        totem_draw::AddExp(f.record, f.rules, c.add);
        EXPECT_EQ(f.record.TB_DRAW_LV, c.want_level) << c.level << " " << c.exp << " " << c.add;
        EXPECT_EQ(f.record.TB_DRAW_EXP, c.want_exp) << c.level << " " << c.exp << " " << c.add;
    }
}

// Over 20,000 draws of a fixed seed each step turns up at its advertised chance, and the
// index is always draw level + step.
TEST(TbDrawRules, OddsOverFixedSeeds) {
    // Percent for steps 1 to 6, adding up to 100.
    const std::array<double, 6> advertised{40, 27, 15, 9, 6, 3};
    for (const int level : {0, 3, 8, 40}) {
        RulesFixture f;
        f.record.TB_DRAW_LV = level;
        const std::vector<int32_t> drawn = totem_draw::Draw(f.record, f.rules, 20000);
        // A level beyond the top (an edited record) is read as the top.
        const int base = std::min(level, 8);
        // Draw writes the corrected level back, so 40 becomes 8. It adds no experience either:
        // after 20,000 draws the level is still the base.
        EXPECT_EQ(f.record.TB_DRAW_LV, base);
        std::array<int, 6> seen{};
        for (int32_t i : drawn) {
            ASSERT_GE(i, base + 1) << level;
            ASSERT_LE(i, base + 6) << level;
            // The two assertions above keep this index within 0 to 5; without them a stray result
            // would write outside the array.
            ++seen[static_cast<size_t>(i - base - 1)];
        }
        for (size_t s = 0; s < 6; ++s) {
            // A tolerance of one percentage point allows 200 draws out of 20,000 either way.
            EXPECT_NEAR(100.0 * seen[s] / 20000.0, advertised[s], 1.0)
                << level << " step " << s + 1;
            EXPECT_FLOAT_EQ(f.rules.TotemDrawPercent(static_cast<int>(s) + 1),
                            static_cast<float>(advertised[s]));
        }
        // Every draw is granted: the first copy owns, the rest are spare.
        int copies = 0;
        for (int i = base + 1; i <= base + 6; ++i) {
            copies += f.record.Eq_13_Tb_Bool[static_cast<size_t>(i)] ? 1 : 0;
            copies += f.record.Eq_13_Tb_Have[static_cast<size_t>(i)];
        }
        // The record starts without totems, so the owned flags and spare copies together must
        // equal the number of draws.
        EXPECT_EQ(copies, 20000);
    }
}

// Listed as the first base of TbShop so that the fake service exists before the world that points
// to it and outlives that world.
struct GamesHolder {
    std::unique_ptr<test::FakeGames> games = std::make_unique<test::FakeGames>();
};

struct TbShop : GamesHolder, test::LobbyWorld {
    explicit TbShop(bool signed_in = true)
        : LobbyWorld([this](Engine& e) { e.GetSystem<SocialServices>().games = games.get(); }) {
        games->signed_in = signed_in;
        engine->RegisterScene("4_Shop", [](Engine& e) {
            BuildShopScene(e, ShopDrawPages{BuildWeaponDraws, BuildArtifactDraws});
        });
        Enter("4_Shop");
        // Opens the item shop and then its totem page, so a test starts with the draw buttons on
        // screen.
        Click("SelectTopBtn:1");
        Click("totap_1_itemshop:3");
        Run(0.05);
    }
    TotemDrawPanel& tb() { return *TotemDrawPanel::instance; }
    // Reads the text of the message on screen. No message, or one already being destroyed, gives
    // an empty string, so a test cannot mistake an outgoing message for a new one.
    std::string Message() {
        EffectManager* fx = EffectManager::instance;
        GameObject* m = fx != nullptr ? fx->OB_INS_TXT.get() : nullptr;
        if (m == nullptr || m->isDestroying()) return "";
        for (GameObject* c : m->transform().children()) {
            if (c->name() == "Label_Message") return c->GetComponent<Label>()->text();
        }
        return "";
    }
    float Alpha(const std::string& path) { return One(path).GetComponent<Widget>()->alpha; }
    // Counts the first copy, kept as a flag, and the spares, kept as a number, over totems 1 to
    // 30. A draw of ten therefore adds exactly ten, however many are duplicates.
    int Copies() {
        int n = 0;
        for (int i = 1; i <= 30; ++i) {
            n += record().Eq_13_Tb_Bool[static_cast<size_t>(i)] ? 1 : 0;
            n += record().Eq_13_Tb_Have[static_cast<size_t>(i)];
        }
        return n;
    }
    // Closes a result pop-up (it holds the input while it is open).
    void Close() {
        // The run after Back gives the pop-up time to close and release the input before the next
        // click.
        Back();
        Run(0.1);
    }
};

TEST(TbDrawPanel, ADrawWithoutSignInStartsTheSignInAndDrawsNothing) {
    TbShop w(false);
    w.record().gem = 500;
    ASSERT_TRUE(w.Click("tobuy_tb_gem:1"));
    EXPECT_EQ(w.Message(), "Please sign in to the games service first.");
    // The sign-in is started but has not answered yet, so this click costs nothing. Once it has
    // answered, the same button takes 50 gems and draws one totem.
    EXPECT_EQ(w.games->sign_ins, 1);
    EXPECT_EQ(w.record().gem, 500);
    EXPECT_EQ(w.Copies(), 0);
    w.Run(0.1);  // the sign-in answers
    ASSERT_TRUE(w.Click("tobuy_tb_gem:1"));
    EXPECT_EQ(w.record().gem, 450);
    EXPECT_EQ(w.Copies(), 1);
}

TEST(TbDrawPanel, WithoutAGamesServiceADrawNeedsNoSignIn) {
    // The setting "off": nothing to sign in to, so the gate would never open.
    TbShop w(false);
    // Only the service's pointer is cleared. The fake itself stays alive in GamesHolder, so its
    // sign-in count can still be read.
    w.engine->GetSystem<SocialServices>().games = nullptr;
    w.record().gem = 500;
    const int coins = w.record().coin_boss;
    ASSERT_TRUE(w.Click("tobuy_tb_gem:1"));
    EXPECT_NE(w.Message(), "Please sign in to the games service first.");
    EXPECT_EQ(w.games->sign_ins, 0);
    EXPECT_EQ(w.record().gem, 450);
    EXPECT_EQ(w.record().coin_boss, coins);
    EXPECT_EQ(w.Copies(), 1);
}

TEST(TbDrawPanel, GemAndBossCoinDraws) {
    TbShop w;
    GameData& g = w.record();
    // Enough for one draw and one draw of ten: 550 - 50 - 450 leaves 50, which the dimming checks
    // below rely on.
    g.gem = 550;
    g.coin_boss = 2000;
    w.Run(0.05);
    EXPECT_EQ(w.Text("tobuy_tb_gem:1/Label_Price"), "50");
    EXPECT_EQ(w.Text("tobuy_tb_gem:2/Label_Price"), "450");
    EXPECT_EQ(w.Text("tobuy_tb_mat:1/Label_Price"), "200");
    EXPECT_EQ(w.Text("tobuy_tb_mat:2/Label_Price"), "2000");
    EXPECT_EQ(w.Text("UI_TB_VIEW/Label_Draw_Lv"), "Level 0");
    EXPECT_EQ(w.Text("UI_TB_VIEW/Label_Draw_Exp"), "0 / 50");
    EXPECT_EQ(w.Text("UI_TB_VIEW/Row_0/Label_Persent"), "40%");
    EXPECT_EQ(w.Text("UI_TB_VIEW/Row_5/Label_No"), "no.6");

    // The first upload of a session opens the saved game; the next one writes it.
    ASSERT_TRUE(w.Click("tobuy_tb_gem:1"));
    EXPECT_EQ(g.gem, 500);
    EXPECT_EQ(w.Copies(), 1);
    EXPECT_TRUE(w.Shown("UI_GET_TB_1X"));
    w.Run(0.1);
    w.Close();
    ASSERT_TRUE(w.Click("tobuy_tb_gem:2"));
    EXPECT_EQ(g.gem, 50);
    EXPECT_EQ(w.Copies(), 11);
    // One point of experience per totem, 1 + 10 = 11, which the bar shows as 11 / 50 = 0.22.
    EXPECT_EQ(g.TB_DRAW_EXP, 11);
    EXPECT_TRUE(w.Shown("UI_GET_TB_11X"));
    w.Run(0.1);
    EXPECT_FALSE(w.games->slot_bytes.empty());  // a gem draw uploads the record
    w.Close();
    // The remaining 50 gems pay for a single draw but not for ten, so just the larger button is
    // dimmed.
    EXPECT_FLOAT_EQ(w.Alpha("tobuy_tb_gem:2"), 0.5f);
    EXPECT_FLOAT_EQ(w.Alpha("tobuy_tb_gem:1"), 1.0f);
    EXPECT_EQ(w.Text("UI_TB_VIEW/Label_Draw_Exp"), "11 / 50");
    EXPECT_FLOAT_EQ(w.One("UI_TB_VIEW/Bar_Exp").GetComponent<ProgressBar>()->value, 0.22f);

    ASSERT_TRUE(w.Click("tobuy_tb_gem:2"));  // 50 gems: too few for ten
    EXPECT_EQ(w.Message(), "Not enough gems");
    EXPECT_EQ(g.gem, 50);

    // Emptied so that any bytes found after the boss coin draw could come only from a new upload.
    w.games->slot_bytes.clear();
    ASSERT_TRUE(w.Click("tobuy_tb_mat:1"));
    EXPECT_EQ(g.coin_boss, 1800);
    EXPECT_EQ(w.Copies(), 12);
    EXPECT_TRUE(w.Shown("UI_GET_TB_1X"));
    w.Run(0.1);
    EXPECT_TRUE(w.games->slot_bytes.empty());  // boss coins: no upload
    w.Close();
    EXPECT_EQ(w.Text("BossCoins/Label_BCoin"), "1,800");
    // The draw was stored with the shop's save.
    GameData now = g;
    // Loading replaces the record in memory with the stored one, so a draw that had not been saved
    // would be missing from the counts. The copy taken above is put back afterwards.
    w.engine->EnsureService<RecordService>()->LoadData();
    EXPECT_EQ(w.Copies(), 12);
    EXPECT_EQ(w.record().TB_DRAW_EXP, 12);
    w.record() = now;

    // Only one and ten exist.
    for (int t : {0, 3, -1}) {
        // The handlers are called directly with counts no button sends. Neither totems nor boss
        // coins may change, not even for the free draw, which has no price to stop it.
        w.tb().BuyTotemsForGems(t);
        w.tb().BuyTotemsForBossCoins(t);
        w.tb().DrawFreeTotems(t);
    }
    EXPECT_EQ(w.Copies(), 12);
    EXPECT_EQ(g.coin_boss, 1800);
}

TEST(TbDrawPanel, AtTheTopLevelTheOddsReadMaxAndNoExperienceIsAdded) {
    TbShop w;
    GameData& g = w.record();
    g.TB_DRAW_LV = 8;
    g.TB_DRAW_EXP = 0;
    g.gem = 50;
    // The record was edited while the page was open; going to another tab and back fills the page
    // again.
    w.Click("totap_1_itemshop:0");
    w.Click("totap_1_itemshop:3");
    EXPECT_EQ(w.Text("UI_TB_VIEW/Label_Draw_Lv"), "Level MAX");
    EXPECT_EQ(w.Text("UI_TB_VIEW/Label_Draw_Exp"), "");
    EXPECT_FLOAT_EQ(w.One("UI_TB_VIEW/Bar_Exp").GetComponent<ProgressBar>()->value, 1.0f);
    // The numbers are draw level plus step: 8 + 1 = 9 in the first row and 8 + 6 = 14 in the last.
    EXPECT_EQ(w.Text("UI_TB_VIEW/Row_0/Label_No"), "no.9");
    EXPECT_EQ(w.Text("UI_TB_VIEW/Row_5/Label_No"), "no.14");
    ASSERT_TRUE(w.Click("tobuy_tb_gem:1"));
    EXPECT_EQ(g.TB_DRAW_LV, 8);
    EXPECT_EQ(g.TB_DRAW_EXP, 0);
    int owned = 0;
    // The record held no totem before, so one draw must leave exactly one owned, somewhere between
    // 9 and 14.
    for (int i = 9; i <= 14; ++i) owned += g.Eq_13_Tb_Bool[static_cast<size_t>(i)] ? 1 : 0;
    EXPECT_EQ(owned, 1);
}

TEST(TbDrawPanel, TheTbVideosGiveFreeDraws) {
    TbShop w(false);  // free draws need no sign-in
    EXPECT_TRUE(w.Shown("toview_ads:6"));
    EXPECT_TRUE(w.Shown("toview_ads:7"));
    // Called as if the video had just been watched to its end. It pays out ten totems and the same
    // experience as a paid draw of ten.
    ItemShopPanel::instance->toend_videw(ItemShopPanel::kTotemVideoTen);
    EXPECT_EQ(w.Copies(), 10);
    EXPECT_EQ(w.record().TB_DRAW_EXP, 10);
    EXPECT_TRUE(w.Shown("UI_GET_TB_11X"));
    w.Close();
    EXPECT_FALSE(w.Shown("toview_ads:7"));
    EXPECT_TRUE(w.Shown("Btn_Ads_Locked_7"));
    // The tolerance of a second covers the time the world runs between the reward and this check.
    EXPECT_NEAR(OfferClock::instance->Stream_Time[7], 3600.0f, 1.0f);
    // The two videos wait separately: this one still pays while the video for ten is locked, and
    // its own wait is 600 seconds.
    ItemShopPanel::instance->toend_videw(ItemShopPanel::kTotemVideo);
    EXPECT_EQ(w.Copies(), 11);
    EXPECT_NEAR(OfferClock::instance->Stream_Time[6], 600.0f, 1.0f);
}

}  // namespace
}  // namespace dawnforge
