/*
 * Runs the Box2D world in fixed steps and keeps game objects and bodies in agreement. Each step
 * first takes over poses the game has changed, then simulates, writes moved bodies back, and looks
 * for trigger overlaps itself instead of leaving them to Box2D. Solid touches and new overlaps
 * gather in one event list, which is delivered once the frame's steps are over. Bodies and
 * fixtures point back to their BodyLink and Collider2D through Box2D user data, so both must stay
 * at one address while they exist. Rigid bodies and colliders can be enabled in either order;
 * whichever comes first creates the body.
 */
#include "platform/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

// Box2D times every step and island for its profile, which nothing here reads; its clock
// reads cost a tenth of a headless battle and cannot be switched off in the packaged
// library. These definitions take the place of the library's own (its calls to them go
// through the dynamic linker, which finds the program's first). The timer only ever feeds
// b2World::GetProfile, so the simulation is the same.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}

namespace dawnforge {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// Below this, a transform and its body agree (avoids teleporting bodies on float noise).
constexpr float kSyncTolerance = 1e-5f;

// The same tolerance serves for positions in world units and for rotations in degrees.
bool Differs(float a, float b) {
    return std::fabs(a - b) > kSyncTolerance;
}

// Reads back the pointer that Attach stores in the fixture; null for a fixture without user data.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// The core (the polygon without its skin radius) of an upright box, in world space.
struct CoreBox {
    b2Vec2 lower, upper;
};

// Accepts only an exactly unrotated box, so even one turned by 90 degrees takes the general test.
// A 1 x 1 box without offset on a body at (3, 2) gives lower (2.5, 1.5) and upper (3.5, 2.5).
// `out` is written only when the answer is true.
bool UprightBox(const b2Shape* shape, const b2Transform& t, CoreBox& out) {
    if (shape->GetType() != b2Shape::e_polygon || t.q.s != 0.0f || t.q.c != 1.0f) return false;
    const auto* poly = static_cast<const b2PolygonShape*>(shape);
    if (poly->m_count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        // In an axis-aligned box, each edge normal has a zero component; a slanted quadrilateral
        // fails here.
        if (poly->m_normals[i].x != 0.0f && poly->m_normals[i].y != 0.0f) return false;
    }
    out.lower = out.upper = poly->m_vertices[0];
    for (int i = 1; i < 4; ++i) {
        out.lower = b2Min(out.lower, poly->m_vertices[i]);
        out.upper = b2Max(out.upper, poly->m_vertices[i]);
    }
    out.lower += t.p;
    out.upper += t.p;
    return true;
}

// b2TestOverlap's verdict for a known distance between the cores: the skins overlap, or
// miss by less than its tolerance.
bool CoresOverlap(float gap_x, float gap_y, float radii) {
    const float distance = std::sqrt(gap_x * gap_x + gap_y * gap_y);
    return distance - radii < 10.0f * b2_epsilon;
}

// Exact overlap of two shapes. Circles and upright boxes (every sensor, tile and body of
// the battle) are measured directly; anything else takes the general GJK test, which
// gives the same answer for them at several times the cost.
bool ShapesOverlap(b2Fixture* a, b2Fixture* b) {
    const b2Shape* sa = a->GetShape();
    const b2Shape* sb = b->GetShape();
    const b2Transform& ta = a->GetBody()->GetTransform();
    const b2Transform& tb = b->GetBody()->GetTransform();
    const bool circle_a = sa->GetType() == b2Shape::e_circle;
    const bool circle_b = sb->GetType() == b2Shape::e_circle;
    if (circle_a && circle_b) {
        const auto* ca = static_cast<const b2CircleShape*>(sa);
        const auto* cb = static_cast<const b2CircleShape*>(sb);
        const b2Vec2 d = b2Mul(tb, cb->m_p) - b2Mul(ta, ca->m_p);
        const float r = ca->m_radius + cb->m_radius;
        // Squared lengths spare the square root. Circles that merely touch do not overlap: radii
        // 0.5 and 0.5 at distance 1 compare 1 < 1.
        return b2Dot(d, d) < r * r;
    }
    CoreBox box_a, box_b;
    if (circle_a || circle_b) {
        const b2Shape* circle = circle_a ? sa : sb;
        const b2Shape* other = circle_a ? sb : sa;
        if (UprightBox(other, circle_a ? tb : ta, box_b)) {
            const b2Vec2 c =
                b2Mul(circle_a ? ta : tb, static_cast<const b2CircleShape*>(circle)->m_p);
            // The gap on an axis is how far the centre lies outside the core, and zero when it
            // lies within. For a core from x = 0 to 1 and a centre at x = 1.3, the candidates are
            // -1.3, 0.3 and 0, so the gap is 0.3.
            const float gx = std::max({box_b.lower.x - c.x, c.x - box_b.upper.x, 0.0f});
            const float gy = std::max({box_b.lower.y - c.y, c.y - box_b.upper.y, 0.0f});
            return CoresOverlap(gx, gy, circle->m_radius + other->m_radius);
        }
    } else if (UprightBox(sa, ta, box_a) && UprightBox(sb, tb, box_b)) {
        // At most one of the two differences is positive, the one for the side on which the boxes
        // are apart; if both are negative, the boxes share a stretch of this axis and the gap is
        // zero.
        const float gx =
            std::max({box_a.lower.x - box_b.upper.x, box_b.lower.x - box_a.upper.x, 0.0f});
        const float gy =
            std::max({box_a.lower.y - box_b.upper.y, box_b.lower.y - box_a.upper.y, 0.0f});
        return CoresOverlap(gx, gy, sa->m_radius + sb->m_radius);
    }
    // Child 0 is the whole shape here, since circles and polygons have a single child.
    return b2TestOverlap(sa, 0, sb, 0, ta, tb);
}

// Exact, unlike Differs: a move smaller than the tolerance can still carry a shape across
// another's edge, and the pair has to be measured again.
bool SameTransform(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// One key for a pair in either order: ids 7 and 3 give the same key as 3 and 7, with 3 in the
// upper half. Sorting by key therefore sorts by the lower id, then the higher.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

class CollectFixtures : public b2QueryCallback {
  public:
    explicit CollectFixtures(std::vector<b2Fixture*>& hits) : hits_(hits) {}
    // Returning true keeps the query going; false would end it at the first hit.
    bool ReportFixture(b2Fixture* fixture) override {
        hits_.push_back(fixture);
        return true;
    }

  private:
    std::vector<b2Fixture*>& hits_;
};

}  // namespace

Physics2D::Physics2D(Engine& engine)
    : engine_(engine), world_(b2Vec2(0.0f, -9.81f)), listener_(*this) {
    world_.SetContactListener(&listener_);
    world_.SetContactFilter(&filter_);
}

bool Physics2D::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    // This holds for a collider on a child object too: it has a fixed body of its own but carries
    // the serial of the rigid body above it, so it does not push against its own parent.
    if (ca && cb && ca->body_serial_ != 0 && ca->body_serial_ == cb->body_serial_) return false;
    // Triggers never push, and their overlaps are found by DetectTriggerOverlaps: Box2D
    // need not track them at all.
    if (a->IsSensor() || b->IsSensor()) return false;
    // The base class compares the category and mask bits stored in the fixtures, by the same
    // two-way rule as Collider2D::Meets.
    return b2ContactFilter::ShouldCollide(a, b);
}

