// Every price button of the equipment screens shows what can be paid now, also right after
// a payment made elsewhere (another tab, a reward), without waiting for a redraw of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/artifact_screen/artifact_scene.h"
#include "equipment/artifact_screen/artifact_screen.h"
#include "equipment/book/book_scene.h"
#include "persistence/wallet.h"
#include "weapon_test_world.h"

namespace dawnforge {
namespace {

using test::WeaponWorld;

struct World : WeaponWorld {
    World() {
        engine->RegisterScene("12_Artifact", BuildArtifactScene);
        engine->RegisterScene("13_Book", BuildBookScene);
        record().gold = record().s_key = 1'000'000;
        artifact_bag::SetWorn(record(), 0, {17, 0, false});
        Enter("3_Lobby");
    }
    Wallet& wallet() { return data().wallet(); }
};

TEST(EquipmentPriceButtons, FollowEveryPaymentAtOnce) {
    World w;
    struct Case {
        const char* scene;
        const char* what;
        Currency currency;
        std::function<int()> price;
        std::function<GameObject*()> button;
    };
    const Case cases[] = {
        {"5_Weapon", "weapon upgrade", Currency::kGold, [&] { return w.ws().Price_Upgrade; },
         [&] { return w.ws().BTN_UPGRADE; }},
        {"5_Weapon", "armour upgrade", Currency::kGold, [&] { return w.ws().Upgrade_Price; },
         [&] { return w.ws().BTN_AMMO_UPGRADE; }},
        {"12_Artifact", "artifact upgrade", Currency::kSilverKey,
         [&] { return ArtifactScreen::intance->Price_Upgrade; },
         [&] { return ArtifactScreen::intance->BTN_UPGRADE; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Enter(c.scene);
        if (std::string(c.what) == "armour upgrade") w.ws().SelectArmorPiece(0);
        GameObject* button = c.button();
        ASSERT_NE(button, nullptr);
        const int price = c.price();
        ASSERT_GT(price, 0);
        auto alpha = [&] { return button->GetComponent<Widget>()->alpha; };
        EXPECT_FLOAT_EQ(alpha(), 1.0f);
        // Spent elsewhere down to one short of the price: dimmed at once, no frame between.
        const int32_t spare = w.wallet().Held(c.currency) - price + 1;
        ASSERT_TRUE(w.wallet().Spend(c.currency, spare));
        EXPECT_LT(alpha(), 1.0f);
        w.wallet().Gain(c.currency, spare);
        EXPECT_FLOAT_EQ(alpha(), 1.0f);
    }
}

}  // namespace
}  // namespace dawnforge
