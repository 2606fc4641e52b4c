#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/vec.h"

namespace dawnforge {

class Camera;
class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr;
    Vec2 point;
    explicit operator bool() const { return collider != nullptr; }
};

// The scene's 2D physics: a Box2D world stepped in fixed 1/60 s steps of game time (so it
// stops at time scale 0 and takes two steps a frame at double speed). Contacts are
// gathered during the steps and handed to the components as OnTriggerEnter2D afterwards,
// outside Box2D, so a handler may destroy, disable or switch bodies freely.
//
// A contact begins when a trigger collider starts to overlap another collider (of any
// body kind), or when two solid colliders start to touch. As in the game's editor, a pair
// of colliders of which neither belongs to a rigid body (on its object or above it) never
// makes a contact, nor does a pair that the colliders' category filters keep apart. Both
// objects of the pair are told, each with the other.
//
// The world belongs to the engine and is emptied with the scene: a load destroys the old
// scene's bodies, and the new scene starts with a fresh step clock. Set the gravity in the
// scene's builder if it differs from the default (0, -9.81).
class Physics2D : public EngineSystem {
  public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMaxStepsPerFrame = 8;

    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    static Physics2D& Of(Engine& engine) { return engine.GetSystem<Physics2D>(); }

    void SetGravity(Vec2 gravity);
    Vec2 gravity() const;

    // The collider nearest the camera (smallest z) under a world point or a screen point,
    // triggers included (taps reach coins that have become triggers).
    RaycastHit2D OverlapPoint(Vec2 world_point) const;
    RaycastHit2D RaycastFromScreen(const Camera& camera, Vec2 screen_point) const;

    b2World& world() { return world_; }
    size_t bodyCount() const { return static_cast<size_t>(world_.GetBodyCount()); }

    void FixedUpdate(double scaled_dt) override;
    void OnSceneReplaced() override;

  private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // One Box2D body and the object it belongs to. A rigid body's object follows the body;
    // the body of a collider without a rigid body follows its object.
    struct BodyLink {
        b2Body* body = nullptr;
        GameObject* object = nullptr;
        bool follows_object = false;
        bool rotates = true;
        Vec2 synced_position;
        float synced_rotation = 0.0f;
        uint64_t synced_change = 0;  // the transform's lastChange() when last compared
        size_t index = 0;
        // Where the overlap search last saw the body; a body that has not moved since (and
        // whose shapes and filters have not changed: `searched` false) keeps its overlaps.
        b2Transform searched_at;
        bool searched = false;
        bool moved = false;  // during the search: moved since the last one
    };
    struct ContactEvent {
        Collider2D* a;
        Collider2D* b;
    };

    class Listener : public b2ContactListener {
      public:
        explicit Listener(Physics2D& physics) : physics_(physics) {}
        void BeginContact(b2Contact* contact) override;

      private:
        Physics2D& physics_;
    };

    // Shapes moved by one rigid body (its own and those of its children) never collide.
    class Filter : public b2ContactFilter {
      public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    b2Body* CreateBody(BodyLink& link, b2BodyType type, GameObject& object);
    void DestroyBody(BodyLink& link);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void SyncObjectsToBodies();
    void WriteBodiesToObjects();
    void DetectTriggerOverlaps();
    // One candidate pair met by the search; adds it to found_ when it is a trigger overlap.
    void Consider(Collider2D& a, Collider2D& b);
    // The collider's body must search again at the next step (shape, filter or kind changed).
    static void Touch(Collider2D& collider);
    void Forget(const Collider2D& collider);
    void Deliver();
    static void Notify(Collider2D& receiver, GameObject& other);

    Engine& engine_;
    b2World world_;
    Listener listener_;
    Filter filter_;
    double accumulator_ = 0.0;
    uint32_t next_collider_id_ = 1;
    std::vector<BodyLink*> links_;
    // The attached triggers: the moved ones search the world; the solid shapes that moved
    // meet the others here, and the floor's many tiles need not be visited to learn that.
    std::vector<Collider2D*> triggers_;
    std::vector<ContactEvent> events_;
    struct FoundPair {
        uint64_t key;
        ContactEvent pair;  // the trigger first; of two triggers, the older one
    };
    // Trigger pairs overlapping after the last step, by key. Only bodies that moved search
    // again: a pair of two bodies at rest overlaps as it did.
    std::vector<FoundPair> overlaps_;
    std::vector<FoundPair> new_overlaps_;
    std::vector<FoundPair> found_;
    std::vector<b2Body*> moved_;
    std::vector<Collider2D*> moved_solids_;
    mutable std::vector<b2Fixture*> query_hits_;
};

}  // namespace dawnforge