Physics2D::~Physics2D() = default;

void Physics2D::SetGravity(Vec2 gravity) {
    world_.SetGravity(b2Vec2(gravity.x, gravity.y));
}

Vec2 Physics2D::gravity() const {
    const b2Vec2 g = world_.GetGravity();
    return {g.x, g.y};
}

// Called from inside the world's step, while Box2D forbids creating or destroying bodies, so the
// touch is only noted here and handed out by Deliver.
void Physics2D::Listener::BeginContact(b2Contact* contact) {
    // Trigger overlaps are found by DetectTriggerOverlaps, for every kind of body.
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || &a->object() == &b->object()) return;
    physics_.events_.push_back({a, b});
}

// Both the body and links_ keep the address of `link`, so it must not move before DestroyBody. The
// starting pose is recorded as already synced, so the first comparison finds nothing to push;
// `searched` is false, so the next overlap detection looks at the body.
b2Body* Physics2D::CreateBody(BodyLink& link, b2BodyType type, GameObject& object) {
    const Vec3 p = object.transform().position();
    const float rotation = object.transform().rotation();
    b2BodyDef def;
    def.type = type;
    def.position.Set(p.x, p.y);
    def.angle = rotation * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&link);
    link.body = world_.CreateBody(&def);
    link.searched = false;
    link.object = &object;
    link.synced_position = {p.x, p.y};
    link.synced_rotation = rotation;
    link.synced_change = 0;
    link.index = links_.size();
    links_.push_back(&link);
    return link.body;
}

