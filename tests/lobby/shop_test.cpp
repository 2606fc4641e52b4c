/*
 * Plays the shop in a test world and checks what its purchases cost, what they refuse and which
 * page the scene opens on. ShopWorld registers the shop scene and enters it; a test then edits the
 * saved record by hand, calls a handler and reads back the record and the widgets. Purchases go
 * through the handlers themselves, so a refusal has to come from the handler and not from a dimmed
 * button. The tab preferences take effect on entering the scene, so they are written before Enter.
 */
#include <gtest/gtest.h>

#include "equipment/draws/artifact_draw_page.h"
#include "equipment/draws/draw_pages.h"
#include "lobby/lobby_test_world.h"
#include "lobby/navigation/scene_link_button.h"
#include "lobby/shop/affordability_button.h"
#include "lobby/shop/item_shop_panel.h"
#include "lobby/shop/scroll_exchange_panel.h"
#include "lobby/shop/shop_scene.h"
#include "lobby/shop/shop_screen.h"
#include "services/clock/offer_clock.h"
#include "services/session/session_state.h"
#include "services/shop/potion_shop.h"

namespace dawnforge {
namespace {

struct ShopWorld : test::LobbyWorld {
    explicit ShopWorld(bool draws = false) {
        // The scene is registered before Enter asks for it. The flag is captured by value because
        // tests enter the shop again after this constructor has returned, when a reference to the
        // parameter would dangle.
        engine->RegisterScene("4_Shop", [draws](Engine& e) {
            BuildShopScene(
                e, draws ? ShopDrawPages{BuildWeaponDraws, BuildArtifactDraws} : ShopDrawPages{});
        });
        Enter("4_Shop");
    }
    PotionShop& potions() { return *PotionShop::instance; }
};

TEST(PotionShop, BuyToCapacityRefillAndUpgrades) {
    ShopWorld w;
    GameData& g = w.record();
    g.UpgradeLv[0] = 2;  // capacity 28
    g.player_potion = 27;
    g.gold = 79;
    // One potion fits and costs 40: 27 becomes 28 and 79 gold becomes 39.
    w.potions().Potion_Buy();
    EXPECT_EQ(g.player_potion, 28);
    EXPECT_EQ(g.gold, 39);
    EXPECT_TRUE(w.One("Potion_Buy_Full").activeSelf());
    g.gold = 1000;
    w.potions().Potion_Buy();  // full
    EXPECT_EQ(g.player_potion, 28);
    g.gold = 39;
    g.player_potion = 5;
    w.potions().Potion_Buy();  // one gold short
    EXPECT_EQ(g.player_potion, 5);

    for (int held : {5, 30}) {  // the refill never lowers a count
        g.player_potion = held;
        w.potions().ViewViedeo_potion_end();
        // With capacity 28, a count of 5 is raised to 28 while 30 stays 30.
        EXPECT_EQ(g.player_potion, std::max(held, 28));
    }
    struct Up {
        int track, level, price, capacity, heal;
    };
    // 500 + 250 L^2 gold; capacity 20 + 4 L; a potion heals 30 + 3 L.
    for (const Up u : {Up{0, 0, 500, 24, 30}, Up{0, 3, 2750, 36, 30}, Up{1, 0, 500, 20, 33},
                       Up{1, 4, 4500, 20, 45}}) {
        // The other track is held at level 0, so its value must read as the base: capacity 20 or
        // heal 30.
        g.UpgradeLv[0] = u.track == 0 ? u.level : 0;
        g.UpgradeLv[1] = u.track == 1 ? u.level : 0;
        // The purse holds exactly the price, so a balance of 0 proves the cost. At level 3 that is
        // 500 + 250 x 9 = 2750, and the new level 4 gives capacity 20 + 16 = 36.
        g.gold = u.price;
        u.track == 0 ? w.potions().Potion_Upgrade1() : w.potions().Potion_Upgrade2();
        EXPECT_EQ(g.gold, 0) << u.track << " " << u.level;
        EXPECT_EQ(g.UpgradeLv[static_cast<size_t>(u.track)], u.level + 1);
        EXPECT_EQ(w.potions().potion_u1_value, u.capacity);
        EXPECT_EQ(w.potions().potion_u2_value, u.heal);
    }
    g.UpgradeLv[0] = w.potions().MaxUpgradeLv_Potion;  // the cap holds in the handler too
    // Gold is plentiful here, so the level cap is what has to stop the upgrade.
    g.gold = 10'000'000;
    w.potions().Potion_Upgrade1();
    EXPECT_EQ(g.UpgradeLv[0], w.potions().MaxUpgradeLv_Potion);
}

// A price button follows the money at once, whoever spent it and whether or not the button
// was pressed or shown since: no frame passes between the spend and the check.
TEST(ShopPrices, EveryPriceButtonFollowsTheWalletAtOnce) {
    // The cases below look up buttons on the weapon and artifact draw pages, so the scene gets
    // both page builders.
    ShopWorld w(true);
    GameData& g = w.record();
    g.gold = g.gem = g.s_key = 100'000;
    Wallet& wallet = w.engine->EnsureService<RecordService>()->wallet();
    wallet.Announce();  // the record was edited by hand
    struct Case {
        const char* what;
        Currency currency;
        int price;
        Widget* button;
    };
    const Case cases[] = {
        {"potion", Currency::kGold, PotionShop::kPotionPrice, w.potions().Sprite_Btn_P_Buy},
        {"gold offer", Currency::kGem, ShopScreen::kGoldOfferGems[0],
         w.engine->Service<ShopScreen>()->Sprite_GoldBuy[0]},
        {"gold draw", Currency::kGold, w.content->settings.Price_Gold,
         w.One("BUY_WEAPON_GOLD").GetComponent<Widget>()},
        {"gem draw", Currency::kGem, w.content->settings.Price_Gem,
         w.One("BUY_WEAPON_GEM").GetComponent<Widget>()},
        {"silver key draw", Currency::kSilverKey, 100,
         w.engine->Service<ArtifactDrawPage>()->Sprite_Btn_Sliver[0]},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.what;
        EXPECT_FLOAT_EQ(c.button->alpha, 1.0f) << c.what;
        const int32_t held = wallet.Held(c.currency);
        // Leaves the balance one below the price: for the silver key draw, 100,000 - 99,901 = 99
        // against a price of 100.
        ASSERT_TRUE(wallet.Spend(c.currency, held - c.price + 1));
        EXPECT_LT(c.button->alpha, 1.0f) << c.what;
        // Pays back the same sum, which must light the button again and gives the next case the
        // full balance to start from.
        wallet.Gain(c.currency, held - c.price + 1);
        EXPECT_FLOAT_EQ(c.button->alpha, 1.0f) << c.what;
    }
}

TEST(ScrollExchange, EveryRow) {
    ShopWorld w;
    GameData& g = w.record();
    auto& t = *w.engine->Find("Shop")->GetComponent<ScrollExchangePanel>();
    struct Case {
        // A pointer to the handler lets one table drive the single, ten and hundred variants; S is
        // the row passed to it.
        void (ScrollExchangePanel::*fn)(int);
        int S, normal, unique, want_normal, want_unique, want_legend, want_keys;
    };
    const Case cases[] = {
        {&ScrollExchangePanel::BUY_KEY, 1, 10, 0, 0, 0, 0, 25},
        {&ScrollExchangePanel::BUY_KEY_100, 1, 1000, 0, 0, 0, 0, 2500},
        {&ScrollExchangePanel::BUY_KEY_10, 1, 99, 0, 99, 0, 0, 0},     // short
        {&ScrollExchangePanel::BUY_KEY, 4, 100, 100, 100, 100, 0, 0},  // no such row
        {&ScrollExchangePanel::BUY_SCROLL_10, 4, 0, 250, 0, 0, 10, 0},
        {&ScrollExchangePanel::BUY_SCROLL, 4, 0, 24, 0, 24, 0, 0},
    };
    // Row 1 gives 25 keys for 10 normal scrolls, so the hundredfold purchase takes 1000 for 2500.
    // Row 4 turns 25 unique scrolls into one legend scroll: 250 make ten, and 24 are refused. A
    // refusal must leave both the cost and the goods as they were.
    for (const Case& c : cases) {
        g.Scroll_Normal = c.normal;
        g.Scroll_Unique = c.unique;
        g.Scroll_Legend = 0;
        g.s_key = 0;
        (t.*c.fn)(c.S);
        EXPECT_EQ(g.Scroll_Normal, c.want_normal);
        EXPECT_EQ(g.Scroll_Unique, c.want_unique);
        EXPECT_EQ(g.Scroll_Legend, c.want_legend);
        EXPECT_EQ(g.s_key, c.want_keys);
    }
    // Row 1 of the scroll exchange pays in magic scrolls, which the table has no column for: 100
    // normal scrolls make 10.
    g.Scroll_Magic = 0;
    g.Scroll_Normal = 100;
    t.BUY_SCROLL_10(1);
    EXPECT_EQ(g.Scroll_Magic, 10);
}

TEST(ShopOffers, GoldForGemsTicketsAndTheFreeGemWait) {
    ShopWorld w;
    GameData& g = w.record();
    ShopScreen& shop = *ShopScreen::instance;
    // One gem below the price of 20, so nothing may be paid out.
    g.gem = 19;
    g.gold = 0;
    shop.GetGold(0);
    EXPECT_EQ(g.gold, 0);
    g.gem = 20;
    shop.GetGold(0);
    EXPECT_EQ(g.gem, 0);
    EXPECT_EQ(g.gold, shop.BUYGOLD[0]);

    ItemShopPanel& items = *ItemShopPanel::instance;
    OfferClock& clock = *OfferClock::instance;
    g.gem = 1000;
    // Room for one more ticket. Two purchases in a row must charge once, 100 gems, and leave 900.
    g.Ticket_BossRaid = clock.Max_Ticket_BR - 1;
    items.BUY_TICKET_GEM();
    items.BUY_TICKET_GEM();  // at the cap: refused in the handler
    EXPECT_EQ(g.Ticket_BossRaid, clock.Max_Ticket_BR);
    EXPECT_EQ(g.gem, 900);

    clock.Stream_On[0] = true;
    const int gems = g.gem;
    shop.ViewViedeo_gem();
    shop.ViewViedeo_gem();  // locked now
    EXPECT_EQ(g.gem, gems + 20);
    w.Run(0.1);
    EXPECT_FALSE(w.Shown("ViewViedeo_gem"));
    clock.Stream_On[7] = false;
    clock.Stream_Time[7] = 3600.0f;
    // Slot 7 shares the label of slot 3 here, so the text read below is whatever SetTimers leaves
    // on that label.
    items.Label_Ads_Time[7] = items.Label_Ads_Time[3];
    items.SetTimers();
    EXPECT_EQ(items.Label_Ads_Time[7]->text(), "01:00:00");
}

TEST(ShopTabs, PreferencesPickThePagesAndTheItemShopHintWinsOnce) {
    ShopWorld w(true);
    // SHOP picks the tab group and SHOP_1 the page within it; entering the scene again applies
    // them.
    w.store->SetInt("SHOP", 1);
    w.store->SetInt("SHOP_1", 4);
    w.Enter("4_Shop");
    EXPECT_TRUE(w.Shown("Page_Artifact"));
    EXPECT_FALSE(w.Shown("Page_Potion"));
    GameObject& o = w.engine->CreateObject("Go");
    auto& b = o.AddComponent<ItemShopLinkButton>();
    b.target_tab = ItemShopLinkButton::ShopTab::kPotions;
    // The link button leaves a hint that outranks the stored page 4 for one visit.
    b.OnClick();
    w.Run(0.1);
    EXPECT_TRUE(w.Shown("Page_Potion"));
    w.Enter("4_Shop");
    EXPECT_TRUE(w.Shown("Page_Artifact"));  // the hint was used up
    w.store->SetInt("SHOP_1", 3);
    w.Enter("4_Shop");
    EXPECT_TRUE(w.Shown("Page_Tb"));
    // A page number without a page opens the group's first page.
    w.store->SetInt("SHOP_1", 5);
    w.Enter("4_Shop");
    EXPECT_TRUE(w.Shown("Page_Potion"));
    // Decimals are shown when there are some, and a whole number goes without them.
    EXPECT_EQ(DrawOddsLabels::PercentText(60.39f), "60.39%");
    EXPECT_EQ(DrawOddsLabels::PercentText(3.0f), "3%");
}

}  // namespace
}  // namespace dawnforge
