/*
 * Exercises coins, potions, scrolls, breakable pots and the pet on a floor in the battle fixture's
 * engine. Objects are made from the fixture's templates, then set off by letting time pass, by
 * moving a collider onto them, or by sending them a message. Results are read from the fixture's
 * counters and effect log, from the fake hero, and by counting the named objects left in the
 * engine.
 */
#include <gtest/gtest.h>

#include "battle/pickups/breakable_pot.h"
#include "battle/pickups/coin_pickup.h"
#include "battle_fixture.h"

namespace dawnforge::battle_test {
namespace {

struct PickupTest : BattleFixture {
    PickupTest() { Floor(-1.5f, 4.0f); }
    // The tests use 0 for gold, 2 for gem and 3 for purple; the object at the index must carry a
    // CoinPickup, as the result is dereferenced.
    CoinPickup& Coin(int index, Vec3 at) {
        return *engine.Instantiate(items->ItemOb[static_cast<size_t>(index)], at)
                    .GetComponent<CoinPickup>();
    }
    GameObject& ShippedPot(const std::string& name, Vec3 at) {
        return engine.Instantiate(templates.Pot(name), at);
    }
    // Find gives one object at a time, so each one is renamed to let the next call move on;
    // otherwise the loop would never end. The names are put back afterwards, so counting can be
    // repeated.
    int Count(const std::string& name) {
        int n = 0;
        std::vector<GameObject*> seen;
        while (GameObject* o = engine.Find(name)) {
            seen.push_back(o);
            o->SetName("~");
            ++n;
        }
        for (GameObject* o : seen) o->SetName(name);
        return n;
    }
};

TEST_F(PickupTest, CoinsFallThenFlyToTheBoxAndCount) {
    Box({0.5f, 0.8f, 0.0f});
    CoinPickup& gold = Coin(0, {0.0f, 0.0f, 0.0f});
    gold.SetCoinValue(7);
    // The coin is worth twice the value set: 7 becomes 14.
    EXPECT_EQ(gold.GoldNum, 14);
    Coin(2, {0.2f, 0.0f, 0.0f});
    CoinPickup& purple = Coin(3, {0.4f, 0.0f, 0.0f});
    // Saved now because the coin will be gone when the counters are checked.
    const int purple_value = purple.GoldNum;
    // The ref turns false once the coin is destroyed, while the plain reference must not be
    // touched after that.
    ObjectRef ref = gold.object().ref();
    // Just short of the three-second mark: the coin has landed but is still solid and not yet
    // drawn in.
    Seconds(2.9);
    EXPECT_FALSE(gold.magnet);
    EXPECT_LT(gold.transform().position().y, -0.4f);  // resting on the floor
    EXPECT_FALSE(gold.Collider_2D->isTrigger());
    Seconds(1.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(counters.GETGOLD, 14);
    EXPECT_EQ(counters.GETGEM, world.content->pickups.ItemOb[2].GoldNum);
    EXPECT_EQ(counters.GETPUPPLE, purple_value);
    EXPECT_EQ(effects.Count("coin_sound"), 3);
}

TEST_F(PickupTest, TappedCoinFliesAtOnceButTurnsTriggerOnlyAtThreeSeconds) {
    engine.Build([&] { engine.CreateObject("GoldFormPos").transform().SetPosition({2, 0.8f, 0}); });
    CoinPickup& gold = Coin(0, {0.0f, 0.0f, 0.0f});
    Frames(2);
    // Sent by message, as a tap would be; the body must turn kinematic at once.
    gold.object().SendMessage("MagActive");
    EXPECT_TRUE(gold.magnet);
    EXPECT_TRUE(gold.object().GetComponent<Rigidbody2D>()->isKinematic());
    Frames(20);
    EXPECT_GT(gold.transform().position().x, 0.3f);
    // Only 22 frames have passed, so flying does not imply a trigger collider.
    EXPECT_FALSE(gold.Collider_2D->isTrigger());
}

TEST_F(PickupTest, HeroSensorAttractsCoinsAndGems) {
    GameObject* sensor = nullptr;
    engine.Build([&] {
        sensor = &engine.CreateObject("Player_Item");
        auto& body = sensor->AddComponent<Rigidbody2D>();
        // Kinematic and a trigger, so the sensor neither falls nor pushes the coins away.
        body.SetKinematic(true);
        auto& c = sensor->AddComponent<CircleCollider2D>();
        c.SetRadius(0.3f);
        c.SetTrigger(true);
        sensor->AddComponent<HeroPickupSensor>();
    });
    sensor->transform().SetPosition({5.0f, 0.0f, 0.0f});
    CoinPickup& gold = Coin(0, {0.0f, -0.4f, 0.0f});
    CoinPickup& gem = Coin(2, {0.1f, -0.4f, 0.0f});
    Frames(5);
    EXPECT_FALSE(gold.magnet);
    sensor->transform().SetPosition({0.0f, -0.4f, 0.0f});
    Frames(2);
    EXPECT_TRUE(gold.magnet);
    EXPECT_TRUE(gem.magnet);
}

TEST_F(PickupTest, PotionsAndScrollsAreTakenOnTouch) {
    FakeHero& hero = Hero({5.0f, -0.4f, 0.0f});
    GameObject& potion = engine.Instantiate(items->ItemOb[1], {0.0f, -0.4f, 0.0f});
    GameObject& scroll = engine.Instantiate(items->ScrollOb[2], {0.1f, -0.4f, 0.0f});
    ObjectRef p = potion.ref(), s = scroll.ref();
    Frames(30);
    EXPECT_EQ(hero.potions, 0);
    // Midway between the two pickups, so one move touches both.
    hero.transform().SetPosition({0.05f, -0.4f, 0.0f});
    Frames(3);
    EXPECT_EQ(hero.potions, 1);
    ASSERT_EQ(hero.scrolls.size(), 1u);
    EXPECT_EQ(hero.scrolls[0], 2);
    EXPECT_EQ(effects.Count("sound"), 2);
    EXPECT_FALSE(p);
    EXPECT_FALSE(s);
}

TEST_F(PickupTest, PotsBreakIntoTheirDamagedPotThenForGood) {
    const PotTemplate& full = world.content->pickups.pots.at("clay_pot");
    const PotTemplate& cracked = world.content->pickups.pots.at(full.NextPot);
    ASSERT_FALSE(full.DestoryThis);
    ASSERT_TRUE(cracked.DestoryThis);
    GameObject& pot = ShippedPot("clay_pot", {1.0f, -0.44f, 0.0f});
    // No gem or scroll chance, so the drops do not depend on luck.
    pot.GetComponent<BreakablePot>()->GemPersent = 0;
    pot.GetComponent<BreakablePot>()->ScrollPersent = 0;
    pot.SendMessage("Break_Pot");
    pot.SendMessage("Break_Pot");  // a second tap in the same frame
    Frames(1);
    // GetGold is the number of coins dropped, and the second message must not double it.
    EXPECT_EQ(Count("Gold"), full.GetGold);
    EXPECT_EQ(effects.Count("fx_etc"), 1);
    ASSERT_EQ(Count("Pot"), 1);
    GameObject* next = engine.Find("Pot");
    EXPECT_EQ(next->GetComponent<BreakablePot>()->GetGold, cracked.GetGold);
    next->SendMessage("Break_Pot");
    Frames(1);
    EXPECT_EQ(Count("Pot"), 0);
    // Coins from the first pot still lie there, as two frames are too few for them to be
    // collected.
    EXPECT_EQ(Count("Gold"), full.GetGold + cracked.GetGold);
}

TEST_F(PickupTest, PotAlwaysDropsGemAndScrollAtHundredPercent) {
    GameObject& pot = ShippedPot("clay_pot", {1.0f, -0.44f, 0.0f});
    auto* p = pot.GetComponent<BreakablePot>();
    p->GemPersent = 100;
    p->ScrollPersent = 100;
    p->Grade = 3;
    p->GetGold = 0;
    pot.SendMessage("Break_Pot");
    // Counted without a step in between: the drops must exist as soon as the message returns.
    EXPECT_EQ(Count("Gem"), 1);
    ASSERT_EQ(Count("Scroll"), 1);
    // The scroll takes its rarity from the pot's Grade.
    EXPECT_EQ(engine.Find("Scroll")->GetComponent<ScrollPickup>()->Scroll_Rare, 3);
}

TEST_F(PickupTest, PetBreaksPotsTheHeroDoesNot) {
    ShippedPot("clay_pot", {1.0f, -0.44f, 0.0f});
    GameObject* pet = nullptr;
    engine.Build([&] {
        pet = &engine.CreateObject("Pet");
        pet->transform().SetPosition({3.0f, -0.44f, 0.0f});
        pet->AddComponent<Rigidbody2D>().SetKinematic(true);
        auto& c = pet->AddComponent<CircleCollider2D>();
        c.SetRadius(0.1f);
        c.SetTrigger(true);
        pet->AddComponent<PetPotBreaker>();
    });
    // The hero stands on the pot while the pet is two units away, so a break now could only come
    // from him.
    Hero({1.0f, -0.4f, 0.0f});
    Frames(3);
    EXPECT_EQ(effects.Count("fx_etc"), 0);
    pet->transform().SetPosition({1.0f, -0.44f, 0.0f});
    Frames(3);
    // The cracked pot appears inside the pet's reach and goes too.
    EXPECT_EQ(effects.Count("fx_etc"), 2);
    EXPECT_EQ(Count("Pot"), 0);
}

TEST_F(PickupTest, OnlyTheEquippedPetIsShown) {
    EquippedPetFigure* set = nullptr;
    std::vector<GameObject*> pets;
    engine.Build([&] {
        GameObject& holder = engine.CreateObject("Pets");
        set = &holder.AddComponent<EquippedPetFigure>();
        for (int i = 0; i < 4; ++i) {
            pets.push_back(&holder.CreateChild("pet"));
            set->ob_pet.push_back(pets.back()->ref());
        }
        // An index into ob_pet counted from zero, so the third pet is the one left active.
        set->Selected_Pet = 2;
    });
    Frames(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pets[static_cast<size_t>(i)]->activeSelf(), i == 2);
}

}  // namespace
}  // namespace dawnforge::battle_test