void Physics2D::DestroyBody(BodyLink& link) {
    if (!link.body) return;
    // The last link fills the gap, which makes removal independent of the number of bodies but
    // changes the order of links_. It also works when the link is itself the last.
    BodyLink* last = links_.back();
    links_[link.index] = last;
    last->index = link.index;
    links_.pop_back();
    world_.DestroyBody(link.body);
    link.body = nullptr;
}

// triggers_ holds only triggers with a fixture; the detection follows fixture_ of each entry
// without a check. Calling this for a solid or already listed collider does nothing.
void Physics2D::Register(Collider2D& collider) {
    if (collider.listed_ || !collider.trigger_) return;
    collider.index_ = triggers_.size();
    collider.listed_ = true;
    triggers_.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) {
    if (!collider.listed_) return;
    Collider2D* last = triggers_.back();
    triggers_[collider.index_] = last;
    last->index_ = collider.index_;
    triggers_.pop_back();
    collider.listed_ = false;
}

// Turns uneven frame times into equal steps. From an empty accumulator, a frame worth 2.5 steps
// runs two, if the cap allows, and leaves half a step for the next frame. The small 1e-9 allowance
// lets a sum of frame times that rounds to just under a step still count as one.
void Physics2D::FixedUpdate(double scaled_dt) {
    accumulator_ += scaled_dt;
    int steps = 0;
    if (accumulator_ + 1e-9 >= kStep) SyncObjectsToBodies();
    while (accumulator_ + 1e-9 >= kStep && steps < kMaxStepsPerFrame) {
        world_.Step(static_cast<float>(kStep), 8, 3);
        // Results go to the objects before the second sync, which then sees children where their
        // parents have carried them; the detection needs both done to measure final placements.
        WriteBodiesToObjects();
        SyncObjectsToBodies();  // children of moved bodies carry their shapes along
        DetectTriggerOverlaps();
        accumulator_ -= kStep;
        ++steps;
    }
    // A frame too long to catch up on is dropped rather than slowing every later frame.
    if (steps == kMaxStepsPerFrame && accumulator_ > kStep) accumulator_ = 0.0;
    // Handlers run after the last step, when the world is unlocked, so they may destroy colliders
    // and bodies. A frame without a step still comes through here.
    Deliver();
}

// Both lists hold raw collider pointers from the old scene, which must not be followed later;
// leftover time must not advance the new one.
void Physics2D::OnSceneReplaced() {
    accumulator_ = 0.0;
    overlaps_.clear();
    events_.clear();
}

void Physics2D::SyncObjectsToBodies() {
    for (BodyLink* link : links_) {
        b2Body* body = link->body;
        const Transform& t = link->object->transform();
        // A transform untouched since the last comparison gives the same verdict again
        // (the floor's tiles never move), so its world placement need not be worked out.
        const uint64_t change = t.lastChange();
        if (change == link->synced_change || !body->IsEnabled()) continue;
        // Recorded only for enabled bodies, so a move made while a body is disabled is still
        // noticed once it is enabled again.
        link->synced_change = change;
        const Vec3 p = t.position();
        const float rotation = t.rotation();
        // The synced pose stays as it was when the difference is too small, so small moves add up:
        // three moves of 4e-6 make 1.2e-5, which passes the tolerance and places the body.
        if (!Differs(p.x, link->synced_position.x) && !Differs(p.y, link->synced_position.y) &&
            !Differs(rotation, link->synced_rotation)) {
            continue;
        }
        body->SetTransform(b2Vec2(p.x, p.y), rotation * kDegToRad);
        // SetTransform does not wake a body; a sleeping one would hang where the game put it
        // instead of falling.
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
        link->synced_position = {p.x, p.y};
        link->synced_rotation = rotation;
    }
}

