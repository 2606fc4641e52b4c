/*
 * Steps a real Engine frame by frame and checks what Physics2D does to the objects in it: falling,
 * forces, contact reports, collision filters, screen taps and scene changes. The fixture builds
 * small boxes, either with a rigid body (Body) or without one (Still), and gives each a Toucher
 * that records the tags it meets. A test typically places objects, runs a number of frames, then
 * compares positions or the recorded tags. Contacts are reported while frames run, so a change to
 * a collider shows in those lists only after stepping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace dawnforge {
namespace {

// The step passed to the engine in every test; 60 frames make one simulated second.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kTile = 0.24f;

// Records the tags it touches; optional reactions show what a handler may safely do.
class Toucher : public Component {
  public:
    // In order of arrival and with repeats kept, so a test can tell one contact from two.
    std::vector<std::string> touched;
    bool destroy_other = false;
    bool switch_off_collider = false;
    // Called for solid contacts as well as for triggers; the floor test relies on that with a coin
    // that is no trigger.
    void OnTriggerEnter2D(GameObject& other) override {
        // Recorded before the reactions below, so the tag is already copied when the other object
        // gets destroyed.
        touched.push_back(other.tag());
        if (destroy_other) engine().Destroy(other);
        if (switch_off_collider) object().GetComponent<Collider2D>()->SetEnabled(false);
    }
};

// GoogleTest makes a new fixture for each test, so no test sees the bodies, gravity or scenes of
// another.
struct PhysicsTest : ::testing::Test {
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // A strip of floor tiles with their tops at y = 0.
    void Floor(int tiles) {
        for (int i = 0; i < tiles; ++i) {
            GameObject& t = engine.CreateObject("tile");
            t.SetTag("Floor");
            // Centres lie one tile width apart, and half a tile below zero puts the tops at y = 0.
            // Three tiles reach from x = -0.12 to 0.60. With no Rigidbody2D the tiles never move.
            t.transform().SetPosition({i * kTile, -kTile / 2, 0.0f});
            t.AddComponent<BoxCollider2D>().SetSize({kTile, kTile});
        }
    }
    // Makes an object with a rigid body and a box 0.1 units wide, so two such boxes overlap when
    // their centres are less than 0.1 apart on both axes.
    GameObject& Body(const char* tag, Vec3 at, RigidbodyType2D type, bool trigger) {
        GameObject* o = nullptr;
        engine.Build([&] {
            o = &engine.CreateObject(tag);
            o->SetTag(tag);
            o->transform().SetPosition(at);
            auto& rb = o->AddComponent<Rigidbody2D>();
            rb.SetBodyType(type);
            // Kept upright, a box lying on the floor has its centre at 0.05; a tipped one would
            // rest at another height.
            rb.SetFixedRotation(true);
            auto& box = o->AddComponent<BoxCollider2D>();
            box.SetSize({0.1f, 0.1f});
            box.SetTrigger(trigger);
            o->AddComponent<Toucher>();
        });
        return *o;
    }
    // The counterpart of Body without a Rigidbody2D: same box and same Toucher, but gravity and
    // forces do not move it.
    GameObject& Still(const char* tag, Vec3 at, bool trigger) {
        GameObject& o = engine.CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize({0.1f, 0.1f});
        box.SetTrigger(trigger);
        o.AddComponent<Toucher>();
        return o;
    }
    // Returns the live list, so a test can also clear it between phases. The object must have a
    // Toucher.
    static std::vector<std::string>& Touched(GameObject& o) {
        return o.GetComponent<Toucher>()->touched;
    }
    Engine engine;
};

TEST_F(PhysicsTest, BodiesFallRestOnTheFloorAndReportTheTouch) {
    Floor(3);
    // Above the middle tile. The fall of 0.45 units takes about 0.3 s, so the 120 frames leave
    // ample time to settle.
    GameObject& coin = Body("Gold", {kTile, 0.5f, 0.0f}, RigidbodyType2D::Dynamic, false);
    Frames(120);
    EXPECT_NEAR(coin.transform().position().y, 0.05f, 0.02f);  // half its height above y = 0
    EXPECT_FALSE(Touched(coin).empty());
    EXPECT_EQ(Touched(coin).front(), "Floor");
}

TEST_F(PhysicsTest, FallingFollowsTheTimeScaleAndKinematicBodiesStayPut) {
    struct Case {
        float scale;
        float min_drop, max_drop;
    };
    // Half a second of free fall at g = 9.81 drops about 1.2 units.
    for (const Case& c :
         {Case{0.0f, 0.0f, 0.0f}, Case{1.0f, 1.1f, 1.35f}, Case{2.0f, 4.5f, 5.2f}}) {
        // A new engine for each case keeps time scale and bodies apart. Doubling the scale makes
        // the 30 frames a full second of fall, about 4.9 units, four times the drop at scale 1; a
        // scale of 0 must not move the body at all.
        Engine e;
        GameObject& o = e.CreateObject("o");
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>().SetRadius(0.05f);
        e.SetTimeScale(c.scale);
        for (int i = 0; i < 30; ++i) e.Step(kFrame);
        const float drop = -o.transform().position().y;
        EXPECT_GE(drop, c.min_drop) << "scale " << c.scale;
        EXPECT_LE(drop, c.max_drop) << "scale " << c.scale;
    }

    GameObject& coin = Body("Gold", {0.0f, 1.0f, 0.0f}, RigidbodyType2D::Dynamic, false);
    // Lets the coin pick up speed first, so the next check shows that turning kinematic also stops
    // a fall in progress.
    Frames(10);
    auto* rb = coin.GetComponent<Rigidbody2D>();
    rb->SetKinematic(true);
    const Vec3 held = coin.transform().position();
    Frames(30);
    EXPECT_EQ(coin.transform().position(), held);
    // The game moves a kinematic body by its transform; physics follows.
    coin.transform().SetPosition({2.0f, 2.0f, 0.0f});
    Frames(1);
    // Read from the physics body and not from the transform, to show that the new position got
    // through to it within one step.
    EXPECT_FLOAT_EQ(rb->body()->GetPosition().x, 2.0f);
    rb->SetKinematic(false);
    Frames(10);
    EXPECT_LT(coin.transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, ForcesPushDynamicBodies) {
    // Without gravity, any velocity comes from the forces alone.
    Physics2D::Of(engine).SetGravity({0.0f, 0.0f});
    GameObject& hero = Body("Player", {}, RigidbodyType2D::Dynamic, false);
    auto* rb = hero.GetComponent<Rigidbody2D>();
    rb->AddForce({-30.0f, 30.0f});  // the knock-back of a hit: one step's push
    Frames(1);
    EXPECT_LT(hero.transform().position().x, 0.0f);
    // A force acts for one step: 30 * 1/60 s on a mass of 1 gives 0.5 units per second.
    EXPECT_NEAR(rb->velocity().x, -30.0f / 60.0f, 1e-3);
    EXPECT_NEAR(rb->velocity().y, 30.0f / 60.0f, 1e-3);
    // An impulse changes the velocity at once, without the 1/60 factor: -0.5 + 1 = 0.5.
    rb->AddForce({1.0f, 0.0f}, ForceMode2D::Impulse);
    Frames(1);
    EXPECT_NEAR(rb->velocity().x, -0.5f + 1.0f, 1e-3);
}

TEST_F(PhysicsTest, TriggersReportEachBeginOnceWithTheOthersTag) {
    Physics2D::Of(engine).SetGravity({0.0f, 0.0f});
    GameObject& hero = Body("Player", {0.0f, 0.0f, 0.0f}, RigidbodyType2D::Dynamic, true);
    GameObject& flag = Still("Flag", {0.5f, 0.0f, 0.0f}, false);
    hero.GetComponent<Rigidbody2D>()->SetVelocity({1.0f, 0.0f});
    // One unit of travel at speed 1. The boxes overlap from about x = 0.4 to 0.6, many frames in a
    // row, yet each side may record only one touch.
    Frames(60);  // walks through the flag
    EXPECT_EQ(Touched(hero), (std::vector<std::string>{"Flag"}));
    EXPECT_EQ(Touched(flag), (std::vector<std::string>{"Player"}));

    // Switching the sensor off and on while still overlapping begins the contact again.
    hero.GetComponent<Rigidbody2D>()->SetVelocity({});
    hero.transform().SetPosition({0.5f, 0.0f, 0.0f});
    Frames(1);
    // Going back onto the flag may itself have been reported; clearing leaves only what the
    // switching causes.
    Touched(hero).clear();
    hero.GetComponent<Collider2D>()->SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(Touched(hero).empty());
    hero.GetComponent<Collider2D>()->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Touched(hero), (std::vector<std::string>{"Flag"}));
}

TEST_F(PhysicsTest, StillShapesFollowEveryWayTheirObjectIsMoved) {
    // A still trigger under a holder: moving, turning or scaling the holder, or moving the
    // trigger to another holder, carries its shape to the resting hero.
    Physics2D::Of(engine).SetGravity({0.0f, 0.0f});
    // All cases meet here at x = -3. The item starts three units to the other side of the holder,
    // so shifting the holder by -6, mirroring it or turning it by 180 degrees each lands the item
    // on the hero.
    GameObject& hero = Body("Player", {-3.0f, 0.0f, 0.0f}, RigidbodyType2D::Dynamic, false);
    GameObject& holder = engine.CreateObject("holder");
    GameObject& other = engine.CreateObject("other");
    other.transform().SetPosition({5.0f, 0.0f, 0.0f});
    GameObject& item = Still("Item", {3.0f, 0.0f, 0.0f}, true);
    item.transform().SetParent(&holder);
    Frames(3);
    // Nothing may touch before the first move, or the cases below would prove nothing.
    ASSERT_TRUE(Touched(hero).empty());
    struct Case {
        const char* what;
        std::function<void()> move_in, move_out;
    };
    const Case cases[] = {
        {"holder moved",
         [&] {
             holder.transform().SetLocalPosition({-6.0f, 0.0f, 0.0f});
         },
         [&] { holder.transform().SetLocalPosition({}); }},
        {"holder scaled",
         [&] {
             holder.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
         },
         [&] {
             holder.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
         }},
        {"holder turned", [&] { holder.transform().SetRotation(180.0f); },
         [&] { holder.transform().SetRotation(0.0f); }},
        {"moved to another holder",
         [&] {
             // Passing false keeps the local offset of 3, so with the new holder at -6 the item
             // ends up at -3. This case has to come last: the item is never given back to the
             // first holder, which the other cases move.
             item.transform().SetParent(&other, false);
             other.transform().SetLocalPosition({-6.0f, 0.0f, 0.0f});
         },
         [&] {
             other.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
         }},
    };
    for (const Case& c : cases) {
        Touched(hero).clear();
        c.move_in();
        Frames(2);
        EXPECT_EQ(Touched(hero), (std::vector<std::string>{"Item"})) << c.what;
        c.move_out();
        // The contact has to end here; an overlap that simply went on would give the next case no
        // new touch to record.
        Frames(2);
    }
}

TEST_F(PhysicsTest, ALiveColliderTurnedTriggerStartsAndStopsSearching) {
    // A kinematic body never touches a still solid; once the still one is a trigger they meet.
    GameObject& hero = Body("Player", {1.0f, 1.0f, 0.0f}, RigidbodyType2D::Kinematic, false);
    // Placed exactly on the hero, and neither ever moves, so any contact below comes from the
    // change of trigger state alone.
    GameObject& item = Still("Item", {1.0f, 1.0f, 0.0f}, false);
    Frames(2);
    EXPECT_TRUE(Touched(hero).empty());
    auto* box = item.GetComponent<Collider2D>();
    box->SetTrigger(true);
    Frames(2);
    EXPECT_EQ(Touched(hero), (std::vector<std::string>{"Item"}));
    box->SetTrigger(false);
    Frames(2);
    box->SetTrigger(true);  // the overlap ended while it was solid, so it begins again
    Frames(2);
    // The list was not cleared, so the second entry is the new contact.
    EXPECT_EQ(Touched(hero), (std::vector<std::string>{"Item", "Item"}));
}

TEST_F(PhysicsTest, KinematicTriggerMeetsStillColliderButStillPairsNever) {
    // A flying coin (kinematic trigger) reaching the collection box (no rigid body).
    GameObject& coin = Body("Gold", {0.0f, 1.0f, 0.0f}, RigidbodyType2D::Kinematic, true);
    GameObject& box = Still("Itembox", {1.0f, 1.0f, 0.0f}, true);
    // Two still colliders overlapping each other never make a contact.
    GameObject& pot = Still("Pot", {3.0f, 0.0f, 0.0f}, true);
    Still("Floor", {3.0f, 0.0f, 0.0f}, false);
    for (int i = 0; i < 30; ++i) {
        // Each frame covers a fifth of the remaining way, leaving 0.8^n of it after n frames. That
        // drops below the 0.1 needed for an overlap at about frame 11, so the coin then stays in
        // the box for the rest of the 30 frames and must still report it once.
        coin.transform().SetPosition(Lerp(coin.transform().position(), {1.0f, 1.0f, 0.0f}, 0.2f));
        Frames(1);
    }
    EXPECT_EQ(Touched(coin), (std::vector<std::string>{"Itembox"}));
    EXPECT_EQ(Touched(box), (std::vector<std::string>{"Gold"}));
    // Checked before the enemy's sensor is brought to the same spot, since that one does touch the
    // pot.
    EXPECT_TRUE(Touched(pot).empty());

    // A sensor on a child of a rigid body moves with it and pairs with still colliders.
    GameObject& enemy = Body("Enemy", {5.0f, 0.0f, 0.0f}, RigidbodyType2D::Kinematic, false);
    GameObject& sensor = enemy.CreateChild("AttackTrigger");
    sensor.AddComponent<BoxCollider2D>().SetTrigger(true);
    auto& sensed = sensor.AddComponent<Toucher>();
    Frames(1);
    // Only the parent is moved; the sensor has to come along to reach the two still colliders at x
    // = 3.
    enemy.transform().SetPosition({3.0f, 0.0f, 0.0f});
    Frames(1);
    // The comparison includes the order, which here is the order in which the two were created.
    EXPECT_EQ(sensed.touched, (std::vector<std::string>{"Pot", "Floor"}));
}

TEST_F(PhysicsTest, SolidChildShapeDoesNotCollideWithItsOwnBody) {
    // With gravity off, only a push between the two shapes could move the hero.
    Physics2D::Of(engine).SetGravity({0.0f, 0.0f});
    GameObject& hero = Body("Player", {}, RigidbodyType2D::Dynamic, false);
    GameObject& pet = hero.CreateChild("pet");
    pet.AddComponent<BoxCollider2D>().SetSize({0.1f, 0.1f});
    auto& pet_touches = pet.AddComponent<Toucher>();
    Frames(30);
    EXPECT_TRUE(pet_touches.touched.empty());
    EXPECT_TRUE(Touched(hero).empty());
    EXPECT_EQ(hero.transform().position(), Vec3{});  // not pushed by its own child
}

TEST_F(PhysicsTest, HandlersMayDestroyAndSwitchOffDuringDelivery) {
    Physics2D::Of(engine).SetGravity({0.0f, 0.0f});
    // A swing that switches its collider off after the first hit hits one enemy only,
    // even when two enemies enter in the same step.
    GameObject& swing = Body("Bimob", {0.0f, 0.0f, 0.0f}, RigidbodyType2D::Kinematic, true);
    swing.GetComponent<Toucher>()->switch_off_collider = true;
    Body("Enemy", {0.02f, 0.0f, 0.0f}, RigidbodyType2D::Dynamic, false);
    Body("Enemy", {-0.02f, 0.0f, 0.0f}, RigidbodyType2D::Dynamic, false);
    // A pickup that removes what it touched.
    GameObject& potion = Body("Potion", {2.0f, 0.0f, 0.0f}, RigidbodyType2D::Dynamic, true);
    potion.GetComponent<Toucher>()->destroy_other = true;
    GameObject& hero = Body("Player", {2.0f, 0.0f, 0.0f}, RigidbodyType2D::Dynamic, false);
    // Asked after the hero is gone: the plain reference must not be used then, while this handle
    // turns false.
    const ObjectRef hero_ref = hero.ref();
    Frames(2);
    EXPECT_EQ(Touched(swing), (std::vector<std::string>{"Enemy"}));
    EXPECT_EQ(Touched(potion), (std::vector<std::string>{"Player"}));
    EXPECT_FALSE(hero_ref);
    // Further steps show that the world still runs after an object was removed during delivery.
    Frames(5);
}

TEST_F(PhysicsTest, CollisionFiltersKeepPairsApartBothWays) {
    constexpr uint16_t kPickup = 0x0002;
    // Every category except kPickup, so two pickups with this mask refuse each other.
    constexpr uint16_t kNotPickups = Collider2D::kAllCategories & ~kPickup;
    constexpr uint16_t kSensor = 0x0008;
    struct Case {
        const char* name;
        uint16_t lower_category, lower_mask;  // the coin lying on the floor
        uint16_t upper_category, upper_mask;  // the coin falling onto it
        bool meet;
    };
    // A pair meets only if each mask contains the other's category; one refusal is enough to keep
    // them apart. In the second case both coins are kPickup and neither mask has that bit. In the
    // third the lower coin accepts everything, but the upper mask holds only the default category
    // and not kPickup.
    const Case cases[] = {
        {"defaults", Collider2D::kDefaultCategory, Collider2D::kAllCategories,
         Collider2D::kDefaultCategory, Collider2D::kAllCategories, true},
        {"both pickups", kPickup, kNotPickups, kPickup, kNotPickups, false},
        {"only the upper one refuses", kPickup, Collider2D::kAllCategories,
         Collider2D::kDefaultCategory, Collider2D::kDefaultCategory, false},
        {"only the lower one refuses", kPickup, Collider2D::kDefaultCategory, 0x0004,
         Collider2D::kAllCategories, false},
        {"pickup on a default body", Collider2D::kDefaultCategory, Collider2D::kAllCategories,
         kPickup, kNotPickups, true},
    };
    for (const Case& c : cases) {
        Engine e;
        for (int i = 0; i < 3; ++i) {
            GameObject& t = e.CreateObject("tile");
            t.SetTag("Floor");
            t.transform().SetPosition({i * kTile, -kTile / 2, 0.0f});
            t.AddComponent<BoxCollider2D>().SetSize({kTile, kTile});
        }
        // Relies on the default body type, which falls. The coins belong to this case's engine and
        // not to the fixture's, so Body cannot be used.
        auto coin = [&](const char* tag, float y, uint16_t category, uint16_t mask) -> GameObject& {
            GameObject& o = e.CreateObject(tag);
            o.SetTag(tag);
            o.transform().SetPosition({kTile, y, 0.0f});
            o.AddComponent<Rigidbody2D>().SetFixedRotation(true);
            auto& box = o.AddComponent<BoxCollider2D>();
            box.SetSize({0.1f, 0.1f});
            box.SetCollisionFilter(category, mask);
            o.AddComponent<Toucher>();
            return o;
        };
        GameObject& lower = coin("Lower", 0.05f, c.lower_category, c.lower_mask);
        // Starts 0.35 above the lower coin in the same column, so it either lands on it or passes
        // through.
        GameObject& upper = coin("Upper", 0.4f, c.upper_category, c.upper_mask);
        // A sensor over the pile sees each coin that lets it, whatever they think of each
        // other.
        GameObject& sensor = e.CreateObject("Player_Item");
        sensor.transform().SetPosition({kTile, 0.1f, 0.0f});
        auto& ring = sensor.AddComponent<CircleCollider2D>();
        // Reaches from y = -0.2 to 0.4, so both coins are inside from the start and stay inside
        // while the upper one falls. Each can begin contact only once.
        ring.SetRadius(0.3f);
        ring.SetTrigger(true);
        // The ring itself accepts every category, which leaves the decision to each coin's own
        // mask.
        ring.SetCollisionFilter(kSensor, Collider2D::kAllCategories);
        auto& sensed = sensor.AddComponent<Toucher>();
        for (int i = 0; i < 120; ++i) e.Step(kFrame);

        const float top = upper.transform().position().y;
        const auto& upper_touched = Touched(upper);
        // Searched and not compared as a whole, because a coin that falls through also records the
        // floor.
        const bool touched_lower =
            std::find(upper_touched.begin(), upper_touched.end(), "Lower") != upper_touched.end();
        EXPECT_EQ(touched_lower, c.meet) << c.name;
        // On top of the lower coin, or through it down to the floor.
        if (c.meet) {
            // Resting on the lower coin puts the centre at 0.05 + 0.1 = 0.15; the limit leaves a
            // little room for contact slack.
            EXPECT_GT(top, 0.14f) << c.name;
        } else {
            EXPECT_NEAR(top, 0.05f, 0.02f) << c.name;
        }
        EXPECT_NEAR(lower.transform().position().y, 0.05f, 0.02f) << c.name;
        // Repeats the filter rule for the coin's side: its mask must contain the 0x0008 bit of the
        // sensor.
        const bool lower_meets_sensor = (c.lower_mask & kSensor) != 0;
        const bool upper_meets_sensor = (c.upper_mask & kSensor) != 0;
        EXPECT_EQ(std::count(sensed.touched.begin(), sensed.touched.end(), "Lower"),
                  lower_meets_sensor ? 1 : 0)
            << c.name;
        EXPECT_EQ(std::count(sensed.touched.begin(), sensed.touched.end(), "Upper"),
                  upper_meets_sensor ? 1 : 0)
            << c.name;
    }
}

TEST_F(PhysicsTest, CollisionFilterChangedLiveDropsAndRemakesContacts) {
    Floor(3);
    constexpr uint16_t kGhost = 0x0004;
    GameObject& coin = Body("Gold", {kTile, 0.05f, 0.0f}, RigidbodyType2D::Dynamic, false);
    // Lets the coin come to rest first, so the filter change has an existing floor contact to
    // drop.
    Frames(30);
    ASSERT_NEAR(coin.transform().position().y, 0.05f, 0.02f);
    auto* box = coin.GetComponent<Collider2D>();
    // Meeting nothing, it falls through the floor...
    box->SetCollisionFilter(kGhost, 0);
    EXPECT_EQ(box->collisionCategory(), kGhost);
    EXPECT_EQ(box->collisionMask(), 0);
    // A third of a second of free fall is about 0.5 units, far past the limit of -0.1.
    Frames(20);
    EXPECT_LT(coin.transform().position().y, -0.1f);
    // ...and the filter also holds for a collider put back into the world.
    box->SetEnabled(false);
    box->SetEnabled(true);
    Frames(20);
    EXPECT_LT(coin.transform().position().y, -0.5f);
    // Back to the defaults, a body dropped onto the floor rests there again.
    box->SetCollisionFilter(Collider2D::kDefaultCategory, Collider2D::kAllCategories);
    coin.transform().SetPosition({kTile, 0.3f, 0.0f});
    // The long fall has built up speed; without this reset the coin would be thrown at the floor
    // instead of dropped.
    coin.GetComponent<Rigidbody2D>()->SetVelocity({});
    Frames(60);
    EXPECT_NEAR(coin.transform().position().y, 0.05f, 0.02f);
}

TEST_F(PhysicsTest, TapsFindTheNearestColliderUnderTheScreenPoint) {
    Physics2D::Of(engine).SetGravity({0.0f, 0.0f});
    auto& cam = engine.CreateObject("Cam_Lobby").AddComponent<Camera>();
    cam.orthographicSize = 1.6f;
    cam.transform().SetPosition({1.0f, 0.0f, -10.0f});
    Still("Pot", {1.0f, 0.0f, 0.0f}, false);
    // Same x and y as the pot but one unit closer: 9 units from the camera at z = -10, against 10
    // for the pot.
    GameObject& coin = Body("Gold", {1.0f, 0.0f, -1.0f}, RigidbodyType2D::Kinematic, true);
    Frames(1);
    const Physics2D& physics = Physics2D::Of(engine);
    // The centre of the canvas is the camera's position; the coin is nearer the camera.
    RaycastHit2D hit = physics.RaycastFromScreen(cam, {360.0f, 640.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object->tag(), "Gold");
    coin.GetComponent<Collider2D>()->SetEnabled(false);
    // No frame runs in between, so the query must respect the switched-off collider immediately.
    hit = physics.RaycastFromScreen(cam, {360.0f, 640.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object->tag(), "Pot");
    // Close to a corner of the canvas, away from both boxes, the ray hits nothing.
    EXPECT_FALSE(physics.RaycastFromScreen(cam, {10.0f, 10.0f}));
}

TEST_F(PhysicsTest, SceneLoadEmptiesTheWorldButKeepsSurvivors) {
    engine.RegisterScene("GamePlay", [](Engine& e) {
        for (int i = 0; i < 5; ++i) {
            GameObject& o = e.CreateObject("coin");
            o.AddComponent<Rigidbody2D>();
            o.AddComponent<CircleCollider2D>();
        }
    });
    engine.RegisterScene("3_Lobby", [](Engine&) {});
    GameObject& keeper = engine.CreateObject("keeper");
    // No rigid body here, yet the collider counts as one body in the totals below.
    keeper.AddComponent<BoxCollider2D>();
    keeper.DontDestroyOnLoad();
    engine.LoadScene("GamePlay");
    Frames(2);
    // Five coins from the scene plus the keeper.
    EXPECT_EQ(Physics2D::Of(engine).bodyCount(), 6u);
    engine.LoadScene("3_Lobby");
    Frames(1);
    // The coins' bodies must leave with their scene; only the object marked to survive the load
    // still has one.
    EXPECT_EQ(Physics2D::Of(engine).bodyCount(), 1u);
}

}  // namespace
}  // namespace dawnforge