// The reverse of SyncObjectsToBodies. Fixed bodies are led by their objects, and sleeping ones
// have not moved, so both are passed over. Recording each written pose as synced keeps the next
// sync from pushing it back as if the game had made the move.
void Physics2D::WriteBodiesToObjects() {
    for (BodyLink* link : links_) {
        b2Body* body = link->body;
        if (link->follows_object || body->GetType() == b2_staticBody || !body->IsEnabled() ||
            !body->IsAwake()) {
            continue;
        }
        const b2Vec2 p = body->GetPosition();
        Transform& t = link->object->transform();
        if (Differs(p.x, link->synced_position.x) || Differs(p.y, link->synced_position.y)) {
            // Physics is flat, so the object keeps its own z, which OverlapPoint uses for picking.
            t.SetPosition({p.x, p.y, t.position().z});
            link->synced_position = {p.x, p.y};
        }
        if (link->rotates) {
            const float degrees = body->GetAngle() / kDegToRad;
            if (Differs(degrees, link->synced_rotation)) {
                t.SetRotation(degrees);
                link->synced_rotation = degrees;
            }
        }
    }
}

// Makes the next detection treat the body as moved. It is needed when a shape, filter or trigger
// flag changes, because the body's transform alone would not show it.
void Physics2D::Touch(Collider2D& collider) {
    if (!collider.fixture_) return;
    reinterpret_cast<BodyLink*>(collider.fixture_->GetBody()->GetUserData().pointer)->searched =
        false;
}

// Must run before the fixture is destroyed, as the detection follows fixture_ of each remembered
// pair. A forgotten pair that still overlaps later is reported as new.
void Physics2D::Forget(const Collider2D& collider) {
    std::erase_if(overlaps_, [&](const FoundPair& p) {
        return p.pair.a == &collider || p.pair.b == &collider;
    });
}

// `s` must be a trigger, and both colliders need a fixture. The cheap exclusions come before the
// measurement of the shapes.
void Physics2D::Consider(Collider2D& s, Collider2D& o) {
    b2Fixture* fs = s.fixture_;
    b2Fixture* fo = o.fixture_;
    if (&o == &s || fo->GetBody() == fs->GetBody() || &o.object() == &s.object()) return;
    // At least one side must belong to a rigid body, so two fixed objects report nothing, however
    // they lie. Two zeros must be caught here, before equal serials are read as one rigid body.
    if (s.body_serial_ == 0 && o.body_serial_ == 0) return;
    if (s.body_serial_ == o.body_serial_) return;
    if (!s.Meets(o)) return;
    // Of two triggers, the older one is the pair's first, whichever of them searched.
    Collider2D* first = &s;
    Collider2D* second = &o;
    if (o.trigger_ && o.id_ < s.id_) std::swap(first, second);
    // Measured in the pair's fixed order, so rounding cannot make the verdict depend on which
    // trigger searched.
    if (!ShapesOverlap(first->fixture_, second->fixture_)) return;
    found_.push_back({PairKey(s.id_, o.id_), {first, second}});
}

// Compares the overlaps after this step with those after the last and queues an event for each
// pair that is new. Only bodies whose transform changed, or whose `searched` flag was cleared, are
// examined again; the rest of the result is carried over.
void Physics2D::DetectTriggerOverlaps() {
    // Reused across steps, so a quiet frame allocates nothing.
    found_.clear();
    moved_.clear();
    for (BodyLink* link : links_) {
        const b2Transform& at = link->body->GetTransform();
        if (link->searched && SameTransform(at, link->searched_at)) continue;
        link->searched_at = at;
        link->searched = true;
        // The flag lets both loops below ask about a collider's body without searching moved_; it
        // is cleared again before the method ends.
        link->moved = true;
        moved_.push_back(link->body);
    }
    auto moved = [](const Collider2D* c) {
        return reinterpret_cast<const BodyLink*>(c->fixture_->GetBody()->GetUserData().pointer)
            ->moved;
    };
    // A pair of which neither body moved, nor changed its shapes, overlaps as before.
    for (const FoundPair& p : overlaps_) {
        if (!moved(p.pair.a) && !moved(p.pair.b)) found_.push_back(p);
    }
    // A moved trigger searches the world. A moved solid shape needs only the triggers at
    // rest: a few boxes, far cheaper to test one by one than the world with its floor.
    CollectFixtures collect(query_hits_);
    moved_solids_.clear();
    for (b2Body* body : moved_) {
        // A disabled body has no broad-phase boxes, so GetAABB must not be asked of it. Its old
        // pairs were not carried over either, as it counts as moved, and so they lapse.
        if (!body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* c = ColliderOf(f);
            if (!c) continue;
            if (!c->trigger_) {
                moved_solids_.push_back(c);
                continue;
            }
            query_hits_.clear();
            world_.QueryAABB(&collect, f->GetAABB(0));
            for (b2Fixture* hit : query_hits_) {
                if (Collider2D* o = ColliderOf(hit)) Consider(*c, *o);
            }
        }
    }
    if (!moved_solids_.empty()) {
        for (Collider2D* t : triggers_) {
            b2Body* body = t->fixture_->GetBody();
            // A moved trigger has already found these solids in its own search.
            if (moved(t) || !body->IsEnabled()) continue;
            const b2AABB& box = t->fixture_->GetAABB(0);
            for (Collider2D* o : moved_solids_) {
                // The bounding boxes weed out distant pairs cheaply before the exact test.
                if (b2TestOverlap(box, o->fixture_->GetAABB(0))) Consider(*t, *o);
            }
        }
    }
    for (b2Body* body : moved_) {
        reinterpret_cast<BodyLink*>(body->GetUserData().pointer)->moved = false;
    }
    // Two moved triggers find each other and enter their pair twice; sorting puts such doubles
    // side by side. It also makes the order of events depend on collider ids rather than on the
    // order of links_.
    std::sort(found_.begin(), found_.end(),
              [](const FoundPair& x, const FoundPair& y) { return x.key < y.key; });
    // Pairs that were not overlapping after the previous step have just begun.
    new_overlaps_.clear();
    // Both lists are sorted by key, so one pass suffices. With old keys 3 and 8 and found keys 3,
    // 5, 5 and 8, the second 5 is skipped and only one event, for 5, is queued.
    size_t old_i = 0;
    for (size_t i = 0; i < found_.size(); ++i) {
        const uint64_t key = found_[i].key;
        if (i > 0 && key == found_[i - 1].key) continue;
        new_overlaps_.push_back(found_[i]);
        while (old_i < overlaps_.size() && overlaps_[old_i].key < key) ++old_i;
        if (old_i < overlaps_.size() && overlaps_[old_i].key == key) continue;
        events_.push_back(found_[i].pair);
    }
    // The new list becomes the remembered one, still sorted and free of doubles, and the old
    // storage is kept for the next step.
    overlaps_.swap(new_overlaps_);
}

void Physics2D::Notify(Collider2D& receiver, GameObject& other) {
    GameObject& object = receiver.object();
    // The size is read afresh each time, because a handler may change the object's components.
    // Every active component hears of the touch, whichever collider caused it.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (c.isActiveAndEnabled()) c.OnTriggerEnter2D(other);
    }
}

void Physics2D::Deliver() {
    for (size_t i = 0; i < events_.size(); ++i) {
        // A copy, so the event outlives the list if a handler leads to OnSceneReplaced, which
        // empties it.
        const ContactEvent e = events_[i];
        // A collider switched off by an earlier handler of this frame touches nothing more
        // (a sword swing that hits one enemy only).
        if (!e.a->fixture_ || !e.b->fixture_) continue;
        GameObject& a = e.a->object();
        GameObject& b = e.b->object();
        if (a.isDestroying() || b.isDestroying()) continue;
        // Both sides hear of the pair, even if the first handler switches its collider off; that
        // affects only later events. Solid touches and trigger overlaps arrive through the same
        // callback.
        Notify(*e.a, b);
        Notify(*e.b, a);
    }
    events_.clear();
}

// The tiny box only gathers candidates; TestPoint decides. Of several hits the lowest z wins, and
// at equal z the lower collider id, so the answer does not depend on the query's order. Triggers
// count as well as solids.
RaycastHit2D Physics2D::OverlapPoint(Vec2 p) const {
    b2AABB box;
    box.lowerBound.Set(p.x - 1e-4f, p.y - 1e-4f);
    box.upperBound.Set(p.x + 1e-4f, p.y + 1e-4f);
    query_hits_.clear();
    CollectFixtures collect(query_hits_);
    world_.QueryAABB(&collect, box);
    RaycastHit2D best;
    float best_z = 0.0f;
    for (b2Fixture* f : query_hits_) {
        Collider2D* c = ColliderOf(f);
        if (!c || !f->GetBody()->IsEnabled() || !f->TestPoint(b2Vec2(p.x, p.y))) continue;
        const float z = c->object().transform().position().z;
        if (!best || z < best_z || (z == best_z && c->id() < best.collider->id())) {
            best.collider = c;
            best.object = &c->object();
            best.point = p;
            best_z = z;
        }
    }
    return best;
}

RaycastHit2D Physics2D::RaycastFromScreen(const Camera& camera, Vec2 screen_point) const {
    return OverlapPoint(camera.ScreenToWorld(screen_point));
}

// --- Rigidbody2D ---

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            // Leads to the static return below, which also covers a value outside the enumeration.
            break;
    }
    return b2_staticBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    physics_ = &Physics2D::Of(engine());
}

// Called from OnEnable and from a collider's Attach; later calls return at once. link_.body is set
// before the loop, so the Attach calls in it re-enter here without recursing further.
void Rigidbody2D::EnsureBody() {
    if (link_.body) return;
    physics_ = &Physics2D::Of(engine());
    b2Body* body = physics_->CreateBody(link_, ToBox2D(type_), object());
    link_.follows_object = false;
    link_.rotates = !fixed_rotation_;
    body->SetGravityScale(gravity_scale_);
    body->SetFixedRotation(fixed_rotation_);
    body->SetLinearDamping(linear_drag_);
    // Colliders that came up before this body move onto it.
    for (size_t i = 0; i < object().components().size(); ++i) {
        auto* c = dynamic_cast<Collider2D*>(object().components()[i].get());
        if (c && c->fixture_ && c->rigidbody_ != this) {
            // Detach destroys the fixed body the collider had made for itself; Attach then finds
            // this rigid body.
            c->Detach();
            c->Attach();
        }
    }
    UpdateMass();
}

// Box2D derives mass from shape densities whenever fixtures, body type or fixed rotation change,
// so the wanted mass must be put back each time. Inertia scales with it: a 2 x 1 box at density 1
// has mass 2, so a mass_ of 6 triples the inertia.
void Rigidbody2D::UpdateMass() {
    b2Body* body = link_.body;
    if (!body || type_ != RigidbodyType2D::Dynamic) return;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Without a derived mass there is no ratio, and the division must be avoided.
    const float factor = data.mass > 0.0f ? mass_ / data.mass : 1.0f;
    data.mass = mass_;
    data.I *= factor;
    body->SetMassData(&data);
}

void Rigidbody2D::OnEnable() {
    EnsureBody();
    link_.body->SetEnabled(true);
    // The transform may be unchanged since before the body was disabled, so the flag is what
    // brings its overlaps back, as new events.
    link_.searched = false;
}

void Rigidbody2D::OnDisable() {
    if (link_.body) link_.body->SetEnabled(false);
    link_.searched = false;
}

// Destroying a Box2D body destroys its fixtures, so colliders let go first; otherwise their
// fixture_, and the lists in Physics2D, would point at freed memory. rigidbody_ is cleared after
// Detach, which still uses it.
void Rigidbody2D::OnDestroy() {
    if (!link_.body) return;
    for (size_t i = 0; i < object().components().size(); ++i) {
        auto* c = dynamic_cast<Collider2D*>(object().components()[i].get());
        if (c && c->rigidbody_ == this) {
            c->Detach();
            c->rigidbody_ = nullptr;
        }
    }
    physics_->DestroyBody(link_);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (!link_.body) return;
    link_.body->SetType(ToBox2D(type));
    // A kinematic body keeps its velocity in Box2D, so one turned kinematic while falling would
    // glide on.
    if (type != RigidbodyType2D::Dynamic) {
        link_.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        link_.body->SetAngularVelocity(0.0f);
    }
    UpdateMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravity_scale_ = scale;
    if (link_.body) link_.body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    // Box2D takes a mass of zero or less as 1, so such input becomes a very light body instead.
    mass_ = mass > 0.0f ? mass : 1e-4f;
    UpdateMass();
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixed_rotation_ = fixed;
    link_.rotates = !fixed;
    if (link_.body) {
        link_.body->SetFixedRotation(fixed);
        UpdateMass();
    }
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linear_drag_ = drag;
    if (link_.body) link_.body->SetLinearDamping(drag);
}

Vec2 Rigidbody2D::velocity() const {
    if (!link_.body) return {};
    const b2Vec2 v = link_.body->GetLinearVelocity();
    return {v.x, v.y};
}

// Without a body the velocity is dropped, not kept for later as gravity scale, mass and drag are.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (link_.body) link_.body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

// A force acts during the next step only, since Box2D clears forces after each. An impulse changes
// the velocity at once, by impulse / mass: 6 on a mass of 2 adds 3 units per second. Both wake the
// body.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!link_.body || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) {
        link_.body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    } else {
        link_.body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    }
}

// --- colliders ---

Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() {
    Attach();
}
void Collider2D::OnDisable() {
    Detach();
}
void Collider2D::OnDestroy() {
    Detach();
}

// Without a fixture only the flag is stored, and Attach applies it later. The flag must be set
// before Register, which ignores solid colliders.
void Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (fixture_) {
        fixture_->SetSensor(trigger);
        fixture_->Refilter();  // a shape that turns solid needs its contacts made
        Physics2D::Touch(*this);
        if (trigger)
            physics_->Register(*this);
        else
            physics_->Unregister(*this);
    }
}

void Collider2D::SetCollisionFilter(uint16_t category, uint16_t mask) {
    category_ = category;
    mask_ = mask;
    if (fixture_) {
        // Solid contacts go by the fixture's copy of the bits, trigger overlaps by category_ and
        // mask_, so both must change together.
        b2Filter filter = fixture_->GetFilterData();
        filter.categoryBits = category;
        filter.maskBits = mask;
        fixture_->SetFilterData(filter);  // drops or makes the contacts at the next step
        Physics2D::Touch(*this);
    }
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Refresh();
}

// Builds a new fixture but keeps the id. Detach forgets the collider's overlaps, so a trigger
// resized or shifted while over something reports it again.
void Collider2D::Refresh() {
    if (!fixture_) return;
    Detach();
    Attach();
}

void Collider2D::Attach() {
    if (fixture_ || !isActiveAndEnabled()) return;
    physics_ = &Physics2D::Of(engine());
    // Given once and kept through later attachments, so a lower id means a collider that was
    // attached earlier; 0 means none yet.
    if (id_ == 0) id_ = physics_->next_collider_id_++;
    b2Body* body;
    if (Rigidbody2D* rb = object().GetComponent<Rigidbody2D>()) {
        rb->EnsureBody();
        if (fixture_) return;  // the rigid body's set-up attached this collider already
        rigidbody_ = rb;
        body = rb->link_.body;
        body_serial_ = object().serial();
    } else {
        rigidbody_ = nullptr;
        body = physics_->CreateBody(own_body_, b2_staticBody, object());
        own_body_.follows_object = true;
        // A collider on a child object keeps a fixed body of its own but notes the rigid body
        // above. The serial is worked out only here, so a later change of parent takes effect at
        // the next Attach.
        const Rigidbody2D* above = object().GetComponentInParent<Rigidbody2D>();
        body_serial_ = above ? above->object().serial() : 0;
    }
    b2FixtureDef def;
    def.isSensor = trigger_;
    def.filter.categoryBits = category_;
    def.filter.maskBits = mask_;
    // Density must not be zero: UpdateMass scales the mass and inertia that Box2D derives from it.
    def.density = 1.0f;
    def.friction = 0.4f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = MakeFixture(*body, def);
    // Must follow the assignment of fixture_, without which Touch does nothing.
    Physics2D::Touch(*this);
    physics_->Register(*this);
    if (rigidbody_) rigidbody_->UpdateMass();
}

// Lists are cleaned while the fixture still exists, and the collider's own body goes last, after
// its only fixture. The null fixture_ also makes Deliver drop events still waiting for this
// collider.
void Collider2D::Detach() {
    if (!fixture_) return;
    physics_->Unregister(*this);
    physics_->Forget(*this);
    fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (rigidbody_) rigidbody_->UpdateMass();
    if (own_body_.body) physics_->DestroyBody(own_body_);
}

// SetAsBox takes half sizes, so a size of (2, 1) passes 1 and 0.5; a negative size counts as its
// absolute value. CreateFixture copies the shape, so a local one is enough.
b2Fixture* BoxCollider2D::MakeFixture(b2Body& body, b2FixtureDef& def) const {
    b2PolygonShape shape;
    shape.SetAsBox(std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f,
                   b2Vec2(offset().x, offset().y), 0.0f);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

b2Fixture* CircleCollider2D::MakeFixture(b2Body& body, b2FixtureDef& def) const {
    b2CircleShape shape;
    shape.m_p.Set(offset().x, offset().y);
    // A negative radius counts as positive, like a box's negative size.
    shape.m_radius = std::fabs(radius_);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace dawnforge
